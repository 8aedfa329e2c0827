// Loop polynomials: block polynomials, part polynomials and the loop's transfer functions.
#include "modell/Urechne.h"

#include <initializer_list>
#include <string>

#include "modell/Ubefund.h"

namespace zadov {

// ---- Block polynomials --------------------------------------------------------------------------------

namespace {

// The parameters of one block, each converted into a multi-precision number once, on its first use.
class block_parameter {
 public:
  explicit block_parameter(const Tblock_daten& block) : block_(block) {}
  const Tmp_zahl& operator()(int k) {
    if (!umgewandelt_[k]) {
      extended_in_mp(wert_.z[k - 1], block_.par[k]);
      umgewandelt_[k] = true;
    }
    return wert_.z[k - 1];
  }
  // The tests for an integrating or derivative term compare the extended value with exactly 0.
  bool ungleich_null(int k) const { return block_.par[k] != 0; }
  extended roh(int k) const { return block_.par[k]; }

 private:
  // The values are written by the conversion before they are read; left uninitialised, the cache costs
  // nothing for the parameters a block does not use.
  union werte {
    werte() {}
    Tmp_zahl z[15];
  };
  const Tblock_daten& block_;
  werte wert_;
  feld<bool, 1, 15> umgewandelt_{};
};

}  // namespace

static Tmp_zahl mp_wert(extended x) {
  Tmp_zahl r;
  extended_in_mp(r, x);
  return r;
}

static Tmp_zahl kehrwert(const Tmp_zahl& a) {
  Tmp_zahl r;
  MP_INV(a, r);
  return r;
}

// Coefficients from s^0 upward; the polynomial was cleared before.
static void setzen(Tmp_blockpolynom& p, std::initializer_list<Tmp_zahl> koeffizienten) {
  long k = 0;
  for (const Tmp_zahl& c : koeffizienten) p[k++] = c;
}

// Numerator z and denominator n of one block. With an integrating term the pole at the origin stays as the
// factor s of the denominator; without it only the proportional and derivative terms remain, so that no
// pole-zero pair at the origin arises.
static void block_polynom(const Tblock_daten& block, Tmp_blockpolynom& z, Tmp_blockpolynom& n) {
  block_parameter p(block);
  const Tmp_zahl& eins = mp_eins;
  const Tmp_zahl& null = mp_null;
  switch (block.typ) {
    case 1:  // E I N S
      setzen(z, {eins});
      setzen(n, {eins});
      break;
    case 2:  // P: Kp
      setzen(z, {p(1)});
      setzen(n, {eins});
      break;
    case 3:  // I: Ki / s
      setzen(z, {p(1)});
      setzen(n, {null, eins});
      break;
    case 4:  // PI a: Kp (1 + s Tn) / (s Tn)
      setzen(z, {p(1), mal(p(1), p(2))});
      setzen(n, {null, p(2)});
      break;
    case 5:    // PI b: Kr (Kp + Ki / s)
    case 19:   // PI c: K (Kp + Ki / s)
      if (p.ungleich_null(3)) {
        setzen(z, {mal(p(1), p(3)), mal(p(1), p(2))});
        setzen(n, {null, eins});
      } else {
        setzen(z, {mal(p(1), p(2))});
        setzen(n, {eins});
      }
      break;
    case 6:  // DT 1: s Kd / (1 + s T1)
      setzen(z, {null, p(1)});
      setzen(n, {eins, p(2)});
      break;
    case 7:  // PDT1 a: Kp (1 + s Tv) / (1 + s T1)
      setzen(z, {p(1), mal(p(1), p(2))});
      setzen(n, {eins, p(3)});
      break;
    case 8:    // PDT1 b: Kr (Kp + s Kd) / (1 + s T1)
    case 21:   // PDT1 c: K (Kp + s Kd) / (1 + s T1)
      setzen(z, {mal(p(1), p(2)), mal(p(1), p(3))});
      setzen(n, {eins, p(4)});
      break;
    case 9:  // PID b: Kr (Kp + Ki / s + s Kd)
      if (p.ungleich_null(3)) {
        setzen(z, {mal(p(1), p(3)), mal(p(1), p(2)), mal(p(1), p(4))});
        setzen(n, {null, eins});
      } else {
        setzen(z, {mal(p(1), p(2)), mal(p(1), p(4))});
        setzen(n, {eins});
      }
      break;
    case 10:  // PID a: Kp (1 + s Tv)(1 + s Tn) / (s Tn)
      setzen(z, {p(1), mal(p(1), plus(p(2), p(3))), mal(p(1), mal(p(2), p(3)))});
      setzen(n, {null, p(2)});
      break;
    case 11:  // PIDT1 b: Kr / (1 + s T1) (Kp + Ki / s + s Kd)
      if (p.ungleich_null(3)) {
        setzen(z, {mal(p(1), p(3)), mal(p(1), p(2)), mal(p(1), p(4))});
        setzen(n, {null, eins, p(5)});
      } else {
        setzen(z, {mal(p(1), p(2)), mal(p(1), p(4))});
        setzen(n, {eins, p(5)});
      }
      break;
    case 12:  // PIDT1 a: Kp (1 + s Tv)(1 + s Tn) / (s Tn (1 + s T1))
      setzen(z, {p(1), mal(p(1), plus(p(2), p(3))), mal(p(1), mal(p(2), p(3)))});
      setzen(n, {null, p(2), mal(p(2), p(4))});
      break;
    case 13:  // PT1: Kp / (1 + s T1)
      setzen(z, {p(1)});
      setzen(n, {eins, p(2)});
      break;
    case 14:  // PT2 a: Kp / ((1 + s T11)(1 + s T12))
      setzen(z, {p(1)});
      setzen(n, {eins, plus(p(2), p(3)), mal(p(2), p(3))});
      break;
    case 15:  // PT2 b: Kp / (1 + s T1 + s^2 T2²), the third parameter being the square itself
      setzen(z, {p(1)});
      setzen(n, {eins, p(2), p(3)});
      break;
    case 16:  // PT2 c: Kp / (1 + s 2D / Wo + s^2 / Wo^2); 2·D is formed in extended arithmetic
      setzen(z, {p(1)});
      setzen(n, {eins, durch(mp_wert(2 * p.roh(3)), p(2)), kehrwert(mal(p(2), p(2)))});
      break;
    case 17: {  // PT2 d: Kp (alpha^2 + beta^2) / ((s - alpha)^2 + beta^2); -2·alpha formed in extended
      const Tmp_zahl betrag_quadrat = plus(mal(p(2), p(2)), mal(p(3), p(3)));
      setzen(z, {mal(p(1), betrag_quadrat)});
      setzen(n, {betrag_quadrat, mp_wert(-2 * p.roh(2)), eins});
      break;
    }
    case 18:  // GRAD 6: Kp (b0 + … + b6 s^6) / (a0 + … + a6 s^6), parameters Kp, b0 … b6, a0 … a6
      for (int k = 0; k <= 6; ++k) {
        z[k] = mal(p(1), p(2 + k));
        n[k] = p(9 + k);
      }
      break;
    case 20:  // ALLPASS: (1 - a1 s + a2 s^2) / (1 + a1 s + a2 s^2); -a1 formed in extended
      setzen(z, {eins, mp_wert(-p.roh(1)), p(2)});
      setzen(n, {eins, p(1), p(2)});
      break;
    case 22:  // PIDT1 c: Kr (Kp + Ki / s + s Kd / (1 + s T1)); without Kd the factor (1 + s T1) drops out
      if (p.ungleich_null(3) && p.ungleich_null(4)) {
        setzen(z, {mal(p(1), p(3)), mal(p(1), plus(mal(p(3), p(5)), p(2))),
                   mal(p(1), plus(mal(p(2), p(5)), p(4)))});
        setzen(n, {null, eins, p(5)});
      } else if (p.ungleich_null(3)) {
        setzen(z, {mal(p(1), p(3)), mal(p(1), p(2))});
        setzen(n, {null, eins});
      } else if (p.ungleich_null(4)) {
        setzen(z, {mal(p(1), p(2)), mal(p(1), plus(mal(p(2), p(5)), p(4)))});
        setzen(n, {eins, p(5)});
      } else {
        setzen(z, {mal(p(1), p(2))});
        setzen(n, {eins});
      }
      break;
    default:  // no such type: both polynomials stay 0
      break;
  }
}

void block_polynome_berechnen() {
  for (long i = 1; i <= 14; ++i) {
    block_zaehler[i].fuellen(mp_null);
    block_nenner[i].fuellen(mp_null);
    block_polynom(block_daten[i], block_zaehler[i], block_nenner[i]);
  }
}

// ---- Part polynomials ---------------------------------------------------------------------------------

// The degree rule of the polynomials (the highest power whose coefficient exceeds mp_grad_schwelle in
// magnitude), read from the block's own seven coefficients.
static int grad(const Tmp_blockpolynom& b) {
  for (long k = 6; k >= 1; --k) {
    if (b[k].g[0] == 0) continue;  // a zero does not exceed the threshold
    Tmp_zahl betrag;
    mp_betrag(b[k], betrag);
    if (mp_vergleichen(mp_grad_schwelle, betrag) < 0) return static_cast<int>(k);
  }
  return 0;
}

// p := product of the block polynomials von … bis, multiplied in this order as mp_polynome_multiplizieren
// with both scalars 1 would, each block factor read in place. Returns false when a product would exceed
// degree 22.
static bool bloecke_multiplizieren(const feld<Tmp_blockpolynom, 1, 14>& bloecke, long von, long bis,
                                   Tmp_polynom& p) {
  for (long k = 0; k <= 6; ++k) p[k] = bloecke[von][k];
  for (long k = 7; k <= 22; ++k) p[k] = Tmp_zahl{};
  for (long i = von + 1; i <= bis; ++i) {
    const int d1 = mp_polynom_grad(p), d2 = grad(bloecke[i]);
    if (d1 + d2 > hoechster_grad) return false;
    mp_polynome_produkt_bilden(&p[0], d1, &bloecke[i][0], d2, &p[0]);
  }
  return true;
}

// A part that does not fit into degree 22 is left as 0/0; the degree check refuses every transfer
// function that needs it.
static void teil_polynome(long von, long bis, Tmp_polynom& zaehler, Tmp_polynom& nenner) {
  const bool passt = bloecke_multiplizieren(block_zaehler, von, bis, zaehler) &&
                     bloecke_multiplizieren(block_nenner, von, bis, nenner);
  if (!passt) {
    zaehler.fuellen(mp_null);
    nenner.fuellen(mp_null);
  }
}

void fuehrungsfilter_polynome() { teil_polynome(5, 5, fuehrungsfilter_zaehler, fuehrungsfilter_nenner); }
void regler_polynome() { teil_polynome(6, 6, regler_zaehler, regler_nenner); }
void strecke_polynome() { teil_polynome(7, 10, strecke_zaehler, strecke_nenner); }
void hilfsglieder_polynome() { teil_polynome(11, 14, hilfsglieder_zaehler, hilfsglieder_nenner); }
void stoerweg_polynome() { teil_polynome(1, 4, stoerweg_zaehler, stoerweg_nenner); }

void alle_teilpolynome_berechnen() {
  block_polynome_berechnen();
  fuehrungsfilter_polynome();
  regler_polynome();
  strecke_polynome();
  hilfsglieder_polynome();
  stoerweg_polynome();
}

// ---- Transfer functions -------------------------------------------------------------------------------

namespace {

// The ten part polynomials: F reference filter, R controller, S plant, H auxiliary blocks, Z disturbance path.
enum teil : std::uint8_t { Fn, Fd, Rn, Rd, Sn, Sd, Hn, Hd, Zn, Zd, teil_anzahl };

struct teil_eintrag {
  Tmp_polynom* polynom;
  long von, bis;  // the blocks it is the product of
  bool zaehler;
  const char* name;  // for the degree message
};

const teil_eintrag teile[teil_anzahl] = {
    {&fuehrungsfilter_zaehler, 5, 5, true, "ZÄHLER DES FÜHRUNGSFILTERS"},
    {&fuehrungsfilter_nenner, 5, 5, false, "NENNER DES FÜHRUNGSFILTERS"},
    {&regler_zaehler, 6, 6, true, "ZÄHLER DES REGLERS"},
    {&regler_nenner, 6, 6, false, "NENNER DES REGLERS"},
    {&strecke_zaehler, 7, 10, true, "ZÄHLER DER STRECKE"},
    {&strecke_nenner, 7, 10, false, "NENNER DER STRECKE"},
    {&hilfsglieder_zaehler, 11, 14, true, "ZÄHLER DER HILFSGLIEDER"},
    {&hilfsglieder_nenner, 11, 14, false, "NENNER DER HILFSGLIEDER"},
    {&stoerweg_zaehler, 1, 4, true, "ZÄHLER DES STÖRWEGS"},
    {&stoerweg_nenner, 1, 4, false, "NENNER DES STÖRWEGS"},
};

// A product of part polynomials, multiplied from left to right; a minus is the factor -1 applied to the
// second factor. An empty product is the zero polynomial.
struct produkt {
  int anzahl;
  bool negativ;
  teil faktor[4];
};

// Loop closed: numerators by input (W, Z1, Z2) and output (Xr, Xd, Y, X).
const produkt geschlossen_zaehler[3][4] = {
    {{4, false, {Rn, Sn, Hn, Fn}}, {4, false, {Rd, Sd, Hd, Fn}}, {4, false, {Rn, Fn, Sd, Hd}},
     {4, false, {Rn, Fn, Sn, Hd}}},
    {{3, false, {Sn, Rd, Hn}}, {3, true, {Sn, Rd, Hn}}, {3, true, {Sn, Rn, Hn}}, {3, false, {Sn, Rd, Hd}}},
    {{4, false, {Sd, Rd, Hn, Zn}}, {4, true, {Sd, Rd, Hn, Zn}}, {4, true, {Sd, Rn, Hn, Zn}},
     {4, false, {Rd, Sd, Hd, Zn}}},
};

// Loop open: numerators and denominators; the pairs without a path stay 0/0.
const produkt offen_zaehler[3][4] = {
    {{4, false, {Fn, Rn, Sn, Hn}}, {1, false, {Fn}}, {2, false, {Fn, Rn}}, {3, false, {Fn, Rn, Sn}}},
    {{2, false, {Sn, Hn}}, {0, false, {}}, {0, false, {}}, {1, false, {Sn}}},
    {{2, false, {Zn, Hn}}, {0, false, {}}, {0, false, {}}, {1, false, {Zn}}},
};
const produkt offen_nenner[3][4] = {
    {{4, false, {Fd, Rd, Sd, Hd}}, {1, false, {Fd}}, {2, false, {Fd, Rd}}, {3, false, {Fd, Rd, Sd}}},
    {{2, false, {Sd, Hd}}, {0, false, {}}, {0, false, {}}, {1, false, {Sd}}},
    {{2, false, {Zd, Hd}}, {0, false, {}}, {0, false, {}}, {1, false, {Zd}}},
};

const produkt leeres_produkt = {0, false, {}};

// The two factors of the characteristic polynomial Rd·Sd·Hd + Rn·Sn·Hn.
const produkt kreis_nenner = {3, false, {Rd, Sd, Hd}};
const produkt kreis_zaehler = {3, false, {Rn, Sn, Hn}};

// Factor of the closed-loop denominator by input: Fd for W, none for Z1, Zd for Z2.
const produkt eingang_nenner_faktor[3] = {{1, false, {Fd}}, {0, false, {}}, {1, false, {Zd}}};

bool auswahl_gueltig(Tbyte eingang, Tbyte ausgang) {
  return eingang >= eingang_w && eingang <= eingang_z2 && ausgang >= ausgang_xr && ausgang <= ausgang_x;
}

const produkt& zaehler_produkt(Tbyte geschlossen, Tbyte eingang, Tbyte ausgang) {
  if (!auswahl_gueltig(eingang, ausgang)) return leeres_produkt;
  return geschlossen != 0 ? geschlossen_zaehler[eingang - 1][ausgang - 1] : offen_zaehler[eingang - 1][ausgang - 1];
}

const produkt& zusatz_nenner_faktor(Tbyte eingang) {
  if (eingang < eingang_w || eingang > eingang_z2) return leeres_produkt;
  return eingang_nenner_faktor[eingang - 1];
}

// The parts whose polynomials uebertragungsfunktion_berechnen reads for the selection, one bit per teil.
unsigned benoetigte_teile(Tbyte geschlossen, Tbyte eingang, Tbyte ausgang) {
  unsigned maske = 0;
  auto dazu = [&maske](const produkt& p) {
    for (int i = 0; i < p.anzahl; ++i) maske |= 1u << p.faktor[i];
  };
  dazu(zaehler_produkt(geschlossen, eingang, ausgang));
  if (geschlossen != 0) {
    dazu(kreis_nenner);
    dazu(kreis_zaehler);
    dazu(zusatz_nenner_faktor(eingang));
  } else if (auswahl_gueltig(eingang, ausgang)) {
    dazu(offen_nenner[eingang - 1][ausgang - 1]);
  }
  return maske;
}

}  // namespace

void teilpolynome_fuer_auswahl_berechnen(Tbyte geschlossen, Tbyte eingang, Tbyte ausgang) {
  block_polynome_berechnen();
  const unsigned maske = benoetigte_teile(geschlossen, eingang, ausgang);
  auto gebraucht = [maske](teil zaehler, teil nenner) { return (maske & ((1u << zaehler) | (1u << nenner))) != 0; };
  if (gebraucht(Fn, Fd)) fuehrungsfilter_polynome();
  if (gebraucht(Rn, Rd)) regler_polynome();
  if (gebraucht(Sn, Sd)) strecke_polynome();
  if (gebraucht(Hn, Hd)) hilfsglieder_polynome();
  if (gebraucht(Zn, Zd)) stoerweg_polynome();
}

// r := the product; the first product carries the sign. False when the product routine refused a factor
// pair above degree 22.
static bool produkt_bilden(const produkt& p, Tmp_polynom& r) {
  if (p.anzahl == 0) {
    r.fuellen(mp_null);
    return true;
  }
  Tmp_zahl minus_eins = mp_eins;
  minus_eins.vorzeichen = 255;
  r = *teile[p.faktor[0]].polynom;
  bool passt = true;
  for (int i = 1; i < p.anzahl; ++i)
    passt = mp_polynome_multiplizieren(mp_eins, r, (i == 1 && p.negativ) ? minus_eins : mp_eins,
                                       *teile[p.faktor[i]].polynom, r) && passt;
  return passt;
}

// ---- Degree check -------------------------------------------------------------------------------------

namespace {

struct grad_grenzen {
  feld<int, 0, teil_anzahl - 1> teil_grad{};  // upper bound of each part's degree: the sum of its blocks'

