// The subsystem panels of the main window Form1 as one table: where each one sits, which colours and font
// it takes, and whether it is hidden at activation or on every return to the block diagram.
//
// Public data: form1_panels (read by TForm1::Aktiv, farben_setzen and blockschaltbild_zeichnen).
// A subsystem creates its panels on the main window's client area itself and joins this table with a row.
#pragma once

#include "hauptfenster/U1_Blockbild.h"
#include "plattform/qt/Steuerelemente.h"
#include "reglerentwurf/Ueinreg.h"
#include "reglerentwurf/Uoptimum.h"

namespace zadov {

// How a panel is placed at activation: not at all, only moved to (x, y), or given the whole rectangle.
enum class panel_platz { keiner, ort, rechteck };

// The colours a panel takes: farbe_panel for its face at every scheme change (schema) or only at activation
// (aktivierung), with the foreground colour for its text where the name says so.
enum class panel_farbe { keine, schema, schema_mit_text, aktivierung_mit_text };

// The font a panel takes at activation: none of its own, or the window font.
enum class panel_schrift { keine, fenster };

struct panel_eintrag {
  panel* (*glied)();  // the panel, once the main window and the subsystems have created it
  panel_platz platz;
  int x, y, breite, hoehe;
  panel_farbe farbe;
  panel_schrift schrift;
  bool verborgen_bei_aktivierung;
  bool verborgen_im_blockbild;
};

inline constexpr panel_eintrag form1_panels[] = {
    {[] { return Form1->Pdaten_ueber; }, panel_platz::rechteck, 0, 1, 1020, 48, panel_farbe::schema,
     panel_schrift::fenster, false, false},
    {[] { return Form1->PMonteCarlo; }, panel_platz::ort, 200, 100, 0, 0, panel_farbe::keine, panel_schrift::keine,
     true, false},
    {[] { return Form1->Punten; }, panel_platz::rechteck, 0, 650, 1020, 25, panel_farbe::schema,
     panel_schrift::fenster, false, false},
    {[] { return Form1->PProgramm_aktiv; }, panel_platz::rechteck, 350, 290, 650, 130, panel_farbe::schema_mit_text,
     panel_schrift::fenster, false, true},
    {[] { return PRGoben; }, panel_platz::rechteck, 0, 1, 1020, 92, panel_farbe::schema, panel_schrift::fenster,
     false, true},
    {[] { return PRGunten; }, panel_platz::rechteck, 0, 550, 1020, 130, panel_farbe::schema, panel_schrift::fenster,
     false, true},
    {[] { return Pregler_eingabe; }, panel_platz::ort, 200, 310, 0, 0, panel_farbe::aktivierung_mit_text,
     panel_schrift::keine, true, false},
    {[] { return POpt_eingabe; }, panel_platz::keiner, 0, 0, 0, 0, panel_farbe::schema, panel_schrift::keine, false,
     true},
    {[] { return Form1->Poptionen; }, panel_platz::keiner, 0, 0, 0, 0, panel_farbe::schema, panel_schrift::keine,
     false, true},
    {[] { return Form1->Pcursor1; }, panel_platz::keiner, 0, 0, 0, 0, panel_farbe::schema, panel_schrift::keine,
     false, true},
    {[] { return Form1->Pcursor2; }, panel_platz::keiner, 0, 0, 0, 0, panel_farbe::schema, panel_schrift::keine,
     false, true},
    {[] { return Form1->P_B_konfig; }, panel_platz::keiner, 0, 0, 0, 0, panel_farbe::keine, panel_schrift::keine,
     false, true},
    {[] { return Form1->P_E_Konfig1; }, panel_platz::keiner, 0, 0, 0, 0, panel_farbe::keine, panel_schrift::keine,
     false, true},
    {[] { return Form1->P_E_Konfig2; }, panel_platz::keiner, 0, 0, 0, 0, panel_farbe::keine, panel_schrift::keine,
     false, true},
};

}  // namespace zadov
