// The slot dialog Form3: a list of the numbered file slots from which the user picks one to read, save or delete.
#include "hauptfenster/U3_Datensatz.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QRadioButton>
#include <QStyle>

#include "darstellung/Uallgemein.h"
#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/U1_Blockbild_menue.h"
#include "hauptfenster/U3_Identdaten_kern.h"
#include "hauptfenster/Ublockbild.h"
#include "identifikation/U5_Identifikation.h"
#include "modell/Uglobal.h"
#include "plattform/Dateistand.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "plattform/qt/Dienste.h"

namespace zadov {

TForm3* Form3 = nullptr;
Tdialog_modus dialog_modus = Tdialog_modus::keiner;

namespace {

// ---- Texts -----------------------------------------------------------------------------------------

const char* const titel_lesen = "     EINLESEN   VON   DATENSÄTZEN   ZUM   PROGRAMM   Z A D O V";
const char* const titel_loeschen = "     LÖSCHEN   VON   DATENSÄTZEN   ZUM   PROGRAMM   Z A D O V";
const char* const titel_speichern = "     ABSPEICHERN   VON   DATENSÄTZEN   ZUM   PROGRAMM   Z A D O V";
const char* const titel_idf_lesen =
    "     EINLESEN   VON   DATENSÄTZEN   ZUR  BODE- IDENTIFIKATION ZUM   PROGRAMM   Z A D O V";
const char* const titel_idt_lesen =
    "     EINLESEN   VON   DATENSÄTZEN   ZUR  ESA- IDENTIFIKATION ZUM   PROGRAMM   Z A D O V";

const char* const zurueck_lesen = "00->HIER GEHT ES ZURÜCK  O H N E  DATENEINLESEN_________________";
const char* const zurueck_loeschen = "00->HIER GEHT ES ZURÜCK  O H N E  DATENLÖSCHEN__________________";
const char* const zurueck_speichern = "00->HIER GEHT ES ZURÜCK  O H N E  DATENSPEICHERN________________";

const char* const frei_text = "F_R_E_I";
const char* const letzte_rechnung_text =
    "HIER FINDEN SIE DEN DATENSATZ IHRER LETZTEN RECHNUNG _________________";
const char* const programm_platz_text =
    ">>DIESER DATENSATZ KANN   N I C H T   GEWÄHLT WERDEN, DA ER IMMER VOM PROGRAMM BELEGT WIRD.<<";
// The last item as the window holds it before any list was built.
const char* const programm_platz_vorgabe = "DIESER PLATZ WIRD VOM PROGRAMM BENUTZT";

// ---- Layout ----------------------------------------------------------------------------------------

// The client area holds either list down to its bottom edge (data sets: top -4, height 719; identification
// files: top 2, height 720); on activation the window covers the main window, which is taller.
constexpr int fenster_breite = 1020, fenster_hoehe = 722;
constexpr int taste_escape = 27;
constexpr int liste_links = 150, liste_oben = -4, liste_breite = 845, liste_hoehe = 719;
constexpr int ident_liste_oben = 2, ident_liste_hoehe = 720;
constexpr int knopf_links = 20, knopf_oben = 680, knopf_breite = 110, knopf_hoehe = 25;
constexpr rgb_farbe hilfe_rot = 0xFF0000;
constexpr qreal zeichen_zelle = 6;

// ---- Help texts ------------------------------------------------------------------------------------

struct Thilfe_zeile {
  int y;
  const char* text;
  bool rot;
};

const std::vector<Thilfe_zeile> hilfe_lesen = {
    {150, "Sie können", false}, {170, "jeden der", false},   {190, "gespeicherten", false},
    {210, "Datensätze", false}, {230, "von der", false},     {250, "Festplatte", false},
    {270, "einlesen.", false},  {300, "Klicken Sie", false}, {320, "dazu bei der", false},
    {340, "gewünschten", false}, {360, "Nummer.", false},
};

const std::vector<Thilfe_zeile> hilfe_loeschen = {
    {150, "Sie können jeden", false}, {170, "gespeicherten", false},   {190, "Datensatz", false},
    {210, "wieder löschen,", false},  {230, "um Platz für", false},    {250, "neue Daten", false},
    {270, "zu schaffen.", false},     {300, "Klicken Sie", false},     {320, "dazu bei der", false},
    {340, "gewünschten", false},      {360, "Nummer.", false},         {390, "VORSICHT :", true},
    {410, "Das Löschen von", true},   {430, "Datensätzen kann", true}, {450, "N I C H T", true},
    {470, "rückgängig", true},        {490, "gemacht werden !", true}, {520, "Die alten Daten", true},
    {540, "gehen beim", true},        {560, "Löschen", true},          {580, "e n d g ü l t i g", true},
    {600, "verloren !", true},
};

const std::vector<Thilfe_zeile> hilfe_speichern = {
    {150, "Sie können den", false},  {170, "aktuellen", false},        {190, "Datensatz auf", false},
    {210, "jedem freien", false},    {230, "Platz speichern.", false}, {300, "Klicken Sie", false},
    {320, "dazu bei der", false},    {340, "gewünschten", false},      {360, "Nummer.", false},
    {390, "VORSICHT :", true},       {410, "Ist eine", true},          {430, "Datensatz-Nummer", true},
    {450, "bereits belegt,", true},  {470, "werden bei einem", true},  {490, "Klick an dieser", true},
    {510, "Stelle die", true},       {530, "alten Daten", true},       {550, "überschrieben", true},
    {570, "und sind dann", true},    {590, "e n d g ü l t i g", true}, {610, "verloren !", true},
};

void hilfe_zeichnen(int x, const std::vector<Thilfe_zeile>& zeilen) {
  leinwand& c = Form3->zeichenflaeche();
  c.pinsel = {Form3->farbe(), pinsel_stil::voll};
  for (const Thilfe_zeile& z : zeilen) {
    schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, z.rot ? hilfe_rot : farbe_vordergrund, -13);
    c.text(x, z.y, z.text);
  }
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
}

// ---- Modes -----------------------------------------------------------------------------------------

// One row per mode: what it does, its caption, its list, its worker and where the program goes after it.
struct Tmodus_daten {
  Tdialog_modus modus;
  Tdialog_art art;
  const char* titel;
  void (*aufbauen)();
  void (*arbeiter)(int platz);
  void (*danach)(int platz);
};

void zum_blockschaltbild(int) { blockschaltbild_zeichnen(); }

// The identification starts only on data that were read; a refused or missing file leads back to the block diagram.
bool ident_gelesen = false;
void ident_starten_oder_zurueck(void (*starten)()) {
  if (ident_gelesen)
    starten();
  else
    blockschaltbild_zeichnen();
}

// After a save to a slot the identification window redraws the data it generated.
void ident_daten_neu_zeichnen(int platz, void (*neu_zeichnen)()) {
  if (platz != 0)
    neu_zeichnen();
  else
    blockschaltbild_zeichnen();
}

const std::vector<Tmodus_daten> modi = {
    {Tdialog_modus::datensatz_lesen, Tdialog_art::lesen, titel_lesen, datensatz_liste_aufbauen,
     [](int s) { datensatz_lesen(s); }, zum_blockschaltbild},
    {Tdialog_modus::datensatz_loeschen, Tdialog_art::loeschen, titel_loeschen, datensatz_liste_aufbauen,
     datensatz_loeschen, zum_blockschaltbild},
    {Tdialog_modus::datensatz_speichern, Tdialog_art::speichern, titel_speichern, datensatz_liste_aufbauen,
     datensatz_speichern, zum_blockschaltbild},
    {Tdialog_modus::idf_lesen, Tdialog_art::lesen, titel_idf_lesen, idf_liste_aufbauen,
     [](int s) { ident_gelesen = idf_lesen(s); }, [](int) { ident_starten_oder_zurueck(bode_ident_starten); }},
    {Tdialog_modus::idf_loeschen, Tdialog_art::loeschen, titel_loeschen, idf_liste_aufbauen, idf_loeschen,
     zum_blockschaltbild},
    {Tdialog_modus::idf_speichern, Tdialog_art::speichern, titel_speichern, idf_liste_aufbauen, idf_speichern,
     [](int s) { ident_daten_neu_zeichnen(s, bode_winkel_rauschen); }},
    {Tdialog_modus::idt_lesen, Tdialog_art::lesen, titel_idt_lesen, idt_liste_aufbauen,
     [](int s) { ident_gelesen = idt_lesen(s); }, [](int) { ident_starten_oder_zurueck(esa_ident_starten); }},
    {Tdialog_modus::idt_loeschen, Tdialog_art::loeschen, titel_loeschen, idt_liste_aufbauen, idt_loeschen,
     zum_blockschaltbild},
    {Tdialog_modus::idt_speichern, Tdialog_art::speichern, titel_speichern, idt_liste_aufbauen, idt_speichern,
     [](int s) { ident_daten_neu_zeichnen(s, esa_quantisieren); }},
};

const Tmodus_daten* modus_daten(Tdialog_modus m) {
  for (const Tmodus_daten& d : modi)
    if (d.modus == m) return &d;
  return nullptr;
}

Tdialog_art aktuelle_art() {
  const Tmodus_daten* d = modus_daten(dialog_modus);
  return d ? d->art : Tdialog_art::lesen;
}

// What the kind of mode decides: the way-back text of item 0 and the help text (in the order of Tdialog_art).
struct Tart_daten {
  const char* zurueck;
  void (*hilfe)();
};
const Tart_daten art_daten[] = {
    {zurueck_lesen, hilfe_lesen_zeichnen},
    {zurueck_loeschen, hilfe_loeschen_zeichnen},
    {zurueck_speichern, hilfe_speichern_zeichnen},
};
const Tart_daten& zur_art(Tdialog_art art) { return art_daten[static_cast<int>(art)]; }

// The old fixed-pitch type has a 6-pixel cell at this height, Liberation Mono a wider one: at the old cell
// a slot's number, title and date (65 characters) fit into one column of the list.
schrift_daten eng(schrift_daten s) {
  s.zelle = static_cast<int>(zeichen_zelle);
  return s;
}

// An item whose text needs more than its room at the old cell (the last computation's text with its date,
// the refusal of slot 99, a title longer than its line) is set in narrower cells of the same type and height,
// so that it is shown whole instead of cut off at the column's edge; the others keep the list's font.
constexpr qreal kleinste_zelle = 4;
void eintrag_einpassen(radiogruppe& rg, int i) {
  QRadioButton* b = rg.knopf_von(i);
  const QStyle* st = b->style();
  const int raum = b->width() - st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) -
                   st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b) - 2;
  const qsizetype n = b->text().size();
  b->setFont(QFont());
  if (n == 0 || n * zeichen_zelle <= raum) return;
  const qreal zelle = std::max(kleinste_zelle, std::floor(qreal(raum) * 10 / qreal(n)) / 10);
  QFont f = rg.font();
  f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  // Narrower letters of the same height stay readable where a smaller type would not.
  const qreal breit = QFontMetricsF(f).horizontalAdvance(QLatin1Char('0'));
  f.setStretch(std::clamp(int(std::floor(100 * zelle / breit)), 1, 100));
  f.setLetterSpacing(QFont::AbsoluteSpacing, zelle - QFontMetricsF(f).horizontalAdvance(QLatin1Char('0')));
  b->setFont(f);
}

