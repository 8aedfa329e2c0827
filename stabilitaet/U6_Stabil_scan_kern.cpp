// Stability scans of the closed loop without windows: along the variable parameter and over one or two
// controller parameters.
#include "stabilitaet/U6_Stabil_scan_kern.h"

#include <cmath>

#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "modell/Ukreis_wache.h"
#include "modell/Urechne.h"
#include "plattform/Zahleingabe.h"
#include "plattform/Zahltext.h"
#include "stabilitaet/U6_Stabil_routh_kern.h"

namespace zadov {

namespace {

bool null_wert(extended x) { return std::fabs(x) < sonderfall_schwelle; }

// Every coefficient of a block polynomial is 0 by the special-case threshold.
bool verschwindet(const Tmp_blockpolynom& p) {
  for (long k = 0; k <= 6; ++k)
    if (!null_wert(mp_in_extended(p[k]))) return false;
  return true;
}

// The types whose formula divides by their second parameter (Tn of PI a, PID a, PIDT1 a; Wo of PT2 c).
bool teilt_durch(Tbyte typ, Tbyte parameter) {
  return parameter == 2 && (typ == 4 || typ == 10 || typ == 12 || typ == 16);
}

std::string zahl5(extended x) { return text_exponent(x, 5, anzeige_trenner()); }

}  // namespace

Tsonderfall punkt_sonderfall(Tbyte block, std::initializer_list<Tbyte> geaendert) {
  const Tblock_daten& b = block_daten[block];
  for (Tbyte k : geaendert)
    if (teilt_durch(b.typ, k) && null_wert(b.par[k])) {
      // The numerator of these types is proportional to their first parameter.
      return {true, null_wert(b.par[1]) ? Tpunkt_klasse::verstaerkung_null : Tpunkt_klasse::nicht_definiert};
    }
  block_polynome_berechnen();
  if (verschwindet(block_zaehler[block])) return {true, Tpunkt_klasse::verstaerkung_null};
  if (verschwindet(block_nenner[block])) return {true, Tpunkt_klasse::nicht_definiert};
  // Of the block's rules only those on a value's sign name a block that cannot exist (a negative square, a
  // divisor not above 0). The magnitude rules (a gain of at least 1e-6, not all of a group below it) belong to
  // the entry of a value: a small gain that the special cases above let through is evaluated like any other.
  for (Tbyte k : geaendert) {
    Tbyte ok = 1;
    std::int16_t fehler = 0;
    parameter_regeln_pruefen(block, static_cast<std::uint16_t>(b.typ * 100 + k), true, b.par[k], false, ok, fehler);
    if (fehler == pruef_negativ || fehler == pruef_nicht_positiv) return {true, Tpunkt_klasse::nicht_definiert};
  }
  return {};
}

Tpunkt_urteil kreis_punkt_pruefen() {
  Tpunkt_urteil u;
  befund_sammlung sammlung;
  teilpolynome_fuer_auswahl_berechnen(kreis_geschlossen, eingang_nr, ausgang_nr);
  Tmp_polynom zaehler, nenner;
  if (!uebertragungsfunktion_berechnen(kreis_geschlossen, eingang_nr, ausgang_nr, zaehler, nenner)) {
    u.befund = sammlung.erster();
    if (u.befund.ok()) u.befund = Tbefund(Tstatus::abgebrochen);
    return u;
  }
  u.stabil = stabilitaet_routh_pruefen(nenner, u.mass) != 0;
  if (!u.stabil) u.mass = 1e100L;
  return u;
}

Tvar_par_grenzen var_par_uebergaenge(const feld<extended, 1, var_par_punkte>& x,
                                     const feld<Tpunkt_klasse, 1, var_par_punkte>& klasse, int n, extended h) {
  Tvar_par_grenzen g;
  enum { keine, stabil, instabil } letzte = keine;
  const auto eintragen = [&g](extended wert, Tbyte richtung) {
    if (g.anzahl == var_par_grenzen_max) {
      g.mehr = true;
      return;
    }
    ++g.anzahl;
    g.wert[g.anzahl] = wert;
    g.richtung[g.anzahl] = richtung;
  };
  for (int i = 1; i <= n; ++i) {
    if (klasse[i] == Tpunkt_klasse::instabil) {
      if (letzte == stabil) eintragen(x[i] - h, 0);
      letzte = instabil;
      g.instabil_gesehen = true;
    } else if (klasse[i] == Tpunkt_klasse::stabil) {
      if (letzte == instabil) eintragen(x[i], 1);
      letzte = stabil;
      g.stabil_gesehen = true;
    }
  }
  return g;
}

namespace {

// One point of the scan or the refinement: x into the varied parameter, the special cases, else the loop.
struct Tvar_punkt {
  Tpunkt_klasse klasse = Tpunkt_klasse::stabil;
  extended mass = 1e100L;
  Tbefund befund;
};

Tvar_punkt var_punkt_bewerten(extended x) {
  block_parameter_schreiben(var_block, var_parameter, x, Tgeltung::probe);
  Tvar_punkt p;
  const Tsonderfall s = punkt_sonderfall(var_block, {var_parameter});
  if (s.ok) {
    p.klasse = s.klasse;
    return p;
  }
  const Tpunkt_urteil u = kreis_punkt_pruefen();
  p.befund = u.befund;
  p.mass = u.mass;
  p.klasse = u.stabil ? Tpunkt_klasse::stabil : Tpunkt_klasse::instabil;
  return p;
}

// The refinement of one limit: 15 passes of marches in steps a tenth of the last, each ending at the first
// unstable point and stepping back 1.1 steps. A march ends its pass when the step no longer changes x or
// after verfeinern_schritte_max evaluations.
Tbefund grenze_verfeinern(extended& grenze, Tbyte richtung, extended h) {
  extended s = richtung == 0 ? h : -h;
  extended x = grenze - s / 10;
  for (int d = 1; d <= verfeinern_durchgaenge; ++d) {
    s /= 10;
    for (int k = 0; k < verfeinern_schritte_max; ++k) {
      if (x + s == x) break;
      x += s;
      const Tvar_punkt p = var_punkt_bewerten(x);
      if (!p.befund.ok()) return p.befund;
      if (p.klasse == Tpunkt_klasse::instabil) break;
    }
    x -= 1.1L * s;
  }
  if (null_wert(x)) x = 0;
  grenze = x;
  return {};
}

}  // namespace

Tvar_par_scan var_par_scannen() {
  Tvar_par_scan scan;
  if (var_block < 1 || var_block > 14 || var_parameter < 1 || var_parameter > 15) {
    scan.befund = Tbefund(Tstatus::abgebrochen);
    return scan;
  }
  // The varied parameter gets its own value back, the rest of the loop too, however the scan ends.
  kreis_wache wache;
  extended von = 1e10L, bis = -1e10L;
  for (int k = 1; k <= 4; ++k) {
    if (var_werte[k] > bis) bis = var_werte[k];
    if (var_werte[k] < von) von = var_werte[k];
  }
  scan.von = von;
  scan.bis = bis;
  scan.h = (bis - von) / 100;
  extended x = von - scan.h;
  for (int i = 1; i <= var_par_punkte; ++i) {
    x += scan.h;
    scan.x[i] = x;
    const Tvar_punkt p = var_punkt_bewerten(x);
    if (!p.befund.ok()) {
      scan.befund = p.befund;
      return scan;
    }
    scan.klasse[i] = p.klasse;
    scan.mass[i] = p.mass;
    // An empty range has no positions: the points are placed by their number.
    const extended anteil = bis > von ? (x - von) / (bis - von) : static_cast<extended>(i - 1) / 100;
    scan.px[i] = 70 + static_cast<int>(std::nearbyint(anteil * 700 + 100));
    scan.punkte = i;
  }
  scan.grenzen = var_par_uebergaenge(scan.x, scan.klasse, scan.punkte, scan.h);
  if (scan.grenzen.stabil_gesehen && scan.grenzen.instabil_gesehen) {
    for (int j = 1; j <= scan.grenzen.anzahl; ++j) {
      const Tbefund b = grenze_verfeinern(scan.grenzen.wert[j], scan.grenzen.richtung[j], scan.h);
      if (!b.ok()) {
        scan.befund = b;
        return scan;
      }
    }
    scan.verfeinert = true;
  }
  return scan;
}

namespace {

void text_setzen(Tseite& s, int x, int y, const std::string& t, Tfarbe farbe) { s.texte.push_back({x, y, t, farbe, 0}); }

std::string gruppen_name(int n) {
  if (n <= 4) return "STÖRWEG " + std::to_string(n);
  if (n == 5) return "FÜHRUNGS- FILTER";
  if (n == 6) return "REGLER";
  if (n <= 10) return "REGEL- STRECKE " + std::to_string(n - 6);
  return "HILFSGLIEDER " + std::to_string(n - 10);
}

}  // namespace

Tseite var_par_seite_bilden(const Tvar_par_scan& scan) {
  Tseite s;
  const Tfarbe v = farbe_vordergrund;
  const Tblock_daten& b = block_daten[var_block];
  const std::string name = typ_katalog[b.typ].partext[var_parameter];
  text_setzen(s, 170, 80,
              "STABILITÄTS-TEST ZUR ÜBERTRAGUNGS-FUNKTION  " + symbol + " ( jw ) = " + ausgang_abk[ausgang_nr] + " / " +
                  eingang_abk[eingang_nr],
              v);
  s.linien.push_back({167, 97, 593, 97, v});
  s.linien.push_back({167, 99, 593, 99, v});
  text_setzen(s, 170, 115, "VERHALTEN DES  G E S C H L O S S E N E N   REGELKREISES", v);
  text_setzen(s, 170, 135,
              "BEI VARIATION DES PARAMETERS  " + name + "   IM BLOCK   " + gruppen_name(var_block) + "   VOM TYP  " +
                  b.name,
              v);
  text_setzen(s, 140, 480, zahl5(scan.von), v);
  text_setzen(s, 470, 480, name + " -->", v);
  text_setzen(s, 840, 480, zahl5(scan.bis), v);
  text_setzen(s, 240, 515,
              "DIE BERECHNUNG DER STABILITÄT ERFOLGTE AN   " + std::to_string(var_par_punkte) +
                  "   ÄQUIDISTANTEN DISKRETEN PUNKTEN",
              v);
  text_setzen(s, 20, 221, "I N S T A B I L", farbton_rot);
  text_setzen(s, 20, 301, "NICHT DEFINIERT", farbe_akzent);
  text_setzen(s, 20, 381, "VERSTÄRKUNG = 0", farbton_fuchsia);
  text_setzen(s, 20, 461, "    S T A B I L", farbe_stabil);
  if (!scan.verfeinert) return s;
  text_setzen(s, 170, 550,
              "BEI DER VARIATION     " + zahl5(scan.von) + "  <=  " + name + "  <=  " + zahl5(scan.bis) +
                  "      WIRD DIE  STABILITÄTS- GRENZE  ERREICHT FÜR",
              v);
  for (int j = 1; j <= scan.grenzen.anzahl; ++j)
    text_setzen(s, 470, 560 + 20 * j, name + " = " + zahl5(scan.grenzen.wert[j]), v);
  if (scan.grenzen.mehr)
    text_setzen(s, 170, 560 + 20 * (var_par_grenzen_max + 1),
                "ES GIBT WEITERE STABILITÄTS- GRENZEN; ANGEZEIGT SIND DIE ERSTEN " +
                    std::to_string(var_par_grenzen_max),
                farbton_rot);
  return s;
}

Tkarte reg_par_karte_rechnen(const Tkarte_auftrag& a, const std::function<void(int, const Tkarte&)>& zeile_fertig) {
  Tkarte karte;
  if (a.x_zeile < 1 || a.x_zeile > 5 || a.y_zeile > 5 || a.y_zeile == a.x_zeile) return karte;
  karte.zeilen = a.y_zeile != 0 ? karte_punkte : 1;
  // The controller gets its parameters back, however the map ends.
  kreis_wache wache;
  const extended sx = (a.x_max - a.x_min) / 440 * 8;
  const extended sy = (a.y_max - a.y_min) / 440 * 8;
  extended y = a.y_min;
  for (int j = 0; j < karte.zeilen; ++j) {
    if (j > 0) y += sy;
    extended x = a.x_min;
    for (int i = 0; i < karte_punkte; ++i) {
      if (i > 0) x += sx;
      block_parameter_schreiben(block_regler, a.x_zeile, x, Tgeltung::probe);
      if (a.y_zeile != 0) block_parameter_schreiben(block_regler, a.y_zeile, y, Tgeltung::probe);
      const Tsonderfall s = a.y_zeile != 0 ? punkt_sonderfall(block_regler, {a.x_zeile, a.y_zeile})
                                           : punkt_sonderfall(block_regler, {a.x_zeile});
      if (s.ok) {
        karte.klasse[j][i] = s.klasse;
        continue;
      }
      const Tpunkt_urteil u = kreis_punkt_pruefen();
      if (!u.befund.ok()) {
        karte.befund = u.befund;
        return karte;
      }
      karte.klasse[j][i] = u.stabil ? Tpunkt_klasse::stabil : Tpunkt_klasse::instabil;
    }
    karte.fertige_zeilen = j + 1;
    if (zeile_fertig) zeile_fertig(j, karte);
  }
  return karte;
}

Treg_par_wahl reg_par_wahl_regeln(int x_index, int y_index) {
  Treg_par_wahl w{static_cast<Tbyte>(x_index >= 0 ? x_index + 1 : 0), static_cast<Tbyte>(y_index >= 0 ? y_index + 1 : 0)};
  if (w.y != 0 && w.y == w.x) w.y = 0;
  if (w.x == 0 && w.y != 0) {
    w.x = w.y;
    w.y = 0;
  }
  return w;
}

Treg_par_zahl reg_par_zahl_pruefen(const std::string& eingabe, extended unten, extended oben) {
  std::string text = eingabe;
  for (char& z : text)
    if (z == ',') z = '.';
  Treg_par_zahl r;
  const zahl_eingabe z = zahl_lesen(text);
  if (z.ergebnis != eingabe_ergebnis::ok) {
    r.meldung = eingabe_meldung(text, z.ergebnis);
    return r;
  }
  if (z.wert < unten || z.wert > oben) {
    r.meldung = "Ihre Eingabe   " + eingabe_zitat(text) + "   liegt ausserhalb des zulässigen Wertebereiches!" + "\r" +
                "                       " + zahl5(unten) + " <= Zahl <= " + zahl5(oben);
    return r;
  }
  r.ok = true;
  r.wert = z.wert;
  r.anzeige = reg_par_anzeige(z.wert);
  return r;
}

std::string reg_par_anzeige(extended x) { return x == 0 ? "  0.0000" : " " + std::string(x > 0 ? "+" : "") + zahl5(x); }

}  // namespace zadov
