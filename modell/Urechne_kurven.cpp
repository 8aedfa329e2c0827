// Curve loops over one curve, a variable parameter, a Monte-Carlo family or listed data sets; settling times.
#include "modell/Umprechne_suche.h"
#include "modell/Urechne_kurven.h"

#include <string>
#include <utility>

#include "modell/Ubefund.h"
#include "modell/Ukreis_wache.h"
#include "modell/Umprechne.h"
#include "modell/Urechne.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Zufall.h"

namespace zadov {

namespace {

Tblockschaltbild_rueckkehr installierte_rueckkehr;
Tkurven_dienste dienste;

// Every curve computation starts from an empty value range and a freshly seeded generator.
void familie_beginnen(Tkurven_art art) {
  rechnung_ok = 1;
  wert_min = konst_1e100;
  wert_max = -konst_1e100;
  if (art == Tkurven_art::frequenz) {
    wert2_min = konst_1e100;
    wert2_max = -konst_1e100;
  }
  zufall_setzen(mc_saat);
}

// A failure ends the family; the routine that failed has reported its finding.
bool fehlschlag() {
  rechnung_ok = 0;
  return false;
}

// The roots of p; a failed search is reported as the curve loops' root failure. nur_werte: the roots are only
// evaluated as a product (the frequency curves), so their multiplicities need no proof.
bool wurzeln_suchen(const Tmp_polynom& p, std::uint8_t& n, extended& lead, Tnullstellen& re, Tnullstellen& im,
                    bool nur_werte = false) {
  Tbyte ok = 0;
  if (nur_werte) {
    mp_nullstellen_werte(p, n, lead, re, im, ok);
  } else {
    MP_NULLSTELLE(p, n, lead, re, im, ok);
  }
  if (ok == 0) {
    meldung_nullstellen_fehler();
    return fehlschlag();
  }
  return true;
}

// The zero polynomial in the root finder's sense: its highest coefficient above the degree threshold is 0.
bool ist_nullpolynom(const Tmp_polynom& p) { return p[mp_polynom_grad(p)].g[0] == 0; }

bool blockzaehler_null(long b) {
  Tmp_polynom p;
  p.fuellen(mp_null);
  for (long k = 0; k <= 6; ++k) p[k] = block_zaehler[b][k];
  return ist_nullpolynom(p);
}

std::string blockname(long b) {
  return dienste.blocktitel ? dienste.blocktitel(static_cast<Tbyte>(b)) : "BLOCK " + std::to_string(b);
}

// G(s) ≡ 0 has no zeros to find: one finding names the blocks whose numerator vanishes (and the value of the
// variable parameter in force), in place of the root finder's two.
void meldung_identisch_null(std::int32_t kurve) {
  std::string bloecke;
  for (long b = 1; b <= 14; ++b)
    if (blockzaehler_null(b))
      bloecke += "   " + blockname(b) + "   ( TYP  " + typ_katalog[block_daten[b].typ].typ + " )\r";
  const int wert_nr = var_block != 0 && var_parameter != 0 && mc_aktiv == 0 ? kurve : 0;
  befund_melden({Tstatus::identisch_null, 0, wert_nr, bloecke});
}

// Block polynomials and the transfer function of the selection for curve c; grad_e_* are the degrees of the
// input transform that the time pipeline multiplies in, checked before any product is formed.
bool uebertragungsfunktion_bilden(std::int32_t c, int grad_e_zaehler, int grad_e_nenner) {
  teilpolynome_fuer_auswahl_berechnen(kreis_geschlossen, eingang_nr, ausgang_nr);
  if (!uebertragungsfunktion_berechnen(kreis_geschlossen, eingang_nr, ausgang_nr, uebertragungsfunktion_zaehler,
                                       uebertragungsfunktion_nenner, grad_e_zaehler, grad_e_nenner))
    return fehlschlag();
  if (ist_nullpolynom(uebertragungsfunktion_zaehler)) {
    meldung_identisch_null(c);
    return fehlschlag();
  }
  return true;
}

// X(s) = G(s)·E(s), its zeros and poles, partial fractions and the time curve c.
bool zeit_pipeline(std::int32_t c) {
  bildfunktion_zaehler.fuellen(mp_null);
  bildfunktion_nenner.fuellen(mp_null);
  if (!uebertragungsfunktion_bilden(c, mp_polynom_grad(eingangssignal_zaehler), mp_polynom_grad(eingangssignal_nenner)))
    return false;
  if (!mp_polynome_multiplizieren(mp_eins, uebertragungsfunktion_zaehler, mp_eins, eingangssignal_zaehler,
                                  bildfunktion_zaehler) ||
      !mp_polynome_multiplizieren(mp_eins, uebertragungsfunktion_nenner, mp_eins, eingangssignal_nenner,
                                  bildfunktion_nenner))
    return fehlschlag();  // cannot happen after the degree check
  anzahl_nullstellen = mp_polynom_grad(bildfunktion_zaehler);
  anzahl_pole = mp_polynom_grad(bildfunktion_nenner);
  if (anzahl_nullstellen >= anzahl_pole) bildfunktion_echt = 0;

  std::uint8_t nz = 0, np = 0;
  if (!wurzeln_suchen(bildfunktion_zaehler, nz, akt_qz, akt_nullst_re, akt_nullst_im)) return false;
  if (!wurzeln_suchen(bildfunktion_nenner, np, akt_qn, akt_pole_re, akt_pole_im)) return false;
  nullstellen_vielfachheit(akt_pole_re, akt_pole_im, np, akt_pole_re, akt_pole_im, anzahl_pole_verschieden,
                           pol_vielfachheit);
  if (!pol_null_kuerzen(akt_nullst_re, akt_nullst_im, nz, akt_pole_re, akt_pole_im, anzahl_pole_verschieden,
                        pol_vielfachheit))
    return fehlschlag();
  if (!pbz_residuen_berechnen(residuen_re, residuen_im, akt_nullst_re, akt_qz, akt_nullst_im, nz, akt_qn,
                              akt_pole_re, akt_pole_im, anzahl_pole_verschieden, pol_vielfachheit))
    return fehlschlag();
  residuen_nachrechnen(residuen_re, residuen_im, bildfunktion_zaehler, bildfunktion_nenner, akt_nullst_re,
                       akt_nullst_im, nz, akt_pole_re, akt_pole_im, anzahl_pole_verschieden, pol_vielfachheit);
  if (!zeitverlauf_berechnen(c, wert_min, wert_max)) return fehlschlag();
  return true;
}

bool wurzeln_reell() {
  for (long i = 1; i <= anzahl_nullstellen; ++i)
    if (akt_nullst_im[i] != 0) return false;
  for (long i = 1; i <= anzahl_pole; ++i)
    if (akt_pole_im[i] != 0) return false;
  return true;
}

// G(s), its zeros and poles (neither grouped nor cancelled) and the frequency curve c.
bool frequenz_pipeline(std::int32_t c, Tbyte polar) {
  uebertragungsfunktion_zaehler.fuellen(mp_null);
  uebertragungsfunktion_nenner.fuellen(mp_null);
  if (!uebertragungsfunktion_bilden(c, 0, 0)) return false;
  anzahl_nullstellen = mp_polynom_grad(uebertragungsfunktion_zaehler);
  anzahl_pole = mp_polynom_grad(uebertragungsfunktion_nenner);
  if (anzahl_nullstellen >= anzahl_pole) bildfunktion_echt = 0;
  if (!wurzeln_suchen(uebertragungsfunktion_zaehler, anzahl_nullstellen, akt_qz, akt_nullst_re, akt_nullst_im,
                      true))
    return false;
  if (!wurzeln_suchen(uebertragungsfunktion_nenner, anzahl_pole, akt_qn, akt_pole_re, akt_pole_im, true))
    return false;
  alle_wurzeln_reell = wurzeln_reell() ? 1 : 0;
  frequenzgang_berechnen(c, wert_min, wert_max, wert2_min, wert2_max, polar);
  return true;
}

// A variable parameter counts only when it names a parameter; a Monte-Carlo family never varies one.
bool parameter_variiert() { return var_block != 0 && var_parameter >= 1 && var_parameter <= 15 && mc_aktiv == 0; }

// One curve, the four curves of the variable parameter or the runs of a Monte-Carlo family. A family that
// changes the blocks gives them back as they stood on entry whichever way it ends, a failed curve included:
// the variable parameter its own value, a Monte-Carlo family its nominal blocks (it scatters from the blocks
// as they stand when it starts, so no caller — a start button, an axis panel, the overview — can keep
// scattered values in the loop, and an edit made while the family is shown is the nominal loop of the next).
bool kurven_der_schar(Tkurven_art art, Tbyte polar, Tbefunde& befunde, bool variiert) {
  if (mc_aktiv != 0 && dienste.mc_nominal_sichern) dienste.mc_nominal_sichern();
  anzahl_kurven = 1;
  if (variiert) {
    anzahl_kurven = 4;
    var_nominal = block_daten[var_block].par[var_parameter];
  }
  if (mc_aktiv != 0) anzahl_kurven = mc_anzahl;
  bool ok = true;
  for (std::int32_t c = 1; c <= anzahl_kurven && ok; ++c) {
    if (variiert) block_daten[var_block].par[var_parameter] = var_werte[c];
    // Run 1 of a Monte-Carlo family is the nominal loop.
    if (mc_aktiv != 0 && c > 1 && dienste.mc_parameter_streuen) dienste.mc_parameter_streuen();
    ok = kurve_auswerten(art, c, polar, &befunde).ok();
  }
  return ok;
}

// The guard is made only where a family changes the blocks: g++ clears even an empty std::optional of it
// whole, 26 kB for every plot.
bool kurvenschar_berechnen(Tkurven_art art, Tbyte polar, Tbefunde& befunde) {
  const bool variiert = parameter_variiert();
  if (!variiert && mc_aktiv == 0) return kurven_der_schar(art, polar, befunde, false);
  const kreis_wache kreis;
  return kurven_der_schar(art, polar, befunde, variiert);
}

// Everything the data-set reader overwrites: the loop with its selections, the flags, ranges, title and date.
struct nutzer_kreis {
  Tkreis_stand kreis;
  Tbyte esa, bode, dekaden;
  std::int32_t zeitpunkte, frequenzpunkte, dekade_min, dekade_max;
  extended zeit_min, zeit_max, omega_min, omega_max;
  std::string titel, datum;
};

nutzer_kreis kreis_sichern() {
  return {kreis_stand_lesen(), esa_berechnet,   bode_berechnet, anzahl_dekaden, anzahl_zeitpunkte,
          anzahl_frequenzpunkte, dekade_min, dekade_max, zeit_min,       zeit_max,       omega_min,
          omega_max,           datensatz_titel, datum_text};
}

// The curves of all listed data sets share the plot's abscissa: each is computed over the user's ranges.
void bereiche_uebernehmen(const nutzer_kreis& k) {
  anzahl_zeitpunkte = k.zeitpunkte;
  zeit_min = k.zeit_min;
  zeit_max = k.zeit_max;
  anzahl_frequenzpunkte = k.frequenzpunkte;
  omega_min = k.omega_min;
  omega_max = k.omega_max;
  dekade_min = k.dekade_min;
  dekade_max = k.dekade_max;
  anzahl_dekaden = k.dekaden;
}

void kreis_zurueck(const nutzer_kreis& k) {
  kreis_stand_setzen(k.kreis);
  esa_berechnet = k.esa;
  bode_berechnet = k.bode;
  bereiche_uebernehmen(k);
  datensatz_titel = k.titel;
  datum_text = k.datum;
  if (dienste.datensatz_anzeige_auffrischen) dienste.datensatz_anzeige_auffrischen();
}

// The list holds at most this many data-set numbers behind its count.
constexpr int max_datensaetze_liste = 10;

// One curve per listed data set, in list order. A set that cannot be read or that carries a variable
// parameter ends the family as a failure, after which the caller returns to the block diagram (zurueck); the
// curves before it stay. The user's loop is restored afterwards in every case.
bool datensatz_kurven_berechnen(Tkurven_art art, Tbyte polar, Tbefunde& befunde, bool& zurueck) {
  const int anzahl = datensatz_liste[0];
  if (anzahl > max_datensaetze_liste) {
    befunde.push_back({Tstatus::datensatz_liste_zu_lang, max_datensaetze_liste, anzahl, {}});
    if (art == Tkurven_art::zeit) pruefung_ok = 0;
    anzahl_kurven = 0;
    zurueck = true;
    return fehlschlag();
  }
  anzahl_kurven = -anzahl;
  const nutzer_kreis nutzer = kreis_sichern();
  bool ok = true;
  for (int k = 1; k <= anzahl && ok; ++k) {
    if (!dienste.datensatz_lesen || !dienste.datensatz_lesen(datensatz_liste[k])) {
      if (art == Tkurven_art::zeit) pruefung_ok = 0;
      ok = fehlschlag();
      zurueck = true;
      break;
    }
    if (art == Tkurven_art::zeit) pruefung_ok = 1;
    if (var_parameter != 0 || var_block != 0) {
      befunde.push_back({Tstatus::datensatz_variiert, 0, k, {}});
      if (art == Tkurven_art::zeit) pruefung_ok = 0;
      ok = fehlschlag();
      zurueck = true;
      break;
    }
    bereiche_uebernehmen(nutzer);
    ok = kurve_auswerten(art, k, polar, &befunde).ok();
  }
  kreis_zurueck(nutzer);
  return ok;
}

bool ausserhalb(extended y, extended mitte, extended e) { return y > mitte + e || y < mitte - e; }

// Settling times of the step response: curve 1, and for a Monte-Carlo family the largest over its runs.
void ausregelzeiten_berechnen() {
  const long letzte_zeile = mc_aktiv != 0 ? mc_anzahl + 1 : 2;
  for (long b = 1; b <= 7; ++b) {
    extended t = ausregelzeit(2, b);
    for (long zeile = 3; zeile <= letzte_zeile; ++zeile) {
      const extended tc = ausregelzeit(zeile, b);
      if (tc > t) t = tc;
    }
    ausregelzeiten[b] = t;
  }
}

// Every curve of a plot; the boxes of a failure are shown once, after the family, and a refused data set
// then returns to the block diagram.
void kurven_berechnen(Tkurven_art art, Tbyte polar) {
  familie_beginnen(art);
  if (art == Tkurven_art::zeit) bildfunktion_echt = 1;
  Tbefunde befunde;
  bool zurueck = false;
  if (datensatz_liste[0] != 0) {
    datensatz_kurven_berechnen(art, polar, befunde, zurueck);  // listed data sets have no settling times
  } else if (kurvenschar_berechnen(art, polar, befunde) && art == Tkurven_art::zeit && bild_art == ansicht_zeit &&
             signal_art == signal_sprung && var_block == 0 && teilbild_aktiv == 0) {
    ausregelzeiten_berechnen();
  }
  befunde_zeigen(befunde);
  if (zurueck) blockschaltbild_rueckkehr();
}

}  // namespace

void kurven_dienste_setzen(const Tkurven_dienste& d) { dienste = d; }

void blockschaltbild_rueckkehr_setzen(Tblockschaltbild_rueckkehr rueckkehr) {
  installierte_rueckkehr = std::move(rueckkehr);
}

void blockschaltbild_rueckkehr() {
  if (installierte_rueckkehr) installierte_rueckkehr();
}

extended ausregelzeit(long zeile, long band) { return ausregelzeit_halbbreite(zeile, ausregel_baender[band]); }

extended ausregelzeit_halbbreite(long zeile, extended e) {
  const extended mitte = eingang_nr == eingang_w ? 1 : 0;
  const Tkurven_zeile& y = kurven_speicher[zeile];
  const long n = anzahl_zeitpunkte;
  long k = n;
  while (k >= 1 && !ausserhalb(y[k], mitte, e)) --k;
  if (k == n) return 2 * zeit_max;  // still outside at the last sample
  return kurven_speicher[1][k + 1];  // k = 0: inside from the first sample on
}

Tbefund kurve_auswerten(Tkurven_art art, std::int32_t kurve, Tbyte polar, Tbefunde* befunde) {
  const befund_sammlung sammlung;
  const std::uint32_t fehler_vorher = mp_fehler_anzahl;
  bool ok = art == Tkurven_art::zeit ? zeit_pipeline(kurve) : frequenz_pipeline(kurve, polar);
  // A multi-precision routine that failed went on with a substitute value (the largest number, zero): such
  // a curve is no result.
  if (ok && mp_fehler_anzahl != fehler_vorher) ok = fehlschlag();
  if (befunde != nullptr) befunde->insert(befunde->end(), sammlung.befunde().begin(), sammlung.befunde().end());
  if (ok) return {};
  const Tbefund erster = sammlung.erster();
  return erster.ok() ? Tbefund{Tstatus::abgebrochen} : erster;
}

void zeitverlaeufe_berechnen() { kurven_berechnen(Tkurven_art::zeit, 0); }

void frequenzgaenge_berechnen(Tbyte polar) { kurven_berechnen(Tkurven_art::frequenz, polar); }

bool eine_kurve_berechnen(Tkurven_art art, Tbyte polar) {
  familie_beginnen(art);
  anzahl_kurven = 1;
  Tbefunde befunde;
  const bool ok = kurve_auswerten(art, 1, polar, &befunde).ok();
  befunde_zeigen(befunde);
  if (!ok) rechnung_ok = 0;
  return ok;
}

}  // namespace zadov
