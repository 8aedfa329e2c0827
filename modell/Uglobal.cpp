// The global loop description, its defaults, the block-type catalogue, the type lists and the hint lines.
#include "modell/Uglobal.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

namespace zadov {

// ---- The globals ------------------------------------------------------------------------------------

Tbloecke block_daten, block_daten_nominal;
// blocktypen_katalog_fuellen fills only typ_katalog; the nominal copy is not touched by this
// file's code.
Tblocktypen_katalog typ_katalog, typ_katalog_nominal;
// The type lists, indexed by block art 1 … 3 and filled by typ_auswahl_setzen.
feld<Ttyp_liste, 1, 3> typ_auswahl;
feld<feld<std::string, 1, 22>, 1, 6> typ_hinweise;

Tbyte eingang_nr = 0, ausgang_nr = 0, kreis_geschlossen = 0, signal_art = signal_keins, block_nr = 0, block_art = 0;
Tbyte var_block = 0, var_parameter = 0;
// var_werte is zeroed in schritt_5_bereiche, while var_werte_vorgabe receives 0.1, 0.3, 0.5 and
// 1.0 in globale_vorgaben_setzen.
feld<extended, 1, 4> var_werte, var_werte_vorgabe;
extended var_nominal = 0;
feld<Tbyte, 0, 10> datensatz_liste;
std::int32_t anzahl_kurven = 0;
Tbyte kurve_nr = 0;

extended zeit_min = 0, zeit_max = 0;
std::int32_t anzahl_zeitpunkte = 0;
extended omega_min = 0, omega_max = 0;
std::int32_t dekade_min = 0, dekade_max = 0;
Tbyte anzahl_dekaden = 0;
std::int32_t anzahl_frequenzpunkte = 0;
std::string zeit_einheit;

// Each name exists three times: current, default (vorgabe) and previous (bisher).
// schritt_8_signalnamen sets all three to the default.
feld<std::string, 1, 3> eingang_abk, eingang_abk_vorgabe, eingang_abk_bisher;
feld<std::string, 1, 3> eingang_name, eingang_name_vorgabe, eingang_name_bisher;
feld<std::string, 1, 4> ausgang_abk, ausgang_abk_vorgabe, ausgang_abk_bisher;
feld<std::string, 1, 4> ausgang_name, ausgang_name_vorgabe, ausgang_name_bisher;
std::string symbol, symbol_vorgabe, symbol_bisher;
std::string laplace_variable, laplace_variable_vorgabe, laplace_variable_bisher;
std::string datum_text;
std::string datensatz_titel;

feld<Tmp_blockpolynom, 1, 14> block_zaehler, block_nenner;
Tmp_polynom fuehrungsfilter_zaehler, fuehrungsfilter_nenner;
Tmp_polynom regler_zaehler, regler_nenner;
Tmp_polynom strecke_zaehler, strecke_nenner;
Tmp_polynom hilfsglieder_zaehler, hilfsglieder_nenner;
Tmp_polynom stoerweg_zaehler, stoerweg_nenner;
Tmp_polynom arbeits_polynom, offener_kreis_zaehler;
Tmp_polynom uebertragungsfunktion_zaehler, uebertragungsfunktion_nenner;
Tmp_polynom eingangssignal_zaehler, eingangssignal_nenner;
Tmp_polynom bildfunktion_zaehler, bildfunktion_nenner;
Tpolynom null_polynom;

Tnullstellen akt_pole_re, akt_pole_im, akt_nullst_re, akt_nullst_im;
extended akt_qz = 0, akt_qn = 0;
Tvielfachheiten pol_vielfachheit;
Tbyte anzahl_pole_verschieden = 0;
Tresiduen residuen_re, residuen_im;
Tbyte anzahl_nullstellen = 0, anzahl_pole = 0;

Tkurven_speicher kurven_speicher;

extended wert_min = 0, wert_max = 0, wert2_min = 0, wert2_max = 0;
feld<extended, 1, 7> ausregelzeiten;

Tbyte rechnung_ok = 0, pruefung_ok = 0, bildfunktion_echt = 0, alle_wurzeln_reell = 0, polygonzug = 0;

Tansicht bild_art = ansicht_blockbild;
Tbyte teilbild_aktiv = 0, zeit_y_benutzer = 0, cursor_ein = 0, blockbild_aktiv = 0, blockdaten_seite = 0,
      konfig_seite = 0;
Tbyte textseite_aktiv = 0, wertebereich_y1_offen = 0, wertebereich_y2_offen = 0;
Tbyte bode_berechnet = 0, esa_berechnet = 0;
Tbyte anzeige_invertiert = 0, anzeige_farbig = 0;
Tbyte mc_aktiv = 0;
std::int32_t mc_anzahl = 0;
Tbyte regler_einstellung_text_gesetzt = 0;
std::string regler_einstellung_text;
Tbyte poly_produktform_ein = 0, poly_summenform_ein = 0;
std::int32_t bild_links = 0, bild_oben = 0, bild_rechts = 0, bild_unten = 0;
feld<extended, 1, 6> eingabe_alt;

Tbyte frequenz_in_hz = 0;
Tbyte einheiten_zeigen = 1;
Tbyte wok_ohne_kreuz = 0;

extended sinus_amplitude = 0, sinus_omega = 0, sinus_phase = 0;
feld<extended, 0, 2> allg_signal_zaehler, allg_signal_nenner;

extended mc_tol_fuehrungsfilter = 0, mc_tol_hilfsglieder = 0, mc_tol_regler = 0, mc_tol_strecke = 0,
         mc_tol_stoerweg = 0;
extended ziel_ueberschwingen_prozent = 0, ziel_ueberschwingen_anteil = 0;
extended ziel_eps_prozent = 0, ziel_eps_anteil = 0;
extended ziel_regelfehler_prozent = 0, ziel_regelfehler_anteil = 0;
extended kompensation_t = 0;
extended sigma_min = 0, sigma_max = 0, sigma_schritt = 0, omega3d_min = 0, omega3d_max = 0, omega3d_schritt = 0;
Tbyte betrag_linear = 0;
extended betrag_lin_min = 0, betrag_lin_max = 0, betrag_log_min = 0, betrag_log_max = 0;
extended pn_gitter = 0, pn_raster = 0, wok_gitter = 0;
Tbyte pn_gitter_fest = 0, wok_gitter_fest = 0, wok_stabil = 0, wok_vollbild = 0;

Tkurven_farben kurven_farben;
Tfarbe farbe_vordergrund = 0, farbe_gitter = 0, farbe_gedimmt = 0, farbe_daten = 0, farbe_flaeche = 0,
       farbe_hilfsglieder = 0, farbe_regler = 0, farbe_strecke = 0, farbe_stoerweg = 0, farbe_fuehrungsfilter = 0,
       farbe_stabil = 0, farbe_akzent = 0, farbe_panel = 0, farbe_wok = 0, farbe_marken = 0, farbe_opt_kurve = 0,
       farbe_warnung = 0, farbe_mc = 0;

// Stays null unless konfig_leser_setzen supplies a reader; globale_vorgaben_setzen calls it only
// when one is set.
static Tkonfig_leser konfig_leser = nullptr;

void konfig_leser_setzen(Tkonfig_leser leser) { konfig_leser = leser; }

// Clears both computed flags of the Bode and ESA results; schritt_7_seiten_farben_kreis calls it
// as part of the defaults.
void kreis_geaendert() {
  bode_berechnet = 0;
  esa_berechnet = 0;
}

// ---- Short strings -----------------------------------------------------------------------------------

// A UTF-8 continuation byte has the bit pattern 10xxxxxx.
static bool folgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counts characters, not bytes, by skipping continuation bytes. "ÄB" is three bytes but two
// characters.
std::size_t zeichen_anzahl(const std::string& text) {
  std::size_t n = 0;
  for (char c : text)
    if (!folgebyte(c)) ++n;
  return n;
}

// Cuts text to at most hoechstens characters without splitting one. For "ÄBC" with hoechstens 2, Ä
// and B are counted at bytes 0 and 2. At byte 3, C finds the limit reached, so the result is the
// first three bytes, "ÄB". With hoechstens 0, any non-empty text becomes "".
std::string kurztext(const std::string& text, std::size_t hoechstens) {
  std::size_t zeichen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (folgebyte(text[i])) continue;
    // The limit is tested before counting, at a lead byte, so the cut always falls just before a
    // whole character and its continuation bytes go with it.
    if (zeichen == hoechstens) return text.substr(0, i);
    ++zeichen;
  }
  // A text with no more than hoechstens characters comes back whole.
  return text;
}

