// Identification data files "ZADOV_IDF_nn.DAT" (Bode data) and "ZADOV_IDT_nn.DAT" (step-response data).
#include "hauptfenster/U3_Identdaten_kern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "plattform/Dateistand.h"
#include "plattform/Meldungen.h"
#include "plattform/Textdatei.h"
#include "plattform/Uhr.h"
#include "plattform/Zahleingabe.h"
#include "plattform/Zahltext.h"

namespace zadov {

std::string idf_titel, idt_titel;
extended idf_winkel_min = 0, idf_winkel_max = 0;
std::int32_t esa_daten_anzahl = 0, idf_daten_anzahl = 0;
Tbyte ident_daten_gelesen = 0;
extended idt_zusatzwert = 0;
Tbyte filter_nummer = 0;
std::int32_t glaettungen_anzahl = 0;
std::string ident_datum;
Tidt_quantisierung idt_quantisierung;
Tbyte modus_idf_lesen = 0, modus_idf_loeschen = 0, modus_idf_speichern = 0;
Tbyte modus_idt_lesen = 0, modus_idt_loeschen = 0, modus_idt_speichern = 0;

static Tident_fenster ident_fenster;

void ident_fenster_setzen(Tident_fenster fenster) { ident_fenster = std::move(fenster); }

namespace {

// ---- Fixed texts -----------------------------------------------------------------------------------

const char* const kopfzeile = ">>>DATENSATZ ERSTELLT MIT   ZADOV : VERSION = 15.02   STAND = 06.09.15  <<<";
const char* const warnzeile = "NEHMEN SIE KEINE MANUELLEN ÄNDERUNGEN AM DATENSATZ VOR !";
const char* const idf_endzeile = ">>> ENDE DES ZADOV_IDF- DATENSATZES <<<";
const char* const idt_endzeile = ">>> ENDE DES ZADOV_IDT- DATENSATZES <<<";
const char* const vorsicht_titel = "              VORSICHT:  DATENVERLUST MÖGLICH !";

std::string nicht_geoeffnet_text(const std::string& name) {
  return "Die Datei mit dem Namen  " + name + "  konnte nicht geöffnet werden !" + "\r" + "\r";
}
std::string nicht_angelegt_text(const std::string& name) {
  return "Die Datei mit dem Namen  " + name + "  konnte nicht angelegt werden !" + "\r" + "\r";
}
std::string lesefehler_text(const std::string& name, const std::string& grund) {
  return "Beim Einlesen der Datei mit dem Namen " + name + " ist ein Fehler aufgetreten:" + "\r" + "\r" +
         "Der Datensatz ist unvollständig oder fehlerhaft." + "\r" + "\r" + grund + "." + "\r" +
         "Die Identifikationsdaten wurden nicht verändert.";
}
std::string programm_platz_text() {
  return std::string("DIE DATEI MIT DER NUMMER ") + "99" + "  WIRD VOM PROGRAMM VERWALTET." + "\r" + "\r" +
         "SIE KANN VOM BENUTZER   N I C H T   VERWENDET WERDEN." + "\r" + "\r";
}
std::string loeschfehler_text(const std::string& name) {
  return std::string(">>>>>>>>>> FEHLERMELDUNG <<<<<<<<<<") + "\n" + "\n" + "Fehler beim Löschen der Datei  " + name +
         "\n";
}

// ---- Layout of the files ---------------------------------------------------------------------------

constexpr int zeile_titel = 3, zeile_datum = 4;
// Bode data: lines 5 and 6 the phase bounds, line 7 the count, the points from line 8.
constexpr int idf_zeile_winkel_min = 5, idf_zeile_winkel_max = 6, idf_zeile_anzahl = 7;
// Step-response data: line 5 the extra value, line 6 the count, the points from line 7.
constexpr int idt_zeile_zusatzwert = 5, idt_zeile_anzahl = 6;

// The loop's point counts: a file outside them would put the loop's count out of range.
constexpr int punkte_min = 51, punkte_max = 701;
// Field k of a point line occupies characters 15(k - 1) + 1 .. 15(k - 1) + 12.
constexpr std::size_t feld_breite = 12, feld_abstand = 15;
constexpr std::size_t idf_zeilen_laenge = 42, idt_zeilen_laenge = 27;
const char* const feld_trenner = " , ";
// The curve-store rows the readers fill and the rows the writers take (the abscissa in row 1).
constexpr long zeile_abszisse = 1, zeile_gelesen = 7, letzte_arbeitszeile = 24;
constexpr long idf_zeile_betrag = 4, idf_zeile_phase = 6, idt_zeile_wert = 5;

bool platz_gueltig(int platz) { return platz >= 1 && platz <= 98; }

void idf_modi_loeschen() { modus_idf_lesen = modus_idf_loeschen = modus_idf_speichern = 0; }
void idt_modi_loeschen() { modus_idt_lesen = modus_idt_loeschen = modus_idt_speichern = 0; }

// ---- Reading ---------------------------------------------------------------------------------------

// What a file sets, collected before anything in memory is touched. Point i (1-based) is punkte[i - 1].
template <std::size_t felder>
struct Tident_datei {
  std::string titel, datum;
  extended kopf_1 = 0, kopf_2 = 0;  // Bode: the phase bounds; step response: the extra value
  std::vector<std::array<extended, felder>> punkte;
};

// A refused line: its number and what is wrong with it.
struct lesefehler {
  int zeile;
  std::string grund;
};

class zeilen_leser {
 public:
  explicit zeilen_leser(const std::vector<std::string>& z) : zeilen(z) {}

