// Identification data files "ZADOV_IDF_nn.DAT" (Bode data) and "ZADOV_IDT_nn.DAT" (step-response data).
//
// Public routines:
//   idf_dateiname(platz), idt_dateiname(platz)   "ZADOV_IDF_" / "ZADOV_IDT_" + two digits + ".DAT", slots 1 .. 98
//   idf_datei_vorhanden(name), idt_datei_vorhanden(name)   the file can be opened for reading
//   idf_lesen(platz), idt_lesen(platz)           read a slot into curve-store rows 7 .. 9; a refused file changes
//                                                no data; true when the data were read
//   idf_speichern(platz), idt_speichern(platz)   write the generated data into a slot, asking before an old file
//                                                is replaced
//   idf_schreiben(name), idt_schreiben(name)     write the lines with a fresh date stamp, replaced atomically
//   idf_loeschen(platz), idt_loeschen(platz)     delete a slot's file after a question
//   idf_zeilen(), idt_zeilen()                   the lines the writers write, dated ident_datum (UTF-8, without line ends)
//   idf_pruefen(zeilen, fehler), idt_pruefen(zeilen, fehler)   check the lines of a file; take them over if all pass
//   punkt_feld(x)                                the 12-character point field of a value
//   rest_als_null(x, bereich)                    0 for a cancellation residue below 1e-15 of a range
//   idf_plaetze_lesen(), idt_plaetze_lesen()     the scan of slots 1 .. 98 for the slot dialog
//   ident_fenster_setzen(fenster)                installs what the identification window shows of a read or a save
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hauptfenster/U3_Datensatz_kern.h"
#include "modell/Uglobal.h"

namespace zadov {

// The data read last or generated last, shared with the identification window.
extern std::string idf_titel, idt_titel;
extern extended idf_winkel_min, idf_winkel_max;  // phase bounds of the Bode data, degrees
// The numbers of points read last; the loop's own counts (anzahl_frequenzpunkte, anzahl_zeitpunkte) stay
// as the student set them, so that a file read for the identification never changes the loop.
extern std::int32_t esa_daten_anzahl;            // number of step-response points
extern std::int32_t idf_daten_anzahl;            // number of Bode points
extern Tbyte ident_daten_gelesen;                // the last identification read did not fail
extern extended idt_zusatzwert;                  // line 5 of a step-response file, kept and written back
extern Tbyte filter_nummer;                      // FIR filter of the step-response data (0: none)
extern std::int32_t glaettungen_anzahl;          // smoothing passes of the step-response data
// The date line of the identification file read or written last. It is the data's own and stays apart from
// datum_text, the stamp of the loop's data set.
extern std::string ident_datum;

// A step-response file holds no quantisation step. The generation notes the step of the file it has just written
// with quantisation (its name and date line); a read of exactly that file keeps the note, the read of any other
// file clears it, and a generation without quantisation clears it too.
struct Tidt_quantisierung {
  bool an = false;
  extended stufe = 0;
  std::string datei, datum;
};
extern Tidt_quantisierung idt_quantisierung;

// Modes of the slot dialog for the identification files; every worker clears its family's three.
extern Tbyte modus_idf_lesen, modus_idf_loeschen, modus_idf_speichern;
extern Tbyte modus_idt_lesen, modus_idt_loeschen, modus_idt_speichern;

// What the identification window shows of the file workers; an empty function shows nothing. The program
// installs the identification window's (ident_fenster_dienste_einrichten) at start; tests install their own.
struct Tident_fenster {
  // A step-response read begins (for every slot): the filter and smoothing choices lose their selection,
  // the buttons "Daten filtern" and "Daten glätten" are enabled.
  std::function<void()> esa_lesen_beginnt;
  // After a successful read of Bode data: their date line.
  std::function<void(const std::string& datum)> bode_gelesen;
  // After a Bode data file was written: the three generation choices to their first items (no dead time,
  // no noise). A declined overwrite, a refused write and slot 0 keep the generated data.
  std::function<void()> bode_gespeichert;
  // After a step-response data file was written (the same cases kept).
  std::function<void()> esa_gespeichert;
};
void ident_fenster_setzen(Tident_fenster fenster);

std::string idf_dateiname(int platz);
std::string idt_dateiname(int platz);
bool idf_datei_vorhanden(const std::string& name);
bool idt_datei_vorhanden(const std::string& name);

// Slot 0 and slots outside 1 .. 98 read nothing and return false.
bool idf_lesen(int platz);
bool idt_lesen(int platz);

// Slot 0 writes nothing; a slot outside 1 .. 98 is refused with a box.
void idf_speichern(int platz);
void idt_speichern(int platz);

// Write the file with a fresh date stamp; on success ident_datum holds it. False when nothing was written (the
// old file then stays as it was): a value that is no finite number, data the reader would refuse (the writers
// put their lines to the reader first), or a file that could not be written.
bool idf_schreiben(const std::string& name);
bool idt_schreiben(const std::string& name);

void idf_loeschen(int platz);
void idt_loeschen(int platz);

std::vector<std::string> idf_zeilen();
std::vector<std::string> idt_zeilen();

// Check every line; only when all pass are the data taken over (and true returned). Otherwise fehler says which
// line is wrong and why, and nothing in memory has changed. Bode frequencies must rise from point to point;
// step-response times must be equidistant within the files' five digits:
// |t_k - t_1 - (k - 1)·D| <= 2e-4·max(|t_1|, |t_N|) with D = (t_N - t_1)/(N - 1) > 0.
bool idf_pruefen(const std::vector<std::string>& zeilen, std::string& fehler);
bool idt_pruefen(const std::vector<std::string>& zeilen, std::string& fehler);

// "+" or "-", one digit, ".", four digits, "E", the exponent's sign and three exponent digits. A magnitude
// beyond the three-digit exponents is clamped to the field's largest (9.9999E+999) or smallest (1.0000E-999)
// value, so that every field reads back. Not for NaN or infinity.
std::string punkt_feld(extended x);

// x, or 0 when |x| lies below 1e-15 of bereich (the range of the values x belongs to): a residue of a
// cancellation is no value to show or to write.
extended rest_als_null(extended x, extended bereich);

std::vector<Tplatz> idf_plaetze_lesen();
std::vector<Tplatz> idt_plaetze_lesen();

}  // namespace zadov
