// The model entry of the identification window: the panel of the 26 fields with its labels and data-set
// information, the structure panel, the two switches, the end of the entry with its pair check, and the model's
// share of the starts and of the end.
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QTimer>

#include "darstellung/Uallgemein.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "hauptfenster/U3_Identdaten_kern.h"
#include "identifikation/U5_Identifikation.h"
#include "identifikation/U5_Identifikation_bilder.h"
#include "identifikation/U5_Identifikation_fit_kern.h"
#include "identifikation/U5_Identifikation_formel_kern.h"
#include "identifikation/U5_Identifikation_modell_kern.h"
#include "plattform/Dateistand.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"

namespace zadov {

namespace {

constexpr long double zwei_pi = 6.283185307179586477L;

beschriftung* text_auf(QWidget* eltern, int x, int y, const std::string& text = "") {
  beschriftung* l = beschriftung_anlegen(eltern, x, y, text);
  l->durchsichtig(true);
  return l;
}

eingabefeld* feld_auf(QWidget* eltern, int x, int y, int breite) { return eingabefeld_anlegen(eltern, x, y, breite, 18); }

// One field of the 26 with the model value it stands for.
struct Tfeld_ort {
  eingabefeld* feld;
  Tident_feld art;
  int nr;
};

std::vector<Tfeld_ort> felder(TForm5& f) {
  std::vector<Tfeld_ort> r = {{f.E_K, Tident_feld::k, 0}, {f.E_Ttot, Tident_feld::ttot, 0}};
  for (int k = 1; k <= 4; ++k) {
    const std::size_t i = std::size_t(k - 1);
    r.push_back({f.E_Tnull[i], Tident_feld::t_null, k});
    r.push_back({f.E_Wonull[i], Tident_feld::wo_null, k});
    r.push_back({f.E_Dnull[i], Tident_feld::d_null, k});
    r.push_back({f.E_Tpol[i], Tident_feld::t_pol, k});
    r.push_back({f.E_Wopol[i], Tident_feld::wo_pol, k});
    r.push_back({f.E_Dpol[i], Tident_feld::d_pol, k});
  }
  return r;
}

// Joined piece by piece (g++ 12 warns falsely on long chains of + with a short literal in front).
std::string verbunden(std::initializer_list<std::string> teile) {
  std::string r;
  for (const std::string& t : teile) r += t;
  return r;
}

std::string vier(extended x) { return text_exponent(x, 4, anzeige_trenner()); }
std::string fuenf(extended x) { return text_exponent(x, 5, anzeige_trenner()); }

std::string daten_information() {
  const Tident_zustand& z = ident_zustand;
  const bool einheiten = einheiten_zeigen != 0;
  if (ident_modus_bode == 1) {
    const Tbode_daten& d = z.bode;
    if (d.anzahl < 1) return "";
    const extended w1 = d.omega[1], wn = d.omega[d.anzahl];
    return "DER AKTUELLE DATENSATZ BESTEHT AUS   " + std::to_string(d.anzahl) + "   WERTEPAAREN\n" +
           "DIE LOGARITHMISCH GLEICHMÄSSIG VERTEILT SIND IM BEREICH\n" + "               " + vier(w1 / zwei_pi) +
           (einheiten ? "  <=  FREQUENZ / Hz   <=  " : "  <=  FREQUENZ   <=  ") + vier(wn / zwei_pi) + "\n" +
           "               " + vier(w1) + (einheiten ? "  <=     OMEGA · " + zeit_einheit + "      <=  " : "  <=     OMEGA      <=  ") +
           vier(wn);
  }
  const Tesa_arbeitskopie& d = z.esa;
  const std::int32_t n = z.esa_messung_anzahl;
  if (n < 2) return "";
  const extended t1 = d.t[1], tn = d.t[n];
  // The sampling from the whole span: the five digits of a single step would show 14 Hz as 1.39999E+001 Hz.
  const extended t_abt = (tn - t1) / extended(n - 1);
  const Tidt_quantisierung& q = idt_quantisierung;
  const std::string zeit = einheiten ? "  <=  t / " + zeit_einheit + "  <=  " : q.an ? "  <=  t  <=  " : "  <=    t    <=  ";
  return "DER AKTUELLE DATENSATZ BESTEHT AUS   " + std::to_string(n) + "   WERTEPAAREN\n" + "IM ZEITBEREICH      " +
         fuenf(t1) + zeit + fuenf(tn) + "\n\n" + "               T abt = " + fuenf(t_abt) + (einheiten ? " " + zeit_einheit : "") +
         (einheiten ? "         F abt  = " : "             F abt  = ") + fuenf(1 / t_abt) + (einheiten ? " Hz" : "") + "\n" +
         (q.an ? "               SIGNAL- QUANTISIERUNG MIT    dY = " + fuenf(q.stufe)
               : std::string("               DAS SIGNAL WURDE OHNE QUANTISIERUNG ERFASST")) +
         "\n" + "               DIE SPRUNGHÖHE AM EINGANG BETRÄGT    " + fuenf(1);
}

void zeilentexte(TForm5& f) {
  const bool e = einheiten_zeigen != 0, zk = eingabe_mit_zeitkonstanten != 0;
  const Tident_modell& m = ident_modell;
  const std::string& u = zeit_einheit;
  f.LText_kenn->text_setzen("AKTUELLE KENNWERTE DER ÜBERTRAGUNGS-FUNKTION  " + symbol + " ( " + laplace_variable + " ) :");
  f.L_K_Ttot->text_setzen(e ? "K =                                                 T tot =                                    " + u
                            : "K =                                                 T tot =");
  const char* art = zk ? "ZEITKONSTANTEN          ANZAHL = " : "GRENZFREQUENZEN         ANZAHL = ";
  f.Lns_re->text_setzen(verbunden({"REELLE  NULLSTELLEN   -->  ", art, std::to_string(m.ident_anz_t_null)}));
  f.Lps_re->text_setzen(verbunden({"REELLE  POLSTELLEN   -->   ", art, std::to_string(m.ident_anz_t_pol)}));
  f.Lns_ko->text_setzen("KONJUGIERT  KOMPLEXE  NULLSTELLEN - PAARE         ANZAHL = " + std::to_string(m.ident_anz_ko_null));
  f.Lps_ko->text_setzen("KONJUGIERT  KOMPLEXE  POLSTELLEN - PAARE         ANZAHL = " + std::to_string(m.ident_anz_ko_pol));
  for (int k = 1; k <= 4; ++k) {
    const std::size_t i = std::size_t(k - 1);
    const std::string n = std::to_string(k);
    const std::string t = zk ? (e ? n + " :     T =                                     " + u : n + " :     T =")
                             : (e ? n + " :    Wg =                                   1/" + u : n + " :    Wg =");
    f.L_to[i]->text_setzen(t);
    f.L_tp[i]->text_setzen(t);
    const std::string ko = e ? n + " :  Wo =                                     1/" + u + "           D ="
                             : n + " :  Wo =                                                         D =";
    f.Lzko[i]->text_setzen(ko);
    f.Lnko[i]->text_setzen(e && k == 3 ? n + " :  Wo =                                     1/" + u + "          D =" : ko);
  }
}

// The D field a Wo entry leads on to, until the focus goes there; a click into a field takes the lead back.
eingabefeld* zu_d_gefuehrt = nullptr;
// The field whose text the check refused last, with that text: a click into it to mend it checks nothing again.
struct Tabgewiesen {
  const eingabefeld* feld = nullptr;
  std::string text;
};
Tabgewiesen abgewiesen;

// The focus into the field the student clicked: the field left first was checked on the way through the end
// button, and a lead to a pair's D that this check set up belongs to an entry, not to the click. The field that
// holds the text just refused keeps the focus its box gave back, without a second box.
void angeklickt_fokussieren(TForm5& f, eingabefeld* feld) {
  if (feld == abgewiesen.feld && feld->text() == abgewiesen.text) return;
  f.BEin_beenden->fokussieren();
  if (!feld->ist_frei() || !feld->ist_sichtbar()) return;
  zu_d_gefuehrt = nullptr;
  feld->fokussieren();
}

// The check of one field when it is left; false keeps the focus in it.
bool feld_verlassen(TForm5& f, const Tfeld_ort& o) {
  const Tident_bereich b = ident_feld_bereich(o.art, zeit_max);
  const Tident_pruefung p =
      uefkt_eingabe_pruefen(ident_modell, o.art, o.nr, o.feld->text(), b.minimum, b.maximum, eingabe_mit_zeitkonstanten != 0);
  if (p == Tident_pruefung::abgewiesen) {
    abgewiesen = {o.feld, o.feld->text()};
    return false;
  }
  abgewiesen = {};
  uefkt_kennwerte_anzeigen();
  f.PB_Bode->verbergen();
  f.PUefkt_Bauform->zeigen();
  f.PUefkt_Bauform->nach_vorn();
  if (p == Tident_pruefung::weiter_zu_d) {
    // The pair counts once its D is entered too: the user is led on to it, after the focus has left.
    eingabefeld* d = (o.art == Tident_feld::wo_null ? f.E_Dnull : f.E_Dpol)[std::size_t(o.nr - 1)];
    zu_d_gefuehrt = d;
    QTimer::singleShot(0, d, [d] {
      if (zu_d_gefuehrt != d) return;
      zu_d_gefuehrt = nullptr;
      d->fokussieren();
    });
  }
  return true;
}

// A press on a disabled field reaches the panel: it goes the way of a click into the field, which first takes
// the focus out of the field being typed in.
bool klick_in_gesperrtes_feld(TForm5& f, int x, int y) {
  for (const Tfeld_ort& g : felder(f)) {
    eingabefeld* feld = g.feld;
    if (feld->ist_frei() || !feld->ist_sichtbar() || !feld->enthaelt(x, y)) continue;
    angeklickt_fokussieren(f, feld);
    return true;
  }
  return false;
}

}  // namespace

// The entry panel: its frame lines, the labels, the 26 fields and the switches.
static void eingabe_panel_anlegen(TForm5& f) {
  QWidget* p = f.P_Uefkt;
  balken_anlegen(p, 0, 0, 3, 690, farbe_vordergrund);
  for (int y : {90, 221, 450}) balken_anlegen(p, 2, y, 390, 3, farbe_vordergrund);
  f.LText_Daten = text_auf(p, 20, 20);
  f.LText_kenn = text_auf(p, 20, 100);
  f.L_K_Ttot = text_auf(p, 30, 125);
  f.E_K = feld_auf(p, 50, 123, 140);
  f.E_Ttot = feld_auf(p, 230, 123, 120);
  f.RG_DI = radiogruppe_anlegen(p, "", {"OHNE D , OHNE I ", "MIT   D- ANTEIL", "MIT   I- ANTEIL"}, 3, 10, 150, 375, 35);
  f.BEin_beenden = knopf_anlegen(p, "EINGABE Ü.-FKT. BEENDEN", 10, 190, 150, 25, [&f] { f.BEin_beendenClick(); });
  f.BEin_beenden->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -11));
  f.RG_T_omeg = radiogruppe_anlegen(p, " FÜR REELLE POL- UND NULLSTELLEN ", {"ZEITKONST. ", "GRENZFREQ."}, 2, 175, 185,
                                    210, 34);
  f.RG_T_omeg->still_setzen(eingabe_mit_zeitkonstanten ? 0 : 1);
  f.Lns_re = text_auf(p, 20, 233);
  f.Lns_ko = text_auf(p, 20, 345);
  f.Lps_re = text_auf(p, 20, 460);
  f.Lps_ko = text_auf(p, 20, 575);
  for (int k = 1; k <= 4; ++k) {
    const std::size_t i = std::size_t(k - 1);
    f.L_to[i] = text_auf(p, 20, 235 + 20 * k);
    f.E_Tnull[i] = feld_auf(p, 70, 232 + 20 * k, 150);
    f.Lzko[i] = text_auf(p, 20, 347 + 20 * k);
    f.E_Wonull[i] = feld_auf(p, 70, 344 + 20 * k, 130);
    f.E_Dnull[i] = feld_auf(p, 260, 344 + 20 * k, 110);
    f.L_tp[i] = text_auf(p, 20, 462 + 20 * k);
    f.E_Tpol[i] = feld_auf(p, 70, 459 + 20 * k, 150);
    f.Lnko[i] = text_auf(p, 20, 577 + 20 * k);
    f.E_Wopol[i] = feld_auf(p, 70, 574 + 20 * k, 130);
    f.E_Dpol[i] = feld_auf(p, 260, 574 + 20 * k, 110);
  }
  f.RG_DI->bei_klick = [&f] { f.RGDI_wahl(); };
  f.RG_T_omeg->bei_klick = [&f] { f.RG_T_omegClick(); };
}

