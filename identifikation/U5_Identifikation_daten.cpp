// The preparation of step-response data on the identification window: smoothing, filter, the
// characteristic values and their information text.
#include <string>

#include "darstellung/Uallgemein.h"
#include "hauptfenster/U3_Identdaten_kern.h"
#include "identifikation/U5_Identifikation.h"
#include "identifikation/U5_Identifikation_bilder.h"
#include "plattform/Zahltext.h"

namespace zadov {

namespace {

leinwand& lw() { return Form5->zeichenflaeche(); }

// The number in exponent form with 9 digits and the display's decimal separator, after one leading
// space that keeps it apart from the label text before it.
std::string zahl_9(extended x) { return " " + text_exponent(x, 9, anzeige_trenner()); }

// Writes each text at the shared column x and its own row y, in whatever font and colour the
// canvas holds at the time.
void zeilen(int x, std::initializer_list<std::pair<int, std::string>> texte) {
  for (const auto& [y, t] : texte) lw().text(x, y, t);
}

// The count shown at the top of the window, opaque over the text of the step before.
void kopfzahl(int x, const std::string& text) {
  leinwand& c = lw();
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
  // The count of the step before goes first (it may be longer).
  c.pinsel = {Form5->farbe(), pinsel_stil::voll};
  c.stift = {Form5->farbe(), 1, stift_stil::voll};
  // The rectangle in the window's colour, 225 pixels wide from row 22 to 42, covers the old count
  // before the new text at row 25 is drawn.
  c.rechteck(x, 22, x + 225, 42);
  c.text(x, 25, text);
  // Brush back to empty and pen back to the foreground colour, so that later text and shapes on
  // the canvas are not filled with the window's colour.
  c.pinsel.stil = pinsel_stil::leer;
  c.stift.farbe = farbe_vordergrund;
}

}  // namespace

void TForm5::BglattClick() {
  PUefkt_anzeigen->verbergen();
  RG_glatt->zeigen();
  RG_glatt->nach_vorn();
}

void TForm5::BfilterClick() {
  PUefkt_anzeigen->verbergen();
  RG_finr->zeigen();
  RG_finr->nach_vorn();
}

void TForm5::RG_glatt_click() {
  Tident_zustand& z = ident_zustand;
  const int wahl = RG_glatt->index();
  // No entry of the group selected (index −1): nothing happens and the group stays shown.
  if (wahl < 0) return;
  RG_glatt->verbergen();
  // Each choice stands for 50 smoothings: choice 3 gives 150. If smoothing fails, the group is
  // already hidden and neither count nor buttons change.
  if (!daten_glaetten(std::uint16_t(50 * wahl), z.esa)) return;
  glaettungen_anzahl = z.glaettungen = 50 * wahl;
  kopfzahl(220, "ANZAHL DER GLÄTTUNGEN = " + std::to_string(glaettungen_anzahl));
  // Smoothing is offered once; the filter is the next step.
  Bglatt->freigeben(false);
  Bfilter->freigeben();
  esa_ident_zeichnen(kurven_farben[2], z.esa.y, false, "DARGESTELLT IST DAS GEGLÄTTETE SIGNAL");
  B_esa_daten_ein->fokussieren();
  Bfilter->fokussieren();
  textband_leeren();
  leinwand& c = lw();
  c.schrift.hoehe = -13;
  zeilen(60, {{480, "Die geglätteten Daten können vor der Identifikation   GEFILTERT   werden."},
              {500, "Dadurch lassen sich vorhandene Störungen weiter reduzieren."},
              {520, "Es kommen zeitdiskrete  FIR - TIEFPASS - FILTER [ GRAD 14 - 68 ] zum Einsatz."},
              {545, "Beachten Sie, wie das Signal durch das Tiefpass - Filter verändert wird."}});
  c.schrift.hoehe = -11;
}

void TForm5::RG_finr_click() {
  Tident_zustand& z = ident_zustand;
  const int wahl = RG_finr->index();
  if (wahl < 0) return;
  RG_finr->verbergen();
  // A failed filter leaves the stored filter number and the buttons as they were.
  if (!fir_filtern(wahl, z.esa)) return;
  filter_nummer = Tbyte(wahl);
  z.filter = wahl;
  kopfzahl(450, "FILTER NUMMER = " + std::to_string(wahl));
  Bfilter->freigeben(false);
  B_esa_uefkt_ein->freigeben();
  esa_ident_zeichnen(kurven_farben[3], z.esa.y, true, "DARGESTELLT IST DAS GEFILTERTE SIGNAL");
  textband_leeren();
  leinwand& c = lw();
  c.schrift.hoehe = -13;
  zeilen(60, {{480, "Die Daten sind jetzt zur    I D E N T I F I K A T I O N    vorbereitet."},
              {505, "Geben Sie nun die Kennwerte der Übertragungs - Funktion   " + symbol + " ( " + laplace_variable +
                        " )   so ein, dass"},
              {523, "deren Einheits - Sprung - Antwort dem Signal   Y ( t )    etwa gleicht."},
              {548, "Die Optimierung korrigiert alle Parameter für bestmögliche Übereinstimmung."}});
  c.schrift.hoehe = -11;
  // The shift to a start value of 0 and the values the information text and the final-value line show.
  z.kennwerte = signal_kennwerte_ermitteln(z.esa);
  // Without characteristic values, the minimum and maximum keep their earlier values, and the
  // information text shows its "no data" lines.
  if (z.kennwerte) {
    z.esa_wert_min = z.kennwerte->wert_min;
    z.esa_wert_max = z.kennwerte->wert_max;
  }
  // Drawn again after the characteristic values are found, in the next curve colour and without a
  // caption.
  esa_ident_zeichnen(kurven_farben[4], z.esa.y, true, "");
  Binfo_idt->freigeben();
  B_esa_daten_ein->fokussieren();
  B_esa_uefkt_ein->fokussieren();
}

void TForm5::Binfo_idtClick() {
  const Tident_zustand& z = ident_zustand;
  PUefkt_anzeigen->verbergen();
  uefkt_kennwerte_anzeigen();
  textband_leeren();
  leinwand& c = lw();
  c.schrift.farbe = farbe_vordergrund;
  const char* const kopf = "EINIGE INFORMATIONEN ZUM OBEN DARGESTELLTEN SIGNAL:";
  // Without characteristic values the text is the same as for a signal of kind keine_angaben.
  if (!z.kennwerte) {
    zeilen(70, {{490, kopf}, {528, "BEI DIESEM SIGNAL OHNE BESONDERHEITEN KEINE ANGABEN"}});
    return;
  }
  const Tsignal_kennwerte& k = *z.kennwerte;
  const char t = anzeige_trenner();
  switch (signal_info_art(k)) {
    case Tsignal_info::ueberschwingen:
    case Tsignal_info::ueberschwingen_ohne_pt2: {
      zeilen(70, {{485, kopf},
                  {505, "*  DER ENDWERT BEI  Tmax  BETRÄGT   " + zahl_9(k.endwert)},
                  {523, "*  DAS MAXIMALE ÜBERSCHWINGEN BETRÄGT    " + text_festkomma(100 * k.ueberschwingen, 6, 2, t) + " %"}});
      // Both overshoot kinds show the final value and the overshoot; only the plain kind adds the
      // line with the PT2 values Kp, Wo and D.
      if (signal_info_art(k) == Tsignal_info::ueberschwingen)
        zeilen(70, {{541, "*  BEI EINEM REINEN SCHWINGUNGSFÄHIGEN  PT2- GLIED  ERHIELTE MAN FOLGENDE KENNWERTE:"},
                    {559, "   Kp = " + zahl_9(k.endwert) + "     Wo = " + zahl_9(k.pt2_wo) +
                              "      D = " + text_festkomma(k.pt2_d, 7, 4, t)}});
      break;
    }
    case Tsignal_info::ansteigend:
      zeilen(70, {{490, kopf},
                  {510, "*  DURCH EINEN  I- ANTEIL WÄCHST DAS SIGNAL   Y ( t )  LINEAR MIT DER ZEIT AN."},
                  {528, "*  DER ENDWERT BEI  Tmax  BETRÄGT   " + zahl_9(k.endwert)},
                  {546, "*  DIE SIGNAL- STEIGUNG   dY / dt   BEI  Tmax  BETRÄGT " + zahl_9(k.steigung)}});
      break;
    case Tsignal_info::keine_angaben:
      zeilen(70, {{490, kopf}, {528, "BEI DIESEM SIGNAL OHNE BESONDERHEITEN KEINE ANGABEN"}});
      break;
  }
}

}  // namespace zadov