// ---- The catalogue -----------------------------------------------------------------------------------

namespace {

struct parameter_vorgabe {
  const char* name;
  extended wert;
};

// One type: its name, the three formula lines with "$" standing for the Laplace variable (fkt2 without the
// leading symbol, "(" and variable), and its parameters with their defaults.
struct typ_beschreibung {
  // The catalogue index this row fills, so the rows could stand in any order; the table covers 1 …
  // 22.
  int nr;
  const char* typ;
  const char* fkt1;
  const char* fkt2_rest;
  const char* fkt3;
  std::initializer_list<parameter_vorgabe> parameter;
};

// One row per type number. Type 18 has the most parameters, 15 (Kp, b0 … b6, a0 … a6), which
// matches the 15 slots bloecke_vorgeben copies.
const typ_beschreibung katalog_tabelle[22] = {
    {1, "E I N S",
     "", ") = 1", "",
     {{"Kp", 1}}},
    {2, "P",
     "", ") = Kp", "",
     {{"Kp", 1}}},
    {3, "I",
     "        Ki", ") = ----", "        $",
     {{"Ki", 1}}},
    {4, "PI a",
     "             1 + $·Tn", ") = Kp · ----------", "               $·Tn",
     {{"Kp", 1}, {"Tn", 1}}},
    {5, "PI b",
     "                    Ki", ") = Kr · ( Kp + ---- )", "                    $",
     {{"Kr", 1}, {"Kp", 1}, {"Ki", 0}}},
    {6, "DT 1",
     "         $·Kd", ") = ----------", "        1 + $·T1",
     {{"Kd", 1}, {"T1", 0}}},
    {7, "PDT1 a",
     "             1 + $·Tv", ") = Kp · ----------", "             1 + $·T1",
     {{"Kp", 1}, {"Tv", 0}, {"T1", 0}}},
    {8, "PDT1 b",
     "             Kp + $·Kd", ") = Kr · -----------", "             1 + $·T1",
     {{"Kr", 1}, {"Kp", 1}, {"Kd", 0}, {"T1", 0}}},
    {9, "PID b",
     "                    Ki", ") = Kr · ( Kp + ---- + $·Kd )", "                    $",
     {{"Kr", 1}, {"Kp", 1}, {"Ki", 0}, {"Kd", 0}}},
    {10, "PID a",
     "            ( 1 + $·Tv )·( 1 + $·Tn )", ") = Kp · -------------------------", "                       $·Tn",
     {{"Kp", 1}, {"Tn", 1}, {"Tv", 0}}},
    {11, "PIDT1 b",
     "           Kr               Ki", ") = ---------- · ( Kp + ---- + $·Kd )", "        1 + $·T1            $",
     {{"Kr", 1}, {"Kp", 1}, {"Ki", 0}, {"Kd", 0}, {"T1", 0}}},
    {12, "PIDT1 a",
     "            ( 1 + $·Tv )·( 1 + $·Tn )", ") = Kp · -------------------------", "                $·Tn ·( 1 + $·T1 )",
     {{"Kp", 1}, {"Tn", 1}, {"Tv", 0}, {"T1", 0}}},
    {13, "PT1",
     "                1", ") = Kp · ----------", "             1 + $·T1 ",
     {{"Kp", 1}, {"T1", 0}}},
    {14, "PT2 a",
     "                         1", ") = Kp · --------------------------", "            ( 1 + $·T11 )·(1 + $·T12 )",
     {{"Kp", 1}, {"T11", 0}, {"T12", 0}}},
    {15, "PT2 b",
     "                     1", ") = Kp · -------------------", "             1 + $·T1 + $²·T2² ",
     {{"Kp", 1}, {"T1", 0}, {"T2²", 0}}},
    {16, "PT2 c",
     "                         1", ") = Kp · ---------------------------", "             1 + $·2·D / Wo + $² / Wo² ",
     {{"Kp", 1}, {"Wo", 1}, {"D", 1}}},
    {17, "PT2 d",
     "                             alpha² + beta²", ") = Kp · -----------------------------------------------------", "            ( $ - [ alpha + j·beta ] )·( $ - [ alpha - j·beta ] )",
     {{"Kp", 1}, {"alpha", -1}, {"beta", 0}}},
    {18, "GRAD 6",
     "             b0 +b1·$ +b2·$^2 +b3·$^3 +b4·$^4 +b5·$^5 +b6·$^6", ") = Kp · --------------------------------------------------", "             a0 +a1·$ +a2·$^2 +a3·$^3 +a4·$^4 +a5·$^5 +a6·$^6",
     {{"Kp", 1}, {"b0", 1}, {"b1", 0}, {"b2", 0}, {"b3", 0}, {"b4", 0}, {"b5", 0}, {"b6", 0}, {"a0", 1}, {"a1", 0}, {"a2", 0}, {"a3", 0}, {"a4", 0}, {"a5", 0}, {"a6", 0}}},
    {19, "PI c",
     "                   Ki", ") = K · ( Kp + ---- )", "                   $",
     {{"K", 1}, {"Kp", 1}, {"Ki", 0}}},
    {20, "ALLPASS",
     "        1 - a1·$ + a2·$²", ") = ------------------", "        1 + a1·$ + a2·$²",
     {{"a1", 0}, {"a2", 0}}},
    {21, "PDT1 c",
     "            Kp + $·Kd", ") = K · -----------", "            1 + $·T1",
     {{"K", 1}, {"Kp", 1}, {"Kd", 0}, {"T1", 0}}},
    {22, "PIDT1 c",
     "                    Ki       $·Kd", ") = Kr · ( Kp + ---- + ---------- )", "                    $      1 + $·T1",
     {{"Kr", 1}, {"Kp", 1}, {"Ki", 0}, {"Kd", 0}, {"T1", 0}}},
};

// The lines are joined from fixed pieces and the Laplace variable in force.
std::string formel_zeile(std::string_view muster, const std::string& variable) {
  // Every '$' becomes the whole variable string, so a variable longer than one character widens
  // the line. With "s", "$·Tn" becomes "s·Tn".
  std::string zeile;
  for (char c : muster) {
    if (c == '$')
      zeile += variable;
    else
      zeile += c;
  }
  return zeile;
}

}  // namespace