// The fields' checks, Enter and clicks, and the order in which Enter and Tab go through them.
static void eingabe_felder_verbinden(TForm5& f) {
  for (const Tfeld_ort& o : felder(f)) {
    o.feld->beim_verlassen = [&f, o] { return feld_verlassen(f, o); };
    // Enter opens every field and runs the field's check, whose refresh disables the rows beyond the next free
    // one; then the focus moves on to the next field left open (a refused value keeps it, with its box).
    o.feld->bei_enter = [&f] {
      for (const Tfeld_ort& g : felder(f)) g.feld->freigeben();
      if (eingabe_pruefung_vor_klick(f.P_Uefkt, true)) f.fokus_weiter();
    };
    // Tab too: the check first, so that the row it opens is the next stop, as after Enter.
    o.feld->tab_nach_pruefung(true);
    // A click into the field runs its check first: the focus goes to the end button and comes back.
    o.feld->bei_klick = [&f, o] { angeklickt_fokussieren(f, o.feld); };
  }
  // Enter and Tab go down each group: K, the dead time, the real zeros, the zero pairs (Wo then D), the real
  // poles, the pole pairs.
  std::vector<QWidget*> reihe = {f.E_K, f.E_Ttot};
  for (eingabefeld* e : f.E_Tnull) reihe.push_back(e);
  for (std::size_t i = 0; i < 4; ++i) reihe.insert(reihe.end(), {f.E_Wonull[i], f.E_Dnull[i]});
  for (eingabefeld* e : f.E_Tpol) reihe.push_back(e);
  for (std::size_t i = 0; i < 4; ++i) reihe.insert(reihe.end(), {f.E_Wopol[i], f.E_Dpol[i]});
  reihe.insert(reihe.end(), {f.RG_DI, f.BEin_beenden, f.RG_T_omeg});
  tab_reihenfolge(reihe);
  // A click into the next row, still closed while the field before it has not been left, moves the focus there:
  // the field left first is checked, which opens the row.
  f.P_Uefkt->bei_druck_setzen([&f](int x, int y) { return klick_in_gesperrtes_feld(f, x, y); });
}

