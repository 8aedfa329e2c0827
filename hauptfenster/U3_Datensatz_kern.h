// Data-set files "ZADOV_nn.DAT" and "ZADOV_XX.DAT": writing, checked reading, deleting and the scan of the slots.
//
// Public routines:
//   datensatz_dateiname(platz)            "ZADOV_" + two digits + ".DAT" for 1 .. 98, "ZADOV_XX.DAT" above
//   datensatz_lesen(platz)                reads a slot into the loop; a file that fails a check changes nothing
//   datensatz_speichern(platz)            saves the loop into a slot, asking before an old file is replaced
//   datensatz_loeschen(platz)             deletes a slot's file after a question
//   datensatz_letzte_rechnung_schreiben() the loop into "ZADOV_XX.DAT" (program end); false: stay
//   datensatz_schreiben(name)             the 244 lines of the loop into a file, replaced atomically, when its
//                                         reader would take them back
//   titel_zeichen_filtern(text)           a title without the characters a data-set file cannot hold
//   datensatz_titel_aus(kenntext)         the title line from the text of the title field
//   datensatz_datei_vorhanden(name)       the file can be opened for reading
//   datensatz_zeilen()                    the 244 lines of the current loop (UTF-8, without line ends)
//   datensatz_pruefen(zeilen, fehler)     checks the lines of a data set; takes them into the loop if all pass
//   platz_lesen(name)                     title and date of one slot file (its first four lines only)
//   plaetze_lesen(letzter, dateiname)     fills platz_belegt and platz_text for the slots 1 .. letzter and
//                                         returns each slot's title and date apart
//   datensatz_plaetze_lesen(letzter)      the same for the data-set files
//   datensatz_anzeige_setzen(anzeige)     installs the callback that shows title and date in the main window
//   datensatz_anzeige_auffrischen()       shows the current title and date there again
//   zitat(zeile)                          a line of a file as a message quotes it
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "modell/Uglobal.h"

namespace zadov {

inline constexpr int datensatz_zeilenzahl = 244;
// The title's field in line 3, in characters.
inline constexpr std::size_t datensatz_titel_laenge = 46;

// The name of the file handled last; messages quote it.
extern std::string datei_name;

// Result of the last slot scan: slot j's file exists, and its title line followed by its 15-character date.
extern feld<Tbyte, 1, 99> platz_belegt;
extern feld<std::string, 1, 99> platz_text;

// Modes of the slot dialog for data sets; every worker clears all three when it ends.
extern Tbyte modus_datensatz_lesen, modus_datensatz_loeschen, modus_datensatz_speichern;

// The main window's title field E_kenn and date field E_datum show a data set just read. Installed by the
// main window when it is made (TForm1, hauptfenster/U1_Blockbild); tests install a recorder.
using Tdatensatz_anzeige = std::function<void(const std::string& titel, const std::string& datum)>;
void datensatz_anzeige_setzen(Tdatensatz_anzeige anzeige);
// Shows the current datensatz_titel and datum_text in those fields again (after the loop was restored).
void datensatz_anzeige_auffrischen();

// Installs the services the curve loops take from the window units' cores (the data-set reader, the title
// refresh, the Monte-Carlo scatter, the blocks' names): called once at start.
void kurven_dienste_einrichten();

std::string datensatz_dateiname(int platz);
bool datensatz_datei_vorhanden(const std::string& name);

// Returns true when the loop was replaced by the slot's data set.
bool datensatz_lesen(int platz);
void datensatz_speichern(int platz);
void datensatz_loeschen(int platz);
// Writes the loop into "ZADOV_XX.DAT" at the program's end. When it cannot be written the box says why and
// asks whether to end all the same (No preselected). True: written, or the answer was Yes.
bool datensatz_letzte_rechnung_schreiben();

// Writes the loop with a fresh date stamp; on success sets datum_text and clears a half-set variable
// parameter. Returns false when the file could not be written (the old file then stays as it was): also when
// its own reader would refuse the lines, or when the title holds a character the file cannot hold. The
// savers datensatz_speichern and datensatz_letzte_rechnung_schreiben say which in their box.
bool datensatz_schreiben(const std::string& name);

// The characters of a title that a data-set line cannot hold (outside code page 1252, or a line end), apart
// from the rest, both in their order.
struct titel_filter {
  std::string text;      // the title without them
  std::string entfernt;  // the characters taken out
};
titel_filter titel_zeichen_filtern(const std::string& text);

// The title line of a data set from the text of the main window's title field: padded with "_" to 46
// characters and cut to 46.
std::string datensatz_titel_aus(const std::string& kenntext);

std::vector<std::string> datensatz_zeilen();

// A line of a file as the readers' messages quote it: in quotation marks, cut to 40 characters with "…", so
// that a huge line costs the box nothing, and every control character (NUL, the bell, C1 codes …) shown as
// "�".
std::string zitat(const std::string& zeile);

// Checks every line; only when all pass is the loop replaced (and true returned). Otherwise fehler says
// which line is wrong and why, and nothing in memory has changed.
bool datensatz_pruefen(const std::vector<std::string>& zeilen, std::string& fehler);

struct Tplatz {
  bool belegt = false;
  std::string titel;  // line 3, cut to its field
  std::string datum;  // the first 15 characters of line 4
};

// Refreshes the scan of one slot (file name by `dateiname`) so that a question shows what the file holds now.
Tplatz platz_auffrischen(int platz, std::string (*dateiname)(int));
// The question before an occupied slot is overwritten, naming its title and date.
bool ueberschreiben_bestaetigt(int platz, const Tplatz& alt);
Tplatz platz_lesen(const std::string& name);
// Element j - 1 is slot j.
std::vector<Tplatz> plaetze_lesen(int letzter_platz, std::string (*dateiname)(int));
std::vector<Tplatz> datensatz_plaetze_lesen(int letzter_platz);

// The error boxes of the conversion grids and of the polynomial tool's grids, without state: each names the
// allowed range, and the first five quote the rejected cell text t between ">" and "<" (built by
// eingabe_bereich_text).
//   fehler_ganzzahl_1_5, fehler_ganzzahl_0_5, fehler_ganzzahl_0_4, fehler_gleitkomma_1e99, fehler_gleitkomma_360
//   fehler_konstante_q, fehler_vielfachheit
// The texts of three of them, for the polynomial tool's check, which returns its text instead of showing it:
//   text_gleitkomma_1e99, text_konstante_q, text_vielfachheit
std::string eingabe_bereich_text(const std::string& t, const std::string& bereich);
std::string text_gleitkomma_1e99(const std::string& t);
std::string text_konstante_q();
std::string text_vielfachheit();
void fehler_ganzzahl_1_5(const std::string& t);
void fehler_ganzzahl_0_5(const std::string& t);
void fehler_ganzzahl_0_4(const std::string& t);
void fehler_gleitkomma_1e99(const std::string& t);
void fehler_gleitkomma_360(const std::string& t);
void fehler_konstante_q();
void fehler_vielfachheit();

}  // namespace zadov