void blocktypen_katalog_fuellen() {
  // Clears every type's defaults first, so slots beyond a type's parameter count hold 0 and not
  // values from an earlier fill; bloecke_vorgeben copies all 15 slots.
  for (long t = 1; t <= 22; ++t) typ_katalog[t].vorpar.fuellen(0);
  for (const typ_beschreibung& b : katalog_tabelle) {
    Twahl_typ& e = typ_katalog[b.nr];
    e.typ = b.typ;
    e.fkt1 = formel_zeile(b.fkt1, laplace_variable);
    // The symbol, "(" and the variable are prepended to the rest. With "G" and "s", ") = Kp"
    // becomes "G(s) = Kp".
    e.fkt2 = symbol + "(" + laplace_variable + formel_zeile(b.fkt2_rest, laplace_variable);
    e.fkt3 = formel_zeile(b.fkt3, laplace_variable);
    e.anzpar = static_cast<Tbyte>(b.parameter.size());
    // Names are cleared so that slots past anzpar are empty; parameters are then numbered from 1
    // in table order.
    e.partext.fuellen("");
    long j = 1;
    for (const parameter_vorgabe& p : b.parameter) {
      e.partext[j] = p.name;
      e.vorpar[j] = p.wert;
      ++j;
    }
  }
}

// ---- Type lists ----------------------------------------------------------------------------------------

