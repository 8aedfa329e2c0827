// Data-set files "ZADOV_nn.DAT" and "ZADOV_XX.DAT": writing, checked reading, deleting and the scan of the slots.
#include "hauptfenster/U3_Datensatz_kern.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <initializer_list>
#include <new>
#include <utility>

#include "darstellung/Uallgemein_montecarlo_kern.h"
#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "modell/Ukreis_wache.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Dateistand.h"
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
// The decade exponents the program itself can set: the frequency-range panel allows -9 .. 12, the overview
// window's lists reach up to 10^15 (a lower end of at most 10^6 and up to nine decades). A loop the program
// holds must read back.
constexpr int dekade_untergrenze = -9, dekade_obergrenze = 15;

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
    if (e.ergebnis != eingabe_ergebnis::ok) throw lesefehler{nr, zitat(t) + " ist keine ganze Zahl"};
    if (e.wert < von || e.wert > bis)
      throw lesefehler{nr, std::string(was) + " " + std::to_string(e.wert) + " liegt nicht in " +
                               std::to_string(von) + " .. " + std::to_string(bis)};
    return e.wert;
  }

  // Files carry "." only: a decimal comma is a fault of the file, though the entry check accepts it. The
  // value is taken as the file's 15 digits keep it (a longer text is rounded), so that a file the reader
  // accepts is written back to the same loop, and the checks see what a saved file would hold.
  extended reell(int nr) const {
    const std::string& t = text(nr);
    const zahl_eingabe e = zahl_lesen(t);
    extended x = e.wert;
    if (t.find(',') != std::string::npos || e.ergebnis != eingabe_ergebnis::ok || !std::isfinite(x) ||
        !auf_dateistellen(x))
      throw lesefehler{nr, zitat(t) + " ist keine Zahl"};
    return x;
  }

  // A value of a block parameter or of the variable parameter: within the bounds of the entry fields.
  // wer() names the value in the message.
  template <class Tname>
  extended parameter(int nr, Tname wer) const {
    const extended x = reell(nr);
    if (x < -parameter_grenze || x > parameter_grenze)
      throw lesefehler{nr, wer() + ": " + zitat(text(nr)) + " liegt ausserhalb des zulässigen Wertebereiches " +
                               exponent_text(-parameter_grenze, 7) + " <= Zahl <= " +
                               exponent_text(parameter_grenze, 7)};
    return x;
  }

 private:
  const std::vector<std::string>& zeilen;
};

bool typ_erlaubt(long block, long typ) {
  const long art = block == block_fuehrungsfilter ? blockart_fuehrungsfilter : block == block_regler ? blockart_regler : blockart_gewoehnlich;
  const Ttyp_liste& liste = typ_auswahl[art];
  for (long i = 1; i <= liste.anzahl; ++i)
    if (liste.typ[i] == typ) return true;
  return false;
}

std::string block_text(long b, Tbyte typ) { return "Block " + std::to_string(b) + " (" + typ_katalog[typ].typ + ")"; }

std::string parameter_text(long b, Tbyte typ, long p) {
  const std::string& name = typ_katalog[typ].partext[p];
  return block_text(b, typ) + ", Parameter " + (name.empty() ? std::to_string(p) : name);
}

int parameter_zeile(long b, long p) { return zeile_parameter + static_cast<int>(15 * (b - 1) + p - 1); }

std::uint16_t regel_code(Tbyte typ, long p) { return static_cast<std::uint16_t>(typ * 100 + p); }

// The value rule of parameter p of a block of type typ, as the block-parameter window applies it.
template <class Tname>
void wert_regel_pruefen(Tbyte typ, long p, extended x, int nr, Tname wer) {
  static const Tblock_daten ohne_block{};
  Tbyte ok = 1;
  std::int16_t fehler = pruef_ok;
  parameter_regeln_pruefen(ohne_block, regel_code(typ, p), true, x, false, ok, fehler);
  if (!ok) throw lesefehler{nr, wer() + ": " + parameter_fehler_zeile(typ, fehler)};
}