std::string platz_nummer(int platz) { return text_ganzzahl(platz, 2) + "->"; }

// A file without its date line shows blanks where the date stands.
std::string datum_oder_leer(const Tplatz& p) { return p.datum.empty() ? std::string(laenge_datum, ' ') : p.datum; }

// The title of the main window's title field as line 3 holds it: padded with "_" and cut to 46 characters.
std::string titel_aus_kennfeld() {
  return datensatz_titel_aus(Form1 && Form1->E_kenn ? Form1->E_kenn->text() : datensatz_titel);
}

// The window serves one use at a time: the polynomial tool's entries are not dropped for a file dialog.
constexpr const char* text_polynom_offen =
    "DIE POLYNOM-UMRECHNUNG IST NOCH GEÖFFNET.\r\rBITTE BEENDEN SIE ZUERST DIE POLYNOM-UMRECHNUNG.\r\r";

void dialog_oeffnen(Tdialog_modus m) {
  if (poly_werkzeug_offen()) {
    meldung_warnung(text_polynom_offen);
    return;
  }
  const Tmodus_daten& d = *modus_daten(m);
  Form3->modal_zum_eigner(true);
  Form3->zeigen();
  poly_umrechnung_ausblenden();
  Form3->B_ausfuehren->zeigen();
  Form3->RGDatensaetze->zeigen();
  Form3->titel_setzen(d.titel);
  if (m == Tdialog_modus::datensatz_speichern) datensatz_titel = titel_aus_kennfeld();
  dialog_modus = m;
  d.aufbauen();
}

}  // namespace

