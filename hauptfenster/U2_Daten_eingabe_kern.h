// Block-parameter entry without the window: entry check, parameter rules, their messages, type choice and
// the variable-parameter toggle, written straight into the loop description.
//
// Public routines:
//   parameter_regeln_pruefen      value rules and block rules of the block types (of a block of the loop,
//                                 or of a record not yet in the loop, as the data-set reader has it)
//   parameter_fehler_zeile        the line of a rule's error code for a block type
//   var_wert_regeln_pruefen       the rules of one value of the variable parameter, put in its place
//   parameter_fehler_text         the message text of a rule's error code
//   parameter_fehler_melden       the error box of a rule's error code
//   parameter_eingabe_pruefen     checks an entered text, applies the rules, stores the value
//   parameter_wert_text           a value in the page's format: sign and "%.7e", " 0.000000" for 0
//   parameter_wert_text_zeile1    the current value of row 1 (0 as +0.000000E+000)
//   blockdialog_titel             the title line of a block's page
//   typ_in_auswahl                whether a type is offered to a block kind
//   typ_auswahl_index             the list entry of a type in a kind's list (-1 when absent)
//   block_typ_waehlen             type choice of the open block (defaults, variable parameter dropped)
//   variablen_parameter_umschalten  the "fest"/variable toggle of a row of the open block
//   abschluss_pruefen             the check run when the window is closed
//   blockdialog_texte             every text of a block's page with its place and colour
//   parameter_zeilen              visibility, state and captions of the parameter rows
//   zeilen_oben, var_zeilen_oben  the tops of the parameter rows and of the variable-value rows
//   blockdialog_stand_lesen       the part of the loop the window edits (to tell whether it changed)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "modell/Uglobal.h"
#include "plattform/Typen.h"