// The structure panel: the lines of the model's form, in the panel's width.
static void bauform_panel_anlegen(TForm5& f) {
  QWidget* b = f.PUefkt_Bauform;
  const std::pair<int, int> orte[] = {{8, 4},   {10, 20},  {10, 35}, {80, 52},  {1, 68},   {80, 81}, {10, 98},
                                      {2, 114}, {8, 135},  {8, 150}, {8, 170},  {16, 187}, {16, 205}};
  for (int i = 5; i <= 17; ++i) {
    f.Lbau[std::size_t(i)] = text_auf(b, orte[i - 5].first, orte[i - 5].second);
    // The width of the panel: a size taken from the text would cut the last letter of the spaced type.
    f.Lbau[std::size_t(i)]->automatische_groesse(false);
    f.Lbau[std::size_t(i)]->groesse_setzen(617 - 4 - orte[i - 5].first, 16);
    // The old fixed-pitch type set these lines in cells of about 6 pixels: the longest (89 characters) fits.
    f.Lbau[std::size_t(i)]->schrift_setzen(schrift("Letter Gothic", schrift_abstand::fest, farbe_vordergrund, -13, 6));
  }
  f.Lbau[6]->text_setzen("     Nur falls   Produkt der            Produkt der konjugiert");
  f.Lbau[7]->text_setzen("     D- Anteil   reellen Nullstellen    komplexen Nullstellen                Totzeit");
  f.Lbau[11]->text_setzen("     Nur falls   Produkt der            Produkt der konjugiert");
  f.Lbau[12]->text_setzen("      I- Anteil   reellen Polstellen     komplexen Polstellen                     ");
  f.Lbau[13]->text_setzen(" K  steht für eine positive Konstante:    1E-10 <= K <= 1E+10 ");
  f.Lbau[16]->text_setzen("Löschen kompl.  Polstellen oder Nullstellen :  Wo = 0  und  D = 0  eingeben");
  f.Lbau[17]->text_setzen("Nach Klick bei  EINGABE BEENDEN  wird die Übertragungs-Funktion übernommen");
}

