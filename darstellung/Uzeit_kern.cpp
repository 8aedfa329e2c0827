// The time chart's partial-fraction views without windows: partial-term curves, the two text pages, the
// settling-time box.
#include "darstellung/Uzeit_kern.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "modell/Umprechne.h"
#include "plattform/Zahltext.h"

namespace zadov {

namespace {

constexpr extended pi = 3.14159265358979323846264338327950288L;
// A residue part below this magnitude (and not 0) counts as negligible.
constexpr extended vernachlaessigbar = 1e-200L;
// Every stored time value lies within ±1e100, the sentinels the value ranges start from.
constexpr extended zeitwert_grenze = 1e100L;

// ---- Pole groups -------------------------------------------------------------------------------------------

bool reell(int i) { return akt_pole_im[i] == 0; }
bool komplex_oben(int i) { return akt_pole_im[i] > 0; }
int vielfachheit(int i) { return pol_vielfachheit[i]; }

// The distinct poles 1 … anzahl_pole_verschieden that pass the test, in index order.
template <typename Test>
void pole_anhaengen(std::vector<int>& liste, Test test) {
  for (int i = 1; i <= anzahl_pole_verschieden; ++i)
    if (test(i)) liste.push_back(i);
}

std::vector<int> reelle_einfache() {
  std::vector<int> l;
  pole_anhaengen(l, [](int i) { return reell(i) && vielfachheit(i) == 1; });
  return l;
}
std::vector<int> reelle_mehrfache() {
  std::vector<int> l;
  pole_anhaengen(l, [](int i) { return reell(i) && vielfachheit(i) >= 2; });
  return l;
}
// The poles with a positive imaginary part (each stands for its conjugate pair): all, the simple ones, the
// multiple ones.
std::vector<int> komplexe() {
  std::vector<int> l;
  pole_anhaengen(l, [](int i) { return komplex_oben(i); });
  return l;
}
std::vector<int> komplexe_einfache() {
  std::vector<int> l;
  pole_anhaengen(l, [](int i) { return komplex_oben(i) && vielfachheit(i) == 1; });
  return l;
}
std::vector<int> komplexe_mehrfache() {
  std::vector<int> l;
  pole_anhaengen(l, [](int i) { return komplex_oben(i) && vielfachheit(i) >= 2; });
  return l;
}

// The colour of pole group k: curve colour k + 1; beyond the table's 20 entries the entries 2 … 5 repeat,
// as they do for the curves.
Tfarbe gruppen_farbe(int k) {
  const int n = k + 1;
  if (n <= 20) return kurven_farben[n];
  return kurven_farben[2 + (n - 2) % 4];
}

// ---- Number texts ----------------------------------------------------------------------------------------

// "%11.4e": four decimals, right-aligned to 11 characters.
std::string z11(extended x) { return text_rechtsbuendig(text_exponent(x, 4, anzeige_trenner()), 11); }

extended fakultaet(int n) {
  extended f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}

bool ist_vernachlaessigbar(extended x) { return x != 0 && std::fabs(x) <= vernachlaessigbar; }

// A part below the bound (and not 0) is taken as ±1e-200, so that its term keeps its sign and phase.
extended untergrenze(extended x) {
  if (x != 0 && std::fabs(x) < vernachlaessigbar) return std::copysign(vernachlaessigbar, x);
  return x;
}

// Phase of the sine form A·sin(ωt + φ) = 2·Re(c·e^(jωt)) for c = a + jb, in radians.
extended sinus_phase(extended a, extended b) {
  if (a > 0) return std::atan(b / a) + pi / 2;
  if (a < 0) return std::atan(b / a) - pi / 2;
  return b > 0 ? pi : 0;
}

// ---- Direct term ----------------------------------------------------------------------------------------

// The quotient of the leading coefficients when numerator and denominator of X(s) have equal degrees.
std::optional<extended> direktterm() {
  const std::uint8_t nz = mp_polynom_grad(bildfunktion_zaehler);
  const std::uint8_t nd = mp_polynom_grad(bildfunktion_nenner);
  if (nz != nd) return std::nullopt;
  Tmp_zahl q;
  mp_dividieren(bildfunktion_zaehler[nz], bildfunktion_nenner[nd], q);
  return mp_in_extended(q);
}

std::string vorzeichen_und_betrag(extended d) { return (d > 0 ? "+" : "-") + z11(std::fabs(d)); }

void text_setzen(Tseite& s, int x, int y, const std::string& t, Tfarbe farbe) {
  s.texte.push_back({x, y, t, farbe, 0});
}

// ---- One term curve ----------------------------------------------------------------------------------------

extended zeitwert_begrenzen(extended y) {
  if (std::isnan(y)) return 0;
  if (y > zeitwert_grenze) return zeitwert_grenze;
  if (y < -zeitwert_grenze) return -zeitwert_grenze;
  return y;
}

// Term (pole i, power r) into row `zeile`: (sin(ωt + φ) + s)·e^(σt)·A·t^k/k!, k = r − 1, with σt kept within
// ±1000; for a real pole the sine vanishes and s is the residue's sign.
void term_berechnen(int i, int r, long zeile) {
  const extended re = untergrenze(residuen_re[i][r]);
  const extended im = untergrenze(residuen_im[i][r]);
  const extended sigma = akt_pole_re[i];
  const extended omega = akt_pole_im[i];
  const bool schwingung = omega > 0;
  const extended betrag = std::sqrt(re * re + im * im);
  const extended A = schwingung ? 2 * betrag : betrag;
  const extended phi = schwingung ? sinus_phase(re, im) : 0;
  const extended s = schwingung ? 0 : (re > 0 ? 1 : (re < 0 ? -1 : 0));
  const int k = r - 1;
  const extended F = 1 / fakultaet(k);
  const Tkurven_zeile& zeit = kurven_speicher[1];
  Tkurven_zeile& ziel = kurven_speicher[zeile];
  for (long p = 1; p <= anzahl_zeitpunkte; ++p) {
    const extended t = zeit[p];
    extended x = sigma * t;
    if (x > 1000) x = 1000;
    if (x < -1000) x = -1000;
    extended tk = 1;
    for (int j = 0; j < k; ++j) tk *= t;
    const extended wert = zeitwert_begrenzen((std::sin(omega * t + phi) + s) * (std::exp(x) * F * A * tk));
    if (wert < wert_min) wert_min = wert;
    if (wert > wert_max) wert_max = wert;
    ziel[p] = wert;
  }
}

}  // namespace

// ---- Partial-term curves ----------------------------------------------------------------------------------

void teilverlaeufe_berechnen() {
  std::vector<int> reihenfolge = reelle_einfache();
  for (int i : reelle_mehrfache()) reihenfolge.push_back(i);
  for (int i : komplexe()) reihenfolge.push_back(i);
  long zeile = 2;
  for (int i : reihenfolge)
    for (int r = vielfachheit(i); r >= 1; --r) term_berechnen(i, r, ++zeile);
  anzahl_kurven = static_cast<std::int32_t>(zeile - 1);
}

// ---- Partial-fraction page --------------------------------------------------------------------------------

std::string pbz_kopf_text() {
  return "ANGEZEIGT WIRD DIE   PARTIAL - BRUCH - ZERLEGUNG    DER BILDFUNKTION    " + ausgang_abk[ausgang_nr] +
         " ( s )";
}

namespace {

// The partial-fraction page in the making: the grid position of the next cell, and where the last '+' stands.
struct pbz_bau {
  Tseite seite;
  std::optional<std::size_t> letztes_plus;
  int spalte = 1;
  int reihe = 2;

