// The configuration file ZADOV.CON, the list of data-set numbers in the heading, and the rules of typed texts.
#include "hauptfenster/U1_Konfig_kern.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "hauptfenster/U3_Datensatz_kern.h"
#include "hauptfenster/U3_Identdaten_kern.h"
#include "plattform/Meldungen.h"
#include "plattform/Textdatei.h"
#include "plattform/Uhr.h"

namespace zadov {

// The new entries typed on the page, 1-based; an empty one means keep the previous value in
// konfig_neu_uebernehmen.
feld<std::string, 1, 3> eingang_name_neu, eingang_abk_neu;
feld<std::string, 1, 4> ausgang_name_neu, ausgang_abk_neu;
std::string symbol_neu;

namespace {

const char* const zeile_kopf =
    ">>>DATENSATZ ZUR KONFIGURATION ERSTELLT MIT   ZADOV : VERSION = 15.02   STAND = 06.09.15  <<<";
const char* const zeile_hinweis = "NEHMEN SIE KEINE MANUELLEN ÄNDERUNGEN AM DATENSATZ VOR !";
// The last line of the file, after the display flag.
const char* const zeile_ende = ">>> ENDE DES ZADOV- DATENSATZES <<<";

// Builds the opening of the file error box; was completes the sentence, for example "geöffnet
// werden".
std::string datei_meldung(const char* was) {
  return std::string("Die Datei mit dem Namen  ") + konfig_datei_name + "  konnte nicht " + was + " !\r\r";
}

// The fourteen signal texts in file order (lines 6 .. 19): abbreviation, then name, inputs before outputs.
struct signal_text {
  std::string* abk;
  std::string* name;
};
// Three inputs, then four outputs: seven pairs, or fourteen lines.
std::vector<signal_text> signal_texte() {
  std::vector<signal_text> t;
  for (long i = 1; i <= 3; ++i) t.push_back({&eingang_abk[i], &eingang_name[i]});
  for (long i = 1; i <= 4; ++i) t.push_back({&ausgang_abk[i], &ausgang_name[i]});
  return t;
}

// Snapshots the current texts into the _bisher copies, which konfig_neu_uebernehmen falls back to
// for empty entries.
void kopien_setzen() {
  for (long i = 1; i <= 3; ++i) {
    eingang_abk_bisher[i] = eingang_abk[i];
    eingang_name_bisher[i] = eingang_name[i];
  }
  for (long i = 1; i <= 4; ++i) {
    ausgang_abk_bisher[i] = ausgang_abk[i];
    ausgang_name_bisher[i] = ausgang_name[i];
  }
  symbol_bisher = symbol;
}

// Whole-token integer in the notations of the old run time: optional sign, then decimal digits, or
// hexadecimal digits after "$" or "0x"; nothing else, and no value beyond 32 bits.
bool ganzzahl(const std::string& s, std::int64_t& wert) {
  std::size_t i = 0;
  bool negativ = false;
  // The sign must come before any "$" or "0x".
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
  int basis = 10;
  if (i < s.size() && s[i] == '$') {
    basis = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    basis = 16;
    i += 2;
  }
  // A bare sign or prefix, or an empty string, has no digits and fails.
  if (i >= s.size()) return false;
  std::int64_t w = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    int z;
    if (c >= '0' && c <= '9') z = c - '0';
    else if (basis == 16 && c >= 'a' && c <= 'f') z = c - 'a' + 10;
    else if (basis == 16 && c >= 'A' && c <= 'F') z = c - 'A' + 10;
    else return false;
    w = w * basis + z;
    // Checked after each digit, so w never overflows; for example "$1F" gives 31 and "-0x10" gives
    // -16, while "4294967296" fails here.
    if (w > 0xFFFFFFFFLL) return false;
  }
  wert = negativ ? -w : w;
  return true;
}

const char* const text_keine_liste =
    "Die BILD- ÜBERSCHRIFT enthält keine gültige Liste von Datensatz- Nummern.\r\r"
    "Geben Sie dort die Nummern von bis zu 10 Datensätzen ( 1 ... 99 ) ein,\r"
    "getrennt durch je ein Leerzeichen oder je ein Komma.";
const char* const text_zu_viele =
    "In der BILD- ÜBERSCHRIFT stehen mehr als 10 Datensatz- Nummern.\r\r"
    "Es können höchstens 10 Datensätze gemeinsam dargestellt werden.";

std::string text_keine_nummer(std::int64_t n) {
  return "Die Zahl  " + std::to_string(n) +
         "  in der BILD- ÜBERSCHRIFT ist keine Datensatz- Nummer.\r\r"
         "Die Datensätze sind mit  1 ... 99  numeriert.";
}

}  // namespace

