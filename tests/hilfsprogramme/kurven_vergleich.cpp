// Random loops through one build of the core, by hand: per loop its blocks, the transfer functions' exact
// coefficients (loop as selected and open), their zeros and poles grouped with multiplicities as the pole-zero
// plan groups them, the time curve, the Bode and Nyquist sweeps, the margins, the Hurwitz/Routh and criteria
// pages of the closed loop, and for every eighth loop with a controller the root locus's pieces, every number
// as exact hex (%La). Built against two builds' headers and core libraries it gives lines that differ exactly
// where the builds compute something different, for a diff and a judge of its own:
//   g++ -std=c++20 -O2 -I<tree> -I<this tree> kurven_vergleich.cpp <build>/libzadov_kern.a -o kurven_vergleich
//   kurven_vergleich [seed [loops [family]]]
// Family 0: the random loops of tests/kern/urechne_zufall_referenz.py (mixed degrees, stiff ranges, close and
// equal time constants, unstable lags), drawn by the same rules from a fixed-seed generator. Family 1: m equal
// lags (2 … 6) with one slightly longer (relative 1e-9 … 1e-3) under a P controller.
// Each line starts with the loop's number; the KREIS line repeats the blocks as decimal texts, so that a judge
// (e.g. sympy/mpmath) can build the same loop.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "hauptfenster/U3_Datensatz_kern.h"
#include "modell/Ubefund.h"
#include "modell/Uglobal.h"
#include "modell/Umprechne.h"
#include "modell/Umprechne_suche.h"
#include "modell/Urechne.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "stabilitaet/U6_Stabil_kern.h"
#include "stabilitaet/Upolnull_kern.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;