// ---- The window ------------------------------------------------------------------------------------

TForm3::TForm3() : formular(fenster_breite, fenster_hoehe, Form1) {
  // The dialog waits for its choice: the main window takes none meanwhile.
  modal_zum_eigner(true);
  RGDatensaetze = new radiogruppe(flaeche());
  RGDatensaetze->platzieren(liste_links, liste_oben, liste_breite, liste_hoehe);
  RGDatensaetze->spalten_setzen(2);
  for (int j = 0; j <= 98; ++j) RGDatensaetze->eintrag_hinzufuegen(text_ganzzahl(j, 2));
  RGDatensaetze->eintrag_hinzufuegen(programm_platz_vorgabe);
  RGDatensaetze->bei_klick = [this] { RG_datenclick(); };

  B_ausfuehren = new knopf(flaeche(), "AUSFÜHREN");
  B_ausfuehren->platzieren(knopf_links, knopf_oben, knopf_breite, knopf_hoehe);
  // Enter on the focused button runs the choice as the space bar does.
  B_ausfuehren->setAutoDefault(true);
  B_ausfuehren->bei_klick = [this] { B_ausfuehrenClick(); };

  bei_aktivierung = [this] { aktiv(); };
  // The close button ends the dialog as item 00 does; the window is hidden by then.
  bei_schliessen = [this] {
    if (poly_werkzeug_offen()) {
      Bende_polyClick();
      return false;
    }
    auswahl_ausfuehren(0);
    return false;
  };
  poly_steuerelemente_anlegen();
  // Escape, too, acts as item 00.
  bei_taste = [this](int& taste) {
    if (taste != taste_escape || poly_werkzeug_offen()) return;
    taste = 0;
    auswahl_ausfuehren(0);
  };
}

