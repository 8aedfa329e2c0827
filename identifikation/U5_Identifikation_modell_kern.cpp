// The identification model: values, entry rules, vector, roots and the model responses at the data.
#include "identifikation/U5_Identifikation_modell_kern.h"

#include <algorithm>
#include <cmath>
#include <string>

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
  meldung_fehler("Ihre Eingabe   " + text + "   liegt ausserhalb des zulässigen Wertebereiches!" + "\r" + "\r" +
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
  std::string text;
  for (const char c : roh)
    if (c != ' ' && c != '\t') text += c;
  if (text.size() > eingabe_laenge_max) {
    meldung_fehler("Ihre Eingabe   " + text.substr(0, eingabe_laenge_max) + "...\r" +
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
    const bool grenzfrequenz_null = ist_reell(feld) && !mit_zeitkonstanten && wert == 0;
    if (wert < minimum || wert > maximum || grenzfrequenz_null) {
      bereich_melden(text, minimum, maximum);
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
    meldung_fehler("Ihre Eingabe   " + text + "\r" + "steht nach einer leeren Zeile: bitte zuerst die Zeile " +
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

}  // namespace zadov