  void plus(int x, int y, Tfarbe farbe) {
    letztes_plus = seite.texte.size();
    text_setzen(seite, x, y, "+", farbe);
  }

  // Cell of c/(s − p)^ρ for the real pole i in the grid of five cells a row.
  void reelle_zelle(int i, int rho, Tfarbe farbe) {
    const int c = spalte, r = reihe;
    const extended p = akt_pole_re[i];
    const std::string& v = laplace_variable;
    text_setzen(seite, 126 * c + 114, 35 * r + 21, " " + z11(residuen_re[i][rho]), farbe);
    seite.linien.push_back({126 * c + 102, 35 * r + 37, 126 * c + 213, 35 * r + 37, farbe});
    std::string nenner;
    if (p > 0) nenner = "( " + v + " -" + z11(p) + " )";
    else if (p < 0) nenner = "( " + v + " +" + z11(std::fabs(p)) + " )";
    else nenner = "(       " + v + "       )";
    text_setzen(seite, 126 * c + 102, 35 * r + 41, nenner, farbe);
    if (rho >= 2) text_setzen(seite, 126 * c + 202, 35 * r + 37, std::to_string(rho), farbe);
    plus(126 * c + 218, 35 * r + 30, farbe);
    if (++spalte > 5) {
      spalte = 1;
      ++reihe;
    }
  }