void TForm3::aktiv() {
  if (formular* haupt = formular::hauptformular(); haupt && haupt != this) farbe_setzen(haupt->farbe());
  hauptfenster_decken();
  widget_schrift_setzen(this, schrift("Arial", schrift_abstand::variabel, farbe_vordergrund, -12));
  // A push button draws its caption in the system's button colours, whatever the window's font colour.
  B_ausfuehren->schrift_setzen(schrift("Arial", schrift_abstand::variabel, farbton_schwarz, -12));
  schrift_setzen(zeichenflaeche().schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -11);
}

void TForm3::RG_datenclick() { B_ausfuehren->fokussieren(); }

void TForm3::B_ausfuehrenClick() { auswahl_ausfuehren(RGDatensaetze->index() < 0 ? 0 : RGDatensaetze->index()); }

void TForm3::auswahl_ausfuehren(int s) {
  const Tmodus_daten* d = modus_daten(dialog_modus);
  dialog_modus = Tdialog_modus::keiner;
  if (d) d->arbeiter(s);
  verbergen();
  if (d)
    d->danach(s);
  else
    blockschaltbild_zeichnen();
}

// ---- Openers ---------------------------------------------------------------------------------------

void datensatz_lesen_dialog() { dialog_oeffnen(Tdialog_modus::datensatz_lesen); }
void datensatz_speichern_dialog() { dialog_oeffnen(Tdialog_modus::datensatz_speichern); }
void datensatz_loeschen_dialog() { dialog_oeffnen(Tdialog_modus::datensatz_loeschen); }

// ---- The list --------------------------------------------------------------------------------------

std::string datensatz_eintrag_text(int platz, const Tplatz& p, Tdialog_art art) {
  if (platz == 0) return zur_art(art).zurueck;
  if (platz == 99) {
    if (art != Tdialog_art::lesen) return programm_platz_text;
    if (p.belegt) return platz_nummer(99) + letzte_rechnung_text + datum_oder_leer(p);
  }
  if (!p.belegt) return platz_nummer(platz) + frei_text + std::string(53, '.');
  return platz_nummer(platz) + p.titel + datum_oder_leer(p);
}