namespace {

// The generator's draws in the shape of Python's random module (the rules are those of the reference script;
// the stream is this program's own).
struct zufall {
  // One engine feeds every draw in a fixed order, so a seed fixes the whole run; any added,
  // removed or reordered draw in zufalls_kreis, gleiche_lags_kreis, zeitbereich or main changes
  // every later loop of that seed.
  std::mt19937_64 g;
  explicit zufall(std::uint64_t saat) : g(saat) {}
  double random() { return std::uniform_real_distribution<double>(0, 1)(g); }
  double uniform(double a, double b) { return a + (b - a) * random(); }
  // Both ends are included, as in Python's randint, so randint(1, 4) gives 1, 2, 3 or 4.
  int randint(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
  template <class T>
  const T& choice(const std::vector<T>& v) {
    // One draw picks an index from 0 to size − 1; an entry listed twice is twice as likely.
    return v[static_cast<std::size_t>(randint(0, static_cast<int>(v.size()) - 1))];
  }
};

// The decimal text of x to z significant digits, e.g. zahl(4, 0.0123456) is "0.01235"; the same
// text goes into the KREIS line and, through setzen, into the blocks, so the core and a judge
// start from one decimal value.
std::string zahl(int z, double x) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*g", z, x);
  return b;
}

// A block as text: its number, the type label that typ_nummer maps, and its parameters as decimal
// texts in the block's order.
struct block_text {
  long nr;
  std::string art;
  std::vector<std::string> par;
};

// signal k gives the input E(s) = 1/s^(k − 1) (see zeit_drucken), so 2 is the step; steif widens
// the time constants and draws the time range at random; regler tells whether block 6 holds a
// controller.
struct kreis {
  std::vector<block_text> bloecke;
  int geschlossen = 1, ausgang = 4, signal = 2;
  bool steif = false;
  bool regler = false;
};

// Catalogue type numbers for the labels this file produces; every other text, "ALLPASS" included,
// falls through to 20.
Tbyte typ_nummer(const std::string& a) {
  if (a == "P") return 2;
  if (a == "I") return 3;
  if (a == "PIa") return 4;
  if (a == "PIb") return 5;
  if (a == "PDT1a") return 7;
  if (a == "PT1") return 13;
  if (a == "PT2a") return 14;
  if (a == "PT2c") return 16;
  if (a == "GRAD6") return 18;
  return 20;  // ALLPASS
}

// Drops one leading minus; t must not be empty, since t[0] is read.
std::string ohne_minus(const std::string& t) { return t[0] == '-' ? t.substr(1) : t; }

kreis zufalls_kreis(zufall& g) {
  kreis k;
  k.steif = g.random() < 0.5;
  // Stiff loops draw time constants over six decades (10^−3 … 10^3), the others over two (10^−1 …
  // 10^1), kept to 6 digits.
  auto zeitkonstante = [&] { return zahl(6, k.steif ? std::pow(10.0, g.uniform(-3, 3)) : std::pow(10.0, g.uniform(-1, 1))); };
  auto nahe = [&](const std::string& t) {
    // In one case of five the time constant is reused exactly; otherwise it is moved by a relative
    // 10^−7 … 10^−2 either way and kept to 12 digits, so the small offset survives the text.
    if (g.random() < 0.2) return t;
    const double vz = g.random() < 0.5 ? -1 : 1;
    return zahl(12, std::strtod(t.c_str(), nullptr) * (1 + vz * std::pow(10.0, g.uniform(-7, -2))));
  };
  auto p10 = [&](double a, double b) { return std::pow(10.0, g.uniform(a, b)); };
  // "P" is listed twice, so a P controller comes with 2 of 6 draws and no controller with 1 of 6.
  const std::string regler = g.choice(std::vector<std::string>{"", "P", "P", "PIa", "PIb", "PDT1a"});
  k.regler = !regler.empty();
  if (regler == "P") k.bloecke.push_back({6, "P", {zahl(4, p10(-1, 1.3))}});
  if (regler == "PIa") k.bloecke.push_back({6, "PIa", {zahl(4, p10(-1, 1)), zeitkonstante()}});
  if (regler == "PIb") k.bloecke.push_back({6, "PIb", {"1", zahl(4, p10(-1, 1)), zahl(4, p10(-1, 1))}});
  if (regler == "PDT1a") k.bloecke.push_back({6, "PDT1a", {zahl(4, p10(-1, 1)), zeitkonstante(), zahl(4, p10(-3, -1))}});
  std::vector<std::string> ts;
  // letzter is 8 … 11, so the plant fills blocks 7 up to 7 … 10: one to four blocks.
  const int letzter = 7 + g.randint(1, 4);
  for (long nr = 7; nr < letzter; ++nr) {
    const std::string art =
        g.choice(std::vector<std::string>{"PT1", "PT1", "PT2a", "PT2c", "I", "ALLPASS", "GRAD6"});
    std::string t;
    // The 0.45 draw is made only when ts is not empty, and before the type test, so it is spent
    // for every type once a time constant exists; this order is part of the draw stream.
    if (!ts.empty() && g.random() < 0.45 && (art == "PT1" || art == "PT2a"))
      t = nahe(g.choice(ts));
    else
      t = zeitkonstante();
    if (g.random() < 0.08) t = "-" + t;  // an unstable lag
    const std::string tb = ohne_minus(t);
    const double tw = std::strtod(tb.c_str(), nullptr);
    ts.push_back(tb);
    if (art == "PT1") {
      k.bloecke.push_back({nr, art, {zahl(4, p10(-0.5, 0.5)), t}});
    } else if (art == "PT2a") {
      const std::string t2 = g.random() < 0.5 ? nahe(tb) : zeitkonstante();
      k.bloecke.push_back({nr, art, {"1", t, t2}});
    } else if (art == "PT2c") {
      const double d = g.random() < 0.5 ? g.uniform(0.05, 0.9) : g.uniform(1.0, 3);
      // The damping is drawn either below 1 (0.05 … 0.9) or 1 … 3, with ωo = 1/tw.
      k.bloecke.push_back({nr, art, {"1", zahl(6, 1 / tw), zahl(3, d)}});
    } else if (art == "I") {
      k.bloecke.push_back({nr, art, {zahl(4, 1 / tw)}});
    } else if (art == "ALLPASS") {
      k.bloecke.push_back({nr, art, {tb, zahl(6, tw * tw / g.uniform(2, 8))}});
    } else {
      // a starts with "1", so the denominator has degree na, 1 … 3; nz is at most na, so the
      // numerator degree never exceeds it.
      std::vector<std::string> a{"1"}, z{"1"};
      const int na = g.randint(1, 3);
      for (int i = 0; i < na; ++i) a.push_back(zahl(6, p10(-2, 2)));
      const int nz = g.randint(0, static_cast<int>(a.size()) - 1);
      for (int i = 0; i < nz; ++i) z.push_back(zahl(6, p10(-2, 1)));
      // Fifteen values: the gain, then seven numerator and seven denominator coefficients in
      // ascending order, unused ones "0".
      std::vector<std::string> par{zahl(4, p10(-0.5, 0.5))};
      for (int i = 0; i < 7; ++i) par.push_back(i < static_cast<int>(z.size()) ? z[i] : "0");
      for (int i = 0; i < 7; ++i) par.push_back(i < static_cast<int>(a.size()) ? a[i] : "0");
      k.bloecke.push_back({nr, art, par});
    }
  }
  // Seven loops of ten are closed; an open loop always reads output 4.
  k.geschlossen = g.random() < 0.7 ? 1 : 0;
  k.ausgang = k.geschlossen ? g.choice(std::vector<int>{4, 4, 4, 3, 2}) : 4;
  k.signal = g.choice(std::vector<int>{1, 2, 2, 3});
  return k;
}

// m equal lags T and one of T·(1 + 10^-j) under a P controller, the loop closed, W to X, a step.
kreis gleiche_lags_kreis(zufall& g) {
  kreis k;
  k.regler = true;
  k.bloecke.push_back({6, "P", {zahl(4, std::pow(10.0, g.uniform(-1, 1)))}});
  const int m = g.randint(2, 6);
  const std::string t = zahl(6, std::pow(10.0, g.uniform(-1, 1)));
  // The longer lag differs by a relative 10^−9 … 10^−3, printed with 12 digits so the difference
  // stays in the text.
  const std::string lang = zahl(12, std::strtod(t.c_str(), nullptr) * (1 + std::pow(10.0, -g.uniform(3, 9))));
  std::vector<std::string> lags(static_cast<std::size_t>(m), t);
  // The position 0 … m includes the end, so m + 1 lags, 3 … 7, are placed.
  lags.insert(lags.begin() + g.randint(0, m), lang);
  long nr = 7;
  for (std::size_t i = 0; i < lags.size(); nr++) {
    // Two lags share a PT2a when more lags remain than blocks nr … 10 (11 − nr of them), else on a
    // coin; e.g. 7 lags: nr 7 has 7 > 4, nr 8 has 5 > 3, nr 9 has 3 > 2, all pairs, and nr 10
    // takes the last as PT1. The coin is drawn only when not forced.
    if (i + 1 < lags.size() && (lags.size() - i > 10 - nr + 1 || g.random() < 0.5)) {
      k.bloecke.push_back({nr, "PT2a", {"1", lags[i], lags[i + 1]}});
      i += 2;
    } else {
      k.bloecke.push_back({nr, "PT1", {"1", lags[i]}});
      i += 1;
    }
  }
  return k;
}

// Starts from the global defaults and fixed display settings, then sets each listed block over its
// catalogue defaults with the values parsed from the same texts that are printed; the input is
// always W (1).
void setzen(const kreis& k) {
  globale_vorgaben_setzen();
  frequenz_in_hz = 0;
  bild_art = 1;
  teilbild_aktiv = 0;
  polygonzug = 0;
  wok_gitter_fest = 0;
  for (const block_text& b : k.bloecke) {
    std::vector<extended> par;
    for (const std::string& p : b.par) par.push_back(std::strtold(p.c_str(), nullptr));
    test::block_mit_vorgaben_setzen(b.nr, typ_nummer(b.art), par);
  }
  kreis_geschlossen = static_cast<Tbyte>(k.geschlossen);
  eingang_nr = 1;
  ausgang_nr = static_cast<Tbyte>(k.ausgang);
}

// Points at main's recorder for the whole run; every helper reads and clears it.
meldungs_rekorder* rekorder = nullptr;
// The loop number that starts each printed line.
long nummer = 0;

// The boxes shown since the last call, as one field of the line.
void meldungen_drucken() {
  // The count of boxes, then each text with CR and LF turned into '|' so the record stays one
  // line; clearing makes the next field hold only newer boxes.
  std::printf(" M%zu", rekorder->eintraege.size());
  for (const auto& e : rekorder->eintraege) {
    std::string t = e.text;
    for (char& c : t)
      if (c == '\r' || c == '\n') c = '|';
    std::printf(" [%s]", t.c_str());
  }
  rekorder->leeren();
}

void mp_drucken(const Tmp_zahl& a) {
  // Sign, exponent, then the digit groups g[0] … g[8] with trailing zero groups dropped but g[0]
  // always kept, e.g. " +2:5,3".
  std::printf(" %c%d", a.vorzeichen == 1 ? '+' : '-', a.exponent);
  int letzte = 8;
  while (letzte > 0 && a.g[letzte] == 0) --letzte;
  for (int i = 0; i <= letzte; ++i) std::printf("%c%lld", i ? ',' : ':', static_cast<long long>(a.g[i]));
}

void polynom_drucken(const char* name, const Tmp_polynom& p) {
  std::printf(" %s", name);
  // The degree is the highest index below 23 whose first group is nonzero; p[0] is printed even
  // for a zero polynomial.
  int n = 22;
  while (n > 0 && p[n].g[0] == 0) --n;
  for (int i = 0; i <= n; ++i) mp_drucken(p[i]);
}

// Zeros or poles of p as the pole-zero plan shows them: the search, then the grouping.
bool wurzeln_drucken(const char* name, const Tmp_polynom& p) {
  Tbyte n = 0, ok = 0, anzahl = 0;
  extended lead = 0;
  Tnullstellen re{}, im{}, gre{}, gim{};
  Tvielfachheiten vf{};
  {
    befund_sammlung still;
    MP_NULLSTELLE(p, n, lead, re, im, ok);
  }
  // ok, the root count and lead are printed even when the search fails; the grouped roots follow
  // only on success.
  std::printf(" %s ok%d n%d q%La", name, ok, n, lead);
  if (!ok) return false;
  nullstellen_vielfachheit(re, im, n, gre, gim, anzahl, vf);
  for (int i = 1; i <= anzahl; ++i) std::printf(" (%La %La x%d)", gre[i], gim[i], vf[i]);
  return true;
}

void uebertragung_drucken(const char* name, int geschlossen, int ausgang) {
  // The partial polynomials are rebuilt from the current blocks before each transfer function is
  // asked for.
  alle_teilpolynome_berechnen();
  Tmp_polynom z{}, n{};
  std::printf("%ld UF %s", nummer, name);
  // A refused request prints "abgelehnt" and its boxes, and no PN line follows.
  if (!uebertragungsfunktion_berechnen(static_cast<Tbyte>(geschlossen), 1, static_cast<Tbyte>(ausgang), z, n)) {
    std::printf(" abgelehnt");
    meldungen_drucken();
    std::printf("\n");
    return;
  }
  polynom_drucken("Z", z);
  polynom_drucken("N", n);
  std::printf("\n%ld PN %s", nummer, name);
  // Poles are searched only when the zeros were found.
  if (wurzeln_drucken("null", z)) wurzeln_drucken("pol", n);
  meldungen_drucken();
  std::printf("\n");
}

void zeile_drucken(const char* name, long zeile, long punkte) {
  std::printf("%ld %s", nummer, name);
  for (long k = 1; k <= punkte; ++k) std::printf(" %La", kurven_speicher[zeile][k]);
  std::printf("\n");
}

// The time range of the reference script: five times the slowest nonzero pole's time scale, or a stiff range
// drawn at random; an unstable loop to 40 time constants of its fastest growth.
extended zeitbereich(const kreis& k, zufall& g) {
  // Example: poles −0.2 and −3 give langsam 0.2 and t1 = 5/0.2 = 25; a pole at +0.5 would cut it
  // to min(25, 40/0.5) = 25. Poles within 1e−12 of 0 are skipped; with none left t1 is 5.
  alle_teilpolynome_berechnen();
  Tmp_polynom z{}, n{};
  extended langsam = 1, sigma = -1;
  if (uebertragungsfunktion_berechnen(static_cast<Tbyte>(k.geschlossen), 1, static_cast<Tbyte>(k.ausgang), z, n)) {
    Tbyte grad = 0, ok = 0;
    extended lead = 0;
    Tnullstellen re{}, im{};
    befund_sammlung still;
    MP_NULLSTELLE(n, grad, lead, re, im, ok);
    bool erste = true;
    if (ok)
      for (int i = 1; i <= grad; ++i) {
        const extended b = std::hypot(re[i], im[i]);
        if (b > 1e-12L && (erste || b < langsam)) {
          langsam = b;
          erste = false;
        }
        if (re[i] > sigma) sigma = re[i];
      }
  }
  rekorder->leeren();
  // Drawn for every loop, stiff or not, so the stream does not depend on steif.
  const double stiff_t = std::pow(10.0, g.uniform(-2, 4));
  double t1 = k.steif ? stiff_t : static_cast<double>(5 / langsam);
  t1 = std::min(t1, 1e6);
  if (sigma > 1e-9L) t1 = std::min(t1, static_cast<double>(40 / sigma));
  // t1 passes through 4-digit text, so the printed range is a short decimal.
  return std::strtold(zahl(4, t1).c_str(), nullptr);
}

// The input numerator is 1 and the denominator's coefficient at index signal − 1 is 1; 701 points
// from 0 to t1, settling times only for the step.
void zeit_drucken(const kreis& k, extended t1) {
  setzen(k);
  signal_art = static_cast<Tbyte>(k.signal);
  eingangssignal_zaehler.fuellen(mp_null);
  eingangssignal_nenner.fuellen(mp_null);
  extended_in_mp(eingangssignal_zaehler[0], 1);
  extended_in_mp(eingangssignal_nenner[k.signal - 1], 1);
  zeit_min = 0;
  zeit_max = t1;
  anzahl_zeitpunkte = 701;
  zeitverlaeufe_berechnen();
  std::printf("%ld ZEIT ok%d t1 %La", nummer, rechnung_ok, t1);
  if (rechnung_ok == 1 && k.signal == 2)
    for (int b = 1; b <= 7; ++b) std::printf(" %La", ausregelzeiten[b]);
  meldungen_drucken();
  std::printf("\n");
  if (rechnung_ok == 1) zeile_drucken("Y", 2, 701);
}

void frequenz_drucken(const kreis& k, int dekade_min, int dekaden) {
  // The Bode pass (1) comes first and alone prints the OMEGA row; each pass starts again from
  // setzen.
  for (const Tbyte polar : {Tbyte{1}, Tbyte{0}}) {
    setzen(k);
    omega_min = std::pow(10.0L, dekade_min);
    anzahl_dekaden = static_cast<Tbyte>(dekaden);
    anzahl_frequenzpunkte = 101;
    frequenzgaenge_berechnen(polar);
    const char* name = polar ? "BODE" : "NYQ";
    std::printf("%ld %s ok%d", nummer, name, rechnung_ok);
    meldungen_drucken();
    std::printf("\n");
    if (rechnung_ok == 1) {
      if (polar) zeile_drucken("OMEGA", 1, 101);
      zeile_drucken(polar ? "BODE_A" : "NYQ_RE", 2, 101);
      zeile_drucken(polar ? "BODE_P" : "NYQ_IM", 3, 101);
    }
  }
}

const char* urteil_text(Trand_urteil u) {
  switch (u) {
    case Trand_urteil::stabil: return "stabil";
    case Trand_urteil::grenze: return "grenze";
    case Trand_urteil::instabil: return "instabil";
    default: return "unbekannt";
  }
}

// The margins are taken on the open loop G0, so the loop is opened and output 4 read whatever the
// selection.
void rand_drucken(const kreis& k, int dekade_min, int dekaden) {
  setzen(k);
  kreis_geschlossen = 0;
  ausgang_nr = 4;
  omega_min = std::pow(10.0L, dekade_min);
  anzahl_dekaden = static_cast<Tbyte>(dekaden);
  anzahl_frequenzpunkte = 101;
  const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
  std::printf("%ld RAND g%d [%s] flags %d%d%d%d", nummer, r.gerechnet, r.konvergenz_fehler.c_str(),
              r.betrag_stets_unter, r.betrag_stets_ueber, r.phase_stets_ueber, r.phase_stets_unter);
  std::printf(" D%d %La %La %La", r.durchtritt.gefunden, r.durchtritt.omega, r.durchtritt.betrag, r.durchtritt.phase);
  std::printf(" P%d %La %La %La", r.phase_180.gefunden, r.phase_180.omega, r.phase_180.betrag, r.phase_180.phase);
  std::printf(" PR %La %s AR %La %La %s [%s] [%s]", r.phasenrand, urteil_text(r.phasenrand_urteil), r.amplitudenrand,
              r.faktor, urteil_text(r.amplitudenrand_urteil), r.prd_text.c_str(), r.ard_text.c_str());
  std::printf(" B%zu", r.befunde.size());
  meldungen_drucken();
  std::printf("\n");
}

void seite_drucken(const char* name, const Tseite& s) {
  std::printf("%ld %s", nummer, name);
  // Each text with its colour as six hex digits.
  for (const Tseiten_text& t : s.texte) std::printf(" [%s]%06x", t.text.c_str(), static_cast<unsigned>(t.farbe));
  std::printf("\n");
}

void seiten_drucken(const kreis& k) {
  // Both pages always concern the closed loop W to X; the Hurwitz page is printed only when the
  // result is a page.
  setzen(k);
  kreis_geschlossen = 1;
  ausgang_nr = 4;
  Tseite hr;
  const Thurwitz_ergebnis e = hurwitz_routh_seite_rechnen(hr);
  std::printf("%ld HR e%d", nummer, static_cast<int>(e));
  meldungen_drucken();
  std::printf("\n");
  if (e == Thurwitz_ergebnis::seite) seite_drucken("HR_SEITE", hr);
  Tseite kr;
  const bool ok = stabilitaetskriterien_rechnen(kr);
  std::printf("%ld KRIT ok%d", nummer, ok);
  meldungen_drucken();
  std::printf("\n");
  if (ok) seite_drucken("KRIT_SEITE", kr);
}

void wok_drucken(const kreis& k) {
  setzen(k);
  kreis_geschlossen = 1;
  ausgang_nr = 4;
  const bool bereit = wok_vorbereiten();
  std::printf("%ld WOK bereit%d", nummer, bereit);
  if (!bereit) {
    meldungen_drucken();
    std::printf("\n");
    return;
  }
  std::printf(" K %La", wok_konstante);
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 2; ++b) {
      // The count of singularities sits at index 0, the values at 1 … n.
      const int n = static_cast<int>(std::lround(wok_singularitaeten[1][b][0]));
      std::printf(" S%d%d", a, b);
      for (int i = 1; i <= n; ++i) std::printf(" %La", wok_singularitaeten[a][b][i]);
    }
  const Tsebene_fenster f = wok_fenster_setzen();
  std::printf(" F %La %La %La %La %La", f.re_min, f.re_max, f.im_min, f.im_max, f.raster);
  std::string stuecke;
  char puffer[200];
  // The tracer asks for the poles at each gain through the first function (n set to grad_nenner)
  // and hands each piece to the second; pieces gather in stuecke and go on their own WOK_STUECKE
  // line after the summary.
  const Twok_spur_ergebnis erg = wok_spur_verfolgen(
      wok_spur_eingabe(f),
      [](extended kk, Tnullstellen& re, Tnullstellen& im, int& n) {
        Tbyte ok = 0;
        wok_pole_berechnen(re, im, ok, kk);
        n = grad_nenner;
        return ok != 0;
      },
      [&](extended kk, extended re1, extended im1, extended re2, extended im2) {
        std::snprintf(puffer, sizeof puffer, " (%La %La %La %La %La)", kk, re1, im1, re2, im2);
        stuecke += puffer;
      });
  std::printf(" V%d f%d z%d", erg.versuche, erg.fehlgeschlagen, erg.an_nullstellen);
  meldungen_drucken();
  std::printf("\n%ld WOK_STUECKE%s\n", nummer, stuecke.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults: seed 86, 100 loops, family 0.
  const std::uint64_t saat = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 86;
  const long anzahl = argc > 2 ? std::atol(argv[2]) : 100;
  const int familie = argc > 3 ? std::atoi(argv[3]) : 0;
  kurven_dienste_einrichten();
  // The recorder must exist before rekorder points at it and before any helper prints boxes.
  meldungs_rekorder_aktiv aktiv;
  rekorder = &aktiv.rekorder;
  zufall g(saat);
  long mit_regler = 0;
  for (nummer = 1; nummer <= anzahl; ++nummer) {
    const kreis k = familie == 1 ? gleiche_lags_kreis(g) : zufalls_kreis(g);
    // The decade range is drawn after the loop's own draws, for every loop.
    const int dekade_min = g.randint(-3, 0), dekaden = g.randint(2, 6);
    std::printf("%ld KREIS g%d e1 a%d s%d steif%d |", nummer, k.geschlossen, k.ausgang, k.signal, k.steif);
    for (const block_text& b : k.bloecke) {
      std::printf(" %ld %s", b.nr, b.art.c_str());
      for (const std::string& p : b.par) std::printf(" %s", p.c_str());
      std::printf(" |");
    }
    std::printf(" dek %d %d\n", dekade_min, dekaden);
    setzen(k);
    // Boxes from setting the loop are dropped so the first UF line shows only its own.
    rekorder->leeren();
    uebertragung_drucken("auswahl", k.geschlossen, k.ausgang);
    uebertragung_drucken("offen", 0, 4);
    // The closed loop W to X is added only when the selection is not already it.
    if (k.geschlossen == 0 || k.ausgang != 4) uebertragung_drucken("geschlossen", 1, 4);
    const extended t1 = zeitbereich(k, g);
    zeit_drucken(k, t1);
    frequenz_drucken(k, dekade_min, dekaden);
    rand_drucken(k, dekade_min, dekaden);
    seiten_drucken(k);
    // The counter rises only for loops with a controller (the && stops it otherwise), so every
    // eighth of those gets a root locus.
    if (k.regler && ++mit_regler % 8 == 0) wok_drucken(k);
    std::fflush(stdout);
  }
  // The globals are left at their defaults once the run ends.
  globale_vorgaben_setzen();
  return 0;
}
