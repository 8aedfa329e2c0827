// The conversions of a rational function F(s) = Z(s)/N(s) without windows: sum form → product form →
// partial fractions → summands of the time function, the checks of the sum-form page, the cell rule of the
// conversion grids and the contents of the result page.
#include "modell/Umprechne_suche.h"
#include "umrechnung/Uumrechnung_kern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "modell/Ubefund.h"
#include "modell/Umprechne.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Dateistand.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahleingabe.h"
#include "plattform/Zahltext.h"

namespace zadov {

Tpolynom zaehler_koeffizienten{}, nenner_koeffizienten{};
Tbyte zaehler_grad = 0, nenner_grad = 0;
extended konstante_qz = 0, konstante_qn = 0;
Tnullstellen nullstellen_re{}, nullstellen_im{}, polstellen_re{}, polstellen_im{};
Tvielfachheiten nullstellen_vielfach{}, polstellen_vielfach{};
Tbyte nullstellen_anzahl = 0;
Tnullstellen pbz_nullst_re{}, pbz_nullst_im{}, pbz_pole_re{}, pbz_pole_im{};
Tvielfachheiten pbz_nullst_vielfach{}, pbz_pol_vielfach{};

namespace {

constexpr int max_wurzeln = 22;

void liste_leeren(Tnullstellen& re, Tnullstellen& im, Tvielfachheiten& vielfach) {
  re.fuellen(0);
  im.fuellen(0);
  vielfach.fuellen(0);
}

// A multi-precision coefficient at or below 1E-100 in magnitude becomes an exact 0, so that the root finder
// sees the degree and the roots at the origin the page has counted.
void unter_schwelle_loeschen(Tmp_polynom& p) {
  for (int i = 0; i <= 22; ++i)
    if (std::fabs(mp_in_extended(p[i])) <= konst_1e_minus100) mp_null_setzen(p[i]);
}

// The grouping takes the two roots RE ± j·IM of a pair for one root.
bool paar_ist_eine_wurzel(extended re, extended im) {
  Tnullstellen r{}, i{}, r_aus{}, i_aus{};
  Tvielfachheiten v{};
  r[1] = re;
  i[1] = im;
  r[2] = re;
  i[2] = -im;
  Tbyte anzahl = 0;
  nullstellen_vielfachheit(r, i, 2, r_aus, i_aus, anzahl, v);
  return anzahl == 1;
}

// The roots of p (degree and leading coefficient from the root finder) into akt_re / akt_im, grouped into the
// distinct list re / im / vielfach with one entry per pair (IM >= 0). The entries must count the degree's
// roots again (a pair twice); a grouping that has merged roots across a pair does not, and is refused.
bool wurzeln_finden(const Tmp_polynom& p, Tbyte& grad, extended& q, Tnullstellen& akt_re, Tnullstellen& akt_im,
                    Tnullstellen& re, Tnullstellen& im, Tvielfachheiten& vielfach, Tbyte& anzahl) {
  Tbyte ok = 0;
  MP_NULLSTELLE(p, grad, q, akt_re, akt_im, ok);
  rechnung_ok = ok;
  if (ok == 0) {
    meldung_nullstellen_fehler();
    return false;
  }
  Tnullstellen g_re{}, g_im{};
  Tvielfachheiten g_v{};
  Tbyte g_anzahl = 0;
  nullstellen_vielfachheit(akt_re, akt_im, grad, g_re, g_im, g_anzahl, g_v);
  liste_leeren(re, im, vielfach);
  anzahl = 0;
  int wurzeln = 0;
  for (int i = 1; i <= g_anzahl; ++i) {
    if (g_v[i] == 0 || g_im[i] < 0) continue;
    ++anzahl;
    re[anzahl] = g_re[i];
    im[anzahl] = g_im[i] > 0 && paar_ist_eine_wurzel(g_re[i], g_im[i]) ? 0 : g_im[i];
    vielfach[anzahl] = g_v[i];
    wurzeln += (im[anzahl] > 0 ? 2 : 1) * g_v[i];
  }
  if (wurzeln != grad) {
    rechnung_ok = 0;
    meldung_nullstellen_fehler();
    return false;
  }
  // The root finder takes any multiplicity; the product form and the residue tables hold five, as the
  // input pages do.
  for (int i = 1; i <= anzahl; ++i) {
    if (vielfach[i] > max_pol_vielfachheit) {
      rechnung_ok = 0;
      meldung_fehler(std::string(&p == &uebertragungsfunktion_zaehler ? "Eine NULLSTELLE" : "Eine POLSTELLE") +
                     " mit der VIELFACHHEIT  " + std::to_string(vielfach[i]) + "   ist NICHT ZULÄSSIG !\r\r");
      return false;
    }
  }
  return true;
}

// Class of a distinct entry: 1/2 simple/multiple root at the origin, 3/4 real, 5/6 pair; 0 none.
int klasse(extended re, extended im, Tbyte m) {
  if (m == 0 || im < 0) return 0;
  if (im > 0) return m == 1 ? 5 : 6;
  if (re == 0) return m == 1 ? 1 : 2;
  return m == 1 ? 3 : 4;
}

void liste_ordnen(Tnullstellen& re, Tnullstellen& im, Tvielfachheiten& vielfach) {
  const Tnullstellen re_alt = re, im_alt = im;
  const Tvielfachheiten v_alt = vielfach;
  for (int i = 1; i <= max_wurzeln; ++i) {
    re[i] = 0;
    im[i] = 0;
    vielfach[i] = 0;
  }
  int n = 0;
  for (int k = 1; k <= 6; ++k)
    for (int i = 1; i <= max_wurzeln; ++i)
      if (klasse(re_alt[i], im_alt[i], v_alt[i]) == k) {
        ++n;
        re[n] = re_alt[i];
        im[n] = im_alt[i];
        vielfach[n] = v_alt[i];
      }
}

// Every root of the distinct list once per multiplicity, a pair as (RE, IM) then (RE, −IM), each marked 1.
// False when they would be more than 22.
bool expandieren(const Tnullstellen& re, const Tnullstellen& im, const Tvielfachheiten& vielfach,
                 Tnullstellen& aus_re, Tnullstellen& aus_im, Tvielfachheiten& marke, int& anzahl) {
  anzahl = 0;
  const auto anhaengen = [&](extended r, extended i) {
    if (anzahl == max_wurzeln) return false;
    ++anzahl;
    aus_re[anzahl] = r;
    aus_im[anzahl] = i;
    marke[anzahl] = 1;
    return true;
  };
  for (int e = 1; e <= max_wurzeln; ++e)
    for (int m = 0; m < vielfach[e]; ++m) {
      if (im[e] == 0) {
        if (!anhaengen(re[e], 0)) return false;
      } else if (!anhaengen(re[e], im[e]) || !anhaengen(re[e], -im[e])) {
        return false;
      }
    }
  return true;
}

extended fakultaet(int n) {
  extended f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}

// A non-zero value below 1E-200 in magnitude becomes ±1E-200, so that b/a neither overflows nor loses a sign.
extended nicht_winzig(extended x) {
  if (x != 0 && std::fabs(x) < 1e-200L) return x < 0 ? -1e-200L : 1e-200L;
  return x;
}

}  // namespace

namespace {

// Both lists emptied, the multi-precision copies cleared below the threshold, and the zeros of Z found.
bool nullstellen_finden() {
  liste_leeren(nullstellen_re, nullstellen_im, nullstellen_vielfach);
  liste_leeren(polstellen_re, polstellen_im, polstellen_vielfach);
  nullstellen_anzahl = 0;
  anzahl_pole_verschieden = 0;
  unter_schwelle_loeschen(uebertragungsfunktion_zaehler);
  unter_schwelle_loeschen(uebertragungsfunktion_nenner);
  return wurzeln_finden(uebertragungsfunktion_zaehler, zaehler_grad, konstante_qz, akt_nullst_re, akt_nullst_im,
                        nullstellen_re, nullstellen_im, nullstellen_vielfach, nullstellen_anzahl);
}

// The poles of N = Qn·Π factor^vielfach over the distinct factors re ± j·im (im >= 0) into the product form,
// as the root finder would have given them: a pair that the grouping takes for one root (beta negligible
// beside alpha) is that real root, twice its power; equal factors join. nn is N's degree. False after the
// message when a pole exceeds the multiplicity 5.
bool pole_aus_faktoren_setzen(const Tnullstellen& re, const Tnullstellen& im, const Tvielfachheiten& vielfach,
                              int anzahl, int nn) {
  // a pair taken for one root joins the real root it stands for
  int k = 0;
  for (int j = 1; j <= anzahl; ++j) {
    const bool eine = im[j] > 0 && paar_ist_eine_wurzel(re[j], im[j]);
    const extended b = eine ? 0 : im[j];
    const int m = vielfach[j] * (eine ? 2 : 1);
    int i = 1;
    while (i <= k && !(polstellen_re[i] == re[j] && polstellen_im[i] == b)) ++i;
    if (i > k) {
      k = i;
      polstellen_re[i] = re[j];
      polstellen_im[i] = b;
    }
    polstellen_vielfach[i] = static_cast<Tbyte>(polstellen_vielfach[i] + m);
  }
  anzahl_pole_verschieden = static_cast<Tbyte>(k);
  nenner_grad = static_cast<Tbyte>(nn);
  konstante_qn = mp_in_extended(uebertragungsfunktion_nenner[nn]);
  // the single poles, a pair as its upper member and then the conjugate, as the root finder lists them
  akt_pole_re.fuellen(0);
  akt_pole_im.fuellen(0);
  int q = 0;
  for (int i = 1; i <= k; ++i)
    for (int m = 0; m < polstellen_vielfach[i] && q + (polstellen_im[i] > 0 ? 2 : 1) <= max_wurzeln; ++m) {
      akt_pole_re[++q] = polstellen_re[i];
      akt_pole_im[q] = polstellen_im[i];
      if (polstellen_im[i] > 0) {
        akt_pole_re[++q] = polstellen_re[i];
        akt_pole_im[q] = -polstellen_im[i];
      }
    }
  for (int i = 1; i <= k; ++i) {
    if (polstellen_vielfach[i] > max_pol_vielfachheit) {
      rechnung_ok = 0;
      meldung_fehler("Eine POLSTELLE mit der VIELFACHHEIT  " + std::to_string(polstellen_vielfach[i]) +
                     "   ist NICHT ZULÄSSIG !\r\r");
      return false;
    }
  }
  wurzeln_ordnen();
  return true;
}

}  // namespace

void summe_in_produkt() {
  if (!nullstellen_finden()) return;
  if (!wurzeln_finden(uebertragungsfunktion_nenner, nenner_grad, konstante_qn, akt_pole_re, akt_pole_im,
                      polstellen_re, polstellen_im, polstellen_vielfach, anzahl_pole_verschieden))
    return;
  wurzeln_ordnen();
}

int wurzel_klasse(extended re, extended im, Tbyte vielfach) { return klasse(re, im, vielfach); }

void wurzeln_ordnen() {
  liste_ordnen(nullstellen_re, nullstellen_im, nullstellen_vielfach);
  liste_ordnen(polstellen_re, polstellen_im, polstellen_vielfach);
}

bool pbz_aus_wurzeln_berechnen() {
  liste_leeren(pbz_nullst_re, pbz_nullst_im, pbz_nullst_vielfach);
  liste_leeren(pbz_pole_re, pbz_pole_im, pbz_pol_vielfach);
  anzahl_pole_verschieden = 0;
  int nz = 0, np = 0;
  if (!expandieren(nullstellen_re, nullstellen_im, nullstellen_vielfach, pbz_nullst_re, pbz_nullst_im,
                   pbz_nullst_vielfach, nz) ||
      !expandieren(polstellen_re, polstellen_im, polstellen_vielfach, pbz_pole_re, pbz_pole_im, pbz_pol_vielfach,
                   np)) {
    meldung_nullstellen_fehler();
    return false;
  }
  nullstellen_vielfachheit(pbz_pole_re, pbz_pole_im, static_cast<Tbyte>(np), pbz_pole_re, pbz_pole_im,
                           anzahl_pole_verschieden, pbz_pol_vielfach);
  Tbyte nz_rest = static_cast<Tbyte>(nz);
  if (!pol_null_kuerzen(pbz_nullst_re, pbz_nullst_im, nz_rest, pbz_pole_re, pbz_pole_im, anzahl_pole_verschieden,
                        pbz_pol_vielfach))
    return false;
  for (int i = 1; i <= max_wurzeln; ++i) pbz_nullst_vielfach[i] = i <= nz_rest ? 1 : 0;
  const int gekuerzt = nz - nz_rest;
  zaehler_grad = static_cast<Tbyte>(zaehler_grad > gekuerzt ? zaehler_grad - gekuerzt : 0);
  return pbz_residuen_berechnen(residuen_re, residuen_im, pbz_nullst_re, konstante_qz, pbz_nullst_im, nz_rest,
                                konstante_qn, pbz_pole_re, pbz_pole_im, anzahl_pole_verschieden, pbz_pol_vielfach);
}

std::vector<Tzeit_summand> zeit_summanden_bilden() {
  std::vector<Tzeit_summand> summanden;
  for (int q = 1; q <= anzahl_pole_verschieden; ++q) {
    const extended alpha = pbz_pole_re[q], beta = pbz_pole_im[q];
    if (beta < 0) continue;
    for (int k = pbz_pol_vielfach[q]; k >= 1; --k) {
      Tzeit_summand s;
      s.potenz = k - 1;
      s.alpha = alpha;
      s.beta = beta;
      const extended f = fakultaet(k - 1);
      if (beta == 0) {
        s.faktor = residuen_re[q][k] / f;
      } else {
        // 2·Re((a + jb)·e^((α + jβ)t)) = 2e^(αt)(a·cos βt − b·sin βt) = A·e^(αt)·sin(βt + φ) with
        // A·sin φ = 2a, A·cos φ = −2b.
        const extended a = nicht_winzig(residuen_re[q][k] / f), b = nicht_winzig(residuen_im[q][k] / f);
        s.schwingung = true;
        s.faktor = 2 * std::hypot(a, b);
        constexpr extended pi = std::numbers::pi_v<extended>;
        extended phi = 0;
        if (a > 0) phi = std::atan(b / a) + pi / 2;
        else if (a < 0) phi = std::atan(b / a) - pi / 2;
        else if (b > 0) phi = pi;
        s.phase_grad = phi * 180 / pi;
      }
      summanden.push_back(s);
    }
  }
  return summanden;
}

Tsummen_pruefung summe_pruefen(const Tpolynom& Z, const Tpolynom& N) {
  const auto ueber = [](extended x) { return std::fabs(x) > konst_1e_minus100; };
  int nz = 0, nn = 0;
  bool z_da = false, n_da = false;
  for (int i = 0; i <= 20; ++i) {
    if (ueber(Z[i])) {
      nz = i;
      z_da = true;
    }
    if (ueber(N[i])) {
      nn = i;
      n_da = true;
    }
  }
  const std::string schwelle = text_exponent(konst_1e_minus100, 5, anzeige_trenner());
  const auto wenigstens = [&](const char* wer) {
    return std::string("Wenigstens einer der   ") + wer + " - KOEFFIZIENTEN\r\rmuss betragsmäßig  > " + schwelle +
           "  sein !\r\r";
  };
  // Roots at the origin: the leading coefficients that are not above the threshold.
  const auto im_ursprung = [&](const Tpolynom& P) {
    int k = 0;
    while (k <= 20 && !ueber(P[k])) ++k;
    return k;
  };
  if (!z_da) return {false, wenigstens("Z Ä H L E R"), false, 0};
  if (!n_da) return {false, wenigstens("N E N N E R"), true, 0};
  if (const int k = im_ursprung(Z); k > max_pol_vielfachheit)
    return {false, "Eine NULLSTELLE mit der VIELFACHHEIT  " + std::to_string(k) + "   ist NICHT ZULÄSSIG !\r\r", false,
            0};
  if (const int k = im_ursprung(N); k > max_pol_vielfachheit)
    return {false, "Eine POLSTELLE mit der VIELFACHHEIT  " + std::to_string(k) + "   ist NICHT ZULÄSSIG !\r\r", true,
            0};
  if (nz >= nn)
    return {false,
            "UNZULÄSSIGE GRADVERHÄLTNISSE !\r\rDer Grad des ZÄHLER-POLYNOMS [ hier nz = " + std::to_string(nz) +
                " ]\r\r                      muss kleiner sein als\r\rder Grad des NENNER-POLYNOMS [ hier nn = " +
                std::to_string(nn) + " ] !\r",
            false, nz};
  return {};
}

namespace {

// The cells of the sum-form grids typed since the page was set up: the value each gave and the decimal typed.
struct getippte_zelle {
  bool getippt = false;
  extended wert = 0;
  Tmp_zahl dezimal{};
  bool operator==(const getippte_zelle&) const = default;
};
feld<getippte_zelle, 0, 22> zaehler_getippt{}, nenner_getippt{};

// The factors of N as they were given with it, and N then: they hold while N is unchanged.
Tnenner_faktoren bekannte_faktoren{};
Tpolynom nenner_der_faktoren{};

bool faktoren_gelten() { return bekannte_faktoren.anzahl > 0 && nenner_koeffizienten == nenner_der_faktoren; }

// The partial fractions F was made from, in place of those formed again from the zeros of its rounded Z (which
// carry Z's rounding, 1e-6 beside a close pair), where the decomposition has each pole of the factors to its
// full power and no other: the decomposition is unique.
void residuen_der_faktoren_einsetzen() {
  const Tnenner_faktoren& f = bekannte_faktoren;
  if (!f.teilbrueche) return;
  Tresiduen r_re{}, r_im{};
  int erwartet = 0;
  for (int j = 1; j <= f.anzahl; ++j) erwartet += f.im[j] > 0 ? 2 : 1;
  if (erwartet != anzahl_pole_verschieden) return;
  for (int q = 1; q <= anzahl_pole_verschieden; ++q) {
    int j = 1;
    while (j <= f.anzahl && !(f.re[j] == pbz_pole_re[q] && f.im[j] == std::fabs(pbz_pole_im[q]))) ++j;
    if (j > f.anzahl || f.vielfach[j] != pbz_pol_vielfach[q]) return;
    const extended seite = pbz_pole_im[q] < 0 ? -1 : 1;
    for (int k = 1; k <= pbz_pol_vielfach[q]; ++k) {
      r_re[q][k] = f.res_re[j][k];
      r_im[q][k] = seite * f.res_im[j][k];
    }
  }
  residuen_re = r_re;
  residuen_im = r_im;
}

void getippte_vergessen() {
  zaehler_getippt.fuellen({});
  nenner_getippt.fuellen({});
}

// The decimal typed into cell i while the coefficient still holds the value it gave.
const Tmp_zahl* wie_getippt(const feld<getippte_zelle, 0, 22>& g, const Tpolynom& a, int i) {
  return g[i].getippt && g[i].wert == a[i] ? &g[i].dezimal : nullptr;
}

// Z and N into their multi-precision copies: a typed coefficient as the decimal typed, every other one (the
// time-function page's, or one set without a text) by the rule for values computed in extended.
void summenform_in_mp() {
  const auto lesen = [](const feld<getippte_zelle, 0, 22>& g, const Tpolynom& a, Tmp_polynom& p) {
    for (int i = 0; i <= 22; ++i) {
      if (const Tmp_zahl* d = wie_getippt(g, a, i)) p[i] = *d;
      else koeffizient_in_mp(p[i], a[i]);
    }
  };
  lesen(zaehler_getippt, zaehler_koeffizienten, uebertragungsfunktion_zaehler);
  lesen(nenner_getippt, nenner_koeffizienten, uebertragungsfunktion_nenner);
}

// x read by its 18 digits although it is a binary fraction short enough (at most 48 digits) to have been
// written in full: without a text, x alone does not tell which function is meant.
bool zweifach_lesbar(extended x, const Tmp_zahl& gelesen, Tmp_zahl& genau) {
  if (x == 0) return false;
  genau = extended_genau_in_mp(x);
  return !(genau == gelesen) && mp_ziffern(genau) <= 48;
}

// The multiplicities of P's distinct roots, sorted (a pair once); empty when the search gives none.
std::vector<int> vielfachheiten_von(const Tmp_polynom& p) {
  befund_sammlung still;
  Tnullstellen re{}, im{}, gr{}, gi{};
  Tvielfachheiten gv{};
  std::uint8_t n = 0, ok = 0, anzahl = 0;
  extended lead = 0;
  MP_NULLSTELLE(p, n, lead, re, im, ok);
  if (ok == 0) return {};
  nullstellen_vielfachheit(re, im, n, gr, gi, anzahl, gv);
  std::vector<int> m;
  for (int i = 1; i <= anzahl; ++i)
    if (gi[i] >= 0) m.push_back(gv[i]);
  std::sort(m.begin(), m.end());
  return m;
}

// Whether Z and N read by their untyped coefficients' 18 digits have the multiplicities they have with every
// such coefficient taken as the binary fraction written in full (where both readings give a list). A typed
// coefficient has one reading, the decimal typed; an N of known factors is not searched.
bool beide_lesarten_gleich() {
  for (const bool zaehler : {true, false}) {
    if (!zaehler && faktoren_gelten()) continue;
    const Tpolynom& a = zaehler ? zaehler_koeffizienten : nenner_koeffizienten;
    const feld<getippte_zelle, 0, 22>& g = zaehler ? zaehler_getippt : nenner_getippt;
    const Tmp_polynom& gelesen = zaehler ? uebertragungsfunktion_zaehler : uebertragungsfunktion_nenner;
    Tmp_polynom genau = gelesen;
    bool anders = false;
    for (int i = 0; i <= 22; ++i)
      anders = (wie_getippt(g, a, i) == nullptr && zweifach_lesbar(a[i], gelesen[i], genau[i])) || anders;
    if (!anders) continue;
    const std::vector<int> kurz = vielfachheiten_von(gelesen), lang = vielfachheiten_von(genau);
    if (!kurz.empty() && !lang.empty() && kurz != lang) return false;
  }
  return true;
}

}  // namespace

void summenform_ruecksetzen() {
  zaehler_koeffizienten.fuellen(0);
  nenner_koeffizienten.fuellen(0);
  nenner_koeffizienten[0] = 1;
  uebertragungsfunktion_zaehler.fuellen(mp_null);
  uebertragungsfunktion_nenner.fuellen(mp_null);
  getippte_vergessen();
  bekannte_faktoren = {};
}

void summenform_errechnet(const Tpolynom& Z, const Tpolynom& N, const Tnenner_faktoren& faktoren) {
  zaehler_koeffizienten = Z;
  nenner_koeffizienten = N;
  getippte_vergessen();
  bekannte_faktoren = faktoren;
  nenner_der_faktoren = N;
}

void summen_zelle_uebernehmen(bool nenner, int zeile, const Tzelle& z) {
  if (zeile < 0 || zeile > 20) return;
  (nenner ? nenner_koeffizienten : zaehler_koeffizienten)[zeile] = z.wert;
  (nenner ? nenner_getippt : zaehler_getippt)[zeile] = {true, z.wert, zelle_dezimal(z.text)};
}

bool summe_umrechnen() {
  summenform_in_mp();
  if (faktoren_gelten()) {
    const Tnenner_faktoren& f = bekannte_faktoren;
    if (!nullstellen_finden() ||
        !pole_aus_faktoren_setzen(f.re, f.im, f.vielfach, f.anzahl, mp_polynom_grad(uebertragungsfunktion_nenner)))
      return false;
  } else {
    summe_in_produkt();
  }
  if (rechnung_ok == 0) return false;
  // A list whose multiplicities hang on how an untyped coefficient is read is no result.
  if (!beide_lesarten_gleich()) {
    befund_melden({Tstatus::lesart_mehrdeutig});
    rechnung_ok = 0;
    return false;
  }
  if (!pbz_aus_wurzeln_berechnen()) return false;
  if (faktoren_gelten()) residuen_der_faktoren_einsetzen();
  return true;
}

std::string summen_zelle_text(extended x) {
  if (x == 0) return "  0.000000000000";
  return (x > 0 ? " +" : " -") + text_exponent(std::fabs(x), 13, anzeige_trenner());
}

Tzelle reelle_zelle_lesen(std::string text, extended grenze) {
  for (char& c : text)
    if (c == ',') c = '.';
  const zahl_eingabe e = zahl_lesen(text);
  Tzelle z;
  z.gueltig = e.ergebnis == eingabe_ergebnis::ok && e.wert >= -grenze && e.wert <= grenze;
  z.wert = z.gueltig ? e.wert : 0;
  z.text = std::move(text);
  return z;
}

Tzelle ganze_zelle_lesen(const std::string& text, int grenze) {
  const ganzzahl_eingabe e = ganzzahl_lesen(text);
  Tzelle z;
  // A negative power is refused as the multiplicities of the product page and the powers of t are, never
  // taken as its magnitude.
  z.gueltig = e.ergebnis == eingabe_ergebnis::ok && e.wert >= 0 && e.wert <= grenze;
  z.wert = z.gueltig ? e.wert : 0;
  z.text = text;
  return z;
}

// The decimal of an entry text the cell check accepted (blanks, sign, digits with one point or comma,
// exponent), digit for digit; digits beyond the 72 of a multi-precision number are cut as its operations cut.
Tmp_zahl zelle_dezimal(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negativ = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
  std::string ziffern;  // without leading zeros
  long stellen_vor_punkt = 0;
  bool punkt = false;
  for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
    const char c = text[i];
    if (c == '.' || c == ',') {
      punkt = true;
      continue;
    }
    if (c < '0' || c > '9') continue;
    if (!punkt) ++stellen_vor_punkt;
    // A leading zero before the point holds no place; one after it moves the first digit a place down.
    if (ziffern.empty() && c == '0') {
      --stellen_vor_punkt;
      continue;
    }
    ziffern += c;
  }
  long exponent = 0;
  if (i < text.size()) {
    ++i;
    bool e_negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) e_negativ = text[i++] == '-';
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000L);
    if (e_negativ) exponent = -exponent;
  }
  Tmp_zahl r{};
  if (ziffern.empty()) return r;
  // The first digit has the place value 10^p; the digit of place q goes into the group of 10^(8·floor(q/8)).
  const long p = stellen_vor_punkt - 1 + exponent;
  const auto gruppe_von = [](long q) { return q >= 0 ? q / 8 : -((-q + 7) / 8); };
  const long oben = gruppe_von(p);
  r.vorzeichen = negativ ? 255 : 1;
  r.exponent = static_cast<std::int32_t>(oben);
  for (std::size_t j = 0; j < ziffern.size(); ++j) {
    const long q = p - static_cast<long>(j);
    const long k = oben - gruppe_von(q);
    if (k > 8) break;
    std::int64_t stelle = ziffern[j] - '0';
    for (long m = q - 8 * gruppe_von(q); m > 0; --m) stelle *= 10;
    r.g[k] += stelle;
  }
  return r;
}

