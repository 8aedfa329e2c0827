// The main window Form1: creation, activation layout, title clock, its menu, ending the program.
#include "hauptfenster/U1_Blockbild.h"

#include <vector>

#include <QFont>
#include <QFontMetrics>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Ucursor.h"
#include "darstellung/Uallgemein.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Ufrequenz_uefkt.h"
#include "darstellung/Uzeit.h"
#include "darstellung/Uzeit_seiten.h"
#include "hauptfenster/U1_Blockbild_menue.h"
#include "hauptfenster/U1_Blockbild_seiten.h"
#include "hauptfenster/U1_Blockbild_zonen.h"
#include "hauptfenster/U1_Konfig.h"
#include "hauptfenster/U1_MonteCarlo.h"
#include "hauptfenster/U1_Panels.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "hauptfenster/U2_Daten_eingabe.h"
#include "hauptfenster/U3_Datensatz.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "hauptfenster/Ublockbild.h"
#include "identifikation/U5_Identifikation.h"
#include "plattform/Meldungen.h"
#include "plattform/Uhr.h"
#include "plattform/Zufall.h"
#include "plattform/qt/Dienste.h"
#include "reglerentwurf/Ueinreg.h"
#include "reglerentwurf/Uoptimum.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "stabilitaet/U6_Stabil.h"
#include "stabilitaet/Upolnull.h"
#include "stabilitaet/Upolnull_kern.h"