void modell_panels_anlegen(TForm5& f) {
  eingabe_panel_anlegen(f);
  eingabe_felder_verbinden(f);
  bauform_panel_anlegen(f);
}

void uefkt_bauform_anzeigen() {
  TForm5& f = *Form5;
  eingabe_mit_zeitkonstanten = f.RG_T_omeg->index() == 1 ? 0 : 1;
  const bool zk = eingabe_mit_zeitkonstanten != 0;
  const std::string& sym = symbol;
  const std::string& lv = laplace_variable;
  f.Lbau[5]->text_setzen("Für die Eingabe der Übertragungs-Funktion  " + sym + "(" + lv + ")  wird die folgende Bauform verwendet:");
  const std::string faktoren = " " + lv + "  ·  Produkt ( 1 + " + lv + (zk ? "T ) · Produkt ( 1 + 2" : "/Wg ) · Produkt ( 1 + 2") +
                               lv + "D/Wo + " + lv + "²/Wo² )";
  f.Lbau[8]->text_setzen(faktoren);
  f.Lbau[10]->text_setzen(faktoren);
  f.Lbau[9]->text_setzen(" " + sym + "(" + lv + ") = K · ------------------------------------------------------------· exp(-" + lv +
                         (zk ? " T tot )" : " T tot)"));
  for (int i : {8, 9, 10}) f.Lbau[std::size_t(i)]->schriftfarbe_setzen(farbton_fuchsia);
  f.Lbau[14]->text_setzen(" D- und  I- Anteil können in der Funktion  " + sym + "(" + lv + ")  NICHT  gleichzeitig vorhanden sein");
  f.Lbau[15]->text_setzen(zk ? " Löschen reeller Polstellen oder Nullstellen :  T = 0 eingeben"
                             : " Löschen reeller Polstellen oder Nullstellen :  Wg = oo eingeben");
}