  grad_grenzen() {
    for (int t = 0; t < teil_anzahl; ++t) {
      const auto& bloecke = teile[t].zaehler ? block_zaehler : block_nenner;
      for (long i = teile[t].von; i <= teile[t].bis; ++i) teil_grad[t] += grad(bloecke[i]);
    }
  }
  int von(const produkt& p) const {
    int summe = 0;
    for (int i = 0; i < p.anzahl; ++i) summe += teil_grad[p.faktor[i]];
    return summe;
  }
};

// The first polynomial of the list whose degree bound exceeds 22.
struct grad_befund {
  const char* name = nullptr;
  int grad = 0;
  void pruefen(const char* n, int g) {
    if (name == nullptr && g > hoechster_grad) {
      name = n;
      grad = g;
    }
  }
  void teile_pruefen(const grad_grenzen& grenzen, const produkt& p) {
    for (int i = 0; i < p.anzahl; ++i) pruefen(teile[p.faktor[i]].name, grenzen.teil_grad[p.faktor[i]]);
  }
};

}  // namespace

bool uebertragungsfunktion_grade_pruefen(Tbyte geschlossen, Tbyte eingang, Tbyte ausgang,
                                         int grad_eingang_zaehler, int grad_eingang_nenner) {
  const grad_grenzen grenzen;
  grad_befund befund;
  const produkt& zaehler = zaehler_produkt(geschlossen, eingang, ausgang);
  int grad_zaehler = grenzen.von(zaehler);
  int grad_nenner = 0;
  befund.teile_pruefen(grenzen, zaehler);
  if (geschlossen != 0) {
    const produkt& zusatz = zusatz_nenner_faktor(eingang);
    befund.teile_pruefen(grenzen, kreis_nenner);
    befund.teile_pruefen(grenzen, kreis_zaehler);
    befund.teile_pruefen(grenzen, zusatz);
    // The sum of the two loop products has at most the larger of their degrees.
    const int a = grenzen.von(kreis_nenner), b = grenzen.von(kreis_zaehler);
    grad_nenner = (a > b ? a : b) + grenzen.von(zusatz);
  } else if (auswahl_gueltig(eingang, ausgang)) {
    const produkt& nenner = offen_nenner[eingang - 1][ausgang - 1];
    befund.teile_pruefen(grenzen, nenner);
    grad_nenner = grenzen.von(nenner);
  }
  befund.pruefen("ZÄHLER DER ÜBERTRAGUNGSFUNKTION", grad_zaehler);
  befund.pruefen("NENNER DER ÜBERTRAGUNGSFUNKTION", grad_nenner);
  befund.pruefen("ZÄHLER VON ÜBERTRAGUNGSFUNKTION · EINGANGSSIGNAL", grad_zaehler + grad_eingang_zaehler);
  befund.pruefen("NENNER VON ÜBERTRAGUNGSFUNKTION · EINGANGSSIGNAL", grad_nenner + grad_eingang_nenner);
  if (befund.name == nullptr) return true;
  befund_melden({Tstatus::grad_abgewiesen, 0, befund.grad, befund.name});
  return false;
}

bool uebertragungsfunktion_berechnen(Tbyte geschlossen, Tbyte eingang, Tbyte ausgang, Tmp_polynom& zaehler,
                                     Tmp_polynom& nenner, int grad_eingang_zaehler, int grad_eingang_nenner) {
  if (!uebertragungsfunktion_grade_pruefen(geschlossen, eingang, ausgang, grad_eingang_zaehler, grad_eingang_nenner)) {
    rechnung_ok = 0;
    return false;
  }
  // Every branch below writes all 23 coefficients of zaehler, nenner and the scratch polynomials it uses.
  bool passt = true;
  if (geschlossen != 0) {
    // Characteristic polynomial Rd·Sd·Hd + Rn·Sn·Hn, then times Fd for input W or Zd for input Z2.
    passt = mp_polynome_multiplizieren(mp_eins, regler_nenner, mp_eins, strecke_nenner, arbeits_polynom) && passt;
    passt = mp_polynome_multiplizieren(mp_eins, hilfsglieder_nenner, mp_eins, arbeits_polynom, arbeits_polynom) &&
            passt;
    passt =
        mp_polynome_multiplizieren(mp_eins, regler_zaehler, mp_eins, strecke_zaehler, offener_kreis_zaehler) && passt;
    passt = mp_polynome_multiplizieren(mp_eins, hilfsglieder_zaehler, mp_eins, offener_kreis_zaehler,
                                       offener_kreis_zaehler) &&
            passt;
    mp_polynome_linearkombination(mp_eins, arbeits_polynom, mp_eins, offener_kreis_zaehler, nenner);
    const produkt& zusatz = zusatz_nenner_faktor(eingang);
    if (zusatz.anzahl != 0)
      passt = mp_polynome_multiplizieren(mp_eins, nenner, mp_eins, *teile[zusatz.faktor[0]].polynom, nenner) && passt;
  } else if (auswahl_gueltig(eingang, ausgang)) {
    passt = produkt_bilden(offen_nenner[eingang - 1][ausgang - 1], nenner) && passt;
  } else {
    nenner.fuellen(mp_null);
  }
  passt = produkt_bilden(zaehler_produkt(geschlossen, eingang, ausgang), zaehler) && passt;
  // The degree check above bounds every product, so the product routine cannot refuse here; should it
  // ever, the failure is still reported as one.
  if (!passt) rechnung_ok = 0;
  return passt;
}

}  // namespace zadov
