// The fit on the identification window: the two "Optimieren" buttons with their progress and Escape stop,
// the result texts, the report "Infos zur Optimierung" and "Anzeige schließen"; the model curves over the data.
#include <algorithm>
#include <string>

#include "darstellung/Uallgemein.h"
#include "identifikation/U5_Identifikation.h"
#include "identifikation/U5_Identifikation_bilder.h"
#include "identifikation/U5_Identifikation_fit_kern.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "plattform/qt/Dienste.h"

namespace zadov {

namespace {

leinwand& lw() { return Form5->zeichenflaeche(); }

std::string neun(extended x) { return " " + text_exponent(x, 9, anzeige_trenner()); }

// A fit whose search ended at its limit of evaluations before it converged: its values are where it
// stopped, not the best fit of the model.
const char* const grenze_text = "AUFRUFGRENZE ERREICHT :  NICHT KONVERGIERT";

// A fit whose searches found no model better than the start: the start stays, and the fit says so. A step fit
// whose model shows no response inside the record (also after its search went on from inside it) says that
// the model does not follow the data, and why.
const char* unveraendert_text(const Tident_fit_ergebnis& e) {
  if (e.start_behalten) return "KEIN BESSERES MODELL GEFUNDEN :  STARTMODELL BLEIBT";
  return e.ohne_antwort ? "MODELL FOLGT DEN DATEN NICHT :  KEINE ANTWORT IM MESSBEREICH" : nullptr;
}

std::string lauf_text(int lauf) { return "LAUF " + std::to_string(lauf) + " VON " + std::to_string(ident_laeufe); }

// The progress of a fit in the text band, painted at once: no paint event is handled inside the handler.
void fortschritt_zeigen(int lauf) {
  leinwand& c = lw();
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
  c.pinsel = {Form5->farbe(), pinsel_stil::voll};
  // Before the first run only the way to stop it.
  c.text(180, 570, (lauf > 0 ? lauf_text(lauf) : std::string(14, ' ')) + "      ( ABBRUCH MIT  ESC )");
  c.pinsel.stil = pinsel_stil::leer;
  c.neu_zeichnen();
}

Tident_rueckmeldung rueckmeldung() {
  Tident_rueckmeldung r;
  r.fortschritt = [](int lauf, extended) { fortschritt_zeigen(lauf); };
  r.stop_anfrage = [] { return escape_gedrueckt(); };
  return r;
}

// The three values of the fit under the plot, and the stop when Escape ended it.
void ergebnis_texte(const Tident_fit_ergebnis& e) {
  textband_leeren();
  leinwand& c = lw();
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, kurven_farben[1], -12);
  c.text(180, 480, "WERT DER ZIELFUNKTION   AM START : ");
  c.text(430, 480, neun(ident_wert_start));
  c.schrift.farbe = farbe_vordergrund;
  c.text(180, 510, "WERT VOR DER LETZTEN OPTIMIERUNG :");
  c.text(430, 510, neun(ident_wert_vorher));
  c.schrift.farbe = kurven_farben[2];
  c.text(180, 540, "AKTUELLER WERT DER ZIELFUNKTION  :");
  c.text(430, 540, neun(e.wert_nachher));
  c.schrift.farbe = farbe_vordergrund;
  if (e.gestoppt)
  {
    std::string t = "DIE OPTIMIERUNG WURDE MIT  ESC  NACH  ";
    t += std::to_string(e.laeufe);
    t += "  VON  ";
    t += std::to_string(ident_laeufe);
    t += "  LÄUFEN  ABGEBROCHEN.";
    c.text(180, 570, t);
  } else if (e.an_grenze || unveraendert_text(e) != nullptr) {
    c.schrift.farbe = kurven_farben[2];
    c.text(180, 570, e.an_grenze ? grenze_text : unveraendert_text(e));
    c.schrift.farbe = farbe_vordergrund;
  }
}

// A fit that could not start, or that met a failure on the way, says so once.
void befund_anzeigen(const Tident_fit_ergebnis& e) {
  if (!e.befund.ok()) befund_zeigen(e.befund);
}

// The model's response could not be computed at all (a factor of value 0, a value no arithmetic trusts, or for the
// step response more zeros than poles: the response would hold impulses). Such a failure has no box of its own.
void nicht_berechenbar_melden(const Tbefund& b, bool bode) {
  if (b.status != Tstatus::abgebrochen) {
    befund_zeigen(b);
    return;
  }
  std::string t = "Mit den eingegebenen Kennwerten lässt sich ";
  t += bode ? "der Frequenzgang" : "die Sprungantwort";
  t += " der Übertragungs-Funktion   " + symbol + " ( " + laplace_variable + " )   nicht berechnen.";
  if (!bode) t += "\r\rFür die ESA darf die Funktion nicht mehr Nullstellen als Polstellen besitzen.";
  meldung_fehler(t);
}

// A fit that did not start leaves no progress text behind and says why.
void nicht_gestartet(const Tident_fit_ergebnis& e, bool bode) {
  textband_leeren();
  nicht_berechenbar_melden(e.befund, bode);
}

}  // namespace

