// The global loop description: block records, selections, ranges, names, polynomials, curve store, flags, defaults.
//
// Public routines:
//   globale_vorgaben_setzen     every default of the loop description, once at program start
//   blocktypen_katalog_fuellen  the block-type catalogue from the symbol and Laplace variable in force
//   bereiche_vorgeben           the default time and frequency ranges and point counts
//   bloecke_vorgeben            every block of type "E I N S" with the catalogue's defaults
//   typ_hinweise_fuellen        the hint lines of the block-parameter window (step 13 of the defaults)
//   typ_auswahl_setzen          the types each block kind may take
//   konfig_leser_setzen         installs the configuration reader that the defaults routine calls
//   kreis_geaendert             clears every result derived from the loop as it stood
//   kurztext                    cuts a text to a number of characters (short strings with a limit)
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "modell/Umprechne.h"
#include "plattform/Typen.h"

namespace zadov {

using Tbyte = std::uint8_t;

// Limits of the short strings, in characters.
inline constexpr std::size_t laenge_blockname = 10;
inline constexpr std::size_t laenge_typname = 11;
inline constexpr std::size_t laenge_partext = 5;
inline constexpr std::size_t laenge_abk = 3;
inline constexpr std::size_t laenge_signalname = 17;
inline constexpr std::size_t laenge_datum = 15;

// At most `hoechstens` characters of a UTF-8 text (a character is one code point, as in code page 1252).
std::string kurztext(const std::string& text, std::size_t hoechstens);
// Number of characters (code points) of a UTF-8 text.
std::size_t zeichen_anzahl(const std::string& text);

// ---- Blocks -------------------------------------------------------------------------------------------

struct Tblock_daten {
  std::string name;         // at most 10 characters, the catalogue name of the type
  Tbyte typ = 0;            // 1 .. 22
  Tbyte anzahl = 0;         // 1 .. 15, the type's parameter count
  feld<extended, 1, 15> par{};
  bool operator==(const Tblock_daten&) const = default;
};
using Tbloecke = feld<Tblock_daten, 1, 14>;

extern Tbloecke block_daten;          // 1-4 disturbance path, 5 reference filter, 6 controller,
extern Tbloecke block_daten_nominal;  // 7-10 plant, 11-14 feedback path; nominal copy (Monte-Carlo)
// Block roles by number, and the block kinds that choose the type list (typ_auswahl).
inline constexpr Tbyte block_stoerweg_letzter = 4, block_fuehrungsfilter = 5, block_regler = 6,
                       block_strecke_erster = 7, block_strecke_letzter = 10, block_hilfsglied_erster = 11,
                       block_hilfsglied_letzter = 14;
inline constexpr Tbyte blockart_gewoehnlich = 1, blockart_fuehrungsfilter = 2, blockart_regler = 3;

// ---- Catalogue ----------------------------------------------------------------------------------------

struct Twahl_typ {
  std::string typ;   // at most 11 characters
  std::string fkt1;  // numerator line
  std::string fkt2;  // symbol, Laplace variable and fraction bar
  std::string fkt3;  // denominator line
  Tbyte anzpar = 0;  // 1 .. 15
  feld<std::string, 1, 15> partext{};  // at most 5 characters each; empty above anzpar
  feld<extended, 1, 15> vorpar{};      // 0 above anzpar
  bool operator==(const Twahl_typ&) const = default;
};
using Tblocktypen_katalog = feld<Twahl_typ, 1, 22>;

struct Ttyp_liste {
  Tbyte anzahl = 0;
  feld<Tbyte, 1, 13> typ{};  // type numbers in display order; 0 beyond anzahl
  bool operator==(const Ttyp_liste&) const = default;
};

extern Tblocktypen_katalog typ_katalog;
extern Tblocktypen_katalog typ_katalog_nominal;
extern feld<Ttyp_liste, 1, 3> typ_auswahl;  // by block kind: 1 ordinary, 2 reference filter, 3 controller
// Indexed [line 1..6][type 1..22].
extern feld<feld<std::string, 1, 22>, 1, 6> typ_hinweise;

// ---- Selections ---------------------------------------------------------------------------------------

extern Tbyte eingang_nr;          // 1 W, 2 Z1, 3 Z2
extern Tbyte ausgang_nr;          // 1 Xr, 2 Xd, 3 Y, 4 X
extern Tbyte kreis_geschlossen;   // 1 closed, 0 open
extern Tbyte signal_art;          // 1 impulse, 2 step, 3 ramp, 4 sine, 5 general input; 0 none yet
// The numbers of eingang_nr, ausgang_nr and signal_art, as the data-set file stores the first two.
inline constexpr Tbyte eingang_w = 1, eingang_z1 = 2, eingang_z2 = 3;
inline constexpr Tbyte ausgang_xr = 1, ausgang_xd = 2, ausgang_y = 3, ausgang_x = 4;
inline constexpr Tbyte signal_keins = 0, signal_impuls = 1, signal_sprung = 2, signal_rampe = 3, signal_sinus = 4,
                       signal_allgemein = 5;
extern Tbyte block_nr;            // block selected for editing 1 .. 14; 0 none
extern Tbyte block_art;           // kind of the selected block 1 .. 3; 0 none
extern Tbyte var_block;           // 0 no variable parameter, else 1 .. 14
extern Tbyte var_parameter;       // 1 .. 15
extern feld<extended, 1, 4> var_werte;
extern feld<extended, 1, 4> var_werte_vorgabe;
extern extended var_nominal;
extern feld<Tbyte, 0, 10> datensatz_liste;  // [0] the count, [1..10] data-set numbers
extern std::int32_t anzahl_kurven;
extern Tbyte kurve_nr;

// ---- Ranges -------------------------------------------------------------------------------------------

extern extended zeit_min, zeit_max;
extern std::int32_t anzahl_zeitpunkte;      // 51 .. 701
extern extended omega_min, omega_max;
extern std::int32_t dekade_min, dekade_max;
extern Tbyte anzahl_dekaden;
extern std::int32_t anzahl_frequenzpunkte;  // 51 .. 701
extern std::string zeit_einheit;

// ---- Signal names and symbols (working value, built-in default, copy before the configuration page) ----

extern feld<std::string, 1, 3> eingang_abk, eingang_abk_vorgabe, eingang_abk_bisher;     // <= 3 chars
extern feld<std::string, 1, 3> eingang_name, eingang_name_vorgabe, eingang_name_bisher;  // <= 17 chars
extern feld<std::string, 1, 4> ausgang_abk, ausgang_abk_vorgabe, ausgang_abk_bisher;
extern feld<std::string, 1, 4> ausgang_name, ausgang_name_vorgabe, ausgang_name_bisher;
extern std::string symbol, symbol_vorgabe, symbol_bisher;                                // 1 char
extern std::string laplace_variable, laplace_variable_vorgabe, laplace_variable_bisher;  // "s" or "p"

extern std::string datum_text;       // " dd.mm.yy_hh:nn", at most 15 characters
extern std::string datensatz_titel;  // title of the current data set

// ---- Polynomials and roots ----------------------------------------------------------------------------

using Tpolynom = feld<extended, 0, 22>;        // index = power of s
using Tnullstellen = feld<extended, 0, 22>;    // roots at 1 .. count; index 0 stays 0
using Tvielfachheiten = feld<Tbyte, 1, 22>;    // multiplicity of each distinct root, at most 5
using Tresiduen = feld<feld<extended, 1, 5>, 1, 22>;  // [distinct pole][power]

extern feld<Tmp_blockpolynom, 1, 14> block_zaehler, block_nenner;
extern Tmp_polynom fuehrungsfilter_zaehler, fuehrungsfilter_nenner;
extern Tmp_polynom regler_zaehler, regler_nenner;
extern Tmp_polynom strecke_zaehler, strecke_nenner;
extern Tmp_polynom hilfsglieder_zaehler, hilfsglieder_nenner;
extern Tmp_polynom stoerweg_zaehler, stoerweg_nenner;
extern Tmp_polynom arbeits_polynom, offener_kreis_zaehler;
extern Tmp_polynom uebertragungsfunktion_zaehler, uebertragungsfunktion_nenner;
extern Tmp_polynom eingangssignal_zaehler, eingangssignal_nenner;
extern Tmp_polynom bildfunktion_zaehler, bildfunktion_nenner;
extern Tpolynom null_polynom;

extern Tnullstellen akt_pole_re, akt_pole_im, akt_nullst_re, akt_nullst_im;
extern extended akt_qz, akt_qn;  // leading coefficients of numerator and denominator
extern Tvielfachheiten pol_vielfachheit;
extern Tbyte anzahl_pole_verschieden;
extern Tresiduen residuen_re, residuen_im;
extern Tbyte anzahl_nullstellen, anzahl_pole;

// ---- Curve store and shared results --------------------------------------------------------------------

using Tkurven_zeile = feld<extended, 0, 701>;
using Tkurven_speicher = feld<Tkurven_zeile, 1, 1007>;
extern Tkurven_speicher kurven_speicher;  // static storage, about 11 MB

extern extended wert_min, wert_max, wert2_min, wert2_max;
extern feld<extended, 1, 7> ausregelzeiten;

extern Tbyte rechnung_ok;         // the last root computation of the curve loops succeeded
extern Tbyte pruefung_ok;         // the last entry check, objective evaluation or file read succeeded
extern Tbyte bildfunktion_echt;   // the output's transform is strictly proper
extern Tbyte alle_wurzeln_reell;  // all zeros and poles of the last frequency curve are real
extern Tbyte polygonzug;          // frequency responses by the asymptotic polygon

// ---- View, page and computation flags --------------------------------------------------------------

using Tansicht = std::int32_t;  // 0 block diagram, 1/11/21/31 time chart and pages, 2 Bode, 3 Nyquist,
extern Tansicht bild_art;       // 4 Nichols, 5 pole-zero plan, 6 pseudo-3-D, 7 root locus
inline constexpr Tansicht ansicht_blockbild = 0, ansicht_zeit = 1, ansicht_teilverlaeufe = 11,
                          ansicht_zeitfunktion_seite = 21, ansicht_partialbruch_seite = 31, ansicht_bode = 2,
                          ansicht_ortskurve = 3, ansicht_nichols = 4, ansicht_pn_plan = 5, ansicht_dreid = 6,
                          ansicht_wok = 7;
// The time chart, its components view and the two text pages share the last digit 1.
constexpr bool ist_zeitansicht(Tansicht a) { return a % 10 == ansicht_zeit; }
// Bode, Nyquist and Nichols: the views over the frequency.
constexpr bool ist_frequenzansicht(Tansicht a) { return a >= ansicht_bode && a <= ansicht_nichols; }

extern Tbyte teilbild_aktiv, zeit_y_benutzer, cursor_ein, blockbild_aktiv, blockdaten_seite, konfig_seite;
extern Tbyte textseite_aktiv, wertebereich_y1_offen, wertebereich_y2_offen;
extern Tbyte bode_berechnet, esa_berechnet;
extern Tbyte anzeige_invertiert, anzeige_farbig;
extern Tbyte mc_aktiv;
extern std::int32_t mc_anzahl;
extern Tbyte regler_einstellung_text_gesetzt;
extern std::string regler_einstellung_text;
extern Tbyte poly_produktform_ein, poly_summenform_ein;
extern std::int32_t bild_links, bild_oben, bild_rechts, bild_unten;  // plot box in canvas pixels
extern feld<extended, 1, 6> eingabe_alt;  // values an input panel showed when it was opened

// Fixed initial values (not set by the defaults routine).
extern Tbyte frequenz_in_hz;     // 0
extern Tbyte einheiten_zeigen;   // 1
extern Tbyte wok_ohne_kreuz;     // 0
inline constexpr extended konst_ln10 = 2.302585092994045684017991454684364208L;  // ln 10
inline constexpr extended konst_grad = 57.29577951308232087679815481410517033L;  // 180 / pi
inline constexpr extended konst_1e_minus100 = 1e-100L;
inline constexpr extended konst_1e100 = 1e100L;

// ---- Input signals ---------------------------------------------------------------------------------

extern extended sinus_amplitude, sinus_omega, sinus_phase;
extern feld<extended, 0, 2> allg_signal_zaehler, allg_signal_nenner;

// ---- Settings of the stability, design, identification and Monte-Carlo parts ------------------------

extern extended mc_tol_fuehrungsfilter, mc_tol_hilfsglieder, mc_tol_regler, mc_tol_strecke, mc_tol_stoerweg;
extern extended ziel_ueberschwingen_prozent, ziel_ueberschwingen_anteil;
extern extended ziel_eps_prozent, ziel_eps_anteil;
extern extended ziel_regelfehler_prozent, ziel_regelfehler_anteil;
extern extended kompensation_t;
extern extended sigma_min, sigma_max, sigma_schritt, omega3d_min, omega3d_max, omega3d_schritt;
extern Tbyte betrag_linear;
extern extended betrag_lin_min, betrag_lin_max, betrag_log_min, betrag_log_max;
extern extended pn_gitter, pn_raster, wok_gitter;
extern Tbyte pn_gitter_fest, wok_gitter_fest, wok_stabil, wok_vollbild;

// ---- Colours: plain 0x00RRGGBB values -------------------------------------------------------------

using Tfarbe = std::uint32_t;
constexpr Tfarbe farbe_rgb(unsigned r, unsigned g, unsigned b) { return (r << 16) | (g << 8) | b; }
// The standard 16-colour palette of the old window library.
inline constexpr Tfarbe farbton_schwarz = farbe_rgb(0, 0, 0);
inline constexpr Tfarbe farbton_maroon = farbe_rgb(128, 0, 0);
inline constexpr Tfarbe farbton_gruen = farbe_rgb(0, 128, 0);
inline constexpr Tfarbe farbton_olive = farbe_rgb(128, 128, 0);
inline constexpr Tfarbe farbton_navy = farbe_rgb(0, 0, 128);
inline constexpr Tfarbe farbton_purpur = farbe_rgb(128, 0, 128);
inline constexpr Tfarbe farbton_teal = farbe_rgb(0, 128, 128);
inline constexpr Tfarbe farbton_grau = farbe_rgb(128, 128, 128);
inline constexpr Tfarbe farbton_silber = farbe_rgb(192, 192, 192);
inline constexpr Tfarbe farbton_rot = farbe_rgb(255, 0, 0);
inline constexpr Tfarbe farbton_lime = farbe_rgb(0, 255, 0);
inline constexpr Tfarbe farbton_gelb = farbe_rgb(255, 255, 0);
inline constexpr Tfarbe farbton_blau = farbe_rgb(0, 0, 255);
inline constexpr Tfarbe farbton_fuchsia = farbe_rgb(255, 0, 255);
inline constexpr Tfarbe farbton_aqua = farbe_rgb(0, 255, 255);
inline constexpr Tfarbe farbton_weiss = farbe_rgb(255, 255, 255);

using Tkurven_farben = feld<Tfarbe, 1, 20>;
extern Tkurven_farben kurven_farben;
extern Tfarbe farbe_vordergrund, farbe_gitter, farbe_gedimmt, farbe_daten, farbe_flaeche, farbe_hilfsglieder,
    farbe_regler, farbe_strecke, farbe_stoerweg, farbe_fuehrungsfilter, farbe_stabil, farbe_akzent, farbe_panel,
    farbe_wok, farbe_marken, farbe_opt_kurve, farbe_warnung, farbe_mc;

// ---- Routines -------------------------------------------------------------------------------------

// The configuration reader called at step 10 of the defaults (nullptr: none, the built-in defaults stay).
// Installed at program start by programm/main.cpp (konfig_lesen of hauptfenster/U1_Konfig_kern); tests of the
// configuration install it themselves.
using Tkonfig_leser = void (*)();
void konfig_leser_setzen(Tkonfig_leser leser);

// The loop, its selection or its curves changed: no result computed from the loop as it stood (the Bode
// diagram and step response that identification data are made from) belongs to it any more. Every
// derived-result flag is cleared here, so an action that changes the loop calls this one routine.
void kreis_geaendert();

void globale_vorgaben_setzen();
void blocktypen_katalog_fuellen();
void bereiche_vorgeben();
void bloecke_vorgeben();
void typ_auswahl_setzen();
void typ_hinweise_fuellen();

}  // namespace zadov
