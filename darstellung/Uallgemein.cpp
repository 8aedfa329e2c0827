// Plot helpers of the main window: leaving a plot, side buttons, fonts, hourglass, markers and the status strips.
#include "darstellung/Uallgemein.h"


#include "darstellung/Uansichten.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/U2_Daten_eingabe.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "hauptfenster/Ublockbild.h"
#include "plattform/Zahltext.h"
#include "stabilitaet/U6_Stabil_routh_kern.h"

namespace zadov {

// Side-button states indexed from 1. knoepfe_uebernehmen fills them and knoepfe_einstellen applies
// them to the buttons.
feld<Tknopf_zustand, 1, 5> knopf_fkt{};
feld<Tknopf_zustand, 1, 3> knopf_achsen{};
feld<Tknopf_zustand, 1, 3> knopf_extra{};

namespace {

// The main window's canvas, on which every strip, cross and marker below is drawn.
leinwand& lw() { return Form1->zeichenflaeche(); }

// The eleven side buttons in the order of every pass of knoepfe_einstellen, with their states.
struct knopf_mit_zustand {
  knopf* k;
  Tknopf_zustand z;
};

// The vector is built anew on each call, with each state copied at that moment, so a caller that
// changes knopf_fkt and the others must call again. Its order matches plotknopf, so an enum value
// cast to an index picks its button.
std::vector<knopf_mit_zustand> seitenknoepfe() {
  TForm1& f = *Form1;
  return {{f.Bfkt1, knopf_fkt[1]},     {f.Bfkt2, knopf_fkt[2]},       {f.Bfkt3, knopf_fkt[3]},
          {f.Bfkt4, knopf_fkt[4]},     {f.Bfkt5, knopf_fkt[5]},       {f.BYachse2, knopf_achsen[1]},
          {f.BYachse1, knopf_achsen[2]}, {f.BXachse, knopf_achsen[3]}, {f.BVarpar, knopf_extra[1]},
          {f.BCursor, knopf_extra[2]}, {f.BBlockbild, knopf_extra[3]}};
}

}  // namespace

// ---- Leaving a plot ----------------------------------------------------------------------------------

void grafik_beenden() {
  TForm1& f = *Form1;
  f.BCursor->titel_setzen("Cursor einschalten");
  f.Pcursor1->verbergen();
  f.Pcursor2->verbergen();
  kurve_nr = 1;
  // The curve loop of listed data sets restores the user's loop itself: leaving only clears the list.
  if (datensatz_liste[0] != 0) datensatz_liste.fuellen(0);
  // The subsystems' own parts, while the view code is still the one left.
  abschluesse_ausfuehren();
  bild_art = ansicht_blockbild;
  // All mode flags are cleared, so no page, cursor or block-data mode outlives the plot being
  // left.
  cursor_ein = 0;
  // Ends the hourglass if one is on.
  mauszeiger_zurueck();
  blockbild_aktiv = 0;
  blockdaten_seite = 0;
  blocktypen_seite = 0;
  textseite_aktiv = 0;
  mc_aktiv = 0;
  f.Poptionen->verbergen();
  // With the side buttons gone a key typed next must not reach the title or the heading.
  f.kopf_fokus_abgeben();
  optionen_menue_verbergen();
  // The canvas font goes back to Arial, variable pitch, height −12, with the letter cell cleared
  // by schrift_setzen.
  schrift_setzen(lw().schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
}

void knoepfe_einstellen() {
  const std::vector<knopf_mit_zustand> knoepfe = seitenknoepfe();
  // Three passes: hidden first, then shown but greyed, then shown and enabled. A state other than
  // 0, 2 or 4 matches no pass and leaves its button untouched.
  for (const knopf_mit_zustand& k : knoepfe)
    if (k.z == knopf_aus) {
      k.k->verbergen();
      k.k->freigeben(false);
    }
  for (const knopf_mit_zustand& k : knoepfe)
    if (k.z == knopf_grau) {
      k.k->zeigen();
      k.k->freigeben(false);
    }
  for (const knopf_mit_zustand& k : knoepfe)
    if (k.z == knopf_ein) {
      k.k->zeigen();
      k.k->freigeben(true);
    }
}

void knoepfe_beschriften(std::initializer_list<std::pair<plotknopf, std::string>> titel) {
  const std::vector<knopf_mit_zustand> knoepfe = seitenknoepfe();
  // Each pair's plotknopf, cast to an index, selects its button in seitenknoepfe's order.
  for (const auto& [k, text] : titel) knoepfe[static_cast<std::size_t>(k)].k->titel_setzen(text);
}

// This only enables the button; whether it is shown stays as knoepfe_einstellen left it.
void knopf_freigeben(plotknopf k) { seitenknoepfe()[static_cast<std::size_t>(k)].k->freigeben(true); }

void plot_seitenleiste_zeigen() {
  TForm1& f = *Form1;
  f.Punten->verbergen();
  f.Poptionen->platzieren(0, 50, 150, 533);
  f.Poptionen->zeigen();
  // The cursors are switched off together with both their panels.
  cursor_ein = 0;
  f.Pcursor1->verbergen();
  f.Pcursor2->verbergen();
}

void statusleiste_setzen(const std::string& text) { Form1->StatusBar1->text_setzen(0, text); }

void knoepfe_uebernehmen(const seitenknopf_zeile& z) {
  // The row's arrays count from 0 and the fields from 1, so fkt[0] goes to knopf_fkt[1].
  for (long i = 1; i <= 5; ++i) knopf_fkt[i] = z.fkt[i - 1];
  for (long i = 1; i <= 3; ++i) knopf_achsen[i] = z.achsen[i - 1];
  for (long i = 1; i <= 3; ++i) knopf_extra[i] = z.extra[i - 1];
}

void schrift_setzen(schrift_daten& schrift, const std::string& name, schrift_abstand abstand, Tfarbe farbe,
                    int hoehe) {
  schrift.name = name;
  schrift.abstand = abstand;
  schrift.farbe = farbe;
  schrift.hoehe = hoehe;
  // A font chosen anew draws in its own widths: a page's fixed letter cell must not carry over into the
  // next drawing (the block diagram after a rule page).
  schrift.zelle = 0;
}

void mauszeiger_zurueck() { sanduhr_aus(); }

void optionen_menue_zeigen() {
  TForm1& f = *Form1;
  for (menue_eintrag* m : {f.einheiten, f.wok_kreuz, f.mehrere_daten, f.bode_f_achse}) m->zeigen();
}

void optionen_menue_verbergen() {
  TForm1& f = *Form1;
  for (menue_eintrag* m : {f.einheiten, f.wok_kreuz, f.mehrere_daten, f.bode_f_achse}) m->verbergen();
}

// ---- Markers -----------------------------------------------------------------------------------------

void punkt_markieren(leinwand& c, int x, int y) {
  // Three nested squares of half width 3, 2 and 1 around the pixel. Each right and bottom bound is
  // one larger than the left and top, as in kurvensymbol_zeichnen's square.
  c.rechteck(x - 3, y - 3, x + 4, y + 4);
  c.rechteck(x - 2, y - 2, x + 3, y + 3);
  c.rechteck(x - 1, y - 1, x + 2, y + 2);
}

void cursor_kreuz_zeichnen(int x, int y, Tbyte art) {
  leinwand& c = lw();
  c.stift.stil = stift_stil::voll;
  c.stift.breite = 1;
  c.stift.farbe = farbe_vordergrund;
  // Filled cross: lines at offsets 1 and 2; outlined cross: at 3 and 4. The middle row and column stay open.
  const int innen = (art == 2 || art == 4) ? 3 : 1;
  for (int d : {-(innen + 1), -innen, innen, innen + 1}) {
    c.bewegen(x + d, y - 6);
    c.linie(x + d, y + 7);
    c.bewegen(x - 6, y + d);
    c.linie(x + 7, y + d);
  }
  // The pen is left at the cross's centre.
  c.bewegen(x, y);
}

void kurvensymbol_zeichnen(leinwand& c, int x, int y, int anzahl, int nummer) {
  if (anzahl <= 1 || nummer < 1 || nummer > 4) return;
  const int h = symbol_halbgroesse;
  // The pen width is saved, and restored after the symbol is drawn at width 2, so the caller's
  // lines keep their width.
  const int alt = c.stift.breite;
  c.stift.breite = 2;
  switch (nummer) {
    case 1:
      // A triangle with its apex at (x, y − h) and its base on row y + h, closed back to the
      // start.
      c.bewegen(x - h, y + h);
      c.linie(x, y - h);
      c.linie(x + h, y + h);
      c.linie(x - h, y + h);
      break;
    case 2: c.rechteck(x - h, y - h, x + h + 1, y + h + 1); break;
    case 3:
      c.bewegen(x - h, y + h);
      c.linie(x + h, y - h);
      c.bewegen(x - h, y - h);
      c.linie(x + h, y + h);
      break;
    // The circle's bounds lie one pixel further out than the square's on each side.
    case 4: c.ellipse(x - h - 1, y - h - 1, x + h + 2, y + h + 2); break;
  }
  c.stift.breite = alt;
  // The pen position returns to the symbol's centre.
  c.bewegen(x, y);
}

// ---- Status strips -----------------------------------------------------------------------------------

namespace {

// Fills the strip with the window colour, frames it in the drawing colour and prepares transparent text.
void streifen_beginnen(int oben, int unten) {
  leinwand& c = lw();
  c.stift.breite = 1;
  c.stift.stil = stift_stil::voll;
  c.stift.farbe = farbe_vordergrund;
  c.pinsel.farbe = Form1->farbe();
  c.pinsel.stil = pinsel_stil::voll;
  // Two calls: the first fills the strip in the window colour, and the second draws the frame
  // again with the brush empty. The brush stays empty for the text that follows.
  c.rechteck(0, oben, 1018, unten);
  c.pinsel.stil = pinsel_stil::leer;
  c.rechteck(0, oben, 1018, unten);
  c.schrift.farbe = farbe_vordergrund;
}

// Font and pen colour both change and stay changed; the callers set them back to the foreground
// afterwards.
void farbig_schreiben(int x, int y, Tfarbe farbe, const std::string& text) {
  leinwand& c = lw();
  c.schrift.farbe = farbe;
  c.stift.farbe = farbe;
  c.text(x, y, text);
}

// Label and colour of the block that holds the variable parameter.
struct block_kennung {
  std::string text;
  Tfarbe farbe;
};

block_kennung var_block_kennung(int b) {
  // Block ranges are tested in ascending order: disturbance blocks up to block_stoerweg_letzter,
  // then the reference filter and the controller by number. Plant blocks are numbered from the
  // controller (block_regler + 2 is STR 2), and the rest are auxiliary blocks numbered after
  // block_strecke_letzter.
  if (b <= block_stoerweg_letzter) return {"STÖR " + std::to_string(b), farbe_stoerweg};
  if (b == block_fuehrungsfilter) return {"FÜHR-FI", farbe_fuehrungsfilter};
  if (b == block_regler) return {"REGLER", farbe_regler};
  if (b <= block_strecke_letzter) return {"STR " + std::to_string(b - block_regler), farbe_strecke};
  return {"HIGL " + std::to_string(b - block_strecke_letzter), farbe_hilfsglieder};
}

std::string var_parameter_name() {
  const Tbyte typ = block_daten[var_block].typ;
  // A type outside 1 … 22 or a parameter outside 1 … 15 yields an empty name instead of a
  // catalogue read.
  if (typ < 1 || typ > 22 || var_parameter < 1 || var_parameter > 15) return "";
  return typ_katalog[typ].partext[var_parameter];
}

}  // namespace

void statuszeile_var_par(bool mit_symbolen) {
  streifen_beginnen(617, 634);
  leinwand& c = lw();
  // A variable parameter is shown before mc_aktiv is looked at. Without either, the strip says
  // there is none and may add the controller-setting text at x 495.
  if (var_block != 0) {
    const block_kennung k = var_block_kennung(var_block);
    farbig_schreiben(5, 618, k.farbe,
                     "VARIABLER PARAMETER   > " + var_parameter_name() + " <   IM BLOCK   > " + k.text + " <  :  ");
    // Four columns 160 pixels apart, one per curve; each value starts 15 pixels right of its
    // symbol.
    static constexpr int x_symbol[4] = {405, 565, 725, 885};
    for (int i = 1; i <= 4; ++i) {
      c.schrift.farbe = kurven_farben[i];
      c.stift.farbe = kurven_farben[i];
      if (mit_symbolen) kurvensymbol_zeichnen(c, x_symbol[i - 1], 625, anzahl_kurven, i);
      // Seven significant digits: one before the separator, six after it.
      c.text(x_symbol[i - 1] + 15, 618, text_exponent(var_werte[i], 6, anzeige_trenner()));
    }
    c.schrift.farbe = farbe_vordergrund;
    c.stift.farbe = farbe_vordergrund;
  } else if (mc_aktiv) {
    c.text(5, 618,
           "ALLE  PARAMETER  WERDEN  MIT  DEN  GEWÄHLTEN  TOLERANZEN  GLEICHVERTEILT  UM  IHRE  NENNWERTE  "
           "ZUFÄLLIG  VARIIERT");
  } else {
    c.text(5, 618, "IM AKTUELLEN REGELKREIS GIBT ES   K E I N E N   VARIABLEN PARAMETER");
    if (regler_einstellung_text_gesetzt) c.text(495, 618, regler_einstellung_text);
  }
}

void statuszeile_regelkreis() {
  streifen_beginnen(633, 650);
  leinwand& c = lw();
  c.text(5, 634, "EINGANG : " + eingang_name[eingang_nr] + "  " + eingang_abk[eingang_nr]);
  c.text(235, 634, "AUSGANG : " + ausgang_name[ausgang_nr] + "  " + ausgang_abk[ausgang_nr]);
  // Only a closed loop with no variable parameter and no listed data sets gets a verdict.
  // regelkreis_stabilitaet_pruefen returning 1 reads as stable, and any other value as unstable.
  if (kreis_geschlossen != 1) {
    farbig_schreiben(495, 634, farbe_vordergrund, "DER REGELKREIS IST AUFGETRENNT");
  } else if (var_parameter != 0 || anzahl_kurven < 0) {
    // Listed data sets (anzahl_kurven < 0) leave the last set's transfer function behind: no verdict, which
    // would otherwise judge that set under the user's restored loop.
    farbig_schreiben(495, 634, farbe_vordergrund, "DER REGELKREIS IST GESCHLOSSEN");
  } else if (regelkreis_stabilitaet_pruefen() == 1) {
    farbig_schreiben(495, 634, farbe_stabil, "DER GESCHLOSSENE REGELKREIS BESITZT    S T A B I L E S    VERHALTEN");
  } else {
    farbig_schreiben(495, 634, farbton_rot, "DER GESCHLOSSENE REGELKREIS VERHÄLT SICH    I N S T A B I L");
  }
  c.schrift.farbe = farbe_vordergrund;
  c.stift.farbe = farbe_vordergrund;
}

void statuszeile_blocktypen() {
  // This strip spans rows 649 … 679, with labels on row 650 and block-type names on row 662.
  streifen_beginnen(649, 679);
  farbig_schreiben(5, 650, farbe_vordergrund, "BLOCK :");
  farbig_schreiben(5, 662, farbe_vordergrund, "T Y P :");
  // Group label, block-type name below it.
  auto spalte = [](int x, Tfarbe farbe, const std::string& kennung, int block) {
    farbig_schreiben(x, 650, farbe, kennung);
    farbig_schreiben(x, 662, farbe, block_daten[block].name);
  };
  // Block numbers: reference filter 5, controller 6, STR i is 6 + i (7 … 10), STÖR i is i (1 … 4)
  // and HIGL i is 10 + i (11 … 14). The columns are 60 pixels apart, so STR 1 sits at x 235 and
  // HIGL 4 at x 935.
  spalte(75, farbe_fuehrungsfilter, "FÜHR-FI", 5);
  spalte(155, farbe_regler, "REGLER", 6);
  for (int i = 1; i <= 4; ++i) spalte(175 + 60 * i, farbe_strecke, "STR " + std::to_string(i), 6 + i);
  for (int i = 1; i <= 4; ++i) spalte(435 + 60 * i, farbe_stoerweg, "STÖR " + std::to_string(i), i);
  for (int i = 1; i <= 4; ++i) spalte(695 + 60 * i, farbe_hilfsglieder, "HIGL " + std::to_string(i), 10 + i);
}

void plot_titelzeile(leinwand& c, const std::string& titel, Tfarbe titelfarbe, const std::string& ueberschrift,
                     bool mit_kurvensymbolen, int titel_y) {
  c.pinsel.stil = pinsel_stil::leer;
  // The title frame 601 … 618 and the strips 617 … 634, 633 … 650 and 649 … 679 each start one row
  // above the previous bottom, so neighbouring frames share a line.
  c.rechteck(0, 601, 1018, 618);
  c.bewegen(0, 584);
  c.linie(1018, 584);
  c.rechteck(0, 585, 1018, 602);
  // The colour is saved around the title only; the strips that follow set their own colours.
  const Tfarbe schriftfarbe = c.schrift.farbe;
  c.schrift.farbe = titelfarbe;
  c.text(5, titel_y, titel);
  c.schrift.farbe = schriftfarbe;
  Form1->E_ueber->text_setzen(ueberschrift);
  statuszeile_var_par(mit_kurvensymbolen);
  statuszeile_regelkreis();
  statuszeile_blocktypen();
}

// ---- The plot surface -----------------------------------------------------------------------------------

bool plot_flaeche_da() { return Form1 != nullptr; }
leinwand& plot_leinwand() { return Form1->zeichenflaeche(); }
QWidget* plot_anzeige() { return Form1->flaeche(); }
Tfarbe plot_fensterfarbe() { return Form1->farbe(); }
std::string plot_fenstertitel() { return Form1->titel(); }
void plot_fensteruhr_takt() { Form1->Timer1Timer(); }
int plot_fenster_breite() { return Form1->klient_breite(); }
int plot_fenster_hoehe_mit_menue() { return Form1->klient_hoehe() + Form1->menue_hoehe(); }
std::string plot_kennung() { return Form1->E_kenn->text(); }
std::string plot_datum() { return Form1->E_datum->text(); }
void plot_unterpanel_verbergen() { Form1->Punten->verbergen(); }
void plot_statusleiste_verbergen() { Form1->StatusBar1->verbergen(); }

void plot_flaeche_nach_vorne(bool aktivieren) {
  if (aktivieren) Form1->zeigen();
  else Form1->nach_vorne_still();
}

void plot_ueberschrift_setzen(const std::string& text) { Form1->E_ueber->text_setzen(text); }
void statusleiste_sofort_zeichnen() { Form1->StatusBar1->sofort_zeichnen(); }
// Null before the main window exists.
panel* plot_beschaeftigt_panel() { return Form1 != nullptr ? Form1->PProgramm_aktiv : nullptr; }

void cursor_panels_verbergen() {
  Form1->Pcursor1->verbergen();
  Form1->Pcursor2->verbergen();
}

void textseite_panels_verbergen() {
  for (const Tansicht_zeile& z : ansichten())
    if (z.bedienung_verbergen != nullptr) z.bedienung_verbergen();
  Form1->Punten->verbergen();
  Form1->Poptionen->verbergen();
  Form1->kopf_fokus_abgeben();
}

void plot_kopf_verdecken(bool verdeckt) {
  Form1->Pdaten_ueber->sichtbar_setzen(!verdeckt);
  // Focus is given up only when hiding; showing leaves it where it is.
  if (verdeckt) Form1->kopf_fokus_abgeben();
}

void plot_fenster_vorbereiten(bool aktivieren) {
  // The window is brought to the front before its canvas is cleared, and then the side panel is
  // shown.
  plot_flaeche_nach_vorne(aktivieren);
  plot_leinwand().loeschen();
  plot_seitenleiste_zeigen();
}

void blockfenster_verbergen() {
  // Without Form2, only the zones flag below is cleared.
  if (Form2 != nullptr) {
    Form2->verbergen();
    Form2->freigeben(false);
  }
  blockbild_aktiv = 0;
}

// ---- Drawing helpers ----------------------------------------------------------------------------------

void strecke(leinwand& c, int x1, int y1, int x2, int y2) {
  c.bewegen(x1, y1);
  c.linie(x2, y2);
}

void pfeil_hoch(leinwand& c, int x, int y_spitze, int y_fuss) {
  strecke(c, x, y_fuss, x, y_spitze);
  strecke(c, x, y_spitze, x + 6, y_spitze + 6);
  strecke(c, x, y_spitze, x - 6, y_spitze + 6);
}

void pfeil_rechts(leinwand& c, int x_fuss, int x_spitze, int y) {
  strecke(c, x_fuss, y, x_spitze, y);
  strecke(c, x_spitze, y, x_spitze - 6, y + 6);
  strecke(c, x_spitze, y, x_spitze - 6, y - 6);
}

void achsen_strich(leinwand& c, int x1, int y1, int x2, int y2, int text_x, int text_y, const std::string& text) {
  strecke(c, x1, y1, x2, y2);
  c.text(text_x, text_y, text);
}

void plotflaeche_loeschen(leinwand& c) {
  c.stift.breite = 1;
  c.stift.stil = stift_stil::voll;
  c.stift.farbe = farbe_vordergrund;
  c.schrift.farbe = farbe_vordergrund;
  c.pinsel = {Form1->farbe(), pinsel_stil::voll};
  // The area starts at x 150, right of the side panel, and ends at row 583, just above the title
  // line drawn at 584.
  c.rechteck(150, 49, 1019, 583);
  c.pinsel.stil = pinsel_stil::leer;
}

// ---- The computing step of a plot -----------------------------------------------------------------------

bool plot_berechnen(Tbyte ziel, const std::function<void()>& rechnen) {
  // The view code before computing, put back on a failure for any target other than the main
  // window.
  const Tansicht vorher = bild_art;
  blockfenster_verbergen();
  ymin_eingegeben = 0;
  ymax_eingegeben = 0;
  rechnen();
  // Success is read from rechnung_ok as rechnen leaves it.
  if (rechnung_ok) return true;
  // On the main window, the view leaves by its row and the block diagram returns; any other target
  // only gets its earlier view code back.
  if (ziel == ziel_hauptfenster) {
    ansicht_verlassen();
    zurueck_zum_blockbild();
  } else {
    bild_art = vorher;
  }
  return false;
}

void plot_statusleiste_faerben(Tfarbe farbe) {
  // The colour is set first, then the bar is shown in case it was hidden.
  Form1->StatusBar1->farbe_setzen(farbe);
  Form1->StatusBar1->zeigen();
}

}  // namespace zadov