void typ_auswahl_setzen() {
  // The order in which types are offered for each block art: 1 ordinary block, 2 reference filter,
  // 3 controller. Their lengths, 13, 3 and 13, go into anzahl.
  static const std::initializer_list<Tbyte> reihen[3] = {
      {1, 2, 3, 19, 13, 14, 15, 16, 17, 7, 21, 20, 18},  // ordinary block
      {1, 13, 15},                                       // reference filter
      {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 12, 11, 22},       // controller
  };
  for (long art = 1; art <= 3; ++art) {
    Ttyp_liste& liste = typ_auswahl[art];
    // The whole list is cleared first, so entries past anzahl are 0.
    liste.typ.fuellen(0);
    liste.anzahl = static_cast<Tbyte>(reihen[art - 1].size());
    long i = 1;
    for (Tbyte t : reihen[art - 1]) liste.typ[i++] = t;
  }
}

// ---- Hint lines ----------------------------------------------------------------------------------------

namespace {

// 55 blanks, the width of a hint line; und_zeile pads "UND" to the same 55 characters.
const std::string leere_hinweiszeile(55, ' ');
const std::string und_zeile = "UND" + std::string(52, ' ');

// A hint line: "{name}" stands for the type's parameter of that name in the catalogue; "UND" alone is the
// UND line.
struct hinweis {
  std::initializer_list<int> typen;
  std::initializer_list<int> zeilen;
  const char* muster;
};

// Each row writes its pattern into every listed type on every listed line, so a later row would
// overwrite an earlier one for the same type and line. Type-and-line pairs that no row names keep
// the blank line.
const hinweis hinweis_tabelle[] = {
    {{1}, {2}, "BEI DIESEM BLOCK-TYP IST KEINE EINGABE MÖGLICH    "},
    {{1}, {4}, "DA ER  I M M E R  DIE VERSTÄRKUNG  1  BEHÄLT      "},
    {{2, 7, 13, 14, 15}, {4}, "FÜR    {Kp}    IST DER WERT  0  UNZULÄSSIG  "},
    {{3}, {4}, "FÜR    {Ki}    IST DER WERT  0  UNZULÄSSIG  "},
    {{6}, {4}, "FÜR    {Kd}    IST DER WERT  0  UNZULÄSSIG  "},
    {{4, 10, 12}, {4}, "FÜR    {Kp}    UND    {Tn}    IST DER WERT  0  UNZULÄSSIG  "},
    {{5, 8, 9, 11, 22}, {2}, "FÜR    {Kr}    IST DER WERT  0  UNZULÄSSIG "},
    {{5, 8, 9, 11, 16, 19, 21, 22}, {4}, "UND"},
    {{5}, {6}, "{Kp}   UND    {Ki}   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"},
    {{8}, {6}, "{Kp}   UND    {Kd}   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"},
    {{9, 11, 22}, {6}, "{Kp}   UND    {Ki}   UND    {Kd}   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"},
    {{16, 17}, {2}, "FÜR    {Kp}    IST DER WERT  0  UNZULÄSSIG  "},
    {{16}, {6}, "{Wo}   MUSS  GRÖSSER ALS NULL  SEIN"},
    {{17, 18}, {3, 5}, "UND"},
    {{17}, {4}, "{alpha}   UND    {beta}   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"},
    {{17}, {6}, "{beta}   MUSS  >= 0  SEIN"},
    {{18}, {2}, "FÜR  {Kp} IST DER WERT 0 UNZULÄSSIG "},
    {{18}, {4}, "DIE ZÄHLER- KOEFFIZIENTEN  b  DÜRFEN NICHT ALLE  0  SEIN"},
    {{18}, {6}, "DIE NENNER- KOEFFIZIENTEN  a  DÜRFEN NICHT ALLE  0  SEIN"},
    {{19}, {2}, "FÜR   {K}   IST DER WERT  0  UNZULÄSSIG "},
    {{19}, {6}, "{Kp}  UND   {Ki}   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"},
    {{20}, {4}, "DIE WERTE FÜR   {a1}  UND   {a2}  MÜSSEN  >= 0  SEIN"},
    {{21}, {2}, "FÜR  {K}  IST DER WERT  0  UNZULÄSSIG "},
    {{21}, {6}, "{Kp} UND  {Kd} DÜRFEN NICHT GLEICHZEITIG  0  SEIN"},
};

// The catalogue's text of the parameter with this name; a name the type lacks is a fault of the table.
const std::string& parametername(int typ, std::string_view name) {
  // Searches the type's catalogue parameters and returns the catalogue's own string. The catalogue
  // must already be filled: before that, anzpar is 0 for every type, and the first lookup ends the
  // program.
  const Twahl_typ& e = typ_katalog[typ];
  for (long j = 1; j <= e.anzpar; ++j)
    if (e.partext[j] == name) return e.partext[j];
  std::fprintf(stderr, "ZADOV: Hinweistabelle nennt einen Parameter, den Typ %d nicht hat\n", typ);
  std::abort();
}

// Copies the pattern, replacing each "{name}" with the catalogue's text for that name; the pattern
// "UND" alone yields the padded UND line. For type 3, "FÜR    {Ki}    IST ..." becomes "FÜR    Ki
// IST ...".
std::string hinweis_zeile(int typ, std::string_view muster) {
  if (muster == "UND") return und_zeile;
  std::string zeile;
  std::size_t i = 0;
  while (i < muster.size()) {
    if (muster[i] == '{') {
      // The name is the text strictly between '{' and the next '}'; the copy resumes just after
      // the '}'.
      std::size_t ende = muster.find('}', i);
      zeile += parametername(typ, muster.substr(i + 1, ende - i - 1));
      i = ende + 1;
    } else {
      zeile += muster[i++];
    }
  }
  return zeile;
}

}  // namespace