  // The two cells of c/(s − p)^ρ and its conjugate for the complex pole i in row w (G = 1 left, 2 right).
  void komplexe_zeilen(int i, int rho, int w, Tfarbe farbe) {
    const extended sigma = akt_pole_re[i];
    const extended omega = akt_pole_im[i];
    const std::string& v = laplace_variable;
    const std::string realteil = sigma <= 0 ? " +" + z11(std::fabs(sigma)) : " -" + z11(sigma);
    for (int G = 1; G <= 2; ++G) {
      const extended a = residuen_re[i][rho];
      const extended b = G == 1 ? residuen_im[i][rho] : -residuen_im[i][rho];
      text_setzen(seite, 215 * G + 25, 40 * w + 16, "   " + z11(a) + (b > 0 ? " + j" : " - j") + z11(std::fabs(b)),
                  farbe);
      seite.linien.push_back({215 * G + 13, 40 * w + 32, 215 * G + 213, 40 * w + 32, farbe});
      text_setzen(seite, 215 * G + 13, 40 * w + 36,
                  "( " + v + realteil + (G == 1 ? " - j" : " + j") + z11(omega) + " )", farbe);
      if (rho >= 2) text_setzen(seite, 217 * G + 195, 40 * w + 32, std::to_string(rho), farbe);
      plus(215 * G + 218, 40 * w + 25, farbe);
    }
  }
};

}  // namespace

Tseite pbz_seite_bilden() {
  pbz_bau bau;
  Tseite& s = bau.seite;
  text_setzen(s, 155, 586, pbz_kopf_text(), farbe_vordergrund);
  text_setzen(s, 200, 60, ausgang_abk[ausgang_nr] + " ( " + laplace_variable + " ) = ", kurven_farben[1]);
  if (const std::optional<extended> d = direktterm()) {
    text_setzen(s, 240, 80, vorzeichen_und_betrag(*d), farbe_vordergrund);
    bau.plus(320, 80, farbe_vordergrund);
  }
  int gruppe = 0;
  for (int i : reelle_einfache()) bau.reelle_zelle(i, 1, gruppen_farbe(++gruppe));
  // The real poles of higher multiplicity begin a new row.
  ++bau.reihe;
  bau.spalte = 1;
  for (int i : reelle_mehrfache()) {
    const Tfarbe farbe = gruppen_farbe(++gruppe);
    for (int rho = vielfachheit(i); rho >= 1; --rho) bau.reelle_zelle(i, rho, farbe);
  }
  int w = bau.spalte > 1 ? bau.reihe + 1 : bau.reihe;
  for (int i : komplexe()) {
    const Tfarbe farbe = gruppen_farbe(++gruppe);
    for (int rho = vielfachheit(i); rho >= 1; --rho) bau.komplexe_zeilen(i, rho, w++, farbe);
  }
  if (bau.letztes_plus) s.texte.erase(s.texte.begin() + static_cast<std::ptrdiff_t>(*bau.letztes_plus));
  return s;
}

// ---- Time-function page -----------------------------------------------------------------------------------

std::string zeitfunktion_kopf_text() {
  return "ANGEZEIGT  WERDEN  DIE    B E S T A N D T E I L E   DER  Z E I T - F U N K T I O N     DES  SIGNALS    " +
         ausgang_abk[ausgang_nr] + " ( t )";
}

namespace {

// One line per term: the sign, the coefficient (beginning with a blank, so that the sign stays visible) and
// the function, 20 pixels apart from y = 125 on.
struct zeitfunktion_bau {
  Tseite seite;
  int zeile = 1;

  void term(bool positiv, const std::string& koeffizient, const std::string& funktion, Tfarbe farbe) {
    const int y = 20 * ++zeile + 85;
    text_setzen(seite, 295, y, positiv ? "+" : "-", farbe);
    text_setzen(seite, 295, y, koeffizient, farbe);
    if (!funktion.empty()) text_setzen(seite, 421, y, funktion, farbe);
  }

  // c·t^e/e!·e^(pt) for the real pole i and the power ρ = e + 1; a negligible coefficient takes no line.
  void reeller_term(int i, int rho, Tfarbe farbe) {
    const int e = rho - 1;
    const extended p = akt_pole_re[i];
    const extended A = residuen_re[i][rho] / fakultaet(e);
    if (ist_vernachlaessigbar(A)) return;
    const std::string betrag = " " + z11(std::fabs(A));
    const std::string exp_text = "EXP ( " + z11(p) + "  · t )";
    if (vielfachheit(i) == 1) {
      if (p != 0) term(A > 0, betrag + "    ·    ", exp_text, farbe);
      else term(A > 0, betrag, "", farbe);
      return;
    }
    const std::string potenz = "  · t^" + std::to_string(e);
    if (p != 0) term(A > 0, betrag + potenz + "  · ", exp_text, farbe);
    else term(A > 0, e > 0 ? betrag + potenz : betrag, "", farbe);
  }