void bode_ident_optimieren() {
  TForm5& f = *Form5;
  Tident_zustand& z = ident_zustand;
  f.PUefkt_anzeigen->verbergen();
  f.P_Uefkt->zeigen();
  f.P_Uefkt->freigeben(false);
  z.lineale_ein = false;
  f.BLineal->titel_setzen("Lineale  EIN");
  f.RG_lin->verbergen();
  f.RG_lin->still_setzen(-1);
  bode_ident_zeichnen(nullptr, nullptr, false);
  // Both weights 0 make every model equally good.
  if (z.k_betrag == 0 && z.k_winkel == 0) {
    meldung_fehler(
        "Die Gewichte   K_Betrag   und   K_Winkel   sind beide  0 :\r"
        "die Zielfunktion ist dann für jedes Modell 0, eine Optimierung ist nicht möglich.\r\r"
        "Setzen Sie mindestens eines der Gewichte auf einen Wert größer als 0.");
    return;
  }
  textband_leeren();
  Tident_fit_ergebnis e;
  {
    const beschaeftigt sanduhr;
    fortschritt_zeigen(0);
    const Tident_gewichte g{z.k_betrag, z.k_winkel, z.winkel_faltung_ein};
    e = bode_ident_anpassen(ident_modell, z.bode, g, z.modell_betrag, z.modell_winkel, rueckmeldung());
  }
  z.fit = e;
  z.fit_gelaufen = e.ok;
  if (!e.ok) return nicht_gestartet(e, true);
  befund_anzeigen(e);
  bode_ident_zeichnen(&z.modell_betrag, &z.modell_winkel, false);
  ergebnis_texte(e);
  uefkt_kennwerte_anzeigen();
  f.P_Uefkt->freigeben(false);
}

void esa_ident_optimieren() {
  TForm5& f = *Form5;
  Tident_zustand& z = ident_zustand;
  f.PUefkt_anzeigen->verbergen();
  f.P_Uefkt->freigeben(false);
  textband_leeren();
  Tident_fit_ergebnis e;
  {
    const beschaeftigt sanduhr;
    fortschritt_zeigen(0);
    e = esa_ident_anpassen(ident_modell, z.esa, z.modell_esa, rueckmeldung());
  }
  z.fit = e;
  z.fit_gelaufen = e.ok;
  if (!e.ok) return nicht_gestartet(e, false);
  befund_anzeigen(e);
  // The plot spans data and model.
  z.esa_wert_max = -1e100L;
  z.esa_wert_min = 1e100L;
  for (long k = 1; k <= z.esa.anzahl; ++k)
    for (const extended w : {z.esa.y[k], z.modell_esa[k]}) {
      z.esa_wert_max = std::max(z.esa_wert_max, w);
      z.esa_wert_min = std::min(z.esa_wert_min, w);
    }
  esa_ident_zeichnen(kurven_farben[1], z.esa.y, true, "");
  esa_ident_zeichnen(kurven_farben[2], z.modell_esa, false, "");
  ergebnis_texte(e);
  uefkt_kennwerte_anzeigen();
  f.P_Uefkt->freigeben(false);
  f.Binfo_opt->freigeben();
}

void TForm5::B_bode_start_optimClick() { bode_ident_optimieren(); }
void TForm5::B_esa_start_optimClick() { esa_ident_optimieren(); }

void TForm5::BzurueckClick() {
  if (ident_modus_bode == 1) {
    PB_Bode->freigeben();
    bode_ident_optimieren();
  } else {
    PB_ESA->freigeben();
    esa_ident_optimieren();
  }
  PUefkt_anzeigen->verbergen();
}

void TForm5::Binfo_optClick() {
  PUefkt_anzeigen->verbergen();
  ident_opt_info_anzeigen(ident_modus_bode == 1);
}