namespace {

struct seiten_bau {
  Tumrechnung_seite s;
  char tr = anzeige_trenner();

  void text(int x, int y, const std::string& t, int hoehe, Tfarbe farbe = farbton_schwarz) {
    s.seite.texte.push_back({x, y, t, farbe, hoehe});
  }
  void linie(int x1, int y1, int x2, int y2) { s.seite.linien.push_back({x1, y1, x2, y2, farbton_schwarz}); }
  std::string e5(extended x) const { return text_exponent(x, 5, tr); }
  // The sign column: a blank before a value >= 0, so that the minus sign of a negative value lines up with it.
  std::string spalte(extended x) const { return (x >= 0 ? " " : "") + e5(x); }
  static std::string zwei(int n) { return text_rechtsbuendig(std::to_string(n), 2); }

  void koeffizienten(const Tpolynom& P, int grad, int y0) {
    for (int i = 0; i <= grad; ++i) {
      std::string t = zwei(i);
      if (P[i] == 0) t += " :    0.0000";
      else if (P[i] > 0) t += " :   +" + e5(P[i]);
      else t += " :   " + e5(P[i]);
      text(30, y0 + 12 * i, t, -12);
    }
  }

  void wurzel(int q, int y, extended re, extended im, Tbyte m) {
    text(187, y, zwei(q) + " :", -12);
    text(230, y, spalte(re), -12);
    if (im > 0) text(325, y, "±" + e5(im), -12);
    else if (re == 0 && im == 0) text(325, y, " " + e5(im), -12);
    text(420, y, std::to_string(m), -12);
  }
};

}  // namespace

