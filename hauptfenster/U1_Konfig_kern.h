// The configuration file ZADOV.CON, the list of data-set numbers in the heading, and the rules of typed texts.
//
// Public routines:
//   konfig_lesen             reads ZADOV.CON into the symbol, variable, signal texts and display flag in use
//   konfig_schreiben         replaces ZADOV.CON with the 21 lines of the settings in use; false after a box
//   konfig_zeilen            the 21 lines konfig_schreiben writes (date stamp of the current time)
//   datensatz_nummern_lesen  the data-set numbers of a heading into datensatz_liste; false after a box
//   konfig_neu_uebernehmen   the new entries (or, where empty, the copies) into the set in use
//   konfig_vorgaben_uebernehmen  the built-in defaults into the set in use
//   eingabe_bereinigen       a typed text without control characters and line breaks
//   cp1252_darstellbar       true when every character of the text has a byte in code page 1252
//   text_bestaetigen         the upper-casing of a confirmed title or heading and its "_" fill to a width
//   reste_abgebrochener_schreibvorgaenge_entfernen  the temporary files a killed run left (program start)
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "modell/Uglobal.h"

namespace zadov {

inline constexpr const char* konfig_datei_name = "ZADOV.CON";
inline constexpr int konfig_zeilenzahl = 21;
// The list holds at most this many data sets; slots are numbered 1 .. 99.
inline constexpr int datensatz_liste_laenge = 10;
// A confirmed title is filled to 46 characters (the title field of a saved data set), a heading to 86.
inline constexpr std::size_t datensatz_titel_breite = 46;
inline constexpr std::size_t ueberschrift_breite = 86;

void konfig_lesen();
bool konfig_schreiben();

// Removes from the working directory the temporary files of the program's own writers (each file name the
// program writes + ".tmp": the data sets, the identification files, ZADOV.CON) that a run killed while
// writing left; a file or link of exactly such a name only, never another name, and never a folder.
void reste_abgebrochener_schreibvorgaenge_entfernen();
std::vector<std::string> konfig_zeilen();

// The entries typed on the configuration page; they keep their content from one visit to the next.
extern feld<std::string, 1, 3> eingang_name_neu, eingang_abk_neu;
extern feld<std::string, 1, 4> ausgang_name_neu, ausgang_abk_neu;
extern std::string symbol_neu;

// variable_p: the page's choice of the frequency variable is "p".
void konfig_neu_uebernehmen(bool variable_p);
void konfig_vorgaben_uebernehmen();

bool datensatz_nummern_lesen(const std::string& ueberschrift);

std::string eingabe_bereinigen(const std::string& text);
bool cp1252_darstellbar(const std::string& text);
// Confirmed texts: "ä", "ö", "ü" and "a".."z" to upper case ("ß" stays), then "_" up to `breite` characters.
std::string text_bestaetigen(const std::string& text, std::size_t breite);

}  // namespace zadov
