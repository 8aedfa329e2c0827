// The identification model: values, entry rules, vector, roots and the model responses at the data.
#include "identifikation/U5_Identifikation_modell_kern.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "identifikation/U5_Identifikation_bode_kern.h"
#include "identifikation/U5_Identifikation_sprung_kern.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahleingabe.h"
#include "plattform/Zahltext.h"

namespace zadov {

Tident_modell ident_modell;
Tbyte eingabe_mit_zeitkonstanten = 1;

void ident_modell_ruecksetzen(Tident_modell& m) {
  m.ident_k = 1;
  m.ident_ttot = 0;
  m.ident_t_null.fuellen(0);
  m.ident_t_pol.fuellen(0);
  m.ident_wo_null.fuellen(0);
  m.ident_wo_pol.fuellen(0);
  m.ident_d_null.fuellen(0);
  m.ident_d_pol.fuellen(0);
}

// ---- Entry --------------------------------------------------------------------------------------------

namespace {

constexpr std::size_t eingabe_laenge_max = 20;

// A byte that continues a UTF-8 character (10xxxxxx).
bool utf8_folgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool ist_reell(Tident_feld f) { return f == Tident_feld::t_null || f == Tident_feld::t_pol; }
bool ist_wo(Tident_feld f) { return f == Tident_feld::wo_null || f == Tident_feld::wo_pol; }
bool ist_d(Tident_feld f) { return f == Tident_feld::d_null || f == Tident_feld::d_pol; }
bool ist_liste(Tident_feld f) { return ist_reell(f) || ist_wo(f) || ist_d(f); }
bool ist_null_seite(Tident_feld f) {
  return f == Tident_feld::t_null || f == Tident_feld::wo_null || f == Tident_feld::d_null;
}

// The list a field belongs to: its count, its values, and for a pair the partner's values.
struct liste_ref {
  Tbyte* anzahl = nullptr;
  Tident_faktoren* werte = nullptr;
  Tident_faktoren* wo = nullptr;  // pairs only
  Tident_faktoren* d = nullptr;   // pairs only
};

liste_ref liste(Tident_modell& m, Tident_feld f) {
  const bool null = ist_null_seite(f);
  if (ist_reell(f)) return null ? liste_ref{&m.ident_anz_t_null, &m.ident_t_null} : liste_ref{&m.ident_anz_t_pol, &m.ident_t_pol};
  liste_ref r = null ? liste_ref{&m.ident_anz_ko_null, nullptr, &m.ident_wo_null, &m.ident_d_null}
                     : liste_ref{&m.ident_anz_ko_pol, nullptr, &m.ident_wo_pol, &m.ident_d_pol};
  r.werte = ist_wo(f) ? r.wo : r.d;
  return r;
}

Tbyte anzahl_von(const Tident_modell& m, Tident_feld f) {
  return *liste(const_cast<Tident_modell&>(m), f).anzahl;
}

extended wert_von(const Tident_modell& m, Tident_feld f, int nr) {
  if (f == Tident_feld::k) return m.ident_k;
  if (f == Tident_feld::ttot) return m.ident_ttot;
  return (*liste(const_cast<Tident_modell&>(m), f).werte)[nr];
}

std::string neun(extended x) { return " " + text_exponent(x, 9, anzeige_trenner()); }
std::string null_text() { return std::string("  0") + anzeige_trenner() + "000"; }

// Removes row k of a list; the rows behind it move up and the last becomes 0.
void zeile_loeschen(Tident_faktoren& a, int k) {
  for (int j = k; j < ident_faktoren_max; ++j) a[j] = a[j + 1];
  a[ident_faktoren_max] = 0;
}

void bereich_melden(const std::string& text, extended minimum, extended maximum) {
  meldung_fehler("Ihre Eingabe   " + eingabe_zitat(text) + "   liegt ausserhalb des zulässigen Wertebereiches!" + "\r" + "\r" +
                 "          " + neun(minimum) + " <= Zahl <= " + neun(maximum));
}

}  // namespace

Tident_bereich ident_feld_bereich(Tident_feld feld, extended ttot_max) {
  switch (feld) {
    case Tident_feld::ttot: return {0, ttot_max};
    case Tident_feld::wo_null:
    case Tident_feld::wo_pol: return {0, 1e10L};
    case Tident_feld::d_null:
    case Tident_feld::d_pol: return {0, 1};
    default: return {-1e10L, 1e10L};
  }
}

std::string uefkt_feld_text(const Tident_modell& m, Tident_feld feld, int nr, bool mit_zeitkonstanten) {
  if (ist_liste(feld) && (nr < 1 || nr > ident_faktoren_max)) return null_text();
  const extended w = wert_von(m, feld, nr);
  if (feld == Tident_feld::k) return neun(w);
  if (ist_reell(feld) && !mit_zeitkonstanten) return w == 0 ? std::string("  oo") : neun(1 / w);
  return w == 0 ? null_text() : neun(w);
}

bool uefkt_feld_frei(const Tident_modell& m, Tident_feld feld, int nr) {
  if (!ist_liste(feld)) return true;
  return nr >= 1 && nr <= ident_faktoren_max && nr <= anzahl_von(m, feld) + 1;
}

Tident_pruefung uefkt_eingabe_pruefen(Tident_modell& m, Tident_feld feld, int nr, const std::string& roh,
                                      extended minimum, extended maximum, bool mit_zeitkonstanten) {
  if (ist_liste(feld) && (nr < 1 || nr > ident_faktoren_max)) return Tident_pruefung::abgewiesen;
  // Blanks before and after the number do not count; a blank inside it is a wrong character for the parser
  // ("5  0.000" is no number). Characters count, not bytes (a UTF-8 letter is one), and only the head of an
  // overlong text is copied, in whole characters, however long the text.
  std::string_view kern = roh;
  const auto erstes = kern.find_first_not_of(" \t");
  if (erstes == std::string_view::npos)
    kern = {};
  else
    kern = kern.substr(erstes, kern.find_last_not_of(" \t") - erstes + 1);
  std::string text;
  std::size_t zeichen = 0;
  for (const char c : kern) {
    if (!utf8_folgebyte(c) && ++zeichen > eingabe_laenge_max) break;
    text += c;
  }
  if (zeichen > eingabe_laenge_max) {
    meldung_fehler("Ihre Eingabe   " + eingabe_zitat(text) + "...\r" +
                   "ist zu lang: eine Zahl hat hier höchstens 20 Zeichen!");
    return Tident_pruefung::abgewiesen;
  }
  extended wert = 0;
  const bool unendlich = ist_reell(feld) && !mit_zeitkonstanten && (text == "oo" || text == "OO" || text == "00");
  if (!unendlich) {
    std::replace(text.begin(), text.end(), ',', '.');
    const zahl_eingabe z = zahl_lesen(text);
    if (z.ergebnis != eingabe_ergebnis::ok) {
      meldung_fehler(eingabe_meldung(text, z.ergebnis));
      return Tident_pruefung::abgewiesen;
    }
    wert = z.wert;
    // A corner frequency of 0 would be a time constant of infinity: only "oo" deletes the factor.
    if (ist_reell(feld) && !mit_zeitkonstanten && wert == 0) {
      meldung_fehler("Ihre Eingabe   " + eingabe_zitat(text) + "   ist als Grenzfrequenz nicht zulässig!" + "\r" + "\r" +
                     "          Wg = 0  gäbe eine unendliche Zeitkonstante." + "\r" +
                     "          Löschen reeller Polstellen oder Nullstellen :  Wg = oo eingeben");
      return Tident_pruefung::abgewiesen;
    }
    if (wert < minimum || wert > maximum) {
      bereich_melden(text, minimum, maximum);
      return Tident_pruefung::abgewiesen;
    }
    // A subnormal T or Wg has no finite reciprocal: neither the root −1/T nor the time constant 1/Wg exists.
    if (ist_reell(feld) && wert != 0 && !std::isfinite(1 / wert)) {
      meldung_fehler(eingabe_meldung(text, eingabe_ergebnis::keine_zahl));
      return Tident_pruefung::abgewiesen;
    }
    if (ist_reell(feld) && !mit_zeitkonstanten) wert = 1 / wert;
  }
  if (feld == Tident_feld::k) {
    m.ident_k = wert;
    return Tident_pruefung::gespeichert;
  }
  if (feld == Tident_feld::ttot) {
    m.ident_ttot = wert;
    return Tident_pruefung::gespeichert;
  }
  const liste_ref l = liste(m, feld);
  Tbyte& c = *l.anzahl;
  if (nr > c + 1 && wert != 0) {
    meldung_fehler("Ihre Eingabe   " + eingabe_zitat(text) + "\r" + "steht nach einer leeren Zeile: bitte zuerst die Zeile " +
                   std::to_string(c + 1) + " ausfüllen!");
    return Tident_pruefung::abgewiesen;
  }
  (*l.werte)[nr] = wert;
  if (ist_reell(feld)) {
    if (c == nr - 1 && wert != 0) c = static_cast<Tbyte>(nr);
    if (c >= nr && wert == 0) {
      zeile_loeschen(*l.werte, nr);
      --c;
    }
    return Tident_pruefung::gespeichert;
  }
  const bool beide_null = (*l.wo)[nr] == 0 && (*l.d)[nr] == 0;
  if (c >= nr && beide_null) {
    zeile_loeschen(*l.wo, nr);
    zeile_loeschen(*l.d, nr);
    --c;
    return Tident_pruefung::gespeichert;
  }
  if (c == nr - 1) {
    if (ist_wo(feld) && wert != 0) return Tident_pruefung::weiter_zu_d;
    if (ist_d(feld) && (*l.wo)[nr] != 0 && (*l.d)[nr] != 0) c = static_cast<Tbyte>(nr);
  }
  return Tident_pruefung::gespeichert;
}

// ---- Vector and roots ---------------------------------------------------------------------------------

namespace {

int anzahl_begrenzt(Tbyte n) { return std::min<int>(n, ident_faktoren_max); }

}  // namespace

Tident_vektor uefkt_in_vektor(const Tident_modell& m) {
  Tident_vektor v;
  long platz = 0;
  v.x[++platz] = m.ident_k;
  for (int i = 1; i <= anzahl_begrenzt(m.ident_anz_t_null); ++i) v.x[++platz] = m.ident_t_null[i];
  for (int i = 1; i <= anzahl_begrenzt(m.ident_anz_ko_null); ++i) {
    v.x[++platz] = m.ident_wo_null[i];
    v.x[++platz] = m.ident_d_null[i];
  }
  for (int i = 1; i <= anzahl_begrenzt(m.ident_anz_t_pol); ++i) v.x[++platz] = m.ident_t_pol[i];
  for (int i = 1; i <= anzahl_begrenzt(m.ident_anz_ko_pol); ++i) {
    v.x[++platz] = m.ident_wo_pol[i];
    v.x[++platz] = m.ident_d_pol[i];
  }
  if (m.ident_ttot > 0) {
    v.x[++platz] = m.ident_ttot;
    v.ttot_platz = static_cast<Tbyte>(platz);
  }
  v.anzahl = static_cast<Tbyte>(platz);
  return v;
}

void vektor_in_uefkt(const Tident_vektor& v, Tident_modell& m) {
  long platz = 0;
  m.ident_k = v.x[++platz];
  for (int i = 1; i <= anzahl_begrenzt(m.ident_anz_t_null); ++i) m.ident_t_null[i] = v.x[++platz];
  for (int i = 1; i <= anzahl_begrenzt(m.ident_anz_ko_null); ++i) {
    m.ident_wo_null[i] = v.x[++platz];
    m.ident_d_null[i] = v.x[++platz];
  }
  for (int i = 1; i <= anzahl_begrenzt(m.ident_anz_t_pol); ++i) m.ident_t_pol[i] = v.x[++platz];
  for (int i = 1; i <= anzahl_begrenzt(m.ident_anz_ko_pol); ++i) {
    m.ident_wo_pol[i] = v.x[++platz];
    m.ident_d_pol[i] = v.x[++platz];
  }
  if (v.ttot_platz != 0) {
    const extended t = v.x[v.ttot_platz];
    m.ident_ttot = t > 0 ? t : 1e-10L;
  }
}

namespace {

// The two roots of s² + 2·D·Wo·s + Wo²: −D·Wo ± j·Wo·√(1 − D²) for |D| < 1, else two real roots; the
// second real root is formed as Wo²/first, so that a large |D| loses no digits to cancellation.
void paar_wurzeln(extended wo, extended d, Tnullstellen& re, Tnullstellen& im, Tbyte& n) {
  if (std::fabs(d) < 1) {
    const extended w = wo * std::sqrt(1 - d * d);
    re[n + 1] = -d * wo;
    im[n + 1] = w;
    re[n + 2] = -d * wo;
    im[n + 2] = -w;
  } else {
    const extended r = std::sqrt(d * d - 1);
    // (√(D² − 1) − D)·Wo first, then (−D − √(D² − 1))·Wo
    const extended gross = d > 0 ? (-d - r) * wo : (r - d) * wo;
    const extended klein = wo * wo / gross;
    re[n + 1] = d > 0 ? klein : gross;
    re[n + 2] = d > 0 ? gross : klein;
    im[n + 1] = im[n + 2] = 0;
  }
  n = static_cast<Tbyte>(n + 2);
}

}  // namespace

bool uefkt_pol_nullstellen_bilden(const Tident_modell& struktur, Tident_vektor& v, Tbyte art, Tident_wurzeln& w) {
  w = Tident_wurzeln{};
  auto& x = v.x;
  long platz = 1;
  w.qz = x[1];
  Tbyte nz = 0, np = 0;
  if (struktur.ident_mit_d) ++nz;  // the zero 0
  for (int i = 1; i <= anzahl_begrenzt(struktur.ident_anz_t_null); ++i) {
    const extended t = x[++platz];
    if (t == 0) return false;
    w.null_re[++nz] = -1 / t;
    w.qz *= t;
  }
  for (int i = 1; i <= anzahl_begrenzt(struktur.ident_anz_ko_null); ++i) {
    const extended wo = x[++platz];
    const extended d = x[++platz];
    if (wo == 0) return false;
    paar_wurzeln(wo, d, w.null_re, w.null_im, nz);
    w.qz /= wo * wo;
  }
  w.grad_zaehler = nz;
  w.qn = 1;
  if (art == 0) ++np;                  // the unit step's pole 0
  if (struktur.ident_mit_i) ++np;      // the I-part's pole 0
  for (int i = 1; i <= anzahl_begrenzt(struktur.ident_anz_t_pol); ++i) {
    extended& t = x[++platz];
    t = std::fabs(t);
    if (t == 0) return false;
    w.pol_re[++np] = -1 / t;
    w.qn *= t;
  }
  for (int i = 1; i <= anzahl_begrenzt(struktur.ident_anz_ko_pol); ++i) {
    extended& wo = x[++platz];
    extended& d = x[++platz];
    wo = std::fabs(wo);
    d = std::fabs(d);
    if (wo == 0) return false;
    paar_wurzeln(wo, d, w.pol_re, w.pol_im, np);
    w.qn /= wo * wo;
  }
  w.grad_nenner = np;
  if (!std::isfinite(w.qz) || !std::isfinite(w.qn) || w.qn == 0) return false;
  for (int i = 1; i <= nz; ++i)
    if (!std::isfinite(w.null_re[i]) || !std::isfinite(w.null_im[i])) return false;
  for (int i = 1; i <= np; ++i)
    if (!std::isfinite(w.pol_re[i]) || !std::isfinite(w.pol_im[i])) return false;
  return true;
}

// ---- Model responses at the data ----------------------------------------------------------------------

namespace {

constexpr std::int32_t daten_punkte_min = 2;

bool punktzahl_passt(std::int32_t n) { return n >= daten_punkte_min && n <= Tkurven_zeile::obergrenze; }

std::string punkt_text(std::int32_t k) { return std::to_string(k); }

void daten_melden(bool zeigen, const std::string& text) {
  if (zeigen) meldung_fehler(text);
}

// The model's dead time from its slot. A trial of the other sign is mirrored, as the poles' values are, and
// the vector holds the mirrored value: counted as 0 instead, every negative trial would see the same value
// and the search could not leave the half-space once there, nor the bound 0.
extended totzeit_von(Tident_vektor& v) {
  if (v.ttot_platz == 0) return 0;
  extended& t = v.x[v.ttot_platz];
  t = std::fabs(t);
  return t;
}

constexpr extended pi_l = 3.14159265358979323846264338327950288L;

}  // namespace

bool esa_daten_pruefen(const Tesa_arbeitskopie& daten, bool zeigen) {
  const std::int32_t n = daten.anzahl;
  if (!punktzahl_passt(n)) {
    daten_melden(zeigen, "Die Sprungantwort-Daten umfassen " + std::to_string(n) + " Punkte.\r" +
                             "Identifiziert werden nur Daten mit 2 bis 701 Punkten.");
    return false;
  }
  for (std::int32_t k = 1; k <= n; ++k) {
    if (!std::isfinite(daten.t[k]) || !std::isfinite(daten.y[k])) {
      daten_melden(zeigen, "Der Datenpunkt " + punkt_text(k) + " enthält einen Wert, mit dem nicht gerechnet werden kann.");
      return false;
    }
  }
  const extended t1 = daten.t[1], tn = daten.t[n];
  const extended dt = (tn - t1) / (n - 1);
  // The files keep five significant digits: each written time is off by up to 5e-5 of the largest time, so
  // a grid point lies within twice that of its written time, with room for the rounding of the step (the
  // bound the data files' reader takes).
  const extended toleranz = 2e-4L * std::max(std::fabs(t1), std::fabs(tn));
  bool gleich = std::isfinite(dt) && dt > 0;
  std::int32_t k = 2;
  for (; gleich && k <= n; ++k) {
    const extended soll = t1 + (k - 1) * dt;
    gleich = daten.t[k] > daten.t[k - 1] && std::fabs(daten.t[k] - soll) <= toleranz;
  }
  if (!gleich) {
    daten_melden(zeigen, "Die Zeitpunkte der Sprungantwort-Daten folgen nicht in gleichen Abständen " +
                             std::string("aufeinander") + (dt > 0 ? " (Punkt " + punkt_text(k - 1) + ")." : ".") +
                             "\rIdentifiziert werden nur gleichabständig abgetastete Daten.");
    return false;
  }
  return true;
}

bool bode_daten_pruefen(const Tbode_daten& daten, bool zeigen) {
  const std::int32_t n = daten.anzahl;
  if (!punktzahl_passt(n)) {
    daten_melden(zeigen, "Die Bode-Daten umfassen " + std::to_string(n) + " Punkte.\r" +
                             "Identifiziert werden nur Daten mit 2 bis 701 Punkten.");
    return false;
  }
  for (std::int32_t k = 1; k <= n; ++k) {
    if (!std::isfinite(daten.omega[k]) || !std::isfinite(daten.betrag[k]) || !std::isfinite(daten.winkel[k])) {
      daten_melden(zeigen, "Der Datenpunkt " + punkt_text(k) + " enthält einen Wert, mit dem nicht gerechnet werden kann.");
      return false;
    }
    if (!(daten.omega[k] > 0) || (k > 1 && !(daten.omega[k] > daten.omega[k - 1]))) {
      daten_melden(zeigen, "Die Frequenzen der Bode-Daten steigen beim Punkt " + punkt_text(k) + " nicht an.\r" +
                               "Identifiziert werden nur Daten mit positiven, steigenden Frequenzen.");
      return false;
    }
  }
  return true;
}

Tbefund ident_sprungantwort(const Tident_modell& struktur, Tident_vektor& v, const Tesa_arbeitskopie& daten,
                            Tkurven_zeile& y) {
  const std::int32_t n = daten.anzahl;
  if (!punktzahl_passt(n)) return {Tstatus::abgebrochen};
  Tident_wurzeln w;
  if (!uefkt_pol_nullstellen_bilden(struktur, v, 0, w)) return {Tstatus::abgebrochen};
  // A numerator of the step response's degree or higher is no function of time (impulses).
  if (w.grad_zaehler >= w.grad_nenner) return {Tstatus::abgebrochen};
  const extended t1 = daten.t[1];
  const extended dt = (daten.t[n] - t1) / (n - 1);
  const extended totzeit = totzeit_von(v);
  // Simple, well separated poles in double from their residues in closed form; the others as the time plots
  // sum them, with multiplicities and clusters.
  if (ident_sprung_doppelt(w, t1, dt, n, totzeit, y)) return {};
  Tnullstellen p_re{}, p_im{};
  Tvielfachheiten vielfachheit{};
  std::uint8_t np = 0, nz = w.grad_zaehler;
  nullstellen_vielfachheit(w.pol_re, w.pol_im, w.grad_nenner, p_re, p_im, np, vielfachheit);
  if (!pol_null_kuerzen(w.null_re, w.null_im, nz, p_re, p_im, np, vielfachheit)) return {Tstatus::nullstellen_fehler};
  Tresiduen res_re{}, res_im{};
  if (!pbz_residuen_berechnen(res_re, res_im, w.null_re, w.qz, w.null_im, nz, w.qn, p_re, p_im, np, vielfachheit))
    return {Tstatus::nullstellen_fehler};
  if (!zeitwerte_gitter_berechnen(p_re, p_im, res_re, res_im, vielfachheit, np, t1, dt, n, totzeit, y))
    return {Tstatus::nullstellen_fehler};
  return {};
}

Tbefund ident_frequenzgang(const Tident_modell& struktur, Tident_vektor& v, const Tbode_daten& daten, bool falten,
                           Tkurven_zeile& betrag, Tkurven_zeile& winkel) {
  const std::int32_t n = daten.anzahl;
  if (!punktzahl_passt(n)) return {Tstatus::abgebrochen};
  Tident_wurzeln w;
  if (!uefkt_pol_nullstellen_bilden(struktur, v, 1, w)) return {Tstatus::abgebrochen};
  const extended ttot = totzeit_von(v);
  // The model's own factors in double where they keep the digits; the root form for the others.
  if (ident_bode_doppelt(struktur, v, w, daten, ttot, falten, betrag, winkel)) return {};
  // The leading factors K·ΠTz·Π1/Woz² and ΠTp·Π1/Wop² leave 1e±100 for fast or slow models, where the root
  // form clamps them: the roots are evaluated with factors ±1 (the signs give the phase), and the gain's
  // 20·log10|qz/qn| is added in extended, limited as the root form limits |G|² (1e±500).
  frequenzgang_exakt_reihe(w.null_re, w.qz < 0 ? -1 : 1, w.null_im, w.grad_zaehler, w.qn < 0 ? -1 : 1, w.pol_re,
                           w.pol_im, w.grad_nenner, daten.omega, n, betrag, winkel);
  constexpr extended db_grenze = 5000;
  const extended gain_db =
      w.qz == 0 ? -db_grenze : 20 * (std::log10(std::fabs(w.qz)) - std::log10(std::fabs(w.qn)));
  for (std::int32_t k = 1; k <= n; ++k) {
    betrag[k] = std::clamp(betrag[k] + gain_db, -db_grenze, db_grenze);
    extended phi = winkel[k] - daten.omega[k] * ttot * 180 / pi_l;
    if (!std::isfinite(phi) || !std::isfinite(betrag[k])) return {Tstatus::abgebrochen};
    // Folded into −180 … 180 as by repeated steps of 360 degrees, in one step however large the phase.
    if (falten && (phi > 180 || phi < -180)) {
      phi = std::fmod(phi, 360.0L);
      if (phi > 180) phi -= 360;
      if (phi < -180) phi += 360;
    }
    winkel[k] = phi;
  }
  return {};
}

}  // namespace zadov