void typ_hinweise_fuellen() {
  // Every line of every type starts as 55 blanks, so types the table does not mention show empty
  // hint lines.
  for (long z = 1; z <= 6; ++z) typ_hinweise[z].fuellen(leere_hinweiszeile);
  for (const hinweis& h : hinweis_tabelle)
    for (int t : h.typen)
      for (int z : h.zeilen) typ_hinweise[z][t] = hinweis_zeile(t, h.muster);
}

// ---- Defaults ------------------------------------------------------------------------------------------

namespace {

// Sets all working polynomials and both polynomials of each of the 14 blocks to zero coefficients.
void polynome_loeschen() {
  for (Tmp_polynom* p : {&fuehrungsfilter_zaehler, &fuehrungsfilter_nenner, &regler_zaehler, &regler_nenner,
                         &strecke_zaehler, &strecke_nenner, &hilfsglieder_zaehler, &hilfsglieder_nenner,
                         &stoerweg_zaehler, &stoerweg_nenner, &arbeits_polynom, &offener_kreis_zaehler,
                         &uebertragungsfunktion_zaehler, &uebertragungsfunktion_nenner, &eingangssignal_zaehler,
                         &eingangssignal_nenner, &bildfunktion_zaehler, &bildfunktion_nenner})
    p->fuellen(Tmp_zahl{});
  for (long b = 1; b <= 14; ++b) {
    block_zaehler[b].fuellen(Tmp_zahl{});
    block_nenner[b].fuellen(Tmp_zahl{});
  }
}

void schritt_1_signale_und_ansicht() {
  sinus_amplitude = 1;
  sinus_omega = 1;
  sinus_phase = 0;
  allg_signal_zaehler.werte = {1, 0, 0};
  allg_signal_nenner.werte = {1, 0, 0};
  zeit_einheit = "sec";
  signal_art = signal_keins;
  bild_art = ansicht_blockbild;
  kurve_nr = 1;
  anzahl_kurven = 0;
  teilbild_aktiv = 0;
  zeit_y_benutzer = 0;
  datensatz_liste.fuellen(0);
}

void schritt_2_optimierung_und_mc() {
  ziel_ueberschwingen_prozent = 5;
  // Each target is kept twice, once in percent and once as a fraction: 5 % is 0.05 and 80 % is
  // 0.8.
  ziel_ueberschwingen_anteil = 0.05L;
  ziel_eps_prozent = 5;
  ziel_eps_anteil = 0.05L;
  ziel_regelfehler_prozent = 80;
  ziel_regelfehler_anteil = 0.8L;
  mc_aktiv = 0;
  mc_anzahl = 20;
  mc_tol_fuehrungsfilter = mc_tol_hilfsglieder = mc_tol_regler = mc_tol_strecke = mc_tol_stoerweg = 0.01L;
}

void schritt_3_symbole() {
  laplace_variable_vorgabe = "s";
  // Current, default and previous values start equal, so nothing reads as changed.
  laplace_variable = laplace_variable_bisher = laplace_variable_vorgabe;
  symbol_vorgabe = "G";
  symbol = symbol_bisher = symbol_vorgabe;
}

void schritt_4_kompensation_farbe_3d() {
  kompensation_t = 1;
  kurven_farben[1] = farbton_rot;
  sigma_min = -2;
  sigma_max = 0;
  sigma_schritt = 0.5L;
  omega3d_min = -2;
  omega3d_max = 2;
  omega3d_schritt = 0.5L;
  betrag_linear = 0;
  betrag_lin_min = 0;
  betrag_lin_max = 100;
  betrag_log_min = 0.0001L;
  betrag_log_max = 10000;
  cursor_ein = 0;
}

void schritt_5_bereiche() {
  // Time and frequency ranges come from bereiche_vorgeben; the remaining lines clear the block
  // selection and the variable parameter.
  bereiche_vorgeben();
  block_nr = 0;
  var_block = 0;
  var_parameter = 0;
  block_art = 0;
  var_werte.fuellen(0);
  var_nominal = 0;
}

void schritt_6_zahlen() {
  null_polynom.fuellen(0);
  // The multi-precision error code is cleared before the constants are set.
  mp_fehlercode = 0;
  mp_konstanten_setzen();
  null_polynom.fuellen(0);
  polynome_loeschen();
}

void schritt_7_seiten_farben_kreis() {
  blockbild_aktiv = 0;
  blockdaten_seite = 0;
  konfig_seite = 0;
  textseite_aktiv = 0;
  alle_wurzeln_reell = 0;
  polygonzug = 0;
  kreis_geaendert();
  anzeige_invertiert = 0;
  anzeige_farbig = 1;
  regler_einstellung_text_gesetzt = 0;
  regler_einstellung_text.clear();
  poly_produktform_ein = 0;
  poly_summenform_ein = 0;
  pn_gitter_fest = 0;
  wok_gitter_fest = 0;
  wok_stabil = 0;
  wok_vollbild = 1;
  // A mid grey with all three channels at 95.
  farbe_panel = farbe_rgb(95, 95, 95);
  farbe_hilfsglieder = farbton_purpur;
  farbe_stoerweg = farbton_maroon;
  farbe_regler = farbton_blau;
  farbe_fuehrungsfilter = farbton_olive;
  farbe_strecke = farbton_gruen;
  farbe_daten = farbton_fuchsia;
  farbe_flaeche = farbton_schwarz;
  kreis_geschlossen = 0;
  eingang_nr = eingang_w;
  ausgang_nr = ausgang_x;
}

void schritt_8_signalnamen() {
  // Defaults for three inputs and four outputs; the loops below copy them into the current and
  // previous names.
  eingang_abk_vorgabe.werte = {"W", "Z1", "Z2"};
  eingang_name_vorgabe.werte = {"FÜHRUNGS- GRÖSSE", "STÖRUNG / STRECKE", "STÖRUNG / STÖRWEG"};
  ausgang_abk_vorgabe.werte = {"Xr", "Xd", "Y", "X"};
  ausgang_name_vorgabe.werte = {"RÜCKFÜHR- GRÖSSE", "REGEL- DIFFERENZ", "STELL- GRÖSSE", "REGEL- GRÖSSE"};
  for (long i = 1; i <= 3; ++i) {
    eingang_abk[i] = eingang_abk_bisher[i] = eingang_abk_vorgabe[i];
    eingang_name[i] = eingang_name_bisher[i] = eingang_name_vorgabe[i];
  }
  for (long i = 1; i <= 4; ++i) {
    ausgang_abk[i] = ausgang_abk_bisher[i] = ausgang_abk_vorgabe[i];
    ausgang_name[i] = ausgang_name_bisher[i] = ausgang_name_vorgabe[i];
  }
}

}  // namespace

