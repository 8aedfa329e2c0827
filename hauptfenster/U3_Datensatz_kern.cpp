// Data-set files "ZADOV_nn.DAT" and "ZADOV_XX.DAT": writing, checked reading, deleting and the scan of the slots.
#include "hauptfenster/U3_Datensatz_kern.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plattform/Meldungen.h"
#include "plattform/Textdatei.h"
#include "plattform/Uhr.h"
#include "plattform/Zahleingabe.h"
#include "plattform/Zahltext.h"

namespace zadov {

std::string datei_name;
feld<Tbyte, 1, 99> platz_belegt;
feld<std::string, 1, 99> platz_text;
Tbyte modus_datensatz_lesen = 0, modus_datensatz_loeschen = 0, modus_datensatz_speichern = 0;

static Tdatensatz_anzeige datensatz_anzeige;

void datensatz_anzeige_setzen(Tdatensatz_anzeige anzeige) { datensatz_anzeige = std::move(anzeige); }

void datensatz_anzeige_auffrischen() {
  if (datensatz_anzeige) datensatz_anzeige(datensatz_titel, datum_text);
}

namespace {

// ---- Fixed texts -----------------------------------------------------------------------------------

const char* const kopfzeile =
    ">>>DATENSATZ ERSTELLT ODER BEARBEITET MIT   ZADOV : VERSION = 15.02   STAND = 06.09.15  <<<";
const char* const warnzeile = "NEHMEN SIE KEINE MANUELLEN ÄNDERUNGEN AM DATENSATZ VOR !";
const char* const endzeile = ">>> ENDE DES ZADOV- DATENSATZES <<<";
const char* const vorsicht_titel = "              VORSICHT:  DATENVERLUST MÖGLICH !";
const char* const datei_frei_text = "F_R_E_I";

// Line numbers (1-based) of the fields.
constexpr int zeile_titel = 3;
constexpr int zeile_datum = 4;
constexpr int zeile_typ = 5;         // 5 .. 18
constexpr int zeile_parameter = 19;  // 19 .. 228
constexpr int zeile_var_block = 229;
constexpr int zeile_var_parameter = 230;
constexpr int zeile_var_werte = 231;  // 231 .. 234
constexpr int zeile_eingang = 235;
constexpr int zeile_ausgang = 236;
constexpr int zeile_kreis = 237;
constexpr int zeile_zeitpunkte = 238;
constexpr int zeile_zeit_min = 239;
constexpr int zeile_zeit_max = 240;
constexpr int zeile_frequenzpunkte = 241;
constexpr int zeile_omega_min = 242;
constexpr int zeile_omega_max = 243;

constexpr int punkte_min = 51, punkte_max = 701;
// The title line as the save opener prepares it: 46 characters, padded with "_".
constexpr std::size_t titel_laenge = 46;
// The decade exponents the program itself can set: the frequency-range panel allows -9 .. 12, the overview
// window's lists reach up to 10^15 (a lower end of at most 10^6 and up to nine decades). A loop the program
// holds must read back.
constexpr int dekade_untergrenze = -9, dekade_obergrenze = 15;
// The magnitude threshold of the parameter rules.
constexpr extended schwelle = 1e-6L;

void modi_loeschen() { modus_datensatz_lesen = modus_datensatz_loeschen = modus_datensatz_speichern = 0; }

std::string text_reell(extended x) { return text_exponent_breit(x, 23); }

std::string nicht_geoeffnet_text(const std::string& name) {
  return "Die Datei mit dem Namen  " + name + "  konnte nicht geöffnet werden !" + "\r" + "\r";
}
std::string nicht_angelegt_text(const std::string& name) {
  return "Die Datei mit dem Namen  " + name + "  konnte nicht angelegt werden !" + "\r" + "\r";
}
std::string programm_platz_text(const char* was) {
  return std::string("DIE DATEI MIT DER NUMMER ") + "99" + "  WIRD VOM PROGRAMM VERWALTET." + "\r" + "\r" +
         "SIE KANN VOM BENUTZER   N I C H T   " + was + "\r" + "\r";
}

// ---- Writing ---------------------------------------------------------------------------------------

// A variable parameter needs both its block and its parameter; a half-set one is written as none.
bool var_unvollstaendig() { return var_block == 0 || var_parameter == 0; }

std::vector<std::string> zeilen_mit_datum(const std::string& datum) {
  std::vector<std::string> z;
  z.reserve(datensatz_zeilenzahl);
  z.push_back(kopfzeile);
  z.push_back(warnzeile);
  z.push_back(datensatz_titel);
  z.push_back(datum);
  for (long b = 1; b <= 14; ++b) z.push_back(text_ganzzahl(block_daten[b].typ));
  for (long b = 1; b <= 14; ++b)
    for (long p = 1; p <= 15; ++p) z.push_back(text_reell(block_daten[b].par[p]));
  const bool ohne_var = var_unvollstaendig();
  z.push_back(text_ganzzahl(ohne_var ? 0 : var_block));
  z.push_back(text_ganzzahl(ohne_var ? 0 : var_parameter));
  for (long k = 1; k <= 4; ++k) z.push_back(text_reell(var_werte[k]));
  z.push_back(text_ganzzahl(eingang_nr));
  z.push_back(text_ganzzahl(ausgang_nr));
  z.push_back(kreis_geschlossen == 1 ? "zu" : "auf");
  z.push_back(text_ganzzahl(anzahl_zeitpunkte));
  z.push_back(text_reell(zeit_min));
  z.push_back(text_reell(zeit_max));
  z.push_back(text_ganzzahl(anzahl_frequenzpunkte));
  z.push_back(text_reell(omega_min));
  z.push_back(text_reell(omega_max));
  z.push_back(endzeile);
  return z;
}

// ---- Reading ---------------------------------------------------------------------------------------

// Everything a data set sets, collected before the loop is touched.
struct Tdatensatz {
  std::string titel, datum;
  feld<Tbyte, 1, 14> typ{};
  feld<feld<extended, 1, 15>, 1, 14> par{};
  Tbyte var_block = 0, var_parameter = 0;
  feld<extended, 1, 4> var_werte{};
  Tbyte eingang = 0, ausgang = 0, geschlossen = 0;
  std::int32_t zeitpunkte = 0, frequenzpunkte = 0;
  extended zeit_min = 0, zeit_max = 0, omega_min = 0, omega_max = 0;
  std::int32_t dekade_min = 0, dekade_max = 0;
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

