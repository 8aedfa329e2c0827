// The time-function page of the conversions without windows: its rows, the texts of its cells and the Laplace
// transform of the entered time function.
#include "umrechnung/Ulaplace_kern.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "modell/Urechne_antworten.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahleingabe.h"
#include "plattform/Zahltext.h"
#include "umrechnung/Uumrechnung_kern.h"

namespace zadov {

feld<extended, 1, zeit_zeilen_anzahl> zeit_konst{}, zeit_alpha{}, zeit_beta{}, zeit_phi{};
feld<Tbyte, 1, zeit_zeilen_anzahl> zeit_potenz{};

namespace {

constexpr int max_nenner_grad = 20;
constexpr int max_potenz = 4;
const char* const null_text = "  0.0000000000";

// One summand as the transform works on it.
struct Tsummand {
  Tbyte typ = 0;
  extended k = 0;
  int n = 0;
  extended a = 0, b = 0, p = 90;
  bool operator==(const Tsummand&) const = default;
};
using Tsummanden = feld<Tsummand, 1, zeit_zeilen_anzahl>;

extended fakultaet(int n) {
  extended f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}

// sin and cos of an angle in degrees; a whole multiple of 90° gives its exact values, so that sin(βt + 90°)
// transforms to an exact s/(s² + β²).
void sin_cos_grad(extended grad, extended& sinus, extended& kosinus) {
  extended r = std::fmod(grad, 360.0L);
  if (r < 0) r += 360;
  if (r == 0 || r == 90 || r == 180 || r == 270) {
    const int q = static_cast<int>(r) / 90;
    constexpr int s_tab[4] = {0, 1, 0, -1}, c_tab[4] = {1, 0, -1, 0};
    sinus = s_tab[q];
    kosinus = c_tab[q];
    return;
  }
  const extended x = r * std::numbers::pi_v<extended> / 180;
  sinus = std::sin(x);
  kosinus = std::cos(x);
}

void typ_festlegen(Tsummand& z) {
  switch (z.typ) {
    case 4: z.n = 0; [[fallthrough]];
    case 3: z.a = 0; [[fallthrough]];
    case 2: z.b = 0; z.p = 90; break;
    default: break;
  }
}

Tsummand leerer_summand() { return {}; }

// Steps before the merge: the fixed values of each type, rows with KONST = 0 dropped, a type-1 row with
// BETA = 0 (K·t^N·e^(at)·sin φ) an exponential with the factor K·sin φ, type 4 (N = 0) a pure power.
Tsummanden vorbereiten(const Tzeit_typen& typen) {
  Tsummanden z;
  for (int i = 1; i <= zeit_zeilen_anzahl; ++i) {
    Tsummand& r = z[i];
    r.typ = typen[i] <= 4 ? typen[i] : 0;
    r.k = zeit_konst[i];
    r.n = zeit_potenz[i];
    r.a = zeit_alpha[i];
    r.b = zeit_beta[i];
    r.p = zeit_phi[i];
    typ_festlegen(r);
    if (r.typ == 1 && r.b == 0) {
      extended sinus = 0, kosinus = 0;
      sin_cos_grad(r.p, sinus, kosinus);
      r.k *= sinus;
      r.typ = 2;
      r.p = 90;
    }
    if (r.typ == 4) r.typ = 3;
    if (r.typ == 0 || r.k == 0) r = leerer_summand();
  }
  return z;
}

// Like summands merged and written out again: pure powers of t, then the exponentials of each ALPHA, then the
// damped sines of each (ALPHA, BETA, PHI), each by descending powers; sums of 0 disappear. Returns the count.
int zusammenfassen(Tsummanden& z) {
  const Tsummanden kopie = z;
  feld<bool, 1, zeit_zeilen_anzahl> genommen{};
  for (int i = 1; i <= zeit_zeilen_anzahl; ++i) z[i] = leerer_summand();
  int o = 0;
  const auto sammeln = [&](Tbyte typ, extended a, extended b, extended p, auto passt) {
    for (int P = max_potenz; P >= 0; --P) {
      extended S = 0;
      for (int i = 1; i <= zeit_zeilen_anzahl; ++i)
        if (!genommen[i] && kopie[i].typ != 0 && kopie[i].n == P && passt(kopie[i])) {
          S += kopie[i].k;
          genommen[i] = true;
        }
      if (S != 0) z[++o] = {typ, S, P, a, b, p};
    }
  };
  sammeln(3, 0, 0, 90, [](const Tsummand& r) { return r.typ == 3 || (r.typ == 2 && r.a == 0); });
  for (int r = 1; r <= zeit_zeilen_anzahl; ++r) {
    const extended a = kopie[r].a;
    sammeln(2, a, 0, 90, [a](const Tsummand& x) { return x.typ == 2 && x.a == a; });
  }
  for (int r = 1; r <= zeit_zeilen_anzahl; ++r) {
    const extended a = kopie[r].a, b = kopie[r].b, p = kopie[r].p;
    sammeln(1, a, b, p, [a, b, p](const Tsummand& x) { return x.typ == 1 && x.a == a && x.b == b && x.p == p; });
  }
  return o;
}

// A group: a run of rows from erste to letzte with the same type, ALPHA and BETA (PHI and N may differ).
struct Tgruppe {
  int erste = 0, letzte = 0;
  bool operator==(const Tgruppe&) const = default;
};

// The group that starts at row naechste (KONST ≠ 0 there), extended over the following rows of its pole;
// naechste becomes the row after it.
bool zeit_gruppe_suchen(const Tsummanden& z, int& naechste, Tgruppe& g) {
  while (naechste <= zeit_zeilen_anzahl && z[naechste].k == 0) ++naechste;
  if (naechste > zeit_zeilen_anzahl) return false;
  g.erste = naechste;
  const Tsummand& f = z[naechste];
  int i = naechste + 1;
  while (i <= zeit_zeilen_anzahl && z[i].k != 0 && z[i].typ == f.typ && z[i].a == f.a && z[i].b == f.b) ++i;
  g.letzte = i - 1;
  naechste = i;
  return true;
}

// The factors of the denominator Π B_q^e_q over the groups: a group's pole a (s − a) or a ± j|b| (its
// quadratic B), the powers of groups of one pole (damped sines of different PHI) added. Each summand is a
// partial fraction: K·t^N·e^(at) the term N!·K/(s − a)^(N+1), K·t^N·e^(at)·sin(bt + φ) the terms
// N!·K·e^(jφ)/(2j)/(s − a − jb)^(N+1) and the conjugate; they are the factors' partial fractions where no two
// groups share a pole (the product then has the pole to the power of both).
Tnenner_faktoren faktoren_der_gruppen(const Tsummanden& z, const feld<Tgruppe, 1, zeit_zeilen_anzahl>& gruppen,
                                      const feld<int, 1, zeit_zeilen_anzahl>& exponent, int g) {
  Tnenner_faktoren f;
  f.teilbrueche = true;
  for (int q = 1; q <= g; ++q) {
    const Tsummand& erster = z[gruppen[q].erste];
    const extended a = erster.a, b = std::fabs(erster.b);
    int j = 1;
    while (j <= f.anzahl && !(f.re[j] == a && f.im[j] == b)) ++j;
    if (j > f.anzahl) {
      f.anzahl = j;
      f.re[j] = a;
      f.im[j] = b;
    } else {
      f.teilbrueche = false;
    }
    f.vielfach[j] = static_cast<Tbyte>(f.vielfach[j] + exponent[q]);
    for (int i = gruppen[q].erste; i <= gruppen[q].letzte; ++i) {
      const extended c = z[i].k * fakultaet(z[i].n);
      if (z[i].b == 0) {
        f.res_re[j][z[i].n + 1] += c;
        continue;
      }
      // c·e^(jφ)/(2j) = (c/2)·(sin φ − j·cos φ), at a + jb; its conjugate at a + j|b| for b < 0
      extended sinus = 0, kosinus = 0;
      sin_cos_grad(z[i].p, sinus, kosinus);
      f.res_re[j][z[i].n + 1] += c / 2 * sinus;
      f.res_im[j][z[i].n + 1] += (z[i].b > 0 ? -1 : 1) * c / 2 * kosinus;
    }
  }
  return f;
}

// Within the range of the multi-precision copies (up to about 1E+4488); the cells' limits of ±1E+99 keep every
// transform below 1E+2200, so only values the cells never accept come near it.
bool im_zahlenbereich(const Tpolynom& P) {
  for (int i = 0; i <= 22; ++i)
    if (!std::isfinite(P[i]) || std::fabs(P[i]) > 1e4400L) return false;
  return true;
}

}  // namespace

void zeit_zeilen_leeren() {
  zeit_konst.fuellen(0);
  zeit_potenz.fuellen(0);
  zeit_alpha.fuellen(0);
  zeit_beta.fuellen(0);
  zeit_phi.fuellen(90);
}

void zeit_typ_festlegen(int n, Tbyte typ) {
  Tsummand z{typ, zeit_konst[n], zeit_potenz[n], zeit_alpha[n], zeit_beta[n], zeit_phi[n]};
  typ_festlegen(z);
  zeit_potenz[n] = static_cast<Tbyte>(z.n);
  zeit_alpha[n] = z.a;
  zeit_beta[n] = z.b;
  zeit_phi[n] = z.p;
}

std::array<std::string, 5> zeit_zeile_texte(int n) {
  const char tr = anzeige_trenner();
  const extended k = zeit_konst[n], a = zeit_alpha[n], b = zeit_beta[n], p = zeit_phi[n];
  std::array<std::string, 5> t;
  t[0] = k == 0 ? null_text : (k > 0 ? "+" : "-") + text_exponent(std::fabs(k), 11, tr);
  t[1] = "   " + std::to_string(zeit_potenz[n]);
  t[2] = a == 0 ? null_text : (a > 0 ? " +" : " -") + text_exponent(std::fabs(a), 11, tr);
  t[3] = b == 0 ? null_text : "  " + text_exponent(std::fabs(b), 11, tr);
  t[4] = p == 0 ? "      0" + std::string(1, tr) + "000" : " " + text_festkomma(p, 9, 3, tr);
  return t;
}

std::array<std::string, 5> zeit_start_texte() {
  const char tr = anzeige_trenner();
  return {null_text, "   0", null_text, "   0.0000000000", " " + text_festkomma(90, 9, 3, tr)};
}

Tzelle zeit_potenz_lesen(const std::string& text) {
  const ganzzahl_eingabe e = ganzzahl_lesen(text);
  Tzelle z;
  z.gueltig = e.ergebnis == eingabe_ergebnis::ok && e.wert >= 0 && e.wert <= max_potenz;
  z.wert = z.gueltig ? e.wert : 0;
  z.text = text;
  return z;
}

bool zeit_summand_laplace(Tbyte typ, extended konst, int potenz, extended alpha, extended beta, extended phi,
                          Tpolynom& Z, Tpolynom& N) {
  Z.fuellen(0);
  N.fuellen(0);
  N[0] = 1;
  if (typ < 1 || typ > 4 || potenz < 0 || potenz > max_potenz) return false;
  const int m = potenz + 1;
  const extended faktor = konst * fakultaet(potenz);
  if (typ != 1) {
    // (s − a)^m, a = 0 for the pure powers.
    const extended a = typ == 2 ? alpha : 0;
    Tpolynom basis{};
    basis[0] = -a;
    basis[1] = 1;
    for (int i = 0; i < m; ++i) polynom_produkt(N, N, basis, 1, 1);
    Z[0] = faktor;
    return true;
  }
  // Numerator: Im[e^(jφ)·(s + c)^m], c = −a + jb, by the binomial expansion; denominator (s² − 2as + a² + b²)^m.
  using komplex = std::complex<extended>;
  extended sinus = 0, kosinus = 0;
  sin_cos_grad(phi, sinus, kosinus);
  const komplex e_phi(kosinus, sinus), c(-alpha, beta);
  extended binom = 1;  // m over k
  for (int k = 0; k <= m; ++k) {
    komplex c_potenz(1, 0);
    for (int i = 0; i < m - k; ++i) c_potenz *= c;
    Z[k] = faktor * binom * (e_phi * c_potenz).imag();
    binom = binom * (m - k) / (k + 1);
  }
  Tpolynom basis{};
  basis[0] = alpha * alpha + beta * beta;
  basis[1] = -2 * alpha;
  basis[2] = 1;
  for (int i = 0; i < m; ++i) polynom_produkt(N, N, basis, 1, 1);
  return true;
}

Tzeit_umrechnung zeit_laplace_berechnen(const Tzeit_typen& typen) {
  Tsummanden z = vorbereiten(typen);
  if (zusammenfassen(z) == 0)
    return {false,
            "DIE EINGEGEBENE ZEITFUNKTION IST IDENTISCH   N U L L !\r\r"
            "  Es gibt keine Bildfunktion, die umgerechnet werden könnte.\r\r"
            "  Bitte wählen Sie den Typ einer Zeile und geben Sie  KONST  ungleich  0  ein.\r",
            0};

  // The groups and their denominators' degrees, before anything is computed.
  feld<Tgruppe, 1, zeit_zeilen_anzahl> gruppen{};
  feld<int, 1, zeit_zeilen_anzahl> exponent{};
  int g = 0, nn = 0, naechste = 1;
  Tgruppe gr;
  while (zeit_gruppe_suchen(z, naechste, gr)) {
    gruppen[++g] = gr;
    int e = 0;
    for (int i = gr.erste; i <= gr.letzte; ++i) e = std::max(e, z[i].n + 1);
    exponent[g] = e;
    nn += e * (z[gr.erste].b != 0 ? 2 : 1);
  }
  if (nn > max_nenner_grad)
    return {false,
            "DIE EINGEGEBENE ZEITFUNKTION FÜHRT AUF EINEN\r       UNZULÄSSIGEN POLYNOM-GRAD !\r\r"
            "    Der Grad des NENNER-POLYNOMS [ hier nn = " +
                std::to_string(nn) + " ]\r\r        darf maximal den Wert   20   annehmen !\r\r",
            nn};

  // Each group over its common denominator B^e: B = s² − 2as + a² + b² for a damped sine, else s − a.
  Tpolynom Z{}, N{};
  N[0] = 1;
  for (int q = 1; q <= g; ++q) {
    const Tsummand& f = z[gruppen[q].erste];
    Tpolynom basis{};
    if (f.b != 0) {
      basis[0] = f.a * f.a + f.b * f.b;
      basis[1] = -2 * f.a;
      basis[2] = 1;
    } else {
      basis[0] = -f.a;
      basis[1] = 1;
    }
    Tpolynom nenner{}, zaehler{};
    nenner[0] = 1;
    for (int i = 0; i < exponent[q]; ++i) polynom_produkt(nenner, nenner, basis, 1, 1);
    for (int i = gruppen[q].erste; i <= gruppen[q].letzte; ++i) {
      Tpolynom zi{}, ni{};
      zeit_summand_laplace(z[i].typ, z[i].k, z[i].n, z[i].a, z[i].b, z[i].p, zi, ni);
      for (int j = z[i].n + 1; j < exponent[q]; ++j) polynom_produkt(zi, zi, basis, 1, 1);
      polynom_linearkombination(zaehler, zaehler, zi, 1, 1);
    }
    if (q == 1) {
      Z = zaehler;
      N = nenner;
    } else {
      Tpolynom links{}, rechts{};
      polynom_produkt(links, Z, nenner, 1, 1);
      polynom_produkt(rechts, N, zaehler, 1, 1);
      polynom_linearkombination(Z, links, rechts, 1, 1);
      polynom_produkt(N, N, nenner, 1, 1);
    }
  }
  if (!im_zahlenbereich(Z) || !im_zahlenbereich(N))
    return {false,
            "DIE KOEFFIZIENTEN DER BILDFUNKTION LIEGEN AUSSERHALB DES ZAHLENBEREICHS !\r\r"
            "  Bitte geben Sie kleinere Werte für  KONST,  ALPHA  und  BETA  ein.\r",
            nn};
  summenform_errechnet(Z, N, faktoren_der_gruppen(z, gruppen, exponent, g));
  return {true, "", nn};
}

std::string zeit_null_frage(int n) {
  return "IN DER ZEILE NR.  " + std::to_string(n) + "  HAT DIE KONSTANTE DEN WERT   N U L L !\r\r" +
         "  BEI DER UMRECHNUNG WIRD DESHALB DIESE ZEILE IGNORIERT.\r\r" +
         "  MÖCHTEN SIE EINEN ANDEREN WERT FÜR  KONST  EINGEBEN?\r";
}

}  // namespace zadov