void uefkt_kennwerte_anzeigen() {
  TForm5& f = *Form5;
  const Tident_modell& m = ident_modell;
  f.P_Uefkt->platzieren(619, 2, 394, 690);
  f.P_Uefkt->farbe_setzen(f.farbe());
  f.P_Uefkt->zeigen();
  const bool zk = eingabe_mit_zeitkonstanten != 0;
  for (const Tfeld_ort& o : felder(f)) {
    o.feld->farbe_setzen(f.farbe());
    o.feld->schriftfarbe_setzen(farbe_vordergrund);
    o.feld->text_setzen(uefkt_feld_text(m, o.art, o.nr, zk));
    // The next free row opens however its predecessor was left (Enter, Tab or a click), and the rows beyond it
    // close; Enter opens them all.
    o.feld->freigeben(uefkt_feld_frei(m, o.art, o.nr));
  }
  zeilentexte(f);
  // The labels in the foreground colour while the entry is open as while it is closed (the panel in the
  // window's colour would leave the default text colour unreadable on it); the end button in the button
  // panels' colour, so that its black caption stands out.
  for (beschriftung* l : beschriftungen_von(f.P_Uefkt)) l->textfarbe_immer(farbe_vordergrund);
  f.BEin_beenden->farbe_setzen(farbe_panel);
  f.LText_Daten->text_setzen(daten_information());
  f.LText_Daten->position_setzen(ident_modus_bode == 1 ? 20 : 23, ident_modus_bode == 1 ? 20 : 6);
  f.RG_DI->farbe_setzen(farbe_panel);
  f.RG_T_omeg->farbe_setzen(farbe_panel);
  ident_panel_auffrischen();
}

void TForm5::B_bode_uefkt_einClick() {
  PUefkt_anzeigen->verbergen();
  P_Uefkt->freigeben();
  P_Uefkt->zeigen();
  E_K->fokussieren();
  uefkt_kennwerte_anzeigen();
  PB_Bode->verbergen();
  PUefkt_Bauform->zeigen();
  PUefkt_Bauform->nach_vorn();
  uefkt_bauform_anzeigen();
  gewicht_geaendert = true;
}

void TForm5::B_esa_uefkt_einClick() {
  PUefkt_anzeigen->verbergen();
  P_Uefkt->freigeben();
  E_K->fokussieren();
  uefkt_kennwerte_anzeigen();
  // The structure panel lies over the button panel.
  PUefkt_Bauform->zeigen();
  PUefkt_Bauform->nach_vorn();
  uefkt_bauform_anzeigen();
  gewicht_geaendert = true;
}

void TForm5::RGDI_wahl() {
  const int i = RG_DI->index();
  ident_modell.ident_mit_d = i == 1;
  ident_modell.ident_mit_i = i == 2;
}

void TForm5::RG_T_omegClick() {
  uefkt_bauform_anzeigen();
  uefkt_kennwerte_anzeigen();
  PUefkt_Bauform->zeigen();
  PUefkt_Bauform->nach_vorn();
}