// If the file cannot be read, a box is shown and the current values are snapshotted unchanged.
void konfig_lesen() {
  datei_name = konfig_datei_name;
  std::vector<std::string> z;
  if (!textdatei_lesen(konfig_datei_name, z, konfig_zeilenzahl).ok()) {
    meldung_information(datei_meldung("geöffnet werden"));
    kopien_setzen();
    return;
  }
  // Line k of the file is z[k - 1]; lines beyond the end keep what they had.
  auto zeile = [&z](std::size_t k) -> const std::string* { return k <= z.size() ? &z[k - 1] : nullptr; };
  // The texts are taken as typed texts are: without control characters.
  if (const std::string* s = zeile(4)) symbol = kurztext(eingabe_bereinigen(*s), 1);
  if (const std::string* s = zeile(5)) {
    laplace_variable = kurztext(*s, 1);
    // Anything other than exactly "s", even an empty line, becomes "p".
    if (laplace_variable != "s") laplace_variable = "p";
  }
  std::size_t k = 6;
  for (const signal_text& t : signal_texte()) {
    if (const std::string* s = zeile(k)) *t.abk = kurztext(eingabe_bereinigen(*s), laenge_abk);
    if (const std::string* s = zeile(k + 1)) *t.name = kurztext(eingabe_bereinigen(*s), laenge_signalname);
    k += 2;
  }
  const std::string* s20 = zeile(20);
  // Only the exact text "TRUE" inverts the display; a missing line counts as not inverted.
  anzeige_invertiert = (s20 != nullptr && *s20 == "TRUE") ? 1 : 0;
  kopien_setzen();
}

std::vector<std::string> konfig_zeilen() {
  std::vector<std::string> z = {zeile_kopf, zeile_hinweis, datum_zeit_text(), symbol, laplace_variable};
  for (const signal_text& t : signal_texte()) {
    z.push_back(*t.abk);
    z.push_back(*t.name);
  }
  z.push_back(anzeige_invertiert == 1 ? "TRUE" : "FALSE");
  z.push_back(zeile_ende);
  return z;
}

bool konfig_schreiben() {
  datei_name = konfig_datei_name;
  const datei_ergebnis e = textdatei_schreiben(konfig_datei_name, konfig_zeilen());
  if (!e.ok()) {
    meldung_fehler(datei_meldung("angelegt werden") + schreibfehler_grund(konfig_datei_name, e));
    return false;
  }
  return true;
}

// Collects the temporary names for the configuration file and data-set slots 1..99; only slots
// 1..98 also get their idf and idt files.
void reste_abgebrochener_schreibvorgaenge_entfernen() {
  std::vector<std::string> namen = {konfig_datei_name, datensatz_dateiname(99)};
  for (int platz = 1; platz <= 98; ++platz) {
    namen.push_back(datensatz_dateiname(platz));
    namen.push_back(idf_dateiname(platz));
    namen.push_back(idt_dateiname(platz));
  }
  for (const std::string& name : namen) {
    const std::string temp = textdatei_temp_name(name);
    std::error_code fehler;
    // symlink_status does not follow a link, so a link is removed rather than its target; the
    // error_code overloads do not throw, and failures are ignored.
    const auto art = std::filesystem::symlink_status(temp, fehler).type();
    if (art == std::filesystem::file_type::regular || art == std::filesystem::file_type::symlink)
      std::filesystem::remove(temp, fehler);
  }
}

// Each empty new entry takes the previous value; the snapshot afterwards makes the result the
// basis for the next visit.
void konfig_neu_uebernehmen(bool variable_p) {
  auto neu_oder_bisher = [](const std::string& neu, const std::string& bisher) { return neu.empty() ? bisher : neu; };
  for (long i = 1; i <= 3; ++i) {
    eingang_name[i] = neu_oder_bisher(eingang_name_neu[i], eingang_name_bisher[i]);
    eingang_abk[i] = neu_oder_bisher(eingang_abk_neu[i], eingang_abk_bisher[i]);
  }
  for (long i = 1; i <= 4; ++i) {
    ausgang_name[i] = neu_oder_bisher(ausgang_name_neu[i], ausgang_name_bisher[i]);
    ausgang_abk[i] = neu_oder_bisher(ausgang_abk_neu[i], ausgang_abk_bisher[i]);
  }
  symbol = neu_oder_bisher(symbol_neu, symbol_bisher);
  kopien_setzen();
  laplace_variable = variable_p ? "p" : "s";
}

