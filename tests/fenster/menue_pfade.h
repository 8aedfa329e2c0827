// The captions of the main menu that the window tests choose by, and the paths several tests take. The five
// top-level items are padded with blanks as the menu bar shows them; menue_baum_test.cpp lists the whole tree.
#pragma once

#include <string>
#include <vector>

namespace zadov::test::menue_pfade {

// Top-level items.
inline const std::string programm = "  PROGRAMM    ";
// The number of trailing blanks differs between items: four for PROGRAMM, DATENSATZ and BERECHNUNG
// WÄHLEN, two for the last two items.
inline const std::string datensatz = "  DATENSATZ    ";
inline const std::string berechnung = "  BERECHNUNG WÄHLEN    ";
inline const std::string optimierung = "  PARAMETER-OPTIMIERUNG  ";
inline const std::string umrechnungen = "  UMRECHNUNGEN  ";

// Submenus of BERECHNUNG WÄHLEN.
inline const std::string zeitverhalten = "ZEITVERHALTEN";
inline const std::string eingeschwungen = "EINGESCHWUNGENER ZUSTAND";
inline const std::string regler_einstellen = "REGLER EINSTELLEN";
inline const std::string identifikation = "IDENTIFIKATION";

// Submenus of DATENSATZ: the two identification data sets.
inline const std::string bode_identdaten = "DATENSATZ   ZUR   B O D E - IDENTIFIKATION ";
// Unlike the Bode caption above, this one has no trailing blank, and only BODE and ESA are
// letter-spaced.
inline const std::string esa_identdaten = "DATENSATZ   ZUR   E S A - IDENTIFIKATION";

using pfad = std::vector<std::string>;

// A pfad lists one caption per menu level, from the menu bar down to the item that is finally
// chosen.
inline const pfad beenden = {programm, "BEENDEN"};
inline const pfad information = {programm, "INFORMATION  ZUM  PROGRAMM"};

inline const pfad einlesen = {datensatz, "EINLESEN"};
inline const pfad abspeichern = {datensatz, "ABSPEICHERN"};
// The doubled blanks inside captions are part of the text and are kept exactly as written.
inline const pfad loeschen = {datensatz, "ENDGÜLTIG  LÖSCHEN"};
inline const pfad ruecksetzen = {datensatz, "REGELKREIS KOMPLETT RÜCKSETZEN"};

inline const pfad sprungantwort = {berechnung, zeitverhalten, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"};
inline const pfad sinusantwort = {berechnung, zeitverhalten, "ANTWORT AUF SINUS- SIGNAL"};
inline const pfad allgemeine_antwort = {berechnung, zeitverhalten, "ANTWORT AUF ALLGEMEINES SIGNAL"};
inline const pfad bode = {berechnung, eingeschwungen, "BODE-DIAGRAMM"};
inline const pfad ortskurve = {berechnung, eingeschwungen, "ORTSKURVE"};
inline const pfad nichols = {berechnung, eingeschwungen, "NICHOLS-DIAGRAMM"};
// Monte-Carlo sits directly under BERECHNUNG WÄHLEN, so its path has two entries. The PN plan goes
// through a submenu that has no named constant.
inline const pfad montecarlo = {berechnung, "MONTE-CARLO-ANALYSE"};
inline const pfad pn_plan = {berechnung, "LAGE DER POL- UND NULLSTELLEN", "PLAN DER POL- UND NULLSTELLEN [ PN-PLAN ]"};
inline const pfad ident_aus_bode = {berechnung, identifikation, "AUS  DEM  BODE-DIAGRAMM"};
inline const pfad ident_aus_esa = {berechnung, identifikation, "AUS  DER  ESA"};

// The twelve tasks of the parameter optimisation by their code (111 … 133, 201 … 203).
inline pfad optimierungsaufgabe(int code) {
  // The code's first digit picks the branch: 1 for the controller, 2 for the reference filter. For
  // 1xx the second digit picks w, z1 or z2, and the last digit picks the goal. For example, 122
  // gives {optimierung, r, z1, "AUSREGELZEIT …"}, four captions in all, while 2xx codes give
  // three.
  const std::string r = "DES REGLERS", w = "FÜHRUNGS-ESA", z1 = "STÖR-ESA [ STRECKE ]", z2 = "STÖR-ESA [ STÖRWEG ]";
  switch (code) {
    case 111: return {optimierung, r, w, "MAXIMALES  ÜBERSCHWINGEN   ü    VORGEBEN"};
    case 112: return {optimierung, r, w, "AUSREGELZEIT    T aus   MINIMIEREN"};
    case 113: return {optimierung, r, w, "ZEITVERLAUF  IM  TOLERANZSCHEMA  VORGEBEN"};
    case 121: return {optimierung, r, z1, "MAXIMALEN  REGELFEHLER  VORGEBEN"};
    case 122: return {optimierung, r, z1, "AUSREGELZEIT    T aus   MINIMIEREN"};
    case 123: return {optimierung, r, z1, "ZEITVERLAUF  IM  TOLERANZSCHEMA  VORGEBEN"};
    // The spacing of the same goal differs between groups (compare 121 and 131), so each caption
    // is written out on its own.
    case 131: return {optimierung, r, z2, "MAXIMALEN   REGELFEHLER   VORGEBEN"};
    case 132: return {optimierung, r, z2, "AUSREGELZEIT   T aus   MINIMIEREN"};
    case 133: return {optimierung, r, z2, "ZEITVERLAUF  IM  TOLERANZSCHEMA  VORGEBEN"};
    case 201: return {optimierung, "DES FÜHRUNGSFILTERS", "MAXIMALES ÜBERSCHWINGEN    ü    VORGEBEN   "};
    case 202: return {optimierung, "DES FÜHRUNGSFILTERS", "AUSREGELZEIT    T aus    MINIMIEREN"};
    case 203: return {optimierung, "DES FÜHRUNGSFILTERS", "ZEITVERLAUF IM TOLRERANZSCHEMA VORGEBEN"};
    // Any code not listed, such as 114 or 0, yields an empty path.
    default: return {};
  }
}

}  // namespace zadov::test::menue_pfade