// The last pair of a list whose Wo or D alone was entered (0: none).
static int unvollstaendiges_paar(const Tident_faktoren& wo, const Tident_faktoren& d) {
  int letztes = 0;
  for (int k = 1; k <= 4; ++k)
    if ((wo[k] == 0) != (d[k] == 0)) letztes = k;
  return letztes;
}

void TForm5::BEin_beendenClick() {
  const bool bode = ident_modus_bode == 1;
  knopf* anzeigen = bode ? B_bode_anzeigen : B_esa_anzeigen;
  PUefkt_Bauform->verbergen();
  anzeigen->freigeben();
  const Tident_modell& m = ident_modell;
  // The pairing is checked first: a model with a half-entered pair is neither drawn nor fitted.
  const struct {
    int paar;
    std::array<eingabefeld*, 4>& wo;
    const char* art;
  } pruefungen[] = {{unvollstaendiges_paar(m.ident_wo_null, m.ident_d_null), E_Wonull, "NULLSTELLEN"},
                    {unvollstaendiges_paar(m.ident_wo_pol, m.ident_d_pol), E_Wopol, "POLSTELLEN"}};
  bool vollstaendig = true;
  for (const auto& p : pruefungen) {
    if (p.paar == 0) continue;
    vollstaendig = false;
    BEin_beenden->fokussieren();
    p.wo[std::size_t(p.paar - 1)]->fokussieren();
    meldung_fehler(verbunden({"Die Werte für   Wo   und   D   müssen immer    p a a r w e i s e    eingegeben werden.\r",
                              "Bei dem   konjugiert komplexen ", p.art, "- PAAR NR. ", std::to_string(p.paar),
                              "   fehlt eine der Eingaben.", "\r"}));
    PUefkt_Bauform->zeigen();
    PUefkt_Bauform->nach_vorn();
    anzeigen->verbergen();
  }
  if (!vollstaendig) {
    // Opened by an earlier check that passed: closed again until this one passes.
    (bode ? B_bode_start_optim : B_esa_start_optim)->freigeben(false);
    (bode ? B_akt_bode_zeichnen : B_akt_esa_zeichnen)->freigeben(false);
    return;
  }

  if (bode) {
    PB_Bode->zeigen();
    for (knopf* k : {B_bode_start_optim, B_akt_bode_zeichnen, BGewichtB, BGewichtP}) k->freigeben();
    B_akt_bode_zeichnen->fokussieren();
    textband_leeren();
    leinwand& c = zeichenflaeche();
    schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
    c.text(60, 480, "W I C H T I G :  Beachten Sie vor einer Änderung der Gewichte   K_Betrag   oder   K_Winkel");
    c.text(60, 500, "Bei der Optimierung wird die folgende Funktion     Z I E L     minimiert.");
    c.text(60, 520, "Z I E L  =  K_Betrag · SUMME [ | " + symbol + "_ist | - | " + symbol +
                        "_soll | ] ² +  K_Winkel · SUMME[ PHI_ist - PHI_soll ] ²");
    c.schrift.farbe = farbton_rot;
    c.text(60, 545, "Wird ein Gewicht auf  0  gesetzt, bleiben die zugehörigen Abweichungen unberücksichtigt !");
    c.schrift.farbe = farbe_vordergrund;
  } else {
    B_esa_start_optim->freigeben();
    B_akt_esa_zeichnen->freigeben();
    B_akt_esa_zeichnen->fokussieren();
  }
  P_Uefkt->freigeben(false);
  anzeigen->freigeben();
  anzeigen->zeigen();
}

// ---- The model's formula ----------------------------------------------------------------------------------