Tumrechnung_seite umrechnung_ergebnis_bilden() {
  seiten_bau b;
  const std::string& v = laplace_variable;
  const Tfarbe fuellung = anzeige_farbig == 1 ? farbton_gelb : farbton_weiss;

  b.text(60, 7,
         "ANZEIGE DER BILDFUNKTION   F (" + v +
             ")  IN DREI GLEICHWERTEIGEN DARSTELLUNGEN UND DER ZUGEHÖRIGEN ZEITFUNKTION  f ( t )",
         -15, farbe_vordergrund);

  // The sum form.
  b.s.kaesten.push_back({20, 30, 155, 653, fuellung});
  b.text(28, 35, "SUMMEN-FORM  F(" + v + ")", -14);
  b.text(28, 55, "ZÄHLER-KOEFFIZIENTEN", -12);
  b.linie(20, 75, 155, 75);
  b.linie(20, 350, 155, 350);
  b.text(28, 360, "NENNER-KOEFFIZIENTEN", -12);
  b.linie(20, 380, 155, 380);
  zaehler_grad = polynom_grad(zaehler_koeffizienten);
  nenner_grad = polynom_grad(nenner_koeffizienten);
  b.koeffizienten(zaehler_koeffizienten, zaehler_grad, 85);
  b.koeffizienten(nenner_koeffizienten, nenner_grad, 390);

  // The product form.
  b.s.kaesten.push_back({178, 30, 452, 653, fuellung});
  b.text(195, 35, "      PRODUKT - FORM  VON F(" + v + ")", -14);
  b.text(195, 55, "       NULLSTELLEN    Qz = " + b.e5(konstante_qz), -12);
  b.text(195, 72, "gz = " + seiten_bau::zwei(zaehler_grad) + "   REALTEIL    IMAGINÄRTEIL  VIELF", -12);
  b.linie(178, 92, 452, 92);
  b.text(195, 360, "        POLSTELLEN    Qn = " + b.e5(konstante_qn), -12);
  b.text(195, 377, "gn = " + seiten_bau::zwei(nenner_grad) + "   REALTEIL    IMAGINÄRTEIL  VIELF", -12);
  b.linie(178, 350, 452, 350);
  b.linie(178, 397, 452, 397);
  for (int q = 1; q <= 20; ++q) {
    if (polstellen_vielfach[q] != 0)
      b.wurzel(q, 390 + 12 * q, polstellen_re[q], polstellen_im[q], polstellen_vielfach[q]);
    if (nullstellen_vielfach[q] != 0)
      b.wurzel(q, 85 + 12 * q, nullstellen_re[q], nullstellen_im[q], nullstellen_vielfach[q]);
  }

  // The partial fractions.
  b.s.kaesten.push_back({472, 30, 997, 350, fuellung});
  b.text(490, 35, "            PARTIALBRUCH - ZERLEGUNG  DER  BILDFUNKTION   F(" + v + ")", -14);
  b.text(490, 55, "            Realteil       Imag.-Teil        Realteil        Imag.-Teil   Exponent", -12);
  b.text(490, 72, "            Residuum        Residuum         Polstelle       Polstelle   Polstelle", -12);
  b.linie(472, 92, 997, 92);
  int L = 0;
  const auto zeile = [&](int q, int k, extended im_r, const std::string& beta_text) {
    const int y = 85 + 12 * ++L;
    b.text(490, y, seiten_bau::zwei(L) + " : ", -12);
    b.text(540, y, b.spalte(residuen_re[q][k]), -12);
    if (!beta_text.empty() || im_r != 0) b.text(640, y, b.spalte(im_r), -12);
    b.text(750, y, b.spalte(pbz_pole_re[q]), -12);
    if (!beta_text.empty()) b.text(850, y, beta_text, -12);
    b.text(960, y, std::to_string(k), -12);
  };
  for (int q = 1; q <= anzahl_pole_verschieden; ++q) {
    const extended beta = pbz_pole_im[q];
    if (beta < 0) continue;
    for (int k = pbz_pol_vielfach[q]; k >= 1; --k) {
      if (beta == 0) {
        zeile(q, k, residuen_im[q][k], "");
      } else {
        zeile(q, k, residuen_im[q][k], " " + b.e5(beta));
        zeile(q, k, -residuen_im[q][k], b.e5(-beta));
      }
    }
  }

  // The summands of f(t).
  b.s.kaesten.push_back({472, 372, 997, 653, anzeige_farbig == 1 ? farbton_aqua : farbe_rgb(208, 208, 208)});
  b.text(490, 377, " SUMMANDEN  DER  RÜCKTRANSFORMIERTEN ZEITFUNKTION  f ( t )", -14);
  b.linie(472, 397, 997, 397);
  L = 0;
  // A summand below 1e-15 of the largest is a rounding residue of the residues (or exactly 0): not listed.
  const std::vector<Tzeit_summand> summanden = zeit_summanden_bilden();
  extended groesster = 0;
  for (const Tzeit_summand& z : summanden) groesster = std::max(groesster, std::fabs(z.faktor));
  for (const Tzeit_summand& z : summanden) {
    if (!(std::fabs(z.faktor) >= 1e-15L * groesster) || z.faktor == 0) continue;
    const std::string potenz = " · t^" + std::to_string(z.potenz);
    std::string t;
    if (z.schwingung)
      t = " " + b.e5(z.faktor) + potenz + " · EXP ( " + b.spalte(z.alpha) + " · t ) · SIN ( " + b.e5(z.beta) +
          " · t " + (z.phase_grad >= 0 ? "+" : "-") + text_festkomma(std::fabs(z.phase_grad), 8, 3, b.tr) + " ° )";
    else if (z.alpha != 0)
      t = b.spalte(z.faktor) + potenz + " · EXP ( " + b.spalte(z.alpha) + " · t )";
    else
      t = b.spalte(z.faktor) + potenz;
    b.text(490, 390 + 12 * ++L, t, -12);
  }
  return b.s;
}

}  // namespace zadov