// The block rules the window checks when it is closed ("GRAD 6" has a numerator and a denominator half);
// the line named is the first parameter the failed rule looks at.
void block_regeln_pruefen(long b, Tbyte typ, const feld<extended, 1, 15>& par, std::initializer_list<long> haelften,
                          int nr_ersatz, const std::string& wer) {
  Tblock_daten satz;
  satz.typ = typ;
  satz.par = par;
  for (long p : haelften) {
    Tbyte ok = 1;
    std::int16_t fehler = pruef_ok;
    parameter_regeln_pruefen(satz, regel_code(typ, p), false, 0, true, ok, fehler);
    if (!ok) {
      const int nr = nr_ersatz != 0 ? nr_ersatz : parameter_zeile(b, fehler == pruef_nenner_null ? 9 : 2);
      throw lesefehler{nr, wer + ": " + parameter_fehler_zeile(typ, fehler)};
    }
  }
}

Tdatensatz datensatz_auswerten(const std::vector<std::string>& zeilen) {
  const zeilen_leser l(zeilen);
  Tdatensatz d;
  l.text(1);
  l.text(2);
  // The title has its field in the format; a longer line is cut to it.
  d.titel = kurztext(l.text(zeile_titel), datensatz_titel_laenge);
  d.datum = kurztext(l.text(zeile_datum), laenge_datum);
  for (long b = 1; b <= 14; ++b) {
    const int nr = zeile_typ + static_cast<int>(b - 1);
    const long t = l.ganzzahl(nr, 1, 22, "der Typ");
    if (!typ_erlaubt(b, t))
      throw lesefehler{nr, "Block " + std::to_string(b) + " kann den Typ " + std::to_string(t) + " nicht annehmen"};
    d.typ[b] = static_cast<Tbyte>(t);
  }
  // Every parameter within the bounds of the block-parameter window; those the window shows for the type
  // also under its value rules, and the block as a whole under its block rules.
  for (long b = 1; b <= 14; ++b) {
    const Tbyte t = d.typ[b];
    for (long p = 1; p <= 15; ++p) {
      const int nr = parameter_zeile(b, p);
      const auto wer = [b, t, p] { return parameter_text(b, t, p); };
      d.par[b][p] = l.parameter(nr, wer);
      if (p <= typ_katalog[t].anzpar) wert_regel_pruefen(t, p, d.par[b][p], nr, wer);
    }
    block_regeln_pruefen(b, t, d.par[b], {1, 9}, 0, block_text(b, t));
  }
  d.var_block = static_cast<Tbyte>(l.ganzzahl(zeile_var_block, 0, 14, "der variable Block"));
  const long anzahl = d.var_block == 0 ? 0 : typ_katalog[d.typ[d.var_block]].anzpar;
  d.var_parameter = static_cast<Tbyte>(
      l.ganzzahl(zeile_var_parameter, d.var_block == 0 ? 0 : 1, anzahl, "der variable Parameter"));
  for (long k = 1; k <= 4; ++k) {
    const int nr = zeile_var_werte + static_cast<int>(k - 1);
    const auto wer = [k] { return "Wert " + std::to_string(k) + " des variablen Parameters"; };
    d.var_werte[k] = l.parameter(nr, wer);
    if (d.var_block != 0) {
      // The variable-parameter panel applies the value rule of the varied parameter to each value; and each
      // value, put in the parameter's place, must leave a "GRAD 6" block a denominator.
      const Tbyte t = d.typ[d.var_block];
      wert_regel_pruefen(t, d.var_parameter, d.var_werte[k], nr, wer);
      if (t == 18 && d.var_parameter >= 9) {
        feld<extended, 1, 15> p = d.par[d.var_block];
        p[d.var_parameter] = d.var_werte[k];
        block_regeln_pruefen(d.var_block, t, p, {9}, nr, wer());
      }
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
  // The frequencies are spread over the decades: without one, every point would lie at the same frequency.
  if (!(lmax > lmin))
    throw lesefehler{zeile_omega_max, "der Frequenzbereich umfasst weniger als eine Dekade"};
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
    for (long j = 1; j <= 15; ++j) block_parameter_schreiben(static_cast<Tbyte>(b), j, d.par[b][j], Tgeltung::neu);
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
  kreis_geaendert();
}

// Why a file could not be read, for the reader's error box; "" when the file could not be opened at all.
std::string dateifehler_grund(const datei_ergebnis& e) {
  switch (e.fehler) {
    case datei_fehler::keine_datei: return "die Datei ist keine gewöhnliche Datei (ein Verzeichnis, ein Gerät oder eine Pipe)";
    case datei_fehler::zu_gross:
      return "die Datei ist grösser als " + std::to_string(textdatei_hoechstgroesse / 1024) +
             " kB und damit kein Datensatz";
    case datei_fehler::lesefehler:
      return e.systemfehler == ENOMEM ? "für die Datei reicht der Speicher nicht" : "die Datei konnte nicht gelesen werden";
    default: return "";
  }
}

std::string lesefehler_text(const std::string& name, const std::string& grund) {
  return "Beim Lesen der Datei mit dem Namen  " + name + "  trat ein Fehler auf :" + "\r" + "\r" +
         "   Der Datensatz ist fehlerhaft / nicht vollständig / beschädigt !" + "\r" + "\r" + grund + "." +
         "\r" + "Der Regelkreis wurde nicht verändert.";
}


std::string loeschfehler_text(const std::string& name) {
  return std::string(">>>>>>>>>> FEHLERMELDUNG <<<<<<<<<<") + "\n" + "\n" + "Fehler beim Löschen der Datei  " + name +
         "\n";
}

}  // namespace

// A line of the file as a message quotes it: in quotation marks, through the same cut as a typed entry, so
// that a huge line costs the box nothing and no control character reaches it.
std::string zitat(const std::string& t) { return "\"" + eingabe_zitat(t) + "\""; }

// Refreshes the scan of one slot so that a question shows what the file holds now.
Tplatz platz_auffrischen(int platz, std::string (*dateiname)(int)) {
  const Tplatz p = platz_lesen(dateiname(platz));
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

// Why a write failed: the text of its error box, for a file that could not be created (with its cause) and
// for a loop the program refuses to write. Empty text: written.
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
  if (!e.ok()) return {nicht_angelegt_text(name) + schreibfehler_grund(name, e), true};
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
  if (n < datensatz_titel_laenge) t.append(datensatz_titel_laenge - n, '_');
  return kurztext(t, datensatz_titel_laenge);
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
  } catch (const std::bad_alloc&) {
    fehler = "für den Datensatz reicht der Speicher nicht";
    return false;
  }
}