  long ganzzahl(int nr, long von, long bis, const char* was) const {
    const std::string& t = text(nr);
    const ganzzahl_eingabe e = ganzzahl_lesen(t);
    if (e.ergebnis != eingabe_ergebnis::ok) throw lesefehler{nr, "\"" + t + "\" ist keine ganze Zahl"};
    if (e.wert < von || e.wert > bis)
      throw lesefehler{nr, std::string(was) + " " + std::to_string(e.wert) + " liegt nicht in " +
                               std::to_string(von) + " .. " + std::to_string(bis)};
    return e.wert;
  }

  // Files carry "." only: a decimal comma is a fault of the file, though the entry check accepts it.
  extended reell(int nr) const {
    const std::string& t = text(nr);
    const zahl_eingabe e = zahl_lesen(t);
    if (t.find(',') != std::string::npos || e.ergebnis != eingabe_ergebnis::ok || !std::isfinite(e.wert))
      throw lesefehler{nr, "\"" + t + "\" ist keine Zahl"};
    return e.wert;
  }

 private:
  const std::vector<std::string>& zeilen;
};

bool typ_erlaubt(long block, long typ) {
  const long art = block == 5 ? 2 : block == 6 ? 3 : 1;
  const Ttyp_liste& liste = typ_auswahl[art];
  for (long i = 1; i <= liste.anzahl; ++i)
    if (liste.typ[i] == typ) return true;
  return false;
}

// The parameter rules of the block-parameter window whose breach leaves the block without a usable
// denominator: Tn of the PI, PID and PIDT1 forms a (the denominator s·Tn), Wo of PT2 c (a divisor) and the
// denominator coefficients a0 .. a6 of GRAD 6. The reason and the parameter it names; "" when usable.
struct nennerpruefung {
  std::string grund;
  long parameter = 0;
};

nennerpruefung nenner_fehler(long typ, const feld<extended, 1, 15>& p) {
  switch (typ) {
    case 4:
    case 10:
    case 12:
      if (std::fabs(p[2]) < schwelle) return {"Tn muss im Betrag mindestens 1E-6 sein", 2};
      return {};
    case 16:
      if (!(p[2] > 0)) return {"Wo muss grösser als 0 sein", 2};
      return {};
    case 18:
      for (long j = 9; j <= 15; ++j)
        if (std::fabs(p[j]) > schwelle) return {};
      return {"die Nenner-Koeffizienten a dürfen nicht alle 0 sein", 9};
    default:
      return {};
  }
}

std::string block_text(long b) { return "Block " + std::to_string(b); }

Tdatensatz datensatz_auswerten(const std::vector<std::string>& zeilen) {
  const zeilen_leser l(zeilen);
  Tdatensatz d;
  l.text(1);
  l.text(2);
  d.titel = l.text(zeile_titel);
  d.datum = kurztext(l.text(zeile_datum), laenge_datum);
  for (long b = 1; b <= 14; ++b) {
    const int nr = zeile_typ + static_cast<int>(b - 1);
    const long t = l.ganzzahl(nr, 1, 22, "der Typ");
    if (!typ_erlaubt(b, t))
      throw lesefehler{nr, block_text(b) + " kann den Typ " + std::to_string(t) + " nicht annehmen"};
    d.typ[b] = static_cast<Tbyte>(t);
  }
  for (long b = 1; b <= 14; ++b) {
    for (long p = 1; p <= 15; ++p) d.par[b][p] = l.reell(zeile_parameter + static_cast<int>(15 * (b - 1) + p - 1));
    const nennerpruefung n = nenner_fehler(d.typ[b], d.par[b]);
    if (!n.grund.empty())
      throw lesefehler{zeile_parameter + static_cast<int>(15 * (b - 1) + n.parameter - 1),
                       block_text(b) + " (" + typ_katalog[d.typ[b]].typ + "): " + n.grund};
  }
  d.var_block = static_cast<Tbyte>(l.ganzzahl(zeile_var_block, 0, 14, "der variable Block"));
  const long anzahl = d.var_block == 0 ? 0 : typ_katalog[d.typ[d.var_block]].anzpar;
  d.var_parameter = static_cast<Tbyte>(
      l.ganzzahl(zeile_var_parameter, d.var_block == 0 ? 0 : 1, anzahl, "der variable Parameter"));
  for (long k = 1; k <= 4; ++k) {
    const int nr = zeile_var_werte + static_cast<int>(k - 1);
    d.var_werte[k] = l.reell(nr);
    if (d.var_block != 0) {
      // Each value of the family replaces the parameter in turn; each must leave the block usable.
      feld<extended, 1, 15> p = d.par[d.var_block];
      p[d.var_parameter] = d.var_werte[k];
      const nennerpruefung n = nenner_fehler(d.typ[d.var_block], p);
      if (!n.grund.empty())
        throw lesefehler{nr, "Wert " + std::to_string(k) + " des variablen Parameters: " + n.grund};
    }
  }
  d.eingang = static_cast<Tbyte>(l.ganzzahl(zeile_eingang, 1, 3, "der Eingang"));
  d.ausgang = static_cast<Tbyte>(l.ganzzahl(zeile_ausgang, 1, 4, "der Ausgang"));
  d.geschlossen = l.text(zeile_kreis) == "zu" ? 1 : 0;
  d.zeitpunkte = static_cast<std::int32_t>(
      l.ganzzahl(zeile_zeitpunkte, punkte_min, punkte_max, "die Zahl der Zeitpunkte"));
  d.zeit_min = l.reell(zeile_zeit_min);
  d.zeit_max = l.reell(zeile_zeit_max);
  if (!(d.zeit_min < d.zeit_max)) throw lesefehler{zeile_zeit_max, "die maximale Zeit ist nicht grösser als die minimale"};
  d.frequenzpunkte = static_cast<std::int32_t>(
      l.ganzzahl(zeile_frequenzpunkte, punkte_min, punkte_max, "die Zahl der Frequenzpunkte"));
  d.omega_min = l.reell(zeile_omega_min);
  d.omega_max = l.reell(zeile_omega_max);
  if (!(d.omega_min > 0)) throw lesefehler{zeile_omega_min, "die minimale Frequenz ist nicht positiv"};
  if (!(d.omega_min < d.omega_max))
    throw lesefehler{zeile_omega_max, "die maximale Frequenz ist nicht grösser als die minimale"};
  // The decades are the logarithms rounded to the nearest integer, halves to even.
  const extended lmin = std::nearbyint(std::log10(d.omega_min));
  const extended lmax = std::nearbyint(std::log10(d.omega_max));
  if (lmin < dekade_untergrenze)
    throw lesefehler{zeile_omega_min, "die minimale Frequenz liegt unter 10^-9"};
  if (lmax > dekade_obergrenze) throw lesefehler{zeile_omega_max, "die maximale Frequenz liegt über 10^15"};
  d.dekade_min = static_cast<std::int32_t>(lmin);
  d.dekade_max = static_cast<std::int32_t>(lmax);
  l.text(datensatz_zeilenzahl);
  return d;
}

void datensatz_uebernehmen(const Tdatensatz& d) {
  datensatz_titel = d.titel;
  datum_text = d.datum;
  for (long b = 1; b <= 14; ++b) {
    Tblock_daten& blk = block_daten[b];
    const Twahl_typ& k = typ_katalog[d.typ[b]];
    blk.typ = d.typ[b];
    blk.name = kurztext(k.typ, laenge_blockname);
    blk.anzahl = k.anzpar;
    blk.par = d.par[b];
  }
  var_block = d.var_block;
  var_parameter = d.var_parameter;
  var_werte = d.var_werte;
  eingang_nr = d.eingang;
  ausgang_nr = d.ausgang;
  kreis_geschlossen = d.geschlossen;
  anzahl_zeitpunkte = d.zeitpunkte;
  zeit_min = d.zeit_min;
  zeit_max = d.zeit_max;
  anzahl_frequenzpunkte = d.frequenzpunkte;
  omega_min = d.omega_min;
  omega_max = d.omega_max;
  dekade_min = d.dekade_min;
  dekade_max = d.dekade_max;
  anzahl_dekaden = static_cast<Tbyte>(dekade_max - dekade_min);
  // The loop changed: data generated for identification no longer belongs to it.
  esa_berechnet = 0;
  bode_berechnet = 0;
}

std::string lesefehler_text(const std::string& name, const std::string& grund) {
  return "Beim Lesen der Datei mit dem Namen  " + name + "  trat ein Fehler auf :" + "\r" + "\r" +
         "   Der Datensatz ist fehlerhaft / nicht vollständig / beschädigt !" + "\r" + "\r" + grund + "." +
         "\r" + "Der Regelkreis wurde nicht verändert.";
}

// Refreshes the scan of one slot so that a question shows what the file holds now.
Tplatz platz_auffrischen(int platz) {
  const Tplatz p = platz_lesen(datensatz_dateiname(platz));
  platz_belegt[platz] = p.belegt ? 1 : 0;
  platz_text[platz] = p.belegt ? p.titel + p.datum : "";
  return p;
}

bool ueberschreiben_bestaetigt(int platz, const Tplatz& alt) {
  const std::string text = "Die Nummer  " + std::to_string(platz) + "  ist bereits mit Daten belegt. " +
                           "Der Text zu diesem Datensatz lautet:" + "\r" + "\r" + alt.titel + "\r" +
                           "erstellt oder zuletzt bearbeitet am  " + alt.datum + "\r" + "\r" +
                           "> SOLLEN DIESE  ALTEN DATEN <   WIRKLICH DURCH DEN" + "\r" +
                           "AKTUELLEN DATENSATZ  ÜBERSCHRIEBEN  UND DAMIT  > ENDGÜLTIG GELÖSCHT  WERDEN < ?";
  return meldung_frage(text, false, vorsicht_titel);
}

std::string loeschfehler_text(const std::string& name) {
  return std::string(">>>>>>>>>> FEHLERMELDUNG <<<<<<<<<<") + "\n" + "\n" + "Fehler beim Löschen der Datei  " + name +
         "\n";
}

}  // namespace

// ---- Public routines ---------------------------------------------------------------------------------

std::string datensatz_dateiname(int platz) {
  if (platz >= 1 && platz <= 98) return "ZADOV_" + text_ganzzahl(platz, 2) + ".DAT";
  return "ZADOV_XX.DAT";
}

bool datensatz_datei_vorhanden(const std::string& name) { return datei_existiert(name); }

std::vector<std::string> datensatz_zeilen() { return zeilen_mit_datum(datum_text); }

// ---- Writing with its reasons ----------------------------------------------------------------------

namespace {

std::string nicht_geschrieben_text(const std::string& name, const std::string& grund) {
  return "Die Datei mit dem Namen  " + name + "  wurde nicht geschrieben :" + "\r" + "\r" + grund;
}

// Why a write failed: the text of its box, an information for a file that could not be created (as every
// file routine reports it), an error for a loop the program refuses to write. Empty text: written.
struct schreib_ergebnis {
  std::string text;
  bool fehler = false;
};

// Writes the loop. Nothing the program writes may be refused by its own reader: the lines pass the
// reader's checks first.
schreib_ergebnis schreiben_mit_grund(const std::string& name) {
  const std::string datum = datum_zeit_text();
  const std::vector<std::string> zeilen = zeilen_mit_datum(datum);
  try {
    datensatz_auswerten(zeilen);
  } catch (const lesefehler& f) {
    return {nicht_geschrieben_text(name, f.grund + "." + "\r" + "\r" +
                                             "Ein so gespeicherter Datensatz könnte nicht wieder gelesen werden."),
            true};
  }
  const datei_ergebnis e = textdatei_schreiben(name, zeilen);
  if (e.fehler == datei_fehler::nicht_darstellbar && e.zeile == zeile_titel)
    return {nicht_geschrieben_text(name, "Der Titel enthält Zeichen, die eine Datensatz-Datei nicht aufnehmen kann :   " +
                                             titel_zeichen_filtern(datensatz_titel).entfernt),
            true};
  if (!e.ok()) return {nicht_angelegt_text(name), false};
  datum_text = datum;
  if (var_unvollstaendig()) var_block = var_parameter = 0;
  return {};
}

void schreibfehler_melden(const schreib_ergebnis& e) {
  if (e.text.empty()) return;
  if (e.fehler) {
    meldung_fehler(e.text);
  } else {
    meldung_information(e.text);
  }
}

}  // namespace

bool datensatz_schreiben(const std::string& name) { return schreiben_mit_grund(name).text.empty(); }

titel_filter titel_zeichen_filtern(const std::string& text) {
  titel_filter f;
  std::string bytes;
  for (std::size_t i = 0; i < text.size();) {
    // One character: the lead byte of UTF-8 gives its length (a stray byte counts alone).
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    n = std::min(n, text.size() - i);
    const std::string zeichen = text.substr(i, n);
    // A line end inside the title would split its line; every other character needs a byte of code page 1252.
    const bool passt = zeichen != "\n" && zeichen != "\r" && utf8_nach_cp1252(zeichen, bytes);
    (passt ? f.text : f.entfernt) += zeichen;
    i += n;
  }
  return f;
}

std::string datensatz_titel_aus(const std::string& kenntext) {
  std::string t = kenntext;
  const std::size_t n = zeichen_anzahl(t);
  if (n < titel_laenge) t.append(titel_laenge - n, '_');
  return kurztext(t, titel_laenge);
}

bool datensatz_pruefen(const std::vector<std::string>& zeilen, std::string& fehler) {
  try {
    const Tdatensatz d = datensatz_auswerten(zeilen);
    datensatz_uebernehmen(d);
    fehler.clear();
    return true;
  } catch (const lesefehler& f) {
    fehler = "Zeile " + std::to_string(f.zeile) + ": " + f.grund;
    return false;
  }
}

bool datensatz_lesen(int platz) {
  bool gelesen = false;
  if (platz != 0) {
    datei_name = datensatz_dateiname(platz);
    std::vector<std::string> zeilen;
    std::string fehler;
    if (!textdatei_lesen(datei_name, zeilen).ok()) {
      meldung_information(nicht_geoeffnet_text(datei_name));
    } else if (!datensatz_pruefen(zeilen, fehler)) {
      meldung_fehler(lesefehler_text(datei_name, fehler));
    } else {
      gelesen = true;
      if (datensatz_anzeige) datensatz_anzeige(datensatz_titel, datum_text);
    }
  }
  modi_loeschen();
  return gelesen;
}

void datensatz_speichern(int platz) {
  if (platz == 0) {
  } else if (platz < 1 || platz > 98) {
    meldung_information(programm_platz_text("VERWENDET WERDEN."));
  } else {
    const Tplatz alt = platz_auffrischen(platz);
    if (!alt.belegt || ueberschreiben_bestaetigt(platz, alt)) {
      datei_name = datensatz_dateiname(platz);
      schreibfehler_melden(schreiben_mit_grund(datei_name));
    }
  }
  modi_loeschen();
}

void datensatz_loeschen(int platz) {
  if (platz == 0) {
  } else if (platz < 1 || platz > 98) {
    meldung_information(programm_platz_text("GELÖSCHT WERDEN:"));
  } else {
    datei_name = datensatz_dateiname(platz);
    const Tplatz alt = platz_auffrischen(platz);
    const std::string s = alt.belegt ? alt.titel + alt.datum : datei_frei_text + std::string(53, '.');
    const std::string frage = "MÖCHTEN SIE DEN DATENSATZ MIT DER    NR.  " + text_ganzzahl(platz, 2) +
                              "  UND DEM KENNTEXT" + "\r" + "\r" + s + "\r" + "\r" + "   > ENDGÜLTIG   L Ö S C H E N <  ?";
    if (meldung_frage(frage, false, vorsicht_titel)) {
      if (!datensatz_datei_vorhanden(datei_name) || !datei_loeschen(datei_name))
        meldung_fehler(loeschfehler_text(datei_name));
      platz_auffrischen(platz);
    }
  }
  modi_loeschen();
}

void datensatz_letzte_rechnung_schreiben() {
  datei_name = datensatz_dateiname(99);
  schreibfehler_melden(schreiben_mit_grund(datei_name));
}

Tplatz platz_lesen(const std::string& name) {
  Tplatz p;
  if (!datei_existiert(name)) return p;
  p.belegt = true;
  std::vector<std::string> zeilen;
  if (!textdatei_lesen(name, zeilen).ok()) return p;
  if (zeilen.size() >= zeile_titel) p.titel = zeilen[zeile_titel - 1];
  if (zeilen.size() >= zeile_datum) p.datum = kurztext(zeilen[zeile_datum - 1], laenge_datum);
  return p;
}

std::vector<Tplatz> plaetze_lesen(int letzter_platz, std::string (*dateiname)(int)) {
  std::vector<Tplatz> plaetze;
  for (int j = 1; j <= letzter_platz; ++j) {
    datei_name = dateiname(j);
    const Tplatz p = platz_lesen(datei_name);
    platz_belegt[j] = p.belegt ? 1 : 0;
    platz_text[j] = p.belegt ? p.titel + p.datum : "";
    plaetze.push_back(p);
  }
  return plaetze;
}

std::vector<Tplatz> datensatz_plaetze_lesen(int letzter_platz) {
  return plaetze_lesen(letzter_platz, datensatz_dateiname);
}

}  // namespace zadov
