// The configuration page of the main window: its drawing, its fifteen edits, the variable's list, the three
// buttons that end it; the header's title and heading confirmed with Enter.
#include "hauptfenster/U1_Konfig.h"

#include <string>
#include <vector>

#include "darstellung/Uallgemein.h"
#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/U1_Blockbild_menue.h"
#include "hauptfenster/U1_Konfig_kern.h"
#include "hauptfenster/Ublockbild.h"
#include "plattform/Meldungen.h"
#include "plattform/Uhr.h"
#include "plattform/qt/Leinwand.h"

namespace zadov {

namespace {

// The box shown by eingabe_pruefen when a text holds characters outside code page 1252.
const char* const text_nicht_darstellbar =
    "Der Text enthält Zeichen, die ZADOV nicht speichern kann.\r\r"
    "Verwenden Sie bitte nur Buchstaben, Ziffern und die üblichen Satzzeichen.";

// One signal text of the page: its two edits, the new entries they fill, the row's y on the page.
struct signal_zeile {
  eingabefeld* TForm1::*lang;
  eingabefeld* TForm1::*kurz;
  // Chooses between the output and the input arrays; i is the 1-based index into them (inputs
  // 1..3, outputs 1..4).
  bool ausgang;
  long i;
  int kurz_breite;
  // Rows are 30 pixels apart, with a larger gap between the inputs and the outputs.
  int oben;  // top of both edits in P_E_Konfig1
};

// Seven rows: three inputs, then four outputs, each matching its index i.
const signal_zeile signal_zeilen[] = {
    {&TForm1::E_wlang, &TForm1::E_wkurz, false, 1, 45, 9},
    {&TForm1::E_z1lang, &TForm1::E_z1kurz, false, 2, 45, 39},
    {&TForm1::E_z2lang, &TForm1::E_z2kurz, false, 3, 45, 69},
    {&TForm1::E_xrlang, &TForm1::E_xrkurz, true, 1, 55, 119},
    {&TForm1::E_xdlang, &TForm1::E_xdkurz, true, 2, 55, 149},
    {&TForm1::E_ylang, &TForm1::E_ykurz, true, 3, 55, 179},
    {&TForm1::E_xlang, &TForm1::E_xkurz, true, 4, 55, 209},
};

// Returns a reference into the global new-entry arrays, so an edit's exit handler writes straight
// into them.
std::string& neuer_name(const signal_zeile& z) { return z.ausgang ? ausgang_name_neu[z.i] : eingang_name_neu[z.i]; }
std::string& neue_abk(const signal_zeile& z) { return z.ausgang ? ausgang_abk_neu[z.i] : eingang_abk_neu[z.i]; }

leinwand& lw() { return Form1->zeichenflaeche(); }

void text_in(Tfarbe farbe, int x, int y, const std::string& t) {
  lw().schrift.farbe = farbe;
  lw().text(x, y, t);
}

// Only ASCII a..z are raised; umlauts are left as they are, unlike text_bestaetigen.
std::string gross_az(const std::string& t) {
  std::string r = t;
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return r;
}

// E_str_exit: the edit's text as a new entry; the symbol is shown upper-cased after every edit.
void symbol_zeigen() {
  symbol_neu = gross_az(symbol_neu);
  Form1->E_G->text_setzen(symbol_neu);
}
// Keeps only the first character of the edit; on a refused text symbol_neu stays unchanged and the
// exit is reported as failed.
bool symbol_verlassen() {
  eingabefeld* e = Form1->E_G;
  if (!eingabe_pruefen(e)) return false;
  symbol_neu = kurztext(e->text(), 1);
  symbol_zeigen();
  return true;
}
// Every edit exit also re-shows the symbol edit, upper-cased.
bool eintrag_verlassen(eingabefeld* e, std::string& ziel, std::size_t laenge) {
  if (!eingabe_pruefen(e)) return false;
  ziel = kurztext(e->text(), laenge);
  symbol_zeigen();
  return true;
}

// Draws three columns: current values in kurven_farben[1], the user's new entries in the
// foreground colour, and the defaults in kurven_farben[2].
void seite_zeichnen() {
  TForm1& f = *Form1;
  leinwand& c = lw();
  c.hintergrund_setzen(f.farbe());
  c.loeschen();
  c.pinsel.stil = pinsel_stil::leer;
  const Tfarbe v = farbe_vordergrund, aktuell = kurven_farben[1], vorgabe = kurven_farben[2];
  schrift_setzen(c.schrift, "Letter Gothic", schrift_abstand::fest, v, -16);
  text_in(v, 320, 60, "INDIVIDUELLE KONFIGURATIONEN ZUM PROGRAMM ZADOV");
  schrift_setzen(c.schrift, "Letter Gothic", schrift_abstand::fest, v, -14);
  text_in(aktuell, 225, 120, "AKTUELL VERWENDETE ZEICHEN");
  text_in(v, 500, 120, "IHRE NEUEN ZEICHEN");
  text_in(vorgabe, 760, 120, "VORBELEGUNGEN VON ZADOV");
  text_in(aktuell, 300, 180, symbol);
  text_in(aktuell, 300, 225, laplace_variable);
  text_in(vorgabe, 820, 180, symbol_vorgabe);
  text_in(vorgabe, 820, 225, laplace_variable_vorgabe);

  c.stift.farbe = v;
  c.stift.breite = 1;
  c.stift.stil = stift_stil::voll;
  // The column separators run from y 105 to y 605.
  for (int x : {200, 450, 720}) {
    c.bewegen(x, 105);
    c.linie(x, 605);
  }
  for (int y : {103, 105, 155, 157, 270, 272, 345, 347, 605, 607}) {
    c.bewegen(0, y);
    c.linie(1024, y);
  }

  text_in(v, 50, 175, "FORMELZEICHEN");
  text_in(v, 50, 190, "ÜBERTR.- FUNKTION");
  text_in(v, 50, 220, "FORMELZEICHEN");
  text_in(v, 50, 235, "FREQUENZVARIABLE");
  text_in(v, 40, 310, "SIGNAL-BEZEICHNUNG");
  text_in(aktuell, 225, 295, "AKTUELL VERWENDETE EINTRÄGE");
  text_in(aktuell, 220, 310, "TEXT DAZU");
  text_in(aktuell, 355, 310, "ABKÜRZUNG");
  text_in(v, 500, 295, "IHRE NEUEN EINTRÄGE");
  text_in(v, 470, 310, "TEXT DAZU");
  text_in(v, 620, 310, "ABKÜRZUNG");
  text_in(vorgabe, 760, 295, "VORBELEGUNGEN VON ZADOV");
  text_in(vorgabe, 750, 310, "TEXT DAZU");
  text_in(vorgabe, 880, 310, "ABKÜRZUNG");

  for (const signal_zeile& z : signal_zeilen) {
    // Inputs land on y 370, 400, 430 and outputs on 480 .. 570; for example, output i = 4 gives
    // 450 + 120 = 570.
    const int y = z.ausgang ? 450 + 30 * int(z.i) : 340 + 30 * int(z.i);
    const std::string& name_vorgabe = z.ausgang ? ausgang_name_vorgabe[z.i] : eingang_name_vorgabe[z.i];
    const std::string& abk_vorgabe = z.ausgang ? ausgang_abk_vorgabe[z.i] : eingang_abk_vorgabe[z.i];
    // The left column uses the default name as the row's label.
    text_in(v, 40, y, name_vorgabe);
    text_in(aktuell, 220, y, z.ausgang ? ausgang_name[z.i] : eingang_name[z.i]);
    text_in(aktuell, 380, y, z.ausgang ? ausgang_abk[z.i] : eingang_abk[z.i]);
    text_in(vorgabe, 750, y, name_vorgabe);
    text_in(vorgabe, 910, y, abk_vorgabe);
  }
}

void panel_zeigen(panel* p, int x, int y, int b, int h, Tfarbe farbe) {
  p->platzieren(x, y, b, h);
  p->farbe_setzen(farbe);
  p->schriftfarbe_setzen(farbe_vordergrund);
  p->titel_setzen("");
  p->zeigen();
}

void steuerelemente_zeigen() {
  TForm1& f = *Form1;
  // P_E_Konfig1 holds the fourteen signal edits at the tops given in signal_zeilen; P_E_Konfig2
  // holds the symbol edit and the variable list.
  panel_zeigen(f.P_E_Konfig2, 465, 160, 220, 100, f.farbe());
  panel_zeigen(f.P_E_Konfig1, 465, 360, 240, 240, f.farbe());
  panel_zeigen(f.P_B_konfig, 0, 625, 1020, 40, farbe_panel);
  std::vector<eingabefeld*> edits = {f.E_G};
  for (const signal_zeile& z : signal_zeilen) {
    edits.push_back(f.*z.lang);
    edits.push_back(f.*z.kurz);
  }
  // In the window colour an edit's frame vanishes on its panel of the same colour: the edits take the
  // panel colour, which every scheme pairs with its drawing colour.
  for (eingabefeld* e : edits) {
    // Every edit is shown empty each time the page opens.
    e->text_setzen("");
    e->farbe_setzen(farbe_panel);
    e->schriftfarbe_setzen(farbe_vordergrund);
  }
  // The list shows "p" whenever the current variable is anything other than "s".
  f.CB_s->index_setzen(laplace_variable != "s" ? 1 : 0);
}

// Every button ends the page the same way once its entries are settled.
void seite_abschliessen() {
  // The page is hidden and the menu freed before the catalogue is refilled, the file written and
  // the diagram redrawn.
  konfig_seite_beenden();
  blocktypen_katalog_fuellen();
  konfig_schreiben();
  blockschaltbild_zeichnen();
}

void B_konfigaktClick() { seite_abschliessen(); }
void B_konfigneuClick() {
  // Empty new entries fall back to the values held before; the variable comes from the list's
  // index.
  konfig_neu_uebernehmen(Form1->CB_s->index() == 1);
  seite_abschliessen();
}
void B_konfigvorClick() {
  konfig_vorgaben_uebernehmen();
  seite_abschliessen();
}

}  // namespace

// The cleaned text is written back only if cleaning changed it; after a refusal the edit keeps the
// cleaned text and the caller gets false.
bool eingabe_pruefen(eingabefeld* e) {
  const std::string t = eingabe_bereinigen(e->text());
  if (t != e->text()) e->text_setzen(t);
  if (cp1252_darstellbar(t)) return true;
  meldung_information(text_nicht_darstellbar);
  return false;
}

// These controls must exist before konfiguriere, because steuerelemente_zeigen uses E_G, CB_s and
// every signal edit.
void konfig_steuerelemente_anlegen(TForm1& f) {
  f.E_G = new eingabefeld(f.P_E_Konfig2);
  f.E_G->platzieren(90, 20, 30, 21);
  f.E_G->max_laenge_setzen(1);
  f.E_G->beim_verlassen = symbol_verlassen;
  f.CB_s = new auswahlliste(f.P_E_Konfig2);
  f.CB_s->platzieren(90, 60, 40, 21);
  f.CB_s->eintraege_setzen({" s", " p"});
  // Choosing from the list sets laplace_variable at once, before any of the three buttons is
  // pressed.
  f.CB_s->bei_auswahl = [&f] { laplace_variable.assign(1, f.CB_s->index() == 1 ? 'p' : 's'); };
  for (const signal_zeile& z : signal_zeilen) {
    eingabefeld* lang = new eingabefeld(f.P_E_Konfig1);
    lang->platzieren(5, z.oben, 160, 21);
    lang->max_laenge_setzen(int(laenge_signalname));
    // z refers into the static table signal_zeilen, so the captured reference stays valid after
    // the loop.
    lang->beim_verlassen = [lang, &z] { return eintrag_verlassen(lang, neuer_name(z), laenge_signalname); };
    eingabefeld* kurz = new eingabefeld(f.P_E_Konfig1);
    kurz->platzieren(175, z.oben, z.kurz_breite, 21);
    // The output edits take a fourth character; only the first three are stored.
    kurz->max_laenge_setzen(z.ausgang ? 4 : 3);
    kurz->beim_verlassen = [kurz, &z] { return eintrag_verlassen(kurz, neue_abk(z), laenge_abk); };
    f.*z.lang = lang;
    f.*z.kurz = kurz;
  }
  // One row per button: the member to fill, its position, width, title and click handler.
  struct knopf_zeile {
    knopf* TForm1::*k;
    int links, breite;
    const char* titel;
    void (*klick)();
  };
  const knopf_zeile knoepfe[] = {
      {&TForm1::B_konfigakt, 220, 190, "Aktuelle Einträge beibehalten", B_konfigaktClick},
      {&TForm1::B_konfigneu, 480, 200, "Die neuen Einträge übernehmen", B_konfigneuClick},
      {&TForm1::B_konfigvor, 750, 190, "Die Vorbelegungen übernehmen", B_konfigvorClick},
  };
  for (const knopf_zeile& k : knoepfe) {
    knopf* b = new knopf(f.P_B_konfig, k.titel);
    b->platzieren(k.links, 8, k.breite, 25);
    b->bei_klick = k.klick;
    f.*k.k = b;
  }
}

// ---- Title and heading -------------------------------------------------------------------------------------

namespace {

// Ekenn_taste on Enter: upper case and the "_" fill; the title also takes the current date stamp.
void kenn_bestaetigen() {
  // A refused text ends here with nothing changed; otherwise the title is upper-cased and filled,
  // and it gets a new date stamp in datum_text and E_datum.
  TForm1& f = *Form1;
  if (!eingabe_pruefen(f.E_kenn)) return;
  const std::string t = text_bestaetigen(f.E_kenn->text(), datensatz_titel_breite);
  datum_text = datum_zeit_text();
  f.E_kenn->text_setzen(t);
  f.E_datum->text_setzen(datum_text);
  datensatz_titel = t;
}

// The heading is only reformatted in its edit; no global value takes it here.
void ueber_bestaetigen() {
  TForm1& f = *Form1;
  if (!eingabe_pruefen(f.E_ueber)) return;
  f.E_ueber->text_setzen(text_bestaetigen(f.E_ueber->text(), ueberschrift_breite));
}

}  // namespace

// Enter confirms and formats; leaving the edit only applies the entry rule.
void kopf_eingaben_verbinden(TForm1& f) {
  f.E_kenn->bei_enter = kenn_bestaetigen;
  f.E_ueber->bei_enter = ueber_bestaetigen;
  f.E_kenn->beim_verlassen = [&f] { return eingabe_pruefen(f.E_kenn); };
  f.E_ueber->beim_verlassen = [&f] { return eingabe_pruefen(f.E_ueber); };
}

void konfig_seite_beenden() {
  TForm1& f = *Form1;
  // Hides the page's three panels and clears konfig_seite before freeing the menu.
  for (panel* p : {f.P_B_konfig, f.P_E_Konfig1, f.P_E_Konfig2}) p->verbergen();
  konfig_seite = 0;
  menue_freigeben();
}

// The page keeps the block diagram's mouse zones off (grafik_beenden clears blockbild_aktiv): a click on a
// zone behind it would leave the menu locked.
void konfiguriere() {
  // The menu is locked first; konfig_seite_beenden is registered as the waiting page's exit before
  // the page is drawn and its controls shown.
  TForm1& f = *Form1;
  menue_sperren();
  grafik_beenden();
  konfig_seite = 1;
  wartende_seite_setzen(konfig_seite_beenden);
  f.Punten->verbergen();
  f.Pdaten_ueber->verbergen();
  f.StatusBar1->text_setzen(0, "");
  seite_zeichnen();
  steuerelemente_zeigen();
}

}  // namespace zadov
