// The number text formatter: exponent forms, the fixed-width exponent form of the data files, fixed-point fields.
#pragma once

#include <string>

#include "plattform/Typen.h"

namespace zadov {

// Public routines:
//   text_exponent(x, nachkommastellen, trenner, exponentstellen)  the C form "%.Ne" with "E", sign, >= 3 digits.
//   text_exponent_breit(x, breite, trenner)    the fixed-width form: " " or "-", d, ".", breite-9 digits, E±dddd.
//   auf_dateistellen(x)                        x as the data files' 15 significant digits keep it.
//   text_festkomma(x, breite, nachkommastellen, trenner)  the form "%w.df": right-aligned with leading blanks.
//   text_ganzzahl(n, mindeststellen)           decimal integer, zero-padded to at least mindeststellen digits.
//   text_rechtsbuendig(text, breite)           leading blanks up to breite characters.
//   anzeige_trenner(), anzeige_trenner_setzen(c)  the decimal separator of texts shown on screen.
//
// Common rules:
// - Digits are rounded from the exact binary value, an exact half to even (2.5 with no decimals gives 2).
// - Locale-free: the decimal separator is the argument trenner ('.' in files, the user's separator on screen).
// - A negative value carries "-"; the value -0 counts as 0 and carries no sign, and so does a negative value
//   whose text rounds to zero in a fixed-point field (-0.0004 with three decimals is "0.000").
// - NaN and infinity are never shown as numbers: +infinity gives "+???", -infinity "-???", NaN "???",
//   right-aligned to the field width where the form has one. The entry parser refuses these texts, so
//   they can neither be mistaken for a value on screen nor be read back from a file as one.

// x in the exponent form of C's "%.Ne" with N = nachkommastellen: one digit, the separator and N digits
// (no separator when N = 0), "E", the exponent's sign and at least exponentstellen exponent digits.
// text_exponent(1234.5, 6) == "1.234500E+003"; text_exponent(0.001, 4, ',') == "1,0000E-003".
std::string text_exponent(extended x, int nachkommastellen, char trenner = '.', int exponentstellen = 3);

// The fixed-width exponent form of width breite (>= 9): " " for x >= 0 or "-", one digit, the separator,
// breite - 9 digits, "E", the exponent's sign and four exponent digits. Width 23 is the data files' form:
// text_exponent_breit(50, 23) == " 5.00000000000000E+0001".
std::string text_exponent_breit(extended x, int breite, char trenner = '.');

// The data files' real-number form (width 23) keeps 15 significant digits: x := the value that a saved file
// reads back. Every window that takes a number stores this value, so that a value it accepts is the value
// its file holds, and the file's reader, which checks the value it reads, refuses none of them. A subnormal
// value may take a second step to a value whose own text gives it back; false (x unspecified) when none is
// found or x is no finite number.
bool auf_dateistellen(extended& x);

// x with nachkommastellen decimals (no separator when 0), right-aligned with leading blanks to breite
// characters as C's "%w.df"; a longer number is never cut. text_festkomma(-3.14159, 8, 3) == "  -3.142".
std::string text_festkomma(extended x, int breite, int nachkommastellen, char trenner = '.');

// n in decimal with at least mindeststellen digits, zero-padded after the sign: text_ganzzahl(7, 2) == "07".
std::string text_ganzzahl(long long n, int mindeststellen = 1);

// text with leading blanks up to breite characters (bytes); a longer text stays as it is.
std::string text_rechtsbuendig(const std::string& text, int breite);

// The decimal separator of the user's number format, for texts shown on screen (files always use '.').
// The window layer sets it at start from the user's locale; '.' until then.
char anzeige_trenner();
void anzeige_trenner_setzen(char trenner);

}  // namespace zadov