// The values before and after the latest "Optimieren": the deviations and the sums of squares of the model
// at the start of the click (the value the band under the plot shows at the start of a first fit) and of the
// stored result, and the evaluations of all its runs. Each column keeps its labels apart from its values and
// ends inside the band (3 .. 618).
void ident_opt_info_anzeigen(bool bode) {
  const Tident_zustand& z = ident_zustand;
  Form5->PUefkt_anzeigen->verbergen();
  uefkt_kennwerte_anzeigen();
  textband_leeren();
  leinwand& c = lw();
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, kurven_farben[1], -12);
  const Tident_fit_ergebnis& e = z.fit;
  const std::string aufrufe = text_rechtsbuendig(std::to_string(e.aufrufe), 4);
  const char t = anzeige_trenner();
  constexpr int band_rechts = 612, luecke = 12;
  if (!bode) {
    // Before, then after, each block with its labels, as the Bode report: the two would not fit side by side.
    const char* const l1 = "Maximal- Abweichung in der ESA :";
    const char* const l2 = "Summe der quadrierten Abweichungen :";
    const int x_wert = 10 + std::max(c.text_breite(l1), c.text_breite(l2)) + luecke;
    const auto block = [&](int y, Tfarbe farbe, const std::string& kopf, extended abw, extended summe) {
      c.schrift.farbe = farbe;
      c.text(10, y, kopf);
      c.text(x_wert, y + 18, neun(abw));
      c.text(x_wert, y + 36, neun(summe));
      c.schrift.farbe = farbe_vordergrund;
      c.text(10, y + 18, l1);
      c.text(10, y + 36, l2);
    };
    // The last line stands where the band under the plot has its last, as far above the buttons.
    block(462, kurven_farben[1], "DATEN VOR DER OPTIMIERUNG :", ident_abw_esa_vorher, e.wert_vorher);
    block(516, kurven_farben[2], "DATEN NACH DER OPTIMIERUNG :", ident_abw_esa_nachher, e.wert_nachher);
    c.schrift.farbe = kurven_farben[2];
    const std::string zaehler = "[  " + aufrufe + "  Aufrufe der Zielfunktion  ]";
    c.text(std::max(x_wert, band_rechts - c.text_breite(zaehler)), 516, zaehler);
    if (e.an_grenze) c.text(10, 570, grenze_text);
    if (const char* t_unv = unveraendert_text(e)) c.text(10, 570, t_unv);
  } else {
    const std::string fuenf_s = text_exponent(e.wert_vorher, 5, t), fuenf_n = text_exponent(e.wert_nachher, 5, t);
    c.text(10, 475, "DATEN VOR DER OPTIMIERUNG :");
    c.text(10, 493, "Maximale Abweichung beim Betrag    : " + text_festkomma(ident_abw_betrag_vorher, 8, 3, t) + " dB");
    c.text(10, 511, "Maximale Abweichung beim Winkel    : " + text_festkomma(ident_abw_winkel_vorher, 8, 3, t) + " °");
    c.text(10, 529, "Summe der quadrierten Abweichungen : " + fuenf_s);
    c.schrift.farbe = kurven_farben[2];
    c.text(10, 549, "DATEN NACH DER OPTIMIERUNG mit " + aufrufe + " Aufrufen der Zielfunktion");
    const std::string betrag = "Maximale Abweichung beim Betrag    : " + text_festkomma(ident_abw_betrag_nachher, 8, 3, t) + " dB";
    c.text(10, 567, betrag);
    const std::string winkel = "Maximale Abweichung beim Winkel    : " + text_festkomma(ident_abw_winkel_nachher, 8, 3, t) + " °";
    c.text(10, 585, winkel);
    if (e.an_grenze)
      c.text(std::max(10 + c.text_breite(winkel) + luecke, band_rechts - c.text_breite(grenze_text)), 585, grenze_text);
    // A start that stayed beside the heading of the values before, which are then the values after as well.
    if (const char* t_unv = unveraendert_text(e)) {
      const int x = std::max(10 + c.text_breite("DATEN VOR DER OPTIMIERUNG :") + luecke, band_rechts - c.text_breite(t_unv));
      c.text(x, 475, t_unv);
    }
    // The sum after the fit beside the two deviations, right-aligned in the band.
    const std::string summe = "Summe der quadrierten Abweichungen : " + fuenf_n;
    c.text(std::max(10 + c.text_breite(betrag) + luecke, band_rechts - c.text_breite(summe)), 567, summe);
  }
  c.schrift.farbe = farbe_vordergrund;
}

// ---- The model over the data ------------------------------------------------------------------------------

void TForm5::akt_bode_zeichnen() {
  Tident_zustand& z = ident_zustand;
  Tident_vektor v = uefkt_in_vektor(ident_modell);
  const Tbefund b = ident_frequenzgang(ident_modell, v, z.bode, z.winkel_faltung_ein, z.modell_betrag, z.modell_winkel);
  if (!b.ok()) return nicht_berechenbar_melden(b, true);
  bode_ident_zeichnen(&z.modell_betrag, &z.modell_winkel, z.lineale_ein);
}

void TForm5::akt_esa_zeichnen() {
  Tident_zustand& z = ident_zustand;
  Tident_vektor v = uefkt_in_vektor(ident_modell);
  // The model as the fit sees it: its response on the start level fitted with it.
  extended wert = 0;
  const Tbefund b = ziel_esa_ident(ident_modell, v, z.esa, z.modell_esa, wert);
  if (!b.ok()) return nicht_berechenbar_melden(b, false);
  esa_ident_zeichnen(kurven_farben[1], z.esa.y, true, "");
  esa_ident_zeichnen(kurven_farben[2], z.modell_esa, false, "");
}

}  // namespace zadov
