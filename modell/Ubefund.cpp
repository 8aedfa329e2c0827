// The findings of the core, the table of their boxes and the silent collection.
#include "modell/Ubefund.h"

#include <algorithm>
#include <array>

#include "plattform/Meldungen.h"

namespace zadov {

namespace {

// The innermost living collection, or null when none lives. Each befund_sammlung saves the
// previous value in aussen_ and puts it back when it ends, so befund_melden always reaches the
// most recently created collection.
befund_sammlung* aktive_sammlung = nullptr;

// One row of the table: the status it serves, the box's title, the beep test and the text builder.
// befund_zeigen picks the row by the status's integer value.
struct befund_box {
  Tstatus status;
  const char* titel;
  bool (*piept)(const Tbefund&);       // a beep before the box
  std::string (*text)(const Tbefund&);  // "" : no box
};

// The beep test of every row except zahl_fehler's: never beep.
constexpr bool nie(const Tbefund&) { return false; }

const std::string abgebrochen_text = "DIE RECHNUNG WURDE ABGEBROCHEN !";

// Every status and its box, in the order of Tstatus.
constexpr std::array<befund_box, 12> boxen{{
    {Tstatus::ok, "", nie, [](const Tbefund&) { return std::string(); }},
    {Tstatus::nullstellen_abbruch, "", nie,
     [](const Tbefund& b) { return "DIE ITERATIVE NULLSTELLEN-SUCHE WURDE ABGEBROCHEN.\r\r" + b.text + "\r\r"; }},
    {Tstatus::nullstellen_fehler, "PROBLEM", nie,
     [](const Tbefund&) { return "FEHLER BEI DER ITERATIVEN NULLSTELLEN-BERECHNUNG\r" + abgebrochen_text; }},
    {Tstatus::grad_abgewiesen, "", nie,
     [](const Tbefund& b) {
       // The polynomial's name comes from text and its degree from zahl; with zahl 24 the line
       // reads "... HÄTTE DEN GRAD  24 .".
       return "DER  " + b.text + "  HÄTTE DEN GRAD  " + std::to_string(b.zahl) + " .\r" +
              "ZADOV RECHNET MIT POLYNOMEN BIS ZUM GRAD  22 .\r\r" + abgebrochen_text;
     }},
    {Tstatus::identisch_null, "", nie,
     [](const Tbefund& b) {
       std::string t = "\rDIE ÜBERTRAGUNGSFUNKTION DES REGELKREISES IST IDENTISCH NULL.\r\r";
       // The list of vanishing blocks appears only when text carries it, and the parameter line
       // only when zahl is not 0, since 0 means no variable parameter.
       if (!b.text.empty()) t += "IDENTISCH NULL IST DIE ÜBERTRAGUNGSFUNKTION VON :\r" + b.text + "\r";
       if (b.zahl != 0) t += "( MIT DEM " + std::to_string(b.zahl) + ". WERT DES VARIABLEN PARAMETERS )\r\r";
       return t + abgebrochen_text;
     }},
    {Tstatus::summe_hebt_sich_auf, "PROBLEM", nie,
     [](const Tbefund&) {
       return "DIE TEILBRÜCHE DER ZEITFUNKTION HEBEN SICH BIS AUF RUNDUNGSFEHLER AUF:\r"
              "DER VERLAUF LÄSST SICH NICHT GENAU GENUG BERECHNEN.\r" +
              abgebrochen_text;
     }},
    // Every number failure beeps except the reciprocal's lack of convergence (101).
    {Tstatus::zahl_fehler, "", [](const Tbefund& b) { return b.grund != 101; },
     [](const Tbefund& b) { return b.text + "\r\r"; }},
    {Tstatus::datensatz_variiert, "", nie,
     [](const Tbefund& b) {
       return "Beim " + std::to_string(b.zahl) + ". der aufgerufenen Datensätze  \r" +
              "ist eine   PARAMETER- VARIATION   eingestellt.\r\r" +
              "Die von Ihnen gewählte Sonderfunktion kann jedoch\r" +
              "nur Verläufe mit   FESTEN PARAMETERN   darstellen.\r\r" + "ZADOV bricht deshalb die Berechnung ab.";
     }},
    {Tstatus::datensatz_liste_zu_lang, "", nie,
     [](const Tbefund& b) {
       return "Die Liste der aufgerufenen Datensätze nennt " + std::to_string(b.zahl) + " Datensätze;\r" +
              "gemeinsam darstellen lassen sich höchstens " + std::to_string(b.grund) + ".\r\r" +
              "ZADOV bricht deshalb die Berechnung ab.";
     }},
    {Tstatus::pol_zu_vielfach, "PROBLEM", nie,
     [](const Tbefund& b) {
       return "EINE POLSTELLE HAT DIE VIELFACHHEIT  " + std::to_string(b.zahl) + " .\r" +
              "DIE PARTIALBRUCHZERLEGUNG FASST HÖCHSTENS  5  GLEICHE POLE.\r\r" + abgebrochen_text;
     }},
    {Tstatus::lesart_mehrdeutig, "PROBLEM", nie,
     [](const Tbefund&) {
       return "EIN KOEFFIZIENT LIEST SICH MIT SEINEN 18 STELLEN UND ALS ZWEIERBRUCH IN VOLLER LÄNGE,\r"
              "UND BEIDE LESARTEN GEBEN DEN NULLSTELLEN ANDERE VIELFACHHEITEN.\r\r" +
              abgebrochen_text;
     }},
    {Tstatus::abgebrochen, "", nie, [](const Tbefund&) { return std::string(); }},
}};

// Evaluated at compile time. Row i must carry the status whose value is i, so indexing by status
// finds its own row. The last row must be abgebrochen, so a status inserted before abgebrochen
// shifts its value and fails the check.
constexpr bool in_der_folge_von_tstatus() {
  for (std::size_t i = 0; i < boxen.size(); ++i)
    if (static_cast<std::size_t>(boxen[i].status) != i) return false;
  return boxen.back().status == Tstatus::abgebrochen;
}
static_assert(in_der_folge_von_tstatus(), "one row per status, in the order of Tstatus");

}  // namespace

// Pushes this collection: it remembers the one active before it and becomes the active one. Nested
// collections form a stack this way, which holds only if they end in reverse order of creation, as
// scoped locals do.
befund_sammlung::befund_sammlung() : aussen_(aktive_sammlung) { aktive_sammlung = this; }
befund_sammlung::~befund_sammlung() { aktive_sammlung = aussen_; }

// Taken by value, so the finding can be moved into the collection without another copy.
void befund_melden(Tbefund befund) {
  if (aktive_sammlung != nullptr)
    aktive_sammlung->aufnehmen(std::move(befund));
  else
    befund_zeigen(befund);
}

void befund_zeigen(const Tbefund& befund) {
  // The status's integer value indexes the table directly; the compile-time check above keeps rows
  // and statuses in step.
  const befund_box& box = boxen[static_cast<std::size_t>(befund.status)];
  if (box.piept(befund)) meldung_piep();
  // An empty text, as for ok and abgebrochen, shows no box at all, though a beep may still have
  // sounded.
  const std::string text = box.text(befund);
  if (!text.empty()) meldung_fehler(text, box.titel);
}

void befunde_zeigen(const Tbefunde& befunde) {
  // A finding is shown only if no equal one (status, grund, zahl and text all compared) comes
  // earlier in the list. For example, [A, B, A] shows A, then B. The search is quadratic in the
  // list's length.
  for (auto b = befunde.begin(); b != befunde.end(); ++b)
    if (std::find(befunde.begin(), b, *b) == b) befund_zeigen(*b);
}

}  // namespace zadov