void datensatz_liste_aufbauen() {
  TForm3& f = *Form3;
  radiogruppe& rg = *f.RGDatensaetze;
  const Tdialog_art art = aktuelle_art();
  rg.zeigen();
  rg.platzieren(liste_links, liste_oben, liste_breite, liste_hoehe);
  rg.farbe_setzen(farbe_panel);
  rg.schrift_setzen(eng(schrift("Letter Gothic", schrift_abstand::fest, farbe_vordergrund, -11)));
  // The lists of the identification files end at slot 98.
  if (rg.anzahl() == 99) rg.eintrag_hinzufuegen(programm_platz_vorgabe);

  leinwand& c = f.zeichenflaeche();
  c.schrift.farbe = farbe_vordergrund;
  f.B_ausfuehren->position_setzen(knopf_links, knopf_oben);
  c.loeschen();
  rg.index_setzen(0);
  zur_art(art).hilfe();

  // Slot 99 holds the last computation: it may be read but neither overwritten nor deleted.
  const int letzter = art == Tdialog_art::lesen ? 99 : 98;
  const std::vector<Tplatz> plaetze = datensatz_plaetze_lesen(letzter);
  rg.eintrag_setzen(0, datensatz_eintrag_text(0, {}, art));
  for (int j = 1; j <= 99; ++j)
    rg.eintrag_setzen(j, datensatz_eintrag_text(j, j <= letzter ? plaetze[std::size_t(j - 1)] : Tplatz{}, art));
  for (int j = 0; j <= 99; ++j) eintrag_einpassen(rg, j);
  f.B_ausfuehren->fokussieren();
}

void hilfe_lesen_zeichnen() { hilfe_zeichnen(20, hilfe_lesen); }
void hilfe_loeschen_zeichnen() { hilfe_zeichnen(10, hilfe_loeschen); }
void hilfe_speichern_zeichnen() { hilfe_zeichnen(10, hilfe_speichern); }

// ---- The identification files ---------------------------------------------------------------------

namespace {

// As the data-set list, a little lower and without item 99: the identification files have 98 slots.
void ident_liste_aufbauen(std::vector<Tplatz> (*plaetze_lesen)()) {
  TForm3& f = *Form3;
  radiogruppe& rg = *f.RGDatensaetze;
  const Tdialog_art art = aktuelle_art();
  rg.zeigen();
  // The window covers the main window's frame; the list ends at its client area's bottom edge at the latest.
  rg.platzieren(liste_links, ident_liste_oben, liste_breite,
                std::min(ident_liste_hoehe, f.klient_hoehe() - ident_liste_oben));
  rg.farbe_setzen(farbe_panel);
  rg.schrift_setzen(eng(schrift("Letter Gothic", schrift_abstand::fest, farbe_vordergrund, -11)));
  if (rg.anzahl() == 100) rg.letzten_entfernen();

  leinwand& c = f.zeichenflaeche();
  c.schrift.farbe = farbe_vordergrund;
  f.B_ausfuehren->position_setzen(knopf_links, knopf_oben);
  c.loeschen();
  rg.index_setzen(0);
  zur_art(art).hilfe();

  const std::vector<Tplatz> plaetze = plaetze_lesen();
  rg.eintrag_setzen(0, datensatz_eintrag_text(0, {}, art));
  for (int j = 1; j <= 98; ++j) rg.eintrag_setzen(j, datensatz_eintrag_text(j, plaetze[std::size_t(j - 1)], art));
  for (int j = 0; j <= 98; ++j) eintrag_einpassen(rg, j);
  f.B_ausfuehren->fokussieren();
}

}  // namespace

void idf_liste_aufbauen() { ident_liste_aufbauen(idf_plaetze_lesen); }
void idt_liste_aufbauen() { ident_liste_aufbauen(idt_plaetze_lesen); }

void idf_lesen_dialog() { dialog_oeffnen(Tdialog_modus::idf_lesen); }
void idf_loeschen_dialog() { dialog_oeffnen(Tdialog_modus::idf_loeschen); }
void idf_speichern_dialog() { dialog_oeffnen(Tdialog_modus::idf_speichern); }
void idt_lesen_dialog() { dialog_oeffnen(Tdialog_modus::idt_lesen); }
void idt_loeschen_dialog() { dialog_oeffnen(Tdialog_modus::idt_loeschen); }
void idt_speichern_dialog() { dialog_oeffnen(Tdialog_modus::idt_speichern); }

void ident_speichern_dialog_abbrechen() {
  if (Form3 == nullptr || !Form3->ist_sichtbar()) return;
  if (dialog_modus != Tdialog_modus::idf_speichern && dialog_modus != Tdialog_modus::idt_speichern) return;
  // The close button's way: item 00, which writes nothing.
  Form3->close();
}

// The window tests keep this file's state after the start and put it back before every test.
namespace {
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({ZADOV_DATEISTAND(ident_gelesen)});
}  // namespace

}  // namespace zadov
