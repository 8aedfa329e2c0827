// The strict entry parser: text to extended number or integer, telling a wrong character from a non-number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "plattform/Typen.h"

namespace zadov {

// Public routines:
//   zahl_lesen(text)                  text to extended: ok, wrong character or no valid number.
//   ganzzahl_lesen(text)              text to a 32-bit integer, same outcomes.
//   eingabe_fehlertext(ergebnis)      "enthält unzulässige Zeichen!" / "ist keine zulässige Zahl!" / "".
//   eingabe_zitat(text)               a typed text as a box quotes it: a short head, control characters replaced.
//   eingabe_meldung(text, ergebnis)   the entry check's box text "Ihre Eingabe   " + quote + "\r" + the above.
//
// Accepted number form: blanks, an optional sign, digits with at most one decimal point ("." or ","
// alike) and at least one digit, an optional exponent ("E" or "e", optional sign, at least one digit).
// Nothing may follow, not even a blank: no "inf", "nan", hexadecimal or thousands separators. Blanks are
// ' ' and tab.
// Locale-free: the C library's locale plays no part.

enum class eingabe_ergebnis {
  ok,
  unzulaessige_zeichen,  // a character that cannot stand at its place in a number
  keine_zahl,            // empty or incomplete text, or a value outside the range of the result type
};

struct zahl_eingabe {
  eingabe_ergebnis ergebnis = eingabe_ergebnis::keine_zahl;
  extended wert = 0;          // the value when ok, else 0
  std::size_t fehlerstelle = 0;  // byte index of the first unusable character; the text's length if none
};

struct ganzzahl_eingabe {
  eingabe_ergebnis ergebnis = eingabe_ergebnis::keine_zahl;
  int wert = 0;
  std::size_t fehlerstelle = 0;
};

// Parses a real number, rounded correctly to extended. A value beyond the largest extended is
// keine_zahl; a value below the smallest subnormal reads as 0 (ok). "2,5" gives 2.5, "1E-5000" gives 0.
zahl_eingabe zahl_lesen(std::string_view text);

// Parses an integer: blanks, optional sign, digits. Outside -2147483648 .. 2147483647: keine_zahl.
ganzzahl_eingabe ganzzahl_lesen(std::string_view text);

// The second line of the entry check's error box for an outcome; "" for ok.
std::string eingabe_fehlertext(eingabe_ergebnis ergebnis);

// How many characters of a text a box quotes; a longer text is cut there and ends in "…".
inline constexpr std::size_t eingabe_zitat_laenge = 40;

// A text as an error box quotes it: at most eingabe_zitat_laenge UTF-8 characters, then "…"; every control
// character (C0, DEL, C1) shown as U+FFFD. Every box that quotes what was typed or read goes through it.
std::string eingabe_zitat(std::string_view text);

// The whole text of the entry check's error box: "Ihre Eingabe   " + eingabe_zitat(text) + "\r" +
// eingabe_fehlertext.
std::string eingabe_meldung(const std::string& text, eingabe_ergebnis ergebnis);

}  // namespace zadov