// Time runs 0 … 50 and frequency 0.001 … 1000, that is decades −3 … 3, giving anzahl_dekaden 3 −
// (−3) = 6; both grids get 701 points.
void bereiche_vorgeben() {
  zeit_min = 0;
  zeit_max = 50;
  omega_min = 0.001L;
  omega_max = 1000;
  dekade_min = -3;
  dekade_max = 3;
  anzahl_dekaden = static_cast<Tbyte>(dekade_max - dekade_min);
  anzahl_zeitpunkte = 701;
  anzahl_frequenzpunkte = 701;
}

// Each of the 14 blocks becomes type 1, with its parameters and count copied from the catalogue,
// so the catalogue must be filled first.
void bloecke_vorgeben() {
  for (long i = 1; i <= 14; ++i) {
    Tblock_daten& b = block_daten[i];
    b.typ = 1;
    // The type name is cut to laenge_blockname characters, with multi-byte characters kept whole.
    b.name = kurztext(typ_katalog[1].typ, laenge_blockname);
    for (long j = 1; j <= 15; ++j) b.par[j] = typ_katalog[1].vorpar[j];
    b.anzahl = typ_katalog[1].anzpar;
  }
}

// The order is binding: the configuration may replace symbol and Laplace variable before the catalogue
// builds its formula lines from them, and the hint lines quote the catalogue's parameter names.
void globale_vorgaben_setzen() {
  schritt_1_signale_und_ansicht();
  schritt_2_optimierung_und_mc();
  schritt_3_symbole();
  schritt_4_kompensation_farbe_3d();
  schritt_5_bereiche();
  schritt_6_zahlen();
  schritt_7_seiten_farben_kreis();
  schritt_8_signalnamen();
  var_werte_vorgabe.werte = {0.1L, 0.3L, 0.5L, 1.0L};
  // The type lists read nothing from the catalogue or the configuration, so they may come first.
  typ_auswahl_setzen();
  // The reader runs after every default step, so whatever it sets is not overwritten by the
  // defaults.
  if (konfig_leser) konfig_leser();
  blocktypen_katalog_fuellen();
  // Blocks take their defaults from the catalogue just filled; the hint lines after them look up
  // the catalogue's parameter names.
  bloecke_vorgeben();
  typ_hinweise_fuellen();
}

}  // namespace zadov