namespace zadov {

TForm1* Form1 = nullptr;

std::string titel_datum;
std::string titel_uhrzeit;

const char* const zadov_banner = "ZADOV   -   Analyse und Entwurf von Regelkreisen       Version 15.02   Stand 06.09.15";

const char* const zadov_information =
    "\r"
    "                                   Z A D O V\r"
    "\r"
    "              Programm zur Analyse und zum Entwurf von Regelkreisen\r"
    "              als Lehrhilfe für Übungen in der Regelungstechnik\r"
    "\r"
    "\r"
    "        Sollten Sie bei der Arbeit mit dem Programm einen Fehler finden,\r"
    "            so senden Sie bitte eine Beschreibung des Fehlers\r"
    "                zusammen mit dem betroffenen Datensatz ein.\r"
    "\r"
    "\r"
    "        Für Schäden, die durch die Benutzung des Programms entstehen,\r"
    "                        wird keine Haftung übernommen.\r"
    "\r"
    "\r"
    "                Version 15.02        Stand der letzten Änderung 06.09.15\r";

static const char* const text_aufloesung =
    "Die Darstellungen des Programms  Z A D O V\rerfordern eine Display-Auflösung von\r\r"
    "  >>  1024 pixel * 768 pixel  <<\r\rBei Windows XP ist die Anzeige \"Windows-klassisch\" zu wählen.\r\r"
    "Diese Einstellungen können Sie in der Systemsteuerung vornehmen.";

static const char* const text_dpi =
    "Für einen optimalen Betrieb des Programms  Z A D O V\rist die folgende Einstellung für die Anzeige "
    "erforderlich:\r\r  >  Systemschrift   k l e i n   ( 96 dpi ) <\r\rBei Windows XP ist die Anzeige "
    "\"Windows-klassisch\" zu wählen.\r\rDiese Einstellungen können Sie in der Systemsteuerung vornehmen.";

static const char* const text_beenden = "\rPROGRAMM     ZADOV    BEENDEN ?\r";

static const char* const kenn_vorgabe = "DATENSATZ  DERZEIT  NOCH  OHNE  BEZEICHNUNG";

bool ist_kleine_systemschrift() { return bildschirm_dpi_x() == 96; }

// ---- Controls ---------------------------------------------------------------------------------------

namespace {

// The eleven side buttons of Poptionen: y in the panel and the caption of the form.
struct seitenknopf {
  knopf* TForm1::*feld;
  int y;
  const char* titel;
};

const seitenknopf seitenknoepfe[] = {
    {&TForm1::Bfkt1, 10, "Fkt1"},          {&TForm1::Bfkt2, 50, "Fkt2"},
    {&TForm1::Bfkt3, 90, "Fkt3"},          {&TForm1::Bfkt4, 130, "Fkt4"},
    {&TForm1::Bfkt5, 170, "Fkt5"},         {&TForm1::BYachse2, 270, "Y-Achse 2"},
    {&TForm1::BYachse1, 310, "Y-Achse 1"}, {&TForm1::BXachse, 350, "X-Achse"},
    {&TForm1::BVarpar, 410, "Var. Parameter "}, {&TForm1::BCursor, 450, "Cursor einschalten"},
    {&TForm1::BBlockbild, 490, "Zum Blockbild"},
};

// The header edits were laid out for a fixed pitch of 7 pixels (the 15 characters of the date stamp in
// 115 pixels, the 86 of the heading in 610); the 13-pixel fixed font advances 8, so its letters move closer.
constexpr int kopf_zeichenbreite = 7;

void kopf_schrift_setzen(eingabefeld* e, schrift_daten s) {
  s.zelle = kopf_zeichenbreite;
  e->schrift_setzen(s);
}

void seitenknoepfe_verbinden(TForm1& f);
// The title goes into data-set files of code page 1252: a character the file cannot hold is taken out where
// it is typed or pasted, with a short box, so that no later save fails on it.
void titel_zeichen_pruefen(eingabefeld* e) {
  const titel_filter t = titel_zeichen_filtern(e->text());
  if (t.entfernt.empty()) return;
  const QString links = QString::fromStdString(e->text()).left(e->schreibmarke());
  const auto stelle = QString::fromStdString(titel_zeichen_filtern(links.toStdString()).text).size();
  e->setText(QString::fromStdString(t.text));
  e->schreibmarke_setzen(static_cast<int>(stelle));
  const bool eines = zeichen_anzahl(t.entfernt) == 1;
  meldung_information(std::string(eines ? "Das Zeichen   " : "Die Zeichen   ") + t.entfernt +
                      (eines ? "   kann" : "   können") + " im Titel eines Datensatzes nicht gespeichert werden.");
}

panel* verborgenes_panel(QWidget* eltern) {
  panel* p = new panel(eltern);
  p->verbergen();
  return p;
}

}  // namespace

void TForm1::steuerelemente_anlegen() {
  QWidget* f = flaeche();
  Pdaten_ueber = new panel(f);
  Label1 = new beschriftung(Pdaten_ueber, "BILD- ÜBERSCHRIFT  >");
  Label2 = new beschriftung(Pdaten_ueber, "BEZEICHNUNG DES AKTUELLEN DATENSATZES  > ");
  E_kenn = new eingabefeld(Pdaten_ueber, kenn_vorgabe);
  // As many characters as a data-set file keeps of the title: what the field shows is what is saved.
  E_kenn->max_laenge_setzen(int(datensatz_titel_laenge));
  E_kenn->schreibmarke_setzen(0);
  E_kenn->bei_aenderung = [this] { titel_zeichen_pruefen(E_kenn); };
  // The title a data set gets until the user gives one: the field's text as the save opener would take it.
  datensatz_titel = datensatz_titel_aus(E_kenn->text());
  E_ueber = new eingabefeld(Pdaten_ueber);
  E_ueber->max_laenge_setzen(86);
  E_datum = new eingabefeld(Pdaten_ueber);
  E_datum->nur_lesen(true);
  kopf_felder_setzen({E_kenn, E_ueber, E_datum});

  Punten = new panel(f);
  Binvertieren = new knopf(Punten, "ANZEIGE INVERTIEREN");
  B_sw = new knopf(Punten);
  Binvertieren->bei_klick = [this] { Bbild_invertieren(); };
  B_sw->bei_klick = [this] { sw_click(); };

  StatusBar1 = new statusleiste(f);
  StatusBar1->felder_setzen({980});

  PProgramm_aktiv = new panel(f, "Etwas Geduld, das Programm  Z A D O V  rechnet");
  PProgramm_aktiv->verbergen();

  Poptionen = new panel(f);
  Poptionen->verbergen();
  Poptionen->farbe_setzen(farbton_silber);
  const schrift_daten knopf_schrift = schrift("Arial", schrift_abstand::variabel, farbton_schwarz, -12);
  for (const seitenknopf& s : seitenknoepfe) {
    knopf* k = new knopf(Poptionen, s.titel);
    k->platzieren(14, s.y, 120, 25);
    k->schrift_setzen(knopf_schrift);
    this->*s.feld = k;
  }
  BYachse2->verbergen();
  StatusBar1->bei_klick = [this] { Sbar_klick(); };
  // Escape on a text page over a frequency view (the transfer function, the stability criteria) and on the
  // block-data and block-type pages takes the page's way back, the status-bar click. The subsystems made below
  // chain their own keys onto this handler.
  bei_taste = [this](int& taste) {
    if (taste != 27 || !(textseite_aktiv || blockdaten_seite || blocktypen_seite)) return;
    taste = 0;
    Sbar_klick();
    kopf_fokus_abgeben();
  };
  BBlockbild->bei_klick = [this] { BBlockbildClick(); };
  seitenknoepfe_verbinden(*this);

  // The subsystems create their own controls, in the stacking order of the client area.
  regler_steuerelemente_anlegen(f);
  wok_steuerelemente_anlegen(f);
  PMonteCarlo = verborgenes_panel(f);
  montecarlo_steuerelemente_anlegen(*this);
  opt_steuerelemente_anlegen(f);
  P_B_konfig = verborgenes_panel(f);
  P_E_Konfig1 = verborgenes_panel(f);
  P_E_Konfig2 = verborgenes_panel(f);
  konfig_steuerelemente_anlegen(*this);
  kopf_eingaben_verbinden(*this);
  Pcursor1 = verborgenes_panel(Poptionen);
  Pcursor2 = verborgenes_panel(Poptionen);
  cursor_steuerelemente_anlegen();
}

// ---- Menu -------------------------------------------------------------------------------------------

// The whole tree, with every handler, comes from the table of the menu unit.
void TForm1::menue_anlegen() { menue_aufbauen(*this); }

// ---- Creation, activation, clock, end -----------------------------------------------------------------

TForm1::TForm1() : formular(1020, 700) {
  steuerelemente_anlegen();
  menue_anlegen();
  Timer1.intervall_setzen(1000);
  Timer1.bei_ablauf = [this] { Timer1Timer(); };
  Timer1.einschalten();
  bei_aktivierung = [this] { Aktiv(); };
  bei_maus_druck = TForm1_Mausdown;
  bei_maus_bewegung = TForm1_Mausmove;
  bei_maus_loslassen = TForm1_Mausup;
  bei_schliessen = [this] { return ende_laeuft_ || beenden_bestaetigt(); };
  datensatz_anzeige_setzen([this](const std::string& titel, const std::string& datum) {
    E_kenn->text_setzen(titel);
    E_kenn->schreibmarke_setzen(0);  // a long title shows its beginning
    E_datum->text_setzen(datum);
  });
  Form1 = this;
  oncreate();
}

void TForm1::oncreate() {
  datum_text = datum_zeit_text();
  E_datum->text_setzen(datum_text);
  if (bildschirm_breite() < 1024 || bildschirm_hoehe() < 768) meldung_information(text_aufloesung);
  if (!ist_kleine_systemschrift()) meldung_information(text_dpi);
  zufall_aus_uhr();
  infoClick();
  titel_setzen(zadov_banner);
}

void TForm1::Aktiv() {
  // The outer frame of the old desktop was 1024 x 740; the client area stays fixed at its layout size.
  rahmen_position_setzen((bildschirm_breite() - 1024) / 2, (bildschirm_hoehe() - 740 - 28) / 2);
  // At the first showing no scheme is set yet: without it the controls below would take black text and the
  // default window colour, and keep them until the next activation.
  farben_setzen();

  schrift_daten fenster_schrift = schrift("Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
  // The font serves the whole window; the drawing colour only the client area and its controls, so that the
  // menu bar keeps its own dark text on its light bar in every scheme.
  setFont(qt_schrift(fenster_schrift));
  widget_schrift_setzen(flaeche(), fenster_schrift);
  schrift_setzen(zeichenflaeche().schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
  const schrift_daten kopf_schrift = schrift("Letter Gothic", schrift_abstand::fest, farbe_vordergrund, -13);

  // Every panel comes before the controls on it, so that their own fonts and colours win.
  for (const panel_eintrag& e : form1_panels) {
    panel* p = e.glied();
    if (e.verborgen_bei_aktivierung) p->verbergen();
    if (e.schrift == panel_schrift::fenster) p->schrift_setzen(fenster_schrift);
    if (e.farbe != panel_farbe::keine) p->farbe_setzen(farbe_panel);
    if (e.farbe == panel_farbe::schema_mit_text || e.farbe == panel_farbe::aktivierung_mit_text)
      p->schriftfarbe_setzen(farbe_vordergrund);
    if (e.platz == panel_platz::rechteck) p->platzieren(e.x, e.y, e.breite, e.hoehe);
    if (e.platz == panel_platz::ort) p->position_setzen(e.x, e.y);
  }
  kopf_schrift_setzen(E_kenn, kopf_schrift);
  E_kenn->platzieren(440, 2, 330, 20);
  kopf_schrift_setzen(E_datum, kopf_schrift);
  E_datum->platzieren(775, 2, 115, 20);
  kopf_schrift_setzen(E_ueber, kopf_schrift);
  E_ueber->platzieren(280, 24, 610, 20);
  // The labels end just before the edits they name.
  for (beschriftung* l : {Label1, Label2}) {
    l->schrift_setzen(fenster_schrift);
    l->durchsichtig(true);
    l->automatische_groesse(true);  // the width follows the new font
  }
  Label2->position_setzen(E_kenn->x() - 4 - Label2->width(), 5);
  Label1->position_setzen(E_ueber->x() - 4 - Label1->width(), 27);

  RG_wok_mit->verbergen();
  RG_wok_mit->platzieren(589, 547, 432, 33);
  for (beschriftung* l : {Lueber, Lgroesse, Leinheit}) l->schriftfarbe_setzen(farbe_vordergrund);
  E_reg_eingabe->farbe_setzen(farbe());
  E_reg_eingabe->schriftfarbe_setzen(farbe_vordergrund);
  // The bar is yellow, red or white: its text stays black, as on the first showing (the drawing colour white
  // of the normal scheme would vanish on yellow after every return to the window).
  StatusBar1->schrift_setzen(schrift("Arial", schrift_abstand::fest, farbton_schwarz, -13));
  StatusBar1->am_unteren_rand(19);
  RG_regler_wahl->schrift_setzen(fenster_schrift);
  RG_regler_wahl->farbe_setzen(farbe_panel);
  RG_regler_wahl->schriftfarbe_setzen(farbe_vordergrund);
  RG_regler_wahl->verbergen();
  RG_hide->verbergen();
  RG_hide->position_setzen(900, 510);

  nur_sichtbare_linien = 0;
  blockschaltbild_zeichnen();
}

void TForm1::Timer1Timer() {
  const ortszeit jetzt = uhr_jetzt();
  titel_datum = text_datum(jetzt);
  titel_uhrzeit = kurztext(text_uhrzeit(jetzt), 8);
  titel_setzen(std::string(zadov_banner) + "    " + titel_datum + "    " + titel_uhrzeit + " UHR");
}

bool TForm1::beenden_bestaetigt() {
  if (!meldung_frage(text_beenden, true)) return false;
  // A page that waits holds values it tries in the loop (the root locus's gain, a rule page's last row): it is
  // left as every other way out leaves it, so the last computation is the loop the student kept, and a student
  // who stays after a failed write finds the block diagram of that loop.
  if (seite_wartet()) zurueck_zum_blockbild();
  // The last computation carries the title the field shows, as a save would.
  datensatz_titel = datensatz_titel_aus(E_kenn->text());
  // A loop that could not be written keeps the program open unless the student ends it all the same.
  return datensatz_letzte_rechnung_schreiben();
}

void TForm1::endeClick() {
  if (!beenden_bestaetigt()) return;
  ende_laeuft_ = true;
  close();
  ende_laeuft_ = false;
}

void TForm1::infoClick() { meldung_information(zadov_information); }

// ---- The status bar and the way back from a plot -------------------------------------------------------

void TForm1::Sbar_klick() {
  cursor_beenden();
  RG_hide->verbergen();
  if (blockdaten_seite) {
    blockdaten_seite = 0;
    blockschaltbild_zeichnen();
    return;
  }
  if (blocktypen_seite) {
    blocktypen_seite = 0;
    wartende_seite_beenden();  // frees the menu
    blockschaltbild_zeichnen();
    return;
  }
  const Tansicht_zeile* z = ansicht_zeile(bild_art);
  if (z != nullptr && z->statusklick != nullptr) z->statusklick();
}

// The view code returns to 0 with the block diagram, so that a later click on the status bar draws no curve
// of the chart just left over the diagram; a Monte-Carlo family shown ends there too.
void TForm1::BBlockbildClick() {
  cursor_beenden();
  ansicht_verlassen();
  bild_art = ansicht_blockbild;
  mc_aktiv = 0;
  blockschaltbild_zeichnen();
}

// ---- The side buttons of a plot --------------------------------------------------------------------------

namespace {

bool variiert() { return var_parameter != 0; }

// The actions of the side buttons, by view (the rows of seitenfunktionen below).
void zeit_optimierungsbericht() {
  if (bild_art == ansicht_zeit && opt_gelaufen) opt_ergebnis_anzeigen();
}
void frequenz_stabilitaet() {
  if (variiert() || kreis_geschlossen != 1) meldung_menuepunkt_gesperrt();
  else stabilitaetskriterien_anzeigen();
}

// The X-axis button: the range of the abscissa for a new computation, from curve 1.
void zeit_x_achse() {
  kurve_nr = 1;
  zeitbereich_eingabe_oeffnen();
}
void frequenz_x_achse() {
  kurve_nr = 1;
  frequenzbereich_eingabe_oeffnen();
}

// A row serves the views of a group of the view table, or of the group only the one view it names.
struct seitenfunktion {
  knopf* TForm1::*seitenknopf;
  Tansichtsgruppe gruppe;
  void (*aktion)();
  Tansicht nur = ansicht_blockbild;  // the block diagram: every view of the group
};

bool ansicht_passt(const seitenfunktion& s) {
  const Tansicht_zeile* z = ansicht_zeile(bild_art);
  return z != nullptr && z->gruppe == s.gruppe && (s.nur == ansicht_blockbild || s.nur == bild_art);
}

// The dispatch of the side buttons by view; the first row that names the button and the current view acts.
const seitenfunktion seitenfunktionen[] = {
    {&TForm1::Bfkt1, Tansichtsgruppe::zeit, teilverlaeufe_zeigen},
    {&TForm1::Bfkt1, Tansichtsgruppe::frequenz, uefkt_zeigen},
    {&TForm1::Bfkt1, Tansichtsgruppe::pn_plan, uefkt_zeigen},
    {&TForm1::Bfkt1, Tansichtsgruppe::dreid, uefkt_zeigen},
    {&TForm1::Bfkt2, Tansichtsgruppe::zeit, teilfunktionen_zeigen},
    {&TForm1::Bfkt2, Tansichtsgruppe::frequenz, frequenz_stabilitaet},
    // The pseudo-3-D picture of the plan's one curve.
    {&TForm1::Bfkt2, Tansichtsgruppe::pn_plan, dreid_bild_zeichnen},
    {&TForm1::Bfkt3, Tansichtsgruppe::zeit, partialbrueche_zeigen},
    {&TForm1::Bfkt4, Tansichtsgruppe::zeit, zeit_optimierungsbericht},
    {&TForm1::Bfkt5, Tansichtsgruppe::zeit, ausregelzeiten_zeigen},
    {&TForm1::Bfkt5, Tansichtsgruppe::frequenz, bode_polygon_umschalten, ansicht_bode},
    {&TForm1::Bfkt5, Tansichtsgruppe::dreid, dreid_betrag_umschalten},
    {&TForm1::BXachse, Tansichtsgruppe::dreid, dreid_betrag_bereich_oeffnen},
    {&TForm1::BYachse2, Tansichtsgruppe::dreid, dreid_sigma_bereich_oeffnen},
    {&TForm1::BYachse1, Tansichtsgruppe::dreid, dreid_omega_bereich_oeffnen},
    {&TForm1::BXachse, Tansichtsgruppe::zeit, zeit_x_achse},
    {&TForm1::BXachse, Tansichtsgruppe::frequenz, frequenz_x_achse},
    {&TForm1::BXachse, Tansichtsgruppe::pn_plan, pn_gitter_eingabe_oeffnen},
    {&TForm1::BYachse1, Tansichtsgruppe::zeit, zeit_y_achse},
    {&TForm1::BYachse1, Tansichtsgruppe::frequenz, frequenz_y_achse1},
    {&TForm1::BYachse2, Tansichtsgruppe::frequenz, frequenz_y_achse2},
    {&TForm1::BVarpar, Tansichtsgruppe::zeit, var_par_eingabe_oeffnen},
    {&TForm1::BVarpar, Tansichtsgruppe::frequenz, var_par_eingabe_oeffnen},
    {&TForm1::BVarpar, Tansichtsgruppe::pn_plan, var_par_eingabe_oeffnen},
    {&TForm1::BCursor, Tansichtsgruppe::zeit, cursor_umschalten},
    {&TForm1::BCursor, Tansichtsgruppe::frequenz, cursor_umschalten},
    // The root locus: the gain stepped, its step changed, the gain taken into the controller, the grid.
    {&TForm1::Bfkt1, Tansichtsgruppe::wok, wok_k_hoch},
    {&TForm1::Bfkt2, Tansichtsgruppe::wok, wok_k_runter},
    {&TForm1::Bfkt3, Tansichtsgruppe::wok, wok_schritt_mal_zehn},
    {&TForm1::Bfkt4, Tansichtsgruppe::wok, wok_schritt_durch_zehn},
    {&TForm1::Bfkt5, Tansichtsgruppe::wok, wok_k_uebernehmen},
    {&TForm1::BXachse, Tansichtsgruppe::wok, pn_gitter_eingabe_oeffnen},
};

void seitenfunktion_ausfuehren(knopf* TForm1::*k) {
  for (const seitenfunktion& s : seitenfunktionen)
    if (s.seitenknopf == k && ansicht_passt(s)) {
      s.aktion();
      return;
    }
}

void seitenknoepfe_verbinden(TForm1& f) {
  f.Bfkt1->bei_klick = [&f] { f.Bfkt1Click(); };
  f.Bfkt2->bei_klick = [&f] { f.Bfkt2Click(); };
  f.Bfkt3->bei_klick = [&f] { f.Bfkt3Click(); };
  f.Bfkt4->bei_klick = [&f] { f.Bfkt4Click(); };
  f.Bfkt5->bei_klick = [&f] { f.Bfkt5Click(); };
  f.BXachse->bei_klick = [&f] { f.BXachseClick(); };
  f.BYachse1->bei_klick = [&f] { f.BYachse1Click(); };
  f.BYachse2->bei_klick = [&f] { f.BYachse2Click(); };
  f.BVarpar->bei_klick = [&f] { f.BVarparClick(); };
  f.BCursor->bei_klick = [&f] { f.BCursorClick(); };
}

}  // namespace

// Fkt1 first sets the colour scheme in every view.
void TForm1::Bfkt1Click() {
  farben_setzen();
  seitenfunktion_ausfuehren(&TForm1::Bfkt1);
}
void TForm1::Bfkt2Click() { seitenfunktion_ausfuehren(&TForm1::Bfkt2); }
void TForm1::Bfkt3Click() { seitenfunktion_ausfuehren(&TForm1::Bfkt3); }
void TForm1::Bfkt4Click() { seitenfunktion_ausfuehren(&TForm1::Bfkt4); }
void TForm1::Bfkt5Click() { seitenfunktion_ausfuehren(&TForm1::Bfkt5); }
void TForm1::BXachseClick() { seitenfunktion_ausfuehren(&TForm1::BXachse); }
void TForm1::BYachse1Click() { seitenfunktion_ausfuehren(&TForm1::BYachse1); }
void TForm1::BYachse2Click() { seitenfunktion_ausfuehren(&TForm1::BYachse2); }
void TForm1::BVarparClick() { seitenfunktion_ausfuehren(&TForm1::BVarpar); }
void TForm1::BCursorClick() { seitenfunktion_ausfuehren(&TForm1::BCursor); }

void fenster_erzeugen() {
  new TForm1();
  Form2 = new TForm2();
  Form3 = new TForm3();
  Form4 = new TForm4(Form1);
  Form5 = new TForm5(Form1);
  Form6 = new TForm6(Form1);
  Form7 = new TForm7(Form1);
}

}  // namespace zadov