namespace zadov {

// Error codes of the rule check (0 passed).
inline constexpr std::int16_t pruef_ok = 0;
inline constexpr std::int16_t pruef_betrag_zu_klein = 1;
inline constexpr std::int16_t pruef_negativ = 2;
inline constexpr std::int16_t pruef_nicht_positiv = 3;
inline constexpr std::int16_t pruef_zwei_null = 11;
inline constexpr std::int16_t pruef_drei_null = 12;
inline constexpr std::int16_t pruef_zaehler_null = 13;
inline constexpr std::int16_t pruef_nenner_null = 14;

// Threshold of every magnitude test.
inline constexpr extended pruef_schwelle = 1e-6L;
// Bounds of every value the block-parameter window and the variable-parameter panel accept: ±1E10.
inline constexpr extended parameter_grenze = 1e10L;

// Result of the last rule check.
extern std::int16_t pruef_fehler;

// What the entry field is editing: 0 nothing, 1..15 parameter n of the open block, 100·k value k of the
// variable parameter.
extern std::int32_t eingabe_zustand;

// Rule code = type·100 + parameter number; parameter 0 means nothing to check.
void parameter_regeln_pruefen(Tbyte block, std::uint16_t code, bool wert_regeln, extended x, bool block_regeln,
                              Tbyte& ok, std::int16_t& fehler);
// The same with the block rules applied to the parameters of `satz`.
void parameter_regeln_pruefen(const Tblock_daten& satz, std::uint16_t code, bool wert_regeln, extended x,
                              bool block_regeln, Tbyte& ok, std::int16_t& fehler);

// The line of the code; names come from type `typ`.
std::string parameter_fehler_zeile(Tbyte typ, std::int16_t fehler);

// The rules of one value x of the variable parameter p of block `block`: the value rule of the parameter,
// then the block rules of its half with x put in the parameter's place, as the family computes that curve.
// ok and fehler as in the rule check.
void var_wert_regeln_pruefen(Tbyte block, Tbyte p, extended x, Tbyte& ok, std::int16_t& fehler);

// "\r" + the line of the code + "\r" + "\r"; names come from the type of the given block.
std::string parameter_fehler_text(Tbyte block, std::int16_t fehler);
void parameter_fehler_melden(Tbyte block, std::int16_t fehler);

// Outcome of an entry check.
enum class eingabe_folge {
  gespeichert,   // value stored (the field is hidden and the text drawn)
  zahl_fehler,   // not a number: message shown, nothing stored, ok untouched
  bereich_fehler,  // out of the bounds: message shown, nothing stored, ok untouched
  regel_fehler,  // a parameter rule failed: message shown, nothing stored, ok := 0
};

struct eingabe_pruefung {
  eingabe_folge ergebnis = eingabe_folge::zahl_fehler;
  extended wert = 0;
  std::string anzeige;  // the text drawn in the "NEUER WERT" column when stored
};

// Checks the typed text for the field's edit state `eingabe_zustand` of block `block_nr`: "," counts as
// ".", strict number syntax, the bounds, then the value rule of the parameter (for a value of the variable
// parameter `var_wert_regeln_pruefen`). Shows the error box of the first failure; when everything passes
// stores the value into the block or into `var_werte`.
eingabe_pruefung parameter_eingabe_pruefen(const std::string& text, int stellen, Tbyte& ok, extended minimum,
                                           extended maximum);

// Sign character ("+" for x >= 0) and |x| in "%.<stellen>e" with three exponent digits; " 0.000000" for 0.
std::string parameter_wert_text(extended x, int stellen = 7);
// As above, but 0 gives +0.000000E+000 (the current value of row 1).
std::string parameter_wert_text_zeile1(extended x);
// x in "%.<stellen>e" with three exponent digits, a "-" only for negative values (the bounds' texts).
std::string exponent_text(extended x, int stellen);

// Title of block b's page ("BLOCK MIT DER NR. 1 IM STÖRWEG" ...).
std::string blockdialog_titel(Tbyte block);

bool typ_in_auswahl(Tbyte art, Tbyte typ);
int typ_auswahl_index(Tbyte art, Tbyte typ);

// The type of block `block_nr` := entry (index + 1) of row `block_art`; name and count from the catalogue.
// A different type loads its defaults and drops a variable parameter held by this block. Returns true
// when the type changed.
bool block_typ_waehlen(int index);

// Toggle of row n of block `block_nr`; `var_werte` := `var_werte_vorgabe` in every case.
void variablen_parameter_umschalten(int n);

// The closing check of block `block_nr`: its block rules, whatever was edited last ("GRAD 6": numerator
// and denominator), and, when it holds the variable parameter, the rules of each of the four values put in
// the parameter's place. Returns the error code (0 passed), also left in pruef_fehler.
std::int16_t abschluss_pruefen();

// ---- Page layout --------------------------------------------------------------------------------------

// Row n = 1..15 has its top at 45 + 32·(n − 1); variable value k = 1..4 at 565 + 32·(k − 1).
constexpr int zeilen_oben(int n) { return 45 + 32 * (n - 1); }
constexpr int var_zeilen_oben(int k) { return 565 + 32 * (k - 1); }

struct seiten_text {
  int x, y;
  std::string text;
  Tfarbe farbe;
  bool operator==(const seiten_text&) const = default;
};

// The page of block b as `blockdialog_zeichnen` draws it, in drawing order.
std::vector<seiten_text> blockdialog_texte(Tbyte block);

struct parameter_zeile {
  bool sichtbar = false;
  bool aktiv = true;            // "E I N S": the gain can be neither edited nor varied
  std::string beschriftung;     // the parameter's name
  std::string fest_beschriftung;  // ">> J A <<" for the variable parameter, else " NEIN"
  bool operator==(const parameter_zeile&) const = default;
};

// Rows 1..15 of block `block_nr`; row 1 is always visible.
feld<parameter_zeile, 1, 15> parameter_zeilen();

// What the window changes in the loop: the block records and the variable parameter.
struct blockdialog_stand {
  Tbloecke bloecke;
  Tbyte var_block = 0, var_parameter = 0;
  feld<extended, 1, 4> var_werte{};
  bool operator==(const blockdialog_stand&) const = default;
};
blockdialog_stand blockdialog_stand_lesen();

}  // namespace zadov
