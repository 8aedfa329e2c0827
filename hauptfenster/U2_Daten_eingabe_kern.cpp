// Block-parameter entry without the window: entry check, parameter rules, messages, type choice, toggle.
#include "hauptfenster/U2_Daten_eingabe_kern.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "plattform/Meldungen.h"
#include "plattform/Zahleingabe.h"
#include "plattform/Zahltext.h"

namespace zadov {

std::int16_t pruef_fehler = 0;
std::int32_t eingabe_zustand = 0;

namespace {

// ---- Value rules, looked up by the rule code -------------------------------------------------------------

enum class regel { betrag, nicht_negativ, positiv };

struct wert_regel {
  std::uint16_t code;
  regel art;
};

constexpr std::array<wert_regel, 27> wert_regeln{{
    {201, regel::betrag},          // P: Kp
    {301, regel::betrag},          // I: Ki
    {401, regel::betrag},          // PI a: Kp
    {402, regel::betrag},          // PI a: Tn
    {501, regel::betrag},          // PI b: Kr
    {601, regel::betrag},          // DT 1: Kd
    {701, regel::betrag},          // PDT1 a: Kp
    {801, regel::betrag},          // PDT1 b: Kr
    {901, regel::betrag},          // PID b: Kr
    {1001, regel::betrag},         // PID a: Kp
    {1002, regel::betrag},         // PID a: Tn
    {1101, regel::betrag},         // PIDT1 b: Kr
    {1201, regel::betrag},         // PIDT1 a: Kp
    {1202, regel::betrag},         // PIDT1 a: Tn
    {1301, regel::betrag},         // PT1: Kp
    {1401, regel::betrag},         // PT2 a: Kp
    {1501, regel::betrag},         // PT2 b: Kp
    {1503, regel::nicht_negativ},  // PT2 b: T2² is a square
    {1601, regel::betrag},         // PT2 c: Kp
    {1602, regel::positiv},        // PT2 c: Wo divides
    {1701, regel::betrag},         // PT2 d: Kp
    {1703, regel::nicht_negativ},  // PT2 d: beta
    {1801, regel::betrag},         // GRAD 6: Kp
    {1901, regel::betrag},         // PI c: K
    {2001, regel::nicht_negativ},  // ALLPASS: a1
    {2002, regel::nicht_negativ},  // ALLPASS: a2
    {2101, regel::betrag},         // PDT1 c: K
}};

// Returns the error of the value rule of the code (0 when it passes or there is none).
std::int16_t wert_regel_anwenden(std::uint16_t code, extended x) {
  for (const wert_regel& r : wert_regeln) {
    if (r.code != code) continue;
    switch (r.art) {
      case regel::betrag: return std::fabs(x) >= pruef_schwelle ? pruef_ok : pruef_betrag_zu_klein;
      case regel::nicht_negativ: return x >= 0 ? pruef_ok : pruef_negativ;
      case regel::positiv: return x > 0 ? pruef_ok : pruef_nicht_positiv;
    }
  }
  return pruef_ok;
}

// ---- Block rules: parameters of a type that must not all be (nearly) zero ---------------------------------

struct block_regel {
  Tbyte typ;
  Tbyte p_von, p_bis;      // edited parameter range the rule belongs to (GRAD 6 has two halves)
  Tbyte erster, letzter;   // parameters looked at
  std::int16_t fehler;
};

constexpr std::array<block_regel, 9> block_regeln{{
    {5, 1, 15, 2, 3, pruef_zwei_null},     // PI b: Kp, Ki
    {8, 1, 15, 2, 3, pruef_zwei_null},     // PDT1 b: Kp, Kd
    {17, 1, 15, 2, 3, pruef_zwei_null},    // PT2 d: alpha, beta
    {19, 1, 15, 2, 3, pruef_zwei_null},    // PI c: Kp, Ki
    {21, 1, 15, 2, 3, pruef_zwei_null},    // PDT1 c: Kp, Kd
    {9, 1, 15, 2, 4, pruef_drei_null},     // PID b: Kp, Ki, Kd
    {11, 1, 15, 2, 4, pruef_drei_null},    // PIDT1 b: Kp, Ki, Kd
    {18, 1, 8, 2, 8, pruef_zaehler_null},  // GRAD 6: b0 .. b6
    {18, 9, 15, 9, 15, pruef_nenner_null},  // GRAD 6: a0 .. a6
}};

std::int16_t block_regel_anwenden(const Tblock_daten& b, Tbyte t, Tbyte p) {
  for (const block_regel& r : block_regeln) {
    if (r.typ != t || p < r.p_von || p > r.p_bis) continue;
    bool alle_null = true;
    for (int j = r.erster; j <= r.letzter; ++j) {
      if (std::fabs(b.par[j]) > pruef_schwelle) alle_null = false;
    }
    return alle_null ? r.fehler : pruef_ok;
  }
  return pruef_ok;
}

// Every block rule of the record, whatever was edited: "GRAD 6" has a numerator half (parameter 1) and a
// denominator half (parameter 9).
std::int16_t alle_block_regeln(const Tblock_daten& b) {
  for (Tbyte p : {1, 9}) {
    const std::int16_t f = block_regel_anwenden(b, b.typ, p);
    if (f != pruef_ok) return f;
  }
  return pruef_ok;
}

// The record of block `block` as curve k of the family computes it: value x in place of parameter p.
Tblock_daten mit_wert(Tbyte block, Tbyte p, extended x) {
  Tblock_daten b = block_daten[block];
  b.par[p] = x;
  return b;
}

// ---- Texts ---------------------------------------------------------------------------------------------

// The threshold 1e-6 as the fixed-width scientific text of width 14, with the separator of the screen texts.
std::string schwelle_text() { return text_exponent_breit(pruef_schwelle, 14, anzeige_trenner()); }

const std::array<const char*, 14> block_titel{
    "BLOCK MIT DER NR. 1 IM STÖRWEG",
    "BLOCK MIT DER NR. 2 IM STÖRWEG",
    "BLOCK MIT DER NR. 3 IM STÖRWEG",
    "BLOCK MIT DER NR. 4 IM STÖRWEG",
    "BLOCK DES FÜHRUNGS- FILTERS",
    "BLOCK DES REGLERS",
    "BLOCK MIT DER NR. 1 IN DER REGELSTRECKE",
    "BLOCK MIT DER NR. 2 IN DER REGELSTRECKE",
    "BLOCK MIT DER NR. 3 IN DER REGELSTRECKE",
    "BLOCK MIT DER NR. 4 IM DER REGELSTRECKE",
    "BLOCK MIT DER NR. 1 DER HILFSGLIEDER",
    "BLOCK MIT DER NR. 2 DER HILFSGLIEDER",
    "BLOCK MIT DER NR. 3 DER HILFSGLIEDER",
    "BLOCK MIT DER NR. 4 DER HILFSGLIEDER",
};

std::string eingabe_text(const std::string& text) { return "Ihre Eingabe   " + eingabe_zitat(text); }

}  // namespace

// ---- Rule check and messages ----------------------------------------------------------------------------

void parameter_regeln_pruefen(const Tblock_daten& satz, std::uint16_t code, bool wert_regeln_ein, extended x,
                              bool block_regeln_ein, Tbyte& ok, std::int16_t& fehler) {
  const Tbyte t = static_cast<Tbyte>(code / 100);
  const Tbyte p = static_cast<Tbyte>(code - 100 * t);
  ok = 1;
  fehler = pruef_ok;
  if (p == 0) return;
  const std::int16_t wert_fehler = wert_regeln_ein ? wert_regel_anwenden(code, x) : pruef_ok;
  const std::int16_t block_fehler = block_regeln_ein ? block_regel_anwenden(satz, t, p) : pruef_ok;
  // A failed value rule hides a failed block rule.
  fehler = wert_fehler != pruef_ok ? wert_fehler : block_fehler;
  if (fehler != pruef_ok) ok = 0;
}

void parameter_regeln_pruefen(Tbyte block, std::uint16_t code, bool wert_regeln_ein, extended x,
                              bool block_regeln_ein, Tbyte& ok, std::int16_t& fehler) {
  parameter_regeln_pruefen(block_daten[block], code, wert_regeln_ein, x, block_regeln_ein, ok, fehler);
}

std::string parameter_fehler_zeile(Tbyte typ, std::int16_t fehler) {
  const std::string n = schwelle_text();
  const auto name = [typ](int j) { return typ_katalog[typ].partext[j]; };
  switch (fehler) {
    case pruef_betrag_zu_klein: return "DER BETRAG DIESES PARAMETERS MUSS   >" + n + "   SEIN";
    case pruef_negativ: return "DER WERT DIESES PARAMETERS MUSS    >= 0   SEIN";
    case pruef_nicht_positiv: return "DER  WERT DIESES PARAMETERS MUSS   >0   SEIN";
    case pruef_zwei_null: return "| " + name(2) + " |  oder  | " + name(3) + " |   MUSS    >= " + n + "    SEIN";
    case pruef_drei_null:
      return "| " + name(2) + " |  oder  | " + name(3) + " |  oder  | " + name(4) + " |   MUSS    >= " + n +
             "    SEIN";
    case pruef_zaehler_null: return "WENIGSTENS EINER DER  ZÄHLER-KOEFFIZIEN MUSS IM BETRAG    >  " + n + "    SEIN";
    case pruef_nenner_null: return "WENIGSTENS EINER DER  NENNER-KOEFFIZIEN MUSS IM BETRAG    >  " + n + "    SEIN";
    default: return "";
  }
}

std::string parameter_fehler_text(Tbyte block, std::int16_t fehler) {
  return "\r" + parameter_fehler_zeile(block_daten[block].typ, fehler) + "\r" + "\r";
}

void parameter_fehler_melden(Tbyte block, std::int16_t fehler) { meldung_fehler(parameter_fehler_text(block, fehler)); }

void var_wert_regeln_pruefen(Tbyte block, Tbyte p, extended x, Tbyte& ok, std::int16_t& fehler) {
  const Tblock_daten& b = block_daten[block];
  ok = 1;
  fehler = pruef_ok;
  if (p < 1 || p > 15) return;
  const std::int16_t wert_fehler = wert_regel_anwenden(static_cast<std::uint16_t>(b.typ * 100 + p), x);
  const std::int16_t block_fehler = block_regel_anwenden(mit_wert(block, p, x), b.typ, p);
  // As in the rule check: a failed value rule hides a failed block rule.
  fehler = wert_fehler != pruef_ok ? wert_fehler : block_fehler;
  if (fehler != pruef_ok) ok = 0;
}

// ---- Value texts --------------------------------------------------------------------------------------

std::string exponent_text(extended x, int stellen) { return text_exponent(x, stellen - 1, anzeige_trenner()); }

std::string parameter_wert_text(extended x, int stellen) {
  if (x == 0) return " " + text_festkomma(0, 1, 6, anzeige_trenner());
  return (x >= 0 ? "+" : "-") + exponent_text(std::fabs(x), stellen);
}

std::string parameter_wert_text_zeile1(extended x) {
  return (x >= 0 ? "+" : "-") + exponent_text(std::fabs(x), 7);
}

// ---- Entry check --------------------------------------------------------------------------------------

eingabe_pruefung parameter_eingabe_pruefen(const std::string& roh, int stellen, Tbyte& ok, extended minimum,
                                           extended maximum) {
  eingabe_pruefung e;  // a number failure unless said otherwise
  // Both decimal separators are accepted.
  std::string text = roh;
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  const zahl_eingabe z = zahl_lesen(text);
  if (z.ergebnis != eingabe_ergebnis::ok) {
    meldung_fehler(eingabe_meldung(text, z.ergebnis));
    return e;
  }
  // The value is stored as the data-set file keeps it: what the window accepts is what a saved file reads
  // back, and every check below sees that value.
  extended x = z.wert;
  if (!auf_dateistellen(x)) {
    meldung_fehler(eingabe_meldung(text, eingabe_ergebnis::keine_zahl));
    return e;
  }
  if (x < minimum || x > maximum) {
    meldung_fehler(eingabe_text(text) + "   liegt ausserhalb des zulässigen Wertebereiches!" + "\r" +
                   std::string(23, ' ') + exponent_text(minimum, stellen) + " <= Zahl <= " +
                   exponent_text(maximum, stellen));
    e.ergebnis = eingabe_folge::bereich_fehler;
    return e;
  }
  const Tbyte t = block_daten[block_nr].typ;
  if (eingabe_zustand <= 15) {
    parameter_regeln_pruefen(block_nr, static_cast<std::uint16_t>(t * 100 + eingabe_zustand), true, x, false, ok,
                             pruef_fehler);
  } else {
    // A value of the family replaces the parameter in its curve: the block rules see it there.
    var_wert_regeln_pruefen(block_nr, var_parameter, x, ok, pruef_fehler);
  }
  if (!ok) {
    parameter_fehler_melden(block_nr, pruef_fehler);
    e.ergebnis = eingabe_folge::regel_fehler;
    return e;
  }
  e.ergebnis = eingabe_folge::gespeichert;
  e.wert = x;
  e.anzeige = parameter_wert_text(x, stellen);
  if (eingabe_zustand <= 15) {
    block_daten[block_nr].par[eingabe_zustand] = x;
  } else {
    var_werte[eingabe_zustand / 100] = x;
  }
  return e;
}

// ---- Titles and type lists ----------------------------------------------------------------------------

std::string blockdialog_titel(Tbyte block) { return block_titel.at(static_cast<std::size_t>(block - 1)); }

int typ_auswahl_index(Tbyte art, Tbyte typ) {
  const Ttyp_liste& liste = typ_auswahl[art];
  for (int k = 1; k <= liste.anzahl; ++k) {
    if (liste.typ[k] == typ) return k - 1;
  }
  return -1;
}

bool typ_in_auswahl(Tbyte art, Tbyte typ) { return typ_auswahl_index(art, typ) >= 0; }

// ---- Type choice, toggle and closing check ------------------------------------------------------------

static void variablen_parameter_aufgeben() {
  var_block = 0;
  var_parameter = 0;
  var_werte = var_werte_vorgabe;
}

bool block_typ_waehlen(int index) {
  Tblock_daten& b = block_daten[block_nr];
  const Tbyte alt = b.typ;
  const Tbyte t = typ_auswahl[block_art].typ[index + 1];
  const Twahl_typ& k = typ_katalog[t];
  b.typ = t;
  b.name = kurztext(k.typ, laenge_blockname);
  b.anzahl = k.anzpar;
  if (t == alt) return false;
  // Parameters above the new count keep their values.
  for (int j = 1; j <= k.anzpar; ++j) b.par[j] = k.vorpar[j];
  if (var_block == block_nr) variablen_parameter_aufgeben();
  return true;
}

void variablen_parameter_umschalten(int n) {
  if (var_block == block_nr) {
    if (n == var_parameter) {
      var_block = 0;
      var_parameter = 0;
    } else {
      var_parameter = static_cast<Tbyte>(n);
    }
  } else {
    // The loop has at most one variable parameter: one of another block is given up.
    var_block = block_nr;
    var_parameter = static_cast<Tbyte>(n);
  }
  var_werte = var_werte_vorgabe;
}

std::int16_t abschluss_pruefen() {
  // Every block rule of the type on the stored parameters, then, when the block holds the variable
  // parameter, on each of the four records the family computes (the value rule first, as at entry): a
  // value accepted earlier may no longer fit the parameters edited since.
  const Tblock_daten& b = block_daten[block_nr];
  pruef_fehler = alle_block_regeln(b);
  if (pruef_fehler != pruef_ok || var_block != block_nr || var_parameter < 1 || var_parameter > 15)
    return pruef_fehler;
  const std::uint16_t code = static_cast<std::uint16_t>(b.typ * 100 + var_parameter);
  for (long k = 1; k <= 4; ++k) {
    pruef_fehler = wert_regel_anwenden(code, var_werte[k]);
    if (pruef_fehler == pruef_ok) pruef_fehler = alle_block_regeln(mit_wert(block_nr, var_parameter, var_werte[k]));
    if (pruef_fehler != pruef_ok) return pruef_fehler;
  }
  return pruef_ok;
}

// ---- Page layout --------------------------------------------------------------------------------------

static Tfarbe gruppen_farbe(Tbyte b) {
  if (b <= 4) return farbe_stoerweg;
  if (b == 5) return farbe_fuehrungsfilter;
  if (b == 6) return farbe_regler;
  if (b <= 10) return farbe_strecke;
  return farbe_hilfsglieder;
}

std::vector<seiten_text> blockdialog_texte(Tbyte b) {
  const Tblock_daten& blk = block_daten[b];
  const Twahl_typ& k = typ_katalog[blk.typ];
  const Tfarbe v = farbe_vordergrund;
  std::vector<seiten_text> t;
  t.push_back({20, 10, "WÄHLEN SIE PER KLICK DEN TYP IM", v});
  t.push_back({20, 30, blockdialog_titel(b), gruppen_farbe(b)});
  if (typ_in_auswahl(block_art, blk.typ)) {
    t.push_back({20, 350, "DIE ÜBERTRAGUNGS- FUNKTION DES GEWÄHLTEN TYPS LAUTET", v});
    t.push_back({20, 375, k.fkt1, v});
    t.push_back({20, 395, k.fkt2, v});
    t.push_back({20, 415, k.fkt3, v});
    for (int j = 1; j <= 6; ++j) t.push_back({20, 440 + 20 * j, typ_hinweise[j][blk.typ], v});
  }
  t.push_back({550, 10, "PARAMETER", v});
  t.push_back({655, 10, "ALTER WERT", v});
  t.push_back({800, 10, "NEUER WERT", v});
  t.push_back({930, 10, "VARIABEL", v});
  t.push_back({650, zeilen_oben(1), parameter_wert_text_zeile1(blk.par[1]), v});
  for (int n = 2; n <= 15 && n <= k.anzpar; ++n) t.push_back({650, zeilen_oben(n), parameter_wert_text(blk.par[n]), v});
  if (var_block == b) {
    const std::string name = var_parameter >= 1 && var_parameter <= 15 ? k.partext[var_parameter] : "";
    t.push_back({550, 530, kurztext("VAR. " + name, 10), v});
    t.push_back({655, 530, "AKTUELLER WERT", v});
    t.push_back({800, 530, "NEUER WERT", v});
    for (int j = 1; j <= 4; ++j) t.push_back({650, var_zeilen_oben(j), parameter_wert_text(var_werte[j]), v});
  }
  return t;
}

feld<parameter_zeile, 1, 15> parameter_zeilen() {
  const Tblock_daten& blk = block_daten[block_nr];
  const Twahl_typ& k = typ_katalog[blk.typ];
  feld<parameter_zeile, 1, 15> z;
  for (int n = 1; n <= 15; ++n) {
    z[n].sichtbar = n == 1 || n <= k.anzpar;
    z[n].aktiv = !(n == 1 && blk.typ == 1);
    z[n].beschriftung = k.partext[n];
    z[n].fest_beschriftung = var_block == block_nr && var_parameter == n ? ">> J A <<" : " NEIN";
  }
  return z;
}

blockdialog_stand blockdialog_stand_lesen() { return {block_daten, var_block, var_parameter, var_werte}; }

}  // namespace zadov