namespace {

// The formula's type: the letters of height 11 in cells of 6 pixels, as the old fixed-pitch type; a formula
// whose lines would not fit their rows so (the gain line with the dead time and the level up to 191 characters,
// a denominator line up to 134 beside the close button) in the same letters scaled to height 9 and 5-pixel
// cells. The side lines start 5 pixels before the bar, which follows the 20 characters of "G(s) = +K ".
struct Tformel_satz {
  int hoehe, zelle, seite_x;
};
constexpr Tformel_satz formel_saetze[] = {{-11, 6, 125}, {-9, 5, 105}};
constexpr int formel_zeilen_y[] = {15, 40, 60, 80, 100, 120};

// The right end of the row at y: before the close button in its rows, so that the whole button takes clicks.
int formel_zeile_rechts(const TForm5& f, int y) {
  const bool neben_knopf = y < f.Bzurueck->oben() + f.Bzurueck->hoehe() && y + 16 > f.Bzurueck->oben();
  return neben_knopf ? f.Bzurueck->links() - 4 : 1008 - 4;
}

int formel_zeile_x(std::size_t i, const Tformel_satz& satz) { return i == 0 || i == 3 ? 10 : satz.seite_x; }

// The first type in which every formula line ends inside its row.
const Tformel_satz& formel_satz_waehlen(const TForm5& f, const std::array<std::string, 6>& z) {
  for (const Tformel_satz& satz : formel_saetze) {
    bool passt = true;
    for (std::size_t i = 1; i < z.size(); ++i)
      passt = passt && formel_zeile_x(i, satz) + static_cast<int>(zeichen_anzahl(z[i])) * satz.zelle <=
                           formel_zeile_rechts(f, formel_zeilen_y[i]);
    if (passt) return satz;
  }
  return formel_saetze[std::size(formel_saetze) - 1];
}

}  // namespace

void uefkt_formel_anzeigen(bool bode) {
  TForm5& f = *Form5;
  f.P_Uefkt->verbergen();
  f.Bzurueck->position_setzen(850, 105);
  (bode ? f.PB_Bode : f.PB_ESA)->freigeben(false);
  f.PUefkt_anzeigen->platzieren(3, 455, 1008, 141);
  f.PUefkt_anzeigen->farbe_setzen(f.farbe());
  // The step response's model includes the start level its fit fits with it.
  const std::optional<extended> pegel = bode ? std::nullopt : ident_startpegel(ident_modell, ident_zustand.esa);
  const std::array<std::string, 6> z =
      uefkt_formel_zeilen(ident_modell, eingabe_mit_zeitkonstanten != 0, symbol, laplace_variable, pegel);
  const Tformel_satz& satz = formel_satz_waehlen(f, z);
  for (std::size_t i = 0; i < z.size(); ++i) {
    beschriftung* l = f.Lzeile[i];
    // The heading in cells of 7 pixels, as the old fixed-pitch type: its 127 characters fit.
    schrift_daten g = schrift("Letter Gothic", schrift_abstand::fest, farbe_vordergrund, i == 0 ? -13 : satz.hoehe);
    g.zelle = i == 0 ? 7 : satz.zelle;
    l->schrift_setzen(g);
    l->automatische_groesse(false);
    const int x = formel_zeile_x(i, satz), y = formel_zeilen_y[i];
    l->platzieren(x, y, formel_zeile_rechts(f, y) - x, 16);
    l->text_setzen(z[i]);
  }
  // In the button panels' colour, as the end button of the entry: on the window's colour of the panel its black
  // caption would not show.
  f.Bzurueck->farbe_setzen(farbe_panel);
  f.Bzurueck->nach_vorn();
  f.PUefkt_anzeigen->zeigen();
  f.PUefkt_anzeigen->nach_vorn();
}

void TForm5::B_bode_anzeigenClick() { uefkt_formel_anzeigen(true); }
void TForm5::B_esa_anzeigenClick() { uefkt_formel_anzeigen(false); }

// ---- The model's share of the starts, the activation and the end ----------------------------------------

void modell_eingabe_ruecksetzen() {
  TForm5& f = *Form5;
  Tident_modell& m = ident_modell;
  ident_modell_ruecksetzen(m);
  m.ident_anz_t_null = m.ident_anz_ko_null = m.ident_anz_t_pol = m.ident_anz_ko_pol = 0;
  f.RG_DI->still_setzen(0);
  m.ident_mit_d = m.ident_mit_i = false;
  for (const Tfeld_ort& o : felder(f)) {
    o.feld->text_setzen(uefkt_feld_text(m, o.art, o.nr, eingabe_mit_zeitkonstanten != 0));
    o.feld->freigeben();
  }
}

void ident_fenster_aktiviert() { uefkt_bauform_anzeigen(); }

// Leaving the window leaves no dead time in the model.
void ident_fenster_verlassen() { ident_modell.ident_ttot = 0; }

// The window tests keep this file's state after the start and put it back before every test.
namespace {
[[maybe_unused]] const bool dateistand_angemeldet =
    dateistand_anmelden({ZADOV_DATEISTAND(zu_d_gefuehrt), ZADOV_DATEISTAND(abgewiesen)});
}  // namespace

}  // namespace zadov