  // 2|c|·t^e/e!·e^(σt)·sin(ωt + φ) for the complex pole i (with its conjugate) and the power ρ = e + 1.
  void komplexer_term(int i, int rho, Tfarbe farbe) {
    const int e = rho - 1;
    const extended a = residuen_re[i][rho];
    const extended b = residuen_im[i][rho];
    if ((ist_vernachlaessigbar(a) || a == 0) && (ist_vernachlaessigbar(b) || b == 0) && !(a == 0 && b == 0)) return;
    const extended amplitude = 2 * std::sqrt(a * a + b * b) / fakultaet(e);
    const extended phi = sinus_phase(a, b) * konst_grad;
    const std::string funktion = "EXP ( " + z11(akt_pole_re[i]) + " · t ) · SIN (" + z11(akt_pole_im[i]) +
                                 " · t " + (phi >= 0 ? "+" : "-") +
                                 text_festkomma(std::fabs(phi), 9, 4, anzeige_trenner()) + " ° )";
    const std::string betrag = " " + z11(amplitude);
    if (vielfachheit(i) == 1) term(true, betrag + "    ·    ", funktion, farbe);
    else term(true, betrag + " · t^" + std::to_string(e) + " · ", funktion, farbe);
  }
};

}  // namespace

Tseite zeitfunktion_seite_bilden() {
  zeitfunktion_bau bau;
  Tseite& s = bau.seite;
  text_setzen(s, 155, 586, zeitfunktion_kopf_text(), farbe_vordergrund);
  text_setzen(s, 205, 85, ausgang_abk[ausgang_nr] + " ( t )", kurven_farben[1]);
  text_setzen(s, 255, 85, " = ", farbe_vordergrund);
  if (const std::optional<extended> d = direktterm())
    text_setzen(s, 295, 85, vorzeichen_und_betrag(*d) + "  · DIRAC ( t )", farbe_vordergrund);
  int gruppe = 0;
  for (int i : reelle_einfache()) bau.reeller_term(i, 1, gruppen_farbe(++gruppe));
  for (int i : reelle_mehrfache()) {
    const Tfarbe farbe = gruppen_farbe(++gruppe);
    for (int rho = vielfachheit(i); rho >= 1; --rho) bau.reeller_term(i, rho, farbe);
  }
  for (int i : komplexe_einfache()) bau.komplexer_term(i, 1, gruppen_farbe(++gruppe));
  for (int i : komplexe_mehrfache()) {
    const Tfarbe farbe = gruppen_farbe(++gruppe);
    for (int rho = vielfachheit(i); rho >= 1; --rho) bau.komplexer_term(i, rho, farbe);
  }
  return s;
}

// ---- Settling-time box ------------------------------------------------------------------------------------

std::string ausregelzeiten_text() {
  const char tr = anzeige_trenner();
  const std::int32_t N = anzahl_zeitpunkte;
  const extended letzte_zeit = zeit_max - (zeit_max - zeit_min) / (N - 1);
  const std::string einheit = einheiten_zeigen ? " " + zeit_einheit : "";
  auto eintrag = [&](long r) {
    const extended t = ausregelzeiten[r];
    const std::string wert = t >= letzte_zeit ? "> " + text_exponent(zeit_max, 5, tr) : "  " + text_exponent(t, 6, tr);
    return wert + einheit;
  };
  std::string bereich = "      von   T min = " + text_exponent(zeit_min, 3, tr);
  if (einheiten_zeigen)
    bereich += " " + zeit_einheit + "   bis   T max = " + text_exponent(zeit_max, 3, tr) + " " + zeit_einheit;
  else
    bereich += "       bis   T max = " + text_exponent(zeit_max, 3, tr) + "    ";
  const std::string band =
      eingang_nr == eingang_w
          ? "zuletzt bei den folgenden Zeiten in das Fehlerband   1-eps <= X(t) <= 1+eps    ein :"
          : "zuletzt bei den folgenden Zeiten in das Fehlerband   -eps <= X(t) <= +eps    ein :";
  static const char* const baender[8] = {"",
                                         "T aus (eps = +/- 0.1 %)  = ",
                                         "T aus (eps = +/- 0.2 %)  = ",
                                         "T aus (eps = +/- 0.5 %)  = ",
                                         "T aus (eps = +/- 1.0 %)  = ",
                                         "T aus (eps = +/- 2.0 %)  = ",
                                         "T aus (eps = +/- 5.0 %)  = ",
                                         "T aus (eps = +/-  10 %)  = "};
  std::string text = "Der an " + std::to_string(N) + " Punkten berechnete Zeitverlauf X(t) tritt im Bereich\r" +
                     bereich + "\r" + band + "\r\r";
  for (long r = 1; r <= 7; ++r) {
    text += baender[r] + eintrag(r);
    if (r < 7) text += (r == 3 || r == 6) ? "\r\r" : "\r";
  }
  return text;
}

}  // namespace zadov