void konfig_vorgaben_uebernehmen() {
  eingang_name = eingang_name_vorgabe;
  eingang_abk = eingang_abk_vorgabe;
  ausgang_name = ausgang_name_vorgabe;
  ausgang_abk = ausgang_abk_vorgabe;
  symbol = symbol_vorgabe;
  laplace_variable = laplace_variable_vorgabe;
  kopien_setzen();
}

// "_" goes, ",", "." and ";" become blanks; tokens end at every blank, so two blanks in a row give an empty
// token, which fails like any text that is not a number and empties the list.
bool datensatz_nummern_lesen(const std::string& ueberschrift) {
  // Example: "3,_12" becomes "3 12 " and yields the list [0] = 2, [1] = 3, [2] = 12; "3 " becomes
  // "3  " and fails on the empty second token.
  std::string t;
  for (char c : ueberschrift) {
    if (c == '_') continue;
    t += (c == ',' || c == '.' || c == ';') ? ' ' : c;
  }
  // The appended blank ends the last token, so find never returns npos inside the loop.
  t += ' ';
  // The list is zeroed first, so every refusal leaves it empty.
  datensatz_liste.fuellen(0);
  feld<Tbyte, 1, datensatz_liste_laenge> nummern{};
  int anzahl = 0;
  std::size_t anfang = 0;
  while (anfang < t.size()) {
    const std::size_t ende = t.find(' ', anfang);
    std::int64_t n = 0;
    if (!ganzzahl(t.substr(anfang, ende - anfang), n)) {
      meldung_fehler(text_keine_liste);
      return false;
    }
    if (n < 1 || n > 99) {
      meldung_fehler(text_keine_nummer(n));
      return false;
    }
    // The eleventh number is refused, not dropped.
    if (anzahl == datensatz_liste_laenge) {
      meldung_fehler(text_zu_viele);
      return false;
    }
    // The range check above keeps n within 1..99, so the narrowing to Tbyte keeps its value.
    nummern[++anzahl] = Tbyte(n);
    anfang = ende + 1;
  }
  for (long i = 1; i <= anzahl; ++i) datensatz_liste[i] = nummern[i];
  // Element 0 holds the count.
  datensatz_liste[0] = Tbyte(anzahl);
  return true;
}

std::string eingabe_bereinigen(const std::string& text) {
  std::string r;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Removes the C0 controls and DEL.
    if (c < 0x20 || c == 0x7F) continue;
    // The C1 controls U+0080 .. U+009F are the UTF-8 pairs C2 80 .. C2 9F.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      ++i;
      continue;
    }
    r += text[i];
  }
  return r;
}

// Only the success of the conversion counts; the converted bytes are discarded.
bool cp1252_darstellbar(const std::string& text) {
  std::string bytes;
  return utf8_nach_cp1252(text, bytes);
}

// Raises ASCII letters, and ä ö ü by subtracting 0x20 from their second byte, then fills with "_"
// up to breite characters. For example, "ab" with breite 5 gives "AB___"; a longer text is not
// cut.
std::string text_bestaetigen(const std::string& text, std::size_t breite) {
  std::string r;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // ä ö ü are C3 A4, C3 B6, C3 BC; their capitals C3 84, C3 96, C3 9C.
    if (c == '\xC3' && i + 1 < text.size() &&
        (text[i + 1] == '\xA4' || text[i + 1] == '\xB6' || text[i + 1] == '\xBC')) {
      r += c;
      r += char(text[++i] - 0x20);
    } else if (c >= 'a' && c <= 'z') {
      r += char(c - 'a' + 'A');
    } else {
      r += c;
    }
  }
  // The width counts characters, not bytes, so an umlaut counts once.
  for (std::size_t n = zeichen_anzahl(r); n < breite; ++n) r += '_';
  return r;
}

}  // namespace zadov