// ---- The product-form page and the partial-fraction page -----------------------------------------------

namespace zadov {

Tpbz_tabelle pbz_kennwerte{};

void meldung_erst_typ_waehlen() {
  meldung_fehler("Sie können erst dann einen Wert eingeben, wenn Sie\r\r    den Typ für diese Zeile ausgewählt haben !\r");
}

namespace {

using G = Tumrechnung_gitter;

Tseiten_pruefung abgelehnt(std::string meldung, G gitter, int zeile, int spalte = 1) {
  return {false, std::move(meldung), gitter, zeile, spalte};
}

int grad_zaehlen(const Tnullstellen& im, const Tvielfachheiten& v) {
  int n = 0;
  for (int i = 1; i <= 20; ++i) n += (im[i] != 0 ? 2 : 1) * v[i];
  return n;
}

std::string grad_text(const char* wer, const char* kurz, int n, int max) {
  return std::string("UNZULÄSSIGER POLYNOM-GRAD !\r\rDer Grad des ") + wer + "-POLYNOMS [ hier " + kurz + " = " +
         std::to_string(n) + " ]\r\r     darf maximal den Wert   " + std::to_string(max) + "   haben !\r\r";
}

// The poles of the entries as single roots, grouped as the partial fractions group them: the entry of a root
// above the multiplicity 5 and its multiplicity, or 0.
std::pair<int, int> zu_vielfacher_pol() {
  Tnullstellen re{}, im{};
  int n = 0;
  for (int i = 1; i <= 20; ++i)
    for (int m = 0; m < polstellen_vielfach[i] && n + 2 <= max_wurzeln; ++m) {
      re[++n] = polstellen_re[i];
      im[n] = polstellen_im[i];
      if (polstellen_im[i] != 0) {
        re[++n] = polstellen_re[i];
        im[n] = -polstellen_im[i];
      }
    }
  Tnullstellen g_re{}, g_im{};
  Tvielfachheiten g_v{};
  Tbyte anzahl = 0;
  nullstellen_vielfachheit(re, im, static_cast<Tbyte>(n), g_re, g_im, anzahl, g_v);
  for (int k = 1; k <= anzahl; ++k) {
    if (g_v[k] <= max_pol_vielfachheit) continue;
    for (int i = 1; i <= 20; ++i)
      if (polstellen_vielfach[i] != 0 && polstellen_re[i] == g_re[k] && polstellen_im[i] == std::fabs(g_im[k]))
        return {i, g_v[k]};
    return {1, g_v[k]};
  }
  return {0, 0};
}

}  // namespace

Tseiten_pruefung produkt_pruefen(Tfrage frage) {
  if (konstante_qz == 0)
    return abgelehnt("Die   Z Ä H L E R - K O N S T A N T E    Qz   muss   UNGLEICH NULL  sein !\r\r", G::zre, 0);
  if (konstante_qn == 0)
    return abgelehnt("Die   N E N N E R - K O N S T A N T E    Qn   muss   UNGLEICH NULL  sein !\r\r", G::nre, 0);
  const auto ohne_vielfachheit = [&](const Tnullstellen& re, const Tnullstellen& im, const Tvielfachheiten& v,
                                     G gitter) -> Tseiten_pruefung {
    for (int i = 1; i <= 20; ++i)
      if ((re[i] != 0 || im[i] != 0) && v[i] == 0 &&
          !frage("Die Einträge in der Zeile Nr. " + std::to_string(i) +
                 " werden   N I C H T   berücksichtigt,\r\rda die zugehörige  VIELFACHHEIT  den Wert  NULL  "
                 "enthält !\r\rIst das beabsichtigt und die Umrechnung soll durchgeführt werden?"))
        return abgelehnt("", gitter, i - 1);
    return {};
  };
  if (Tseiten_pruefung p = ohne_vielfachheit(nullstellen_re, nullstellen_im, nullstellen_vielfach, G::zviel); !p.ok)
    return p;
  if (Tseiten_pruefung p = ohne_vielfachheit(polstellen_re, polstellen_im, polstellen_vielfach, G::nviel); !p.ok)
    return p;
  const int nz = grad_zaehlen(nullstellen_im, nullstellen_vielfach);
  const int nn = grad_zaehlen(polstellen_im, polstellen_vielfach);
  if (nz > 19) return abgelehnt(grad_text("ZÄHLER", "nz", nz, 19), G::zre, 20);
  if (nn > 20) return abgelehnt(grad_text("NENNER", "nn", nn, 20), G::nre, 20);
  if (nz >= nn)
    return abgelehnt("UNZULÄSSIGE GRADVERHÄLTNISSE !\r\rDer Grad des ZÄHLER-POLYNOMS [ hier nz = " + std::to_string(nz) +
                         " ]\r\r                      muss kleiner sein als\r\rder Grad des NENNER-POLYNOMS [ hier nn = " +
                         std::to_string(nn) + " ] !\r",
                     G::zviel, 19);
  // A pole entered in several entries counts once with their multiplicities added; the partial fractions
  // hold at most five powers of a pole.
  if (const auto [eintrag, m] = zu_vielfacher_pol(); eintrag != 0)
    return abgelehnt("Eine POLSTELLE mit der VIELFACHHEIT  " + std::to_string(m) + "   ist NICHT ZULÄSSIG !\r\r",
                     G::nviel, eintrag - 1);
  return {};
}

void produkt_in_summe() {
  const auto ausmultiplizieren = [](Tpolynom& P, extended q, const Tnullstellen& re, const Tnullstellen& im,
                                    const Tvielfachheiten& v) {
    P.fuellen(0);
    P[0] = q;
    for (int i = 1; i <= 20; ++i) {
      Tpolynom faktor{};
      if (im[i] != 0) {
        faktor[0] = re[i] * re[i] + im[i] * im[i];
        faktor[1] = -2 * re[i];
        faktor[2] = 1;
      } else {
        faktor[0] = -re[i];
        faktor[1] = 1;
      }
      for (int m = 0; m < v[i]; ++m) polynom_produkt(P, P, faktor, 1, 1);
    }
  };
  ausmultiplizieren(zaehler_koeffizienten, konstante_qz, nullstellen_re, nullstellen_im, nullstellen_vielfach);
  ausmultiplizieren(nenner_koeffizienten, konstante_qn, polstellen_re, polstellen_im, polstellen_vielfach);
}

bool produkt_umrechnen() {
  const Tnullstellen z_re = nullstellen_re, z_im = nullstellen_im, p_re = polstellen_re, p_im = polstellen_im;
  const Tvielfachheiten z_v = nullstellen_vielfach, p_v = polstellen_vielfach;
  zaehler_grad = static_cast<Tbyte>(grad_zaehlen(nullstellen_im, nullstellen_vielfach));
  nenner_grad = static_cast<Tbyte>(grad_zaehlen(polstellen_im, polstellen_vielfach));
  wurzeln_ordnen();
  produkt_in_summe();
  summenform_errechnet(zaehler_koeffizienten, nenner_koeffizienten);
  for (int i = 0; i <= 22; ++i) {
    koeffizient_in_mp(uebertragungsfunktion_zaehler[i], zaehler_koeffizienten[i]);
    koeffizient_in_mp(uebertragungsfunktion_nenner[i], nenner_koeffizienten[i]);
  }
  if (pbz_aus_wurzeln_berechnen()) return true;
  nullstellen_re = z_re;
  nullstellen_im = z_im;
  nullstellen_vielfach = z_v;
  polstellen_re = p_re;
  polstellen_im = p_im;
  polstellen_vielfach = p_v;
  return false;
}

std::string produkt_zelle_text(extended x) {
  if (x == 0) return " 0.000000000000";
  return (x > 0 ? "+" : "-") + text_exponent(std::fabs(x), 13, anzeige_trenner());
}

std::string produkt_im_text(extended x) {
  if (x == 0) return " 0.000000000000";
  return " " + text_exponent(std::fabs(x), 13, anzeige_trenner());
}

Tzelle vielfachheit_lesen(const std::string& text) {
  const ganzzahl_eingabe e = ganzzahl_lesen(text);
  Tzelle z;
  z.gueltig = e.ergebnis == eingabe_ergebnis::ok && e.wert >= 0 && e.wert <= max_pol_vielfachheit;
  z.wert = z.gueltig ? e.wert : 0;
  z.text = text;
  return z;
}

std::string pbz_zelle_text(extended x) {
  if (x == 0) return "  0.0000000000";
  return (x > 0 ? " " : "-") + text_exponent(std::fabs(x), 11, anzeige_trenner());
}

std::string pbz_potenz_text(extended n) { return "   " + std::to_string(std::llround(n)); }

namespace {

int potenz(const Tpbz_zeile& z, Tbyte typ) { return static_cast<int>(std::llround(z.k[typ == 1 ? 3 : 5])); }

bool hat_term(const Tpbz_zeile& z, Tbyte typ) {
  return (typ == 1 && z.k[1] != 0) || (typ == 2 && (z.k[1] != 0 || z.k[2] != 0));
}

bool gleicher_pol(const Tpbz_zeile& a, const Tpbz_zeile& b, Tbyte typ) {
  return typ == 1 ? a.k[2] == b.k[2] : a.k[3] == b.k[3] && a.k[4] == b.k[4];
}

int erste_freie(const Tpbz_typen& t) {
  for (int n = 1; n <= 20; ++n)
    if (t[n] == 0) return n;
  return 0;
}

void reell_setzen(Tpbz_zeile& z, extended k, extended alpha, int n) {
  z.k[1] = k;
  z.k[2] = alpha;
  z.k[3] = n;
}

// Numerator and denominator of one fraction of the normal form.
void pbz_bruch_polynome(const Tpbz_zeile& z, Tbyte typ, Tpolynom& zaehler, Tpolynom& nenner) {
  const int N = potenz(z, typ);
  zaehler.fuellen(0);
  nenner.fuellen(0);
  nenner[0] = 1;
  Tpolynom basis{};
  if (typ == 1) {
    zaehler[0] = z.k[1];
    basis[0] = -z.k[2];
    basis[1] = 1;
  } else {
    const extended kr = z.k[1], ki = z.k[2], a = z.k[3], b = z.k[4];
    basis[0] = a * a + b * b;
    basis[1] = -2 * a;
    basis[2] = 1;
    // 2·Re[(kr + j·ki)·(s + c)^N], c = −a + j·b: the coefficient of s^m is 2·Re[(kr + j·ki)·C(N, m)·c^(N−m)].
    extended c_re = 1, c_im = 0;  // c^(N − m), from m = N down
    extended binom = 1;          // C(N, m)
    for (int m = N; m >= 0; --m) {
      zaehler[m] = 2 * binom * (kr * c_re - ki * c_im);
      const extended re = c_re * -a - c_im * b, im = c_re * b + c_im * -a;
      c_re = re;
      c_im = im;
      binom = binom * m / (N - m + 1);
    }
  }
  for (int i = 0; i < N; ++i) polynom_produkt(nenner, nenner, basis, 1, 1);
}

}  // namespace

Tseiten_pruefung pbz_pruefen(const Tpbz_tabelle& w, Tpbz_typen& t, Tfrage frage) {
  for (int n = 1; n <= 20; ++n) {
    const Tbyte typ = t[n];
    const Tpbz_zeile& z = w[n];
    const std::string zeile = "IN DER ZEILE NR.  " + std::to_string(n);
    const std::string ignoriert = "\r\r  BEI DER UMRECHNUNG WIRD DESHALB DIESE ZEILE IGNORIERT.\r\r";
    const std::string nicht_zulaessig = "\r\r           DIESER WERT IST NICHT ZULÄSSIG.\r";
    // A question: Yes goes back to the cell, No ignores the row.
    const auto fragen = [&](const std::string& rest, int spalte) {
      if (frage(zeile + rest)) return abgelehnt("", G::pbz, n, spalte);
      t[n] = 0;
      return Tseiten_pruefung{};
    };
    const std::string n_frage = "  HAT   N   DEN WERT   N U L L !" + ignoriert +
                                "  MÖCHTEN SIE EINEN ANDEREN WERT FÜR   N    EINGEBEN?\r";
    const std::string paar_frage = ignoriert + "       MÖCHTEN SIE ANDERE WERTE DAFÜR EINGEBEN?\r";
    Tseiten_pruefung p;
    if (typ == 1) {
      if (z.k[1] == 0 &&
          !(p = fragen("  HAT   K   DEN WERT   N U L L !" + ignoriert +
                           "  MÖCHTEN SIE EINEN ANDEREN WERT FÜR   K    EINGEBEN?\r",
                       1))
               .ok)
        return p;
      if (z.k[3] == 0 && !(p = fragen(n_frage, 3)).ok) return p;
    } else if (typ == 2) {
      if (z.k[1] == 0 && z.k[2] == 0 &&
          !(p = fragen("  HABEN   K_real   UND   K_imag   DEN WERT   N U L L !" + paar_frage, 1)).ok)
        return p;
      if (z.k[4] == 0)
        return abgelehnt(zeile + "  HAT   beta   DEN WERT   N U L L !" + nicht_zulaessig +
                             "\r  REELLE POLSTELLEN SIND MIT DEM TYP 1 EINZUGEBEN !\r",
                         G::pbz, n, 4);
      if (z.k[5] == 0 && !(p = fragen(n_frage, 5)).ok) return p;
    } else if (typ == 3) {
      if (z.k[1] == 0 && z.k[2] == 0 &&
          !(p = fragen("  HABEN   b1   UND   b0   DEN WERT   N U L L !" + paar_frage, 1)).ok)
        return p;
      if (z.k[3] == 0) return abgelehnt(zeile + "  HAT   a2   DEN WERT   N U L L !" + nicht_zulaessig, G::pbz, n, 3);
    }
  }
  return {};
}

Tseiten_pruefung pbz_normalform(Tpbz_tabelle& w_aus, Tpbz_typen& t_aus) {
  Tpbz_tabelle w = w_aus;
  Tpbz_typen t = t_aus;
  // The quadratic fractions split by the roots of their denominators.
  for (int n = 1; n <= 20; ++n) {
    if (t[n] != 3) continue;
    const extended a2 = w[n].k[3];
    const extended b1 = w[n].k[1] / a2, b0 = w[n].k[2] / a2, a1 = w[n].k[4] / a2, a0 = w[n].k[5] / a2;
    const extended D = a1 * a1 / 4 - a0;
    t[n] = 0;
    w[n] = {};
    if (D >= 0) {
      int frei = 0;
      for (int i = 1; i <= 20; ++i) frei += t[i] == 0 ? 1 : 0;
      if (frei < 2)
        return abgelehnt("IN DER ZEILE NR.  " + std::to_string(n) +
                             "  HAT DER NENNER ZWEI REELLE POLSTELLEN.\r\r"
                             "  FÜR IHRE ZWEI PARTIALBRÜCHE IST KEINE FREIE ZEILE MEHR VORHANDEN !\r\r"
                             "  BITTE ZERLEGEN SIE DIESEN BRUCH SELBST (TYP 1).\r",
                         G::pbz, n, 1);
    }
    const int f1 = erste_freie(t);
    if (D > 0) {
      const extended p1 = -a1 / 2 + std::sqrt(D), p2 = -a1 / 2 - std::sqrt(D);
      reell_setzen(w[f1], (b1 * p1 + b0) / (p1 - p2), p1, 1);
      t[f1] = 1;
      const int f2 = erste_freie(t);
      reell_setzen(w[f2], (b1 * p2 + b0) / (p2 - p1), p2, 1);
      t[f2] = 1;
    } else if (D == 0) {
      const extended p = -a1 / 2;
      reell_setzen(w[f1], b1, p, 1);
      t[f1] = 1;
      const int f2 = erste_freie(t);
      reell_setzen(w[f2], b1 * p + b0, p, 2);
      t[f2] = 1;
    } else {
      const extended om = std::sqrt(-D);
      w[f1].k[1] = b1 / 2;
      w[f1].k[2] = -(b1 * (-a1 / 2) + b0) / (2 * om);
      w[f1].k[3] = -a1 / 2;
      w[f1].k[4] = om;
      w[f1].k[5] = 1;
      t[f1] = 2;
    }
  }
  // A pair with beta < 0 is the same fraction as beta > 0 with K_imag negated.
  for (int n = 1; n <= 20; ++n)
    if (t[n] == 2 && w[n].k[4] < 0) {
      w[n].k[4] = -w[n].k[4];
      w[n].k[2] = -w[n].k[2];
    }

  // Equal (pole, power) terms added, per pole in descending powers.
  const Tpbz_tabelle c = w;
  const Tpbz_typen tc = t;
  feld<bool, 1, 20> genommen{};
  w.fuellen({});
  t.fuellen(0);
  int o = 0;
  const auto reell = [&](extended a) {
    for (int P = max_pol_vielfachheit; P >= 1; --P) {
      extended S = 0;
      for (int r = 1; r <= 20; ++r)
        if (tc[r] == 1 && !genommen[r] && c[r].k[2] == a && potenz(c[r], 1) == P) {
          S += c[r].k[1];
          genommen[r] = true;
        }
      if (S != 0) {
        ++o;
        t[o] = 1;
        reell_setzen(w[o], S, a, P);
      }
    }
  };
  reell(0);
  for (int r = 1; r <= 20; ++r) reell(c[r].k[2]);
  for (int r = 1; r <= 20; ++r) {
    const extended a = c[r].k[3], b = c[r].k[4];
    for (int P = max_pol_vielfachheit; P >= 1; --P) {
      extended Sr = 0, Si = 0;
      for (int q = 1; q <= 20; ++q)
        if (tc[q] == 2 && !genommen[q] && c[q].k[3] == a && c[q].k[4] == b && potenz(c[q], 2) == P) {
          Sr += c[q].k[1];
          Si += c[q].k[2];
          genommen[q] = true;
        }
      if (Sr != 0 || Si != 0) {
        ++o;
        t[o] = 2;
        w[o].k[1] = Sr;
        w[o].k[2] = Si;
        w[o].k[3] = a;
        w[o].k[4] = b;
        w[o].k[5] = P;
      }
    }
  }
  w_aus = w;
  t_aus = t;
  return {};
}

Tpbz_summe pbz_summe_bilden(const Tpbz_tabelle& w, const Tpbz_typen& t) {
  Tpbz_summe e;
  // Groups: runs of consecutive rows with a term of the same type and pole.
  std::vector<std::vector<int>> gruppen;
  for (int n = 1; n <= 20;) {
    if (!hat_term(w[n], t[n])) {
      ++n;
      continue;
    }
    std::vector<int> g{n};
    int m = n + 1;
    while (m <= 20 && t[m] == t[n] && hat_term(w[m], t[m]) && gleicher_pol(w[n], w[m], t[n])) g.push_back(m++);
    gruppen.push_back(std::move(g));
    n = m;
  }
  const std::string v = laplace_variable;
  if (gruppen.empty()) {
    e.pruefung = abgelehnt("DIE EINGEGEBENEN PARTIALBRÜCHE ERGEBEN DIE BILDFUNKTION   F ( " + v +
                               " ) = 0 !\r\r    ES GIBT NICHTS UMZURECHNEN.\r\r",
                           G::pbz, 1);
    return e;
  }
  std::vector<Tpolynom> zaehler, nenner;
  for (const std::vector<int>& g : gruppen) {
    const int f = g.front();
    const Tbyte typ = t[f];
    Tpolynom z{}, n{}, basis{};
    pbz_bruch_polynome(w[f], typ, z, n);
    if (typ == 1) {
      basis[0] = -w[f].k[2];
      basis[1] = 1;
    } else {
      basis[0] = w[f].k[3] * w[f].k[3] + w[f].k[4] * w[f].k[4];
      basis[1] = -2 * w[f].k[3];
      basis[2] = 1;
    }
    for (std::size_t i = 1; i < g.size(); ++i) {
      Tpolynom zi{}, ni{};
      pbz_bruch_polynome(w[g[i]], typ, zi, ni);
      for (int k = potenz(w[g[i]], typ); k < potenz(w[f], typ); ++k) polynom_produkt(zi, zi, basis, 1, 1);
      polynom_linearkombination(z, z, zi, 1, 1);
    }
    e.nn += polynom_grad(n);
    zaehler.push_back(z);
    nenner.push_back(n);
  }
  if (e.nn > 20) {
    e.pruefung = abgelehnt("DIE EINGEGEBENEN PARTIALBRÜCHE FÜHREN AUF EINEN\r       UNZULÄSSIGEN GRAD DER BILDFUNKTION "
                           "!\r\r    Der Grad des NENNER-POLYNOMS [ hier nn = " +
                               std::to_string(e.nn) + " ]\r\r        darf maximal den Wert   20   annehmen !\r\r",
                           G::pbz, 1);
    return e;
  }
  e.Z = zaehler[0];
  e.N = nenner[0];
  for (std::size_t k = 1; k < gruppen.size(); ++k) {
    Tpolynom a{}, b{};
    polynom_produkt(a, e.Z, nenner[k], 1, 1);
    polynom_produkt(b, e.N, zaehler[k], 1, 1);
    polynom_linearkombination(e.Z, a, b, 1, 1);
    polynom_produkt(e.N, e.N, nenner[k], 1, 1);
  }
  // Huge entries (a pole near 1E+99, a tiny a2) can drive the coefficients beyond what the multi-precision
  // copies and the root finder represent; such a function is refused rather than converted wrongly.
  bool darstellbar = true;
  bool zaehler_da = false;
  for (int i = 0; i <= 22; ++i) {
    darstellbar = darstellbar && std::isfinite(e.Z[i]) && std::isfinite(e.N[i]) && std::fabs(e.Z[i]) < 1e4400L &&
                  std::fabs(e.N[i]) < 1e4400L;
    zaehler_da = zaehler_da || std::fabs(e.Z[i]) > konst_1e_minus100;
  }
  if (!darstellbar)
    e.pruefung = abgelehnt("DIE EINGEGEBENEN PARTIALBRÜCHE FÜHREN AUF KOEFFIZIENTEN DER BILDFUNKTION,\r\r"
                           "     DIE DIE RECHNUNG NICHT MEHR GENAU DARSTELLEN KANN !\r\r",
                           G::pbz, 1);
  else if (!zaehler_da)
    e.pruefung = abgelehnt("DIE EINGEGEBENEN PARTIALBRÜCHE ERGEBEN DIE BILDFUNKTION   F ( " + v +
                               " ) = 0 !\r\r    ES GIBT NICHTS UMZURECHNEN.\r\r",
                           G::pbz, 1);
  return e;
}

namespace {

// The product form of the normal form w, t: the zeros of Z from the root finder, the poles as the rows give
// them. N is the product of each pole's factor to its highest power; searching its roots again from the
// rounded sum would split a multiple pole into a cluster of simple ones with huge residues. False after the
// message, as in summe_in_produkt.
bool pbz_produktform_bilden(const Tpbz_tabelle& w, const Tpbz_typen& t, int nn) {
  if (!nullstellen_finden()) return false;
  // the distinct poles of the rows with their highest powers
  Tnullstellen re{}, im{};
  Tvielfachheiten vielfach{};
  int anzahl = 0;
  for (int n = 1; n <= 20; ++n) {
    if (!hat_term(w[n], t[n])) continue;
    const extended a = t[n] == 1 ? w[n].k[2] : w[n].k[3], b = t[n] == 1 ? 0 : w[n].k[4];
    int j = 1;
    while (j <= anzahl && !(re[j] == a && im[j] == b)) ++j;
    if (j > anzahl) {
      anzahl = j;
      re[j] = a;
      im[j] = b;
    }
    vielfach[j] = static_cast<Tbyte>(std::max(static_cast<int>(vielfach[j]), potenz(w[n], t[n])));
  }
  return pole_aus_faktoren_setzen(re, im, vielfach, anzahl, nn);
}

// The residues as the rows give them, where the poles of the decomposition are the rows' own (one distinct pole
// each, of the highest power typed): the decomposition is unique, and the residues formed again from the zeros
// of the rounded Z carry their error (seen: 8e-8 beside a fivefold pole). Elsewhere (a pair taken for one root,
// poles the grouping merged, a zero cancelled) the computed residues stay.
void getippte_residuen_einsetzen(const Tpbz_tabelle& w, const Tpbz_typen& t) {
  Tresiduen r_re{}, r_im{};
  feld<int, 1, 22> hoechste{};
  for (int n = 1; n <= 20; ++n) {
    if (!hat_term(w[n], t[n])) continue;
    const extended a = t[n] == 1 ? w[n].k[2] : w[n].k[3], b = t[n] == 1 ? 0 : w[n].k[4];
    const int k = potenz(w[n], t[n]);
    for (const int seite : {1, -1}) {
      if (b == 0 && seite == -1) continue;
      int q = 1;
      while (q <= anzahl_pole_verschieden && !(pbz_pole_re[q] == a && pbz_pole_im[q] == seite * b)) ++q;
      if (q > anzahl_pole_verschieden || k < 1 || k > pbz_pol_vielfach[q]) return;
      r_re[q][k] += w[n].k[1];
      r_im[q][k] += t[n] == 1 ? 0 : seite * w[n].k[2];
      hoechste[q] = std::max(hoechste[q], k);
    }
  }
  for (int q = 1; q <= anzahl_pole_verschieden; ++q)
    if (hoechste[q] != pbz_pol_vielfach[q]) return;
  residuen_re = r_re;
  residuen_im = r_im;
}

// Whether the chain's decomposition lost a pole of pole_re, pole_im (the poles the rows gave) or a power of it: F has
// every pole a row gives, to its highest power (the decomposition is unique), but a zero of the rounded Z within
// rounding of a pole cancels it.
bool pol_verloren(const Tnullstellen& pole_re, const Tnullstellen& pole_im,
                    const Tvielfachheiten& pole_vielfach, int pole) {
  for (int i = 1; i <= pole; ++i) {
    int da = 0;
    for (int q = 1; q <= anzahl_pole_verschieden; ++q)
      if (pbz_pole_re[q] == pole_re[i] && std::fabs(pbz_pole_im[q]) == pole_im[i]) da = std::max<int>(da, pbz_pol_vielfach[q]);
    if (da >= pole_vielfach[i]) continue;
    return true;
  }
  return false;
}

// 113-bit numbers for the check below: every extended value is exact in them, and a polynomial evaluated
// in them keeps 15 digits more than the extended sum it measures.
__extension__ typedef __float128 quad;
struct quad_komplex {
  quad re = 0, im = 0;
};
quad_komplex operator*(quad_komplex a, quad_komplex b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
quad betrag2(quad_komplex a) { return a.re * a.re + a.im * a.im; }

// Whether the sum in extended Z/N (N monic) has lost a row's term: the sum form and the product form the result
// page shows are that sum, so a term it no longer holds would stand in the decomposition of a different function.
// For every distinct pole p of the rows, of highest power m, with Ñ = N/(s − p)^m formed from the rows' own poles:
// - a pair's β: the rounded N misses 0 at p by N(p), which moves its roots by δ with δ^m·Ñ(p) = N(p); lost when
//   N(p) is a quarter or more of what an N with the real root α of power 2m in place of the pair leaves at p
//   (δ = β/2 then): β 1e-9 of |α| and below beside residues near 1, where the sum has a real double root. Only a
//   pair whose β is below 1e-4 of |p| can lose it so; the roots of a multiple pair farther from the axis scatter
//   in the rounded N as any multiple root's do, and the product form shows the rows' own poles;
// - the residue c of the power m: Z(p) of the rounded Z misses the true c·Ñ(p); lost when by a tenth or more, when
//   not one digit of c is left (1e-20 beside 1: Z(−2) = 0; 1e-15 beside 1 keeps three digits).
// The row of the normal form that holds the lost term, or 0 when the sum holds every row's term.
int verlorene_zeile(const Tpbz_tabelle& w, const Tpbz_typen& t, const Tpolynom& Z, const Tpolynom& N) {
  struct pol {
    extended re, im;
    int potenz, zeile;
  };
  std::vector<pol> pole;
  for (int n = 1; n <= 20; ++n) {
    if (!hat_term(w[n], t[n])) continue;
    const extended a = t[n] == 1 ? w[n].k[2] : w[n].k[3], b = t[n] == 1 ? 0 : w[n].k[4];
    const int k = potenz(w[n], t[n]);
    auto it = std::find_if(pole.begin(), pole.end(), [&](const pol& q) { return q.re == a && q.im == b; });
    if (it == pole.end()) {
      pole.push_back({a, b, k, n});
    } else if (k > it->potenz) {
      it->potenz = k;
      it->zeile = n;
    }
  }
  // P(α + jβ) from the Taylor coefficients of P at α (repeated synthetic division, real): a β far below α
  // counts in them as itself and is never rounded away beside α.
  const auto wert = [](const Tpolynom& P, extended alpha, extended beta) {
    const int g = polynom_grad(P);
    feld<quad, 0, 22> c{};
    for (int i = 0; i <= g; ++i) c[i] = P[i];
    for (int k = 0; k <= g; ++k)
      for (int i = g - 1; i >= k; --i) c[i] += alpha * c[i + 1];
    quad_komplex y{}, jb{1, 0};
    for (int k = 0; k <= g; ++k) {
      y.re += c[k] * jb.re;
      y.im += c[k] * jb.im;
      jb = jb * quad_komplex{0, beta};
    }
    return y;
  };
  for (const pol& p : pole) {
    const quad_komplex x{p.re, p.im};
    quad_komplex nx{1, 0};
    for (const pol& q : pole) {
      for (const int seite : {1, -1}) {
        if ((q.im == 0 && seite == -1) || (&q == &p && seite == 1)) continue;
        const quad_komplex d{x.re - q.re, x.im - seite * static_cast<quad>(q.im)};
        for (int m = 0; m < q.potenz; ++m) nx = nx * d;
      }
    }
    if (p.im != 0 && p.im * p.im < 1e-8L * (p.re * p.re + p.im * p.im)) {
      // |N(p)| against the β^(2m)·|Ñ(p)/(2jβ)^m| that an N with the real root α of power 2m in place of the pair
      // would leave there, in squares: a quarter of it or more, and the roots by p lie nearer the real axis than
      // to p (a simple pair: δ = β/8)
      quad grenze = static_cast<quad>(1) / 16;
      const quad b2 = static_cast<quad>(p.im) * p.im / 4;
      for (int m = 0; m < p.potenz; ++m) grenze *= b2;
      if (!(betrag2(wert(N, p.re, p.im)) < grenze * betrag2(nx))) return p.zeile;
    }
    const Tpbz_zeile& z = w[p.zeile];
    const quad_komplex c{z.k[1], t[p.zeile] == 1 ? 0 : static_cast<quad>(z.k[2])};
    const quad_komplex soll = c * nx, zx = wert(Z, p.re, p.im);
    const quad_komplex fehler{zx.re - soll.re, zx.im - soll.im};
    if (!(betrag2(fehler) < static_cast<quad>(1e-2L) * betrag2(soll))) return p.zeile;
  }
  return 0;
}

// The row the user typed that gave the normal form's row n: the first of type 1 at its pole, of type 2 at its pair
// (beta of either sign), else the first quadratic fraction (type 3), whose split gave it.
int getippte_zeile(const Tpbz_tabelle& w, const Tpbz_typen& t, int n, const Tpbz_tabelle& w_ein,
                   const Tpbz_typen& t_ein) {
  const bool reell = t[n] == 1;
  const extended a = reell ? w[n].k[2] : w[n].k[3], b = reell ? 0 : w[n].k[4];
  for (int i = 1; i <= 20; ++i)
    if ((reell && t_ein[i] == 1 && w_ein[i].k[2] == a) ||
        (!reell && t_ein[i] == 2 && w_ein[i].k[3] == a && std::fabs(w_ein[i].k[4]) == b))
      return i;
  for (int i = 1; i <= 20; ++i)
    if (t_ein[i] == 3) return i;
  return n;
}

// The decomposition the rows give, where the chain's own has lost or merged a pole of the rows (a zero of the
// rounded Z within rounding of a pole it holds, or two poles the grouping takes for one): the pole distinct poles
// of the product form, a pair as its upper member and then the conjugate, with the rows' residues.
void zerlegung_der_zeilen_setzen(const Tpbz_tabelle& w, const Tpbz_typen& t, int pole) {
  liste_leeren(pbz_pole_re, pbz_pole_im, pbz_pol_vielfach);
  residuen_re = {};
  residuen_im = {};
  int q = 0;
  for (int i = 1; i <= pole; ++i)
    for (const int seite : {1, -1}) {
      if (polstellen_im[i] == 0 && seite == -1) continue;
      ++q;
      pbz_pole_re[q] = polstellen_re[i];
      pbz_pole_im[q] = seite * polstellen_im[i];
      pbz_pol_vielfach[q] = polstellen_vielfach[i];
      for (int n = 1; n <= 20; ++n) {
        if (!hat_term(w[n], t[n])) continue;
        const extended a = t[n] == 1 ? w[n].k[2] : w[n].k[3], b = t[n] == 1 ? 0 : w[n].k[4];
        if (a != polstellen_re[i] || b != polstellen_im[i]) continue;
        const int k = potenz(w[n], t[n]);
        residuen_re[q][k] += w[n].k[1];
        residuen_im[q][k] += t[n] == 1 ? 0 : seite * w[n].k[2];
      }
    }
  anzahl_pole_verschieden = static_cast<Tbyte>(q);
}

}  // namespace

Tseiten_pruefung pbz_umrechnen(const Tpbz_typen& t_ein) {
  Tpbz_tabelle w = pbz_kennwerte;
  Tpbz_typen t = t_ein;
  if (Tseiten_pruefung p = pbz_normalform(w, t); !p.ok) return p;
  const Tpbz_summe e = pbz_summe_bilden(w, t);
  if (!e.pruefung.ok) return e.pruefung;
  if (int n = verlorene_zeile(w, t, e.Z, e.N); n > 0) {
    n = getippte_zeile(w, t, n, pbz_kennwerte, t_ein);
    return abgelehnt("IN DER ZEILE NR.  " + std::to_string(n) +
                         "  IST DER PARTIALBRUCH GEGENÜBER DEN ANDEREN ZU KLEIN:\r\r"
                         "  IN IHRER SUMME GEHT ER UNTER DER RECHENGENAUIGKEIT VON ETWA 18 STELLEN VERLOREN.\r\r"
                         "  BITTE RECHNEN SIE IHN GETRENNT UM.\r",
                     G::pbz, n, 1);
  }
  summenform_errechnet(e.Z, e.N);
  for (int i = 0; i <= 22; ++i) {
    koeffizient_in_mp(uebertragungsfunktion_zaehler[i], zaehler_koeffizienten[i]);
    koeffizient_in_mp(uebertragungsfunktion_nenner[i], nenner_koeffizienten[i]);
  }
  if (!pbz_produktform_bilden(w, t, e.nn)) return abgelehnt("", G::pbz, 1);
  const Tnullstellen pole_re = polstellen_re, pole_im = polstellen_im;
  const Tvielfachheiten pole_vielfach = polstellen_vielfach;
  const int pole = anzahl_pole_verschieden;
  if (!pbz_aus_wurzeln_berechnen()) return abgelehnt("", G::pbz, 1);
  if (pol_verloren(pole_re, pole_im, pole_vielfach, pole)) {
    zerlegung_der_zeilen_setzen(w, t, pole);
    pbz_kennwerte = w;
    return {};
  }
  getippte_residuen_einsetzen(w, t);
  pbz_kennwerte = w;
  return {};
}

// The window tests keep this file's state after the start and put it back before every test.
namespace {
[[maybe_unused]] const bool dateistand_angemeldet =
    dateistand_anmelden({ZADOV_DATEISTAND(zaehler_getippt), ZADOV_DATEISTAND(nenner_getippt),
                         ZADOV_DATEISTAND(bekannte_faktoren), ZADOV_DATEISTAND(nenner_der_faktoren)});
}  // namespace

}  // namespace zadov