  const std::string& text(int nr) const {
    if (nr > static_cast<int>(zeilen.size())) throw lesefehler{nr, "die Datei endet vor dieser Zeile"};
    return zeilen[static_cast<std::size_t>(nr - 1)];
  }

  long anzahl(int nr) const {
    const std::string& t = text(nr);
    const ganzzahl_eingabe e = ganzzahl_lesen(ohne_endblanks(t));
    if (e.ergebnis != eingabe_ergebnis::ok) throw lesefehler{nr, zitat(t) + " ist keine ganze Zahl"};
    if (e.wert < punkte_min || e.wert > punkte_max)
      throw lesefehler{nr, "die Zahl der Punkte " + std::to_string(e.wert) + " liegt nicht in " +
                               std::to_string(punkte_min) + " .. " + std::to_string(punkte_max)};
    return e.wert;
  }

  extended reell(int nr) const { return zahl(nr, text(nr)); }

  // The fields of a point line, as characters (the text in code page 1252 has one byte a character).
  template <std::size_t felder>
  std::array<extended, felder> punkt(int nr, std::size_t laenge, bool genau) const {
    std::string bytes;
    utf8_nach_cp1252(text(nr), bytes);
    if (bytes.size() < laenge || (genau && bytes.size() != laenge))
      throw lesefehler{nr, "die Punktzeile hat " + std::to_string(bytes.size()) + " statt " +
                               std::to_string(laenge) + " Zeichen"};
    std::array<extended, felder> p{};
    for (std::size_t k = 0; k < felder; ++k) p[k] = zahl(nr, cp1252_nach_utf8(bytes.substr(k * feld_abstand, feld_breite)));
    return p;
  }

 private:
  // Files carry "." only: a decimal comma is a fault of the file, though the entry check accepts it.
  // The fields are fixed-width and padded with blanks on the right; the number check itself takes nothing
  // after a number, so the padding goes first.
  static std::string_view ohne_endblanks(std::string_view t) {
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
  }

  static extended zahl(int nr, const std::string& t) {
    const zahl_eingabe e = zahl_lesen(ohne_endblanks(t));
    if (t.find(',') != std::string::npos || e.ergebnis != eingabe_ergebnis::ok || !std::isfinite(e.wert))
      throw lesefehler{nr, zitat(t) + " ist keine Zahl"};
    return e.wert;
  }