bool datensatz_lesen(int platz) {
  bool gelesen = false;
  if (platz != 0) {
    datei_name = datensatz_dateiname(platz);
    std::vector<std::string> zeilen;
    std::string fehler;
    const datei_ergebnis e = textdatei_lesen(datei_name, zeilen);
    if (e.fehler == datei_fehler::nicht_geoeffnet) {
      meldung_information(nicht_geoeffnet_text(datei_name));
    } else if (!e.ok()) {
      meldung_fehler(lesefehler_text(datei_name, dateifehler_grund(e)));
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
    const Tplatz alt = platz_auffrischen(platz, datensatz_dateiname);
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
    const Tplatz alt = platz_auffrischen(platz, datensatz_dateiname);
    const std::string s = alt.belegt ? alt.titel + alt.datum : datei_frei_text + std::string(53, '.');
    const std::string frage = "MÖCHTEN SIE DEN DATENSATZ MIT DER    NR.  " + text_ganzzahl(platz, 2) +
                              "  UND DEM KENNTEXT" + "\r" + "\r" + s + "\r" + "\r" + "   > ENDGÜLTIG   L Ö S C H E N <  ?";
    if (meldung_frage(frage, false, vorsicht_titel)) {
      if (!datensatz_datei_vorhanden(datei_name) || !datei_loeschen(datei_name))
        meldung_fehler(loeschfehler_text(datei_name));
      platz_auffrischen(platz, datensatz_dateiname);
    }
  }
  modi_loeschen();
}

bool datensatz_letzte_rechnung_schreiben() {
  datei_name = datensatz_dateiname(99);
  const schreib_ergebnis e = schreiben_mit_grund(datei_name);
  if (e.text.empty()) return true;
  // The loop would be lost with the program: the student may stay and save it elsewhere.
  return meldung_frage(e.text + "\r" + "\r" + "SOLL DAS PROGRAMM TROTZDEM BEENDET WERDEN ?", false, vorsicht_titel);
}

Tplatz platz_lesen(const std::string& name) {
  Tplatz p;
  if (!datei_existiert(name)) return p;
  p.belegt = true;
  // Only the lines the list shows are read.
  std::vector<std::string> zeilen;
  if (!textdatei_lesen(name, zeilen, zeile_datum).ok()) return p;
  if (zeilen.size() >= zeile_titel) p.titel = kurztext(zeilen[zeile_titel - 1], datensatz_titel_laenge);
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

void kurven_dienste_einrichten() {
  Tkurven_dienste d;
  d.datensatz_lesen = datensatz_lesen;
  d.datensatz_anzeige_auffrischen = datensatz_anzeige_auffrischen;
  d.mc_parameter_streuen = mc_parameter_streuen;
  d.mc_nominal_sichern = mc_nominal_sichern;
  d.blocktitel = blockdialog_titel;
  kurven_dienste_setzen(d);
}

// ---- Error boxes of the conversion grids ----

std::string eingabe_bereich_text(const std::string& t, const std::string& bereich) {
  return "IHRE LETZTE EINGABE  >" + eingabe_zitat(t) + "<  IST KEINE ZULÄSSIGE \r\r" + bereich + "\r\r";
}

void fehler_ganzzahl_1_5(const std::string& t) {
  meldung_fehler(eingabe_bereich_text(t, "GANZE ZAHL IM BEREICH  1 ... 5"));
}
void fehler_ganzzahl_0_5(const std::string& t) {
  meldung_fehler(eingabe_bereich_text(t, "GANZE ZAHL IM BEREICH  0 ... 5"));
}
void fehler_ganzzahl_0_4(const std::string& t) {
  meldung_fehler(eingabe_bereich_text(t, "GANZE ZAHL IM BEREICH  0 ... 4"));
}
std::string text_gleitkomma_1e99(const std::string& t) {
  return eingabe_bereich_text(t, "GLEITKOMMA-ZAHL IM BEREICH  -1E+99 ... +1E+99");
}
std::string text_konstante_q() { return "DER BETRAG DER KONSTANTE | Q |  MUSS  > 1E-100  SEIN \r\r"; }
std::string text_vielfachheit() {
  return "IHRE LETZTE EINGABE IST FÜR EINE VIELFACHHEIT NICHT ZULÄSSIG.\r\r         ES MUSS EINE GANZE ZAHL IM BEREICH   "
         "0 .. 5   SEIN.\r\r";
}

void fehler_gleitkomma_1e99(const std::string& t) { meldung_fehler(text_gleitkomma_1e99(t)); }
void fehler_gleitkomma_360(const std::string& t) {
  meldung_fehler(eingabe_bereich_text(t, "GLEITKOMMA-ZAHL IM BEREICH  -360.000 ... +360.000"));
}
void fehler_konstante_q() { meldung_fehler(text_konstante_q()); }
void fehler_vielfachheit() { meldung_fehler(text_vielfachheit()); }

// The window tests keep this file's state after the start and put it back before every test.
namespace {
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({ZADOV_DATEISTAND(datensatz_anzeige)});
}  // namespace

}  // namespace zadov