  const std::vector<std::string>& zeilen;
};

// Lines 1 and 2 must be there but are not examined; line 3 the title, the first 15 characters of line 4 the date.
template <std::size_t felder>
void kopf_lesen(const zeilen_leser& l, Tident_datei<felder>& d) {
  l.text(1);
  l.text(2);
  d.titel = l.text(zeile_titel);
  d.datum = kurztext(l.text(zeile_datum), laenge_datum);
}

Tident_datei<3> idf_auswerten(const std::vector<std::string>& zeilen) {
  const zeilen_leser l(zeilen);
  Tident_datei<3> d;
  kopf_lesen(l, d);
  d.kopf_1 = l.reell(idf_zeile_winkel_min);
  d.kopf_2 = l.reell(idf_zeile_winkel_max);
  const long n = l.anzahl(idf_zeile_anzahl);
  for (long i = 1; i <= n; ++i) {
    const int nr = idf_zeile_anzahl + static_cast<int>(i);
    // Characters beyond the third field are not examined.
    d.punkte.push_back(l.punkt<3>(nr, idf_zeilen_laenge, false));
    // The Bode diagram and the identification take the logarithm of the frequency; the identification's plot
    // and fit need the frequencies in rising order.
    if (!(d.punkte.back()[0] > 0)) throw lesefehler{nr, "die Frequenz ist nicht positiv"};
    if (i > 1 && !(d.punkte.back()[0] > d.punkte[d.punkte.size() - 2][0]))
      throw lesefehler{nr, "die Frequenz ist nicht größer als die der Zeile davor"};
  }
  return d;
}

Tident_datei<2> idt_auswerten(const std::vector<std::string>& zeilen) {
  const zeilen_leser l(zeilen);
  Tident_datei<2> d;
  kopf_lesen(l, d);
  d.kopf_1 = l.reell(idt_zeile_zusatzwert);
  const long n = l.anzahl(idt_zeile_anzahl);
  for (long i = 1; i <= n; ++i) d.punkte.push_back(l.punkt<2>(idt_zeile_anzahl + static_cast<int>(i), idt_zeilen_laenge, true));
  // The identification evaluates its model on the grid t_1 + (k - 1)·D; each written time is off from its true
  // value by at most 5e-5 of the largest time (five significant digits), so twice that bounds a grid time's
  // distance from a written one, with room for the rounding of D.
  const extended t1 = d.punkte.front()[0], tn = d.punkte.back()[0];
  const extended schritt = (tn - t1) / extended(n - 1);
  if (!(schritt > 0)) throw lesefehler{idt_zeile_anzahl + static_cast<int>(n), "die letzte Zeit ist nicht größer als die erste"};
  const extended toleranz = 2e-4L * std::max(std::fabs(t1), std::fabs(tn));
  for (long i = 2; i < n; ++i)
    if (!(std::fabs(d.punkte[std::size_t(i - 1)][0] - t1 - extended(i - 1) * schritt) <= toleranz))
      throw lesefehler{idt_zeile_anzahl + static_cast<int>(i), "die Zeit liegt nicht im gleichen Abstand wie die übrigen"};
  return d;
}

// A read replaces the identification data in rows 7 .. and clears the working rows of every earlier computation;
// the curves those computations left are gone, so no data can be generated from them any more.
template <std::size_t felder>
void punkte_uebernehmen(const Tident_datei<felder>& d) {
  for (long z = 1; z <= letzte_arbeitszeile; ++z) kurven_speicher[z].fuellen(0);
  for (std::size_t i = 0; i < d.punkte.size(); ++i)
    for (std::size_t k = 0; k < felder; ++k)
      kurven_speicher[zeile_gelesen + static_cast<long>(k)][static_cast<long>(i + 1)] = d.punkte[i][k];
  ident_datum = d.datum;
  kreis_geaendert();
}

template <typename Auswerten, typename Uebernehmen>
bool pruefen(const std::vector<std::string>& zeilen, std::string& fehler, Auswerten auswerten,
             Uebernehmen uebernehmen) {
  try {
    uebernehmen(auswerten(zeilen));
    fehler.clear();
    return true;
  } catch (const lesefehler& f) {
    fehler = "Zeile " + std::to_string(f.zeile) + ": " + f.grund;
    return false;
  }
}

// The slot's file: read, checked and taken over whole, or refused with one box and nothing changed.
bool datei_einlesen(const std::string& name, bool (*pruefer)(const std::vector<std::string>&, std::string&)) {
  datei_name = name;
  // The file service reads only a regular file of a size that 701 points can need: a device, a pipe or a huge
  // file would cost time or memory before any line could be checked.
  std::string fehler;
  std::vector<std::string> zeilen;
  const datei_ergebnis e = textdatei_lesen(name, zeilen);
  if (e.fehler == datei_fehler::zu_gross) {
    std::error_code ec;
    fehler = "die Datei ist mit " + std::to_string(std::filesystem::file_size(name, ec)) + " Bytes grösser als " +
             std::to_string(textdatei_hoechstgroesse) + " Bytes";
  } else if (!e.ok()) {
    meldung_information(nicht_geoeffnet_text(name));
    return false;
  } else if (pruefer(zeilen, fehler)) {
    return true;
  }
  meldung_fehler(lesefehler_text(name, fehler));
  pruefung_ok = 0;
  ident_daten_gelesen = 0;
  return false;
}

// ---- Writing ---------------------------------------------------------------------------------------

// A header value in the data files' fixed-width form.
std::string text_reell(extended x) { return text_exponent_breit(x, 23); }

// The values a writer takes: the header values and per point the fields from the rows given.
struct Tschreibdaten {
  std::vector<std::pair<const char*, extended>> kopf;
  std::int32_t anzahl;
  std::vector<long> zeilen;
  // The reader of the kind, which throws lesefehler for what it refuses.
  void (*lesen)(const std::vector<std::string>&);
};

Tschreibdaten idf_schreibdaten() {
  return {{{"die untere Phasengrenze", idf_winkel_min}, {"die obere Phasengrenze", idf_winkel_max}},
          anzahl_frequenzpunkte,
          {zeile_abszisse, idf_zeile_betrag, idf_zeile_phase},
          [](const std::vector<std::string>& z) { idf_auswerten(z); }};
}
Tschreibdaten idt_schreibdaten() {
  return {{{"der Zusatzwert", idt_zusatzwert}},
          anzahl_zeitpunkte,
          {zeile_abszisse, idt_zeile_wert},
          [](const std::vector<std::string>& z) { idt_auswerten(z); }};
}

std::vector<std::string> zeilen_bauen(const std::string& titel, const std::string& datum, const Tschreibdaten& s,
                                      const char* endzeile) {
  std::vector<std::string> z = {kopfzeile, warnzeile, titel, datum};
  for (const auto& k : s.kopf) z.push_back(text_reell(k.second));
  z.push_back(text_ganzzahl(s.anzahl));
  for (long i = 1; i <= s.anzahl; ++i) {
    std::string p;
    for (std::size_t k = 0; k < s.zeilen.size(); ++k) p += (k ? feld_trenner : "") + punkt_feld(kurven_speicher[s.zeilen[k]][i]);
    z.push_back(p);
  }
  z.push_back(endzeile);
  return z;
}

// Why the data cannot be written so that they read back; "" when they can. Beyond the count and the finite
// values, the lines are put to the kind's reader: what it would refuse (frequencies or times that coincide in
// the files' five digits, a time grid the reader does not take as equidistant) is not written.
std::string nicht_schreibbar(const Tschreibdaten& s) {
  if (s.anzahl < punkte_min || s.anzahl > punkte_max)
    return "die Zahl der Punkte " + std::to_string(s.anzahl) + " liegt nicht in " + std::to_string(punkte_min) +
           " .. " + std::to_string(punkte_max);
  for (const auto& [was, wert] : s.kopf)
    if (!std::isfinite(wert)) return std::string(was) + " ist keine endliche Zahl";
  for (long i = 1; i <= s.anzahl; ++i)
    for (long z : s.zeilen)
      if (!std::isfinite(kurven_speicher[z][i])) return "Punkt " + std::to_string(i) + " ist keine endliche Zahl";
  try {
    s.lesen(zeilen_bauen("", std::string(laenge_datum, ' '), s, ""));
  } catch (const lesefehler& f) {
    return "die Datei würde beim Lesen abgewiesen (Zeile " + std::to_string(f.zeile) + ": " + f.grund + ")";
  }
  return "";
}

// Data that cannot be written so that they read back are not written (nicht_darstellbar, line 0).
datei_ergebnis schreiben(const std::string& name, const std::string& titel, const Tschreibdaten& s,
                         const char* endzeile) {
  if (!nicht_schreibbar(s).empty()) return {datei_fehler::nicht_darstellbar, 0, 0};
  const std::string datum = datum_zeit_text();
  const datei_ergebnis e = textdatei_schreiben(name, zeilen_bauen(titel, datum, s, endzeile));
  if (e.ok()) ident_datum = datum;
  return e;
}

datei_ergebnis idf_schreiben_ergebnis(const std::string& name) {
  return schreiben(name, idf_titel, idf_schreibdaten(), idf_endzeile);
}
datei_ergebnis idt_schreiben_ergebnis(const std::string& name) {
  return schreiben(name, idt_titel, idt_schreibdaten(), idt_endzeile);
}


// True when a file was written.
bool speichern(int platz, std::string (*dateiname)(int), const Tschreibdaten& s,
               datei_ergebnis (*schreiber)(const std::string&)) {
  if (platz == 0) return false;
  if (!platz_gueltig(platz)) {
    meldung_information(programm_platz_text());
    return false;
  }
  const Tplatz alt = platz_auffrischen(platz, dateiname);
  if (alt.belegt && !ueberschreiben_bestaetigt(platz, alt)) return false;
  datei_name = dateiname(platz);
  bool geschrieben = false;
  if (const std::string grund = nicht_schreibbar(s); !grund.empty())
    meldung_fehler(nicht_angelegt_text(datei_name) + grund + ".");
  else if (const datei_ergebnis e = schreiber(datei_name); !e.ok())
    meldung_fehler(nicht_angelegt_text(datei_name) + schreibfehler_grund(datei_name, e));
  else
    geschrieben = true;
  platz_auffrischen(platz, dateiname);
  return geschrieben;
}

void loeschen(int platz, std::string (*dateiname)(int)) {
  if (!platz_gueltig(platz)) return;
  datei_name = dateiname(platz);
  const std::string frage = "MÖCHTEN SIE DEN DATENSATZ MIT DER    NR.  " + text_ganzzahl(platz, 2) +
                            "   > ENDGÜLTIG   L Ö S C H E N <  ?";
  if (!meldung_frage(frage, false, vorsicht_titel)) return;
  if (!datei_existiert(datei_name) || !datei_loeschen(datei_name)) meldung_fehler(loeschfehler_text(datei_name));
  platz_auffrischen(platz, dateiname);
}

}  // namespace

// ---- Public routines ---------------------------------------------------------------------------------

std::string idf_dateiname(int platz) { return "ZADOV_IDF_" + text_ganzzahl(platz, 2) + ".DAT"; }
std::string idt_dateiname(int platz) { return "ZADOV_IDT_" + text_ganzzahl(platz, 2) + ".DAT"; }

bool idf_datei_vorhanden(const std::string& name) { return datei_existiert(name); }
bool idt_datei_vorhanden(const std::string& name) { return datei_existiert(name); }

extended rest_als_null(extended x, extended bereich) { return std::fabs(x) < 1e-15L * bereich ? 0 : x; }

std::string punkt_feld(extended x) {
  const char* const vorzeichen = x < 0 ? "-" : "+";
  std::string t = text_exponent(std::fabs(x), 4, '.', 3);
  // "d.ddddE" and the exponent's sign take 8 characters; a fourth exponent digit does not fit the field.
  if (t.size() > 8 + 3) t = t[7] == '+' ? "9.9999E+999" : "1.0000E-999";
  return vorzeichen + t;
}

bool idf_pruefen(const std::vector<std::string>& zeilen, std::string& fehler) {
  return pruefen(zeilen, fehler, idf_auswerten, [](const Tident_datei<3>& d) {
    punkte_uebernehmen(d);
    idf_titel = d.titel;
    idf_winkel_min = d.kopf_1;
    idf_winkel_max = d.kopf_2;
    idf_daten_anzahl = static_cast<std::int32_t>(d.punkte.size());
  });
}

bool idt_pruefen(const std::vector<std::string>& zeilen, std::string& fehler) {
  return pruefen(zeilen, fehler, idt_auswerten, [](const Tident_datei<2>& d) {
    punkte_uebernehmen(d);
    idt_titel = d.titel;
    idt_zusatzwert = d.kopf_1;
    esa_daten_anzahl = static_cast<std::int32_t>(d.punkte.size());
  });
}

bool idf_lesen(int platz) {
  pruefung_ok = 1;
  ident_daten_gelesen = 1;
  const bool gelesen = platz_gueltig(platz) && datei_einlesen(idf_dateiname(platz), idf_pruefen);
  if (gelesen && ident_fenster.bode_gelesen) ident_fenster.bode_gelesen(ident_datum);
  idf_modi_loeschen();
  return gelesen;
}

bool idt_lesen(int platz) {
  // The filter and the smoothing belong to the data read before, whichever slot is chosen.
  filter_nummer = 0;
  glaettungen_anzahl = 0;
  if (ident_fenster.esa_lesen_beginnt) ident_fenster.esa_lesen_beginnt();
  pruefung_ok = 1;
  ident_daten_gelesen = 1;
  const bool gelesen = platz_gueltig(platz) && datei_einlesen(idt_dateiname(platz), idt_pruefen);
  if (gelesen && !(datei_name == idt_quantisierung.datei && ident_datum == idt_quantisierung.datum)) idt_quantisierung = {};
  idt_modi_loeschen();
  return gelesen;
}

std::vector<std::string> idf_zeilen() { return zeilen_bauen(idf_titel, ident_datum, idf_schreibdaten(), idf_endzeile); }
std::vector<std::string> idt_zeilen() { return zeilen_bauen(idt_titel, ident_datum, idt_schreibdaten(), idt_endzeile); }

bool idf_schreiben(const std::string& name) { return idf_schreiben_ergebnis(name).ok(); }
bool idt_schreiben(const std::string& name) { return idt_schreiben_ergebnis(name).ok(); }

// A declined overwrite or a refused write keeps the generated data: the window hears only of a written file.
void idf_speichern(int platz) {
  const bool geschrieben = speichern(platz, idf_dateiname, idf_schreibdaten(), idf_schreiben_ergebnis);
  idf_modi_loeschen();
  if (geschrieben && ident_fenster.bode_gespeichert) ident_fenster.bode_gespeichert();
}

void idt_speichern(int platz) {
  const bool geschrieben = speichern(platz, idt_dateiname, idt_schreibdaten(), idt_schreiben_ergebnis);
  idt_modi_loeschen();
  if (geschrieben && ident_fenster.esa_gespeichert) ident_fenster.esa_gespeichert();
}

void idf_loeschen(int platz) {
  loeschen(platz, idf_dateiname);
  idf_modi_loeschen();
}

void idt_loeschen(int platz) {
  loeschen(platz, idt_dateiname);
  idt_modi_loeschen();
}

std::vector<Tplatz> idf_plaetze_lesen() { return plaetze_lesen(98, idf_dateiname); }
std::vector<Tplatz> idt_plaetze_lesen() { return plaetze_lesen(98, idt_dateiname); }

// The window tests keep this file's state after the start and put it back before every test.
namespace {
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({ZADOV_DATEISTAND(ident_fenster)});
}  // namespace

}  // namespace zadov
