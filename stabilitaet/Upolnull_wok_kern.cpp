// The root locus without the window: the open loop, the closed-loop poles at one gain, the window and the
// tracer that follows the branches as the gain grows.
#include <array>
#include <cmath>

#include "modell/Ubefund.h"
#include "modell/Ukreis_wache.h"
#include "modell/Umprechne.h"
#include "modell/Umprechne_suche.h"
#include "modell/Umprechne_wurzelpruefung.h"
#include "modell/Urechne.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Dateistand.h"
#include "stabilitaet/Upolnull_kern.h"

namespace zadov {

Twok_singularitaeten wok_singularitaeten{};
extended wok_konstante = 0;
extended wok_k = 1e-6L, wok_schritt = 0.1L;
extended wok_re_min = 0, wok_re_max = 0, wok_im_min = 0, wok_im_max = 0, wok_raster = 0;
Tnullstellen wok_wurzeln_alt_re{}, wok_wurzeln_alt_im{}, wok_wurzeln_neu_re{}, wok_wurzeln_neu_im{},
    wok_wurzeln_zugeordnet_re{}, wok_wurzeln_zugeordnet_im{};
std::string wok_k_name;
Tbyte wok_bereit = 0;

namespace {

// Closed-loop poles at a gain, from which those at a gain near it are followed.
struct Tpol_start {
  Tnullstellen re{}, im{};
  int anzahl = 0;  // 0: none
  extended k = 0;
};
// The last gain computed, and the first since the preparation (where the tracer starts and its markers are
// drawn afterwards); before any gain, the open-loop poles stand for those at a vanishing gain.
Tpol_start letzte_pole, erste_pole;

// The roots of p (followed from start when it holds any); the search's own abort report stays unshown, the
// caller tells a failure by its one message. The locus draws them as points, so they are taken as values: a
// list whose multiplicities no disc proves is drawn too.
bool wurzeln_suchen(const Tmp_polynom& p, Tbyte& n, extended& lead, Tnullstellen& re, Tnullstellen& im,
                    const Tpol_start* start = nullptr) {
  Tbyte ok = 0;
  re.fuellen(0);
  im.fuellen(0);
  befund_sammlung still;
  if (start != nullptr && start->anzahl > 0)
    mp_nullstellen_nachfuehren(p, start->re, start->im, start->anzahl, n, lead, re, im, ok);
  else
    mp_nullstellen_werte(p, n, lead, re, im, ok);
  if (ok == 0 || !std::isfinite(lead)) return false;
  // A root the arithmetic cannot trust is no root to draw.
  for (int i = 1; i <= n && i <= 22; ++i)
    if (!std::isfinite(re[i]) || !std::isfinite(im[i])) return false;
  return true;
}

// p := a·b·c.
bool produkt(const Tmp_polynom& a, const Tmp_polynom& b, const Tmp_polynom& c, Tmp_polynom& p) {
  return mp_polynome_multiplizieren(mp_eins, a, mp_eins, b, p) && mp_polynome_multiplizieren(mp_eins, c, mp_eins, p, p);
}

// The closed loop from the disturbance Z1 has the characteristic polynomial as its denominator with no further
// factor: its degree check is the one the root locus needs.
constexpr Tbyte kreis_eingang = eingang_z1, kreis_ausgang = ausgang_x;

extended abstand2(extended re1, extended im1, extended re2, extended im2) {
  const extended a = re1 - re2, b = im1 - im2;
  return a * a + b * b;
}

}  // namespace

bool wok_vorbereiten() {
  wok_bereit = 0;
  letzte_pole.anzahl = 0;
  erste_pole.anzahl = 0;
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 2; ++b) wok_singularitaeten[a][b].fuellen(0);
  grad_zaehler = 0;
  grad_nenner = 0;
  pn_null_anzahl[1] = 0;
  pn_pol_anzahl[1] = 0;
  wok_konstante = 0;

  extended& k = block_daten[block_regler].par[1];
  const extended k_vorher = k;
  if (k == 0) k = 1;
  alle_teilpolynome_berechnen();
  Tmp_polynom zaehler, nenner;
  const bool grade_passen = uebertragungsfunktion_grade_pruefen(1, kreis_eingang, kreis_ausgang);
  const bool gebildet = grade_passen && produkt(regler_zaehler, strecke_zaehler, hilfsglieder_zaehler, zaehler) &&
                        produkt(regler_nenner, strecke_nenner, hilfsglieder_nenner, nenner);
  k = k_vorher;
  alle_teilpolynome_berechnen();
  if (!grade_passen) return false;  // the check has shown its box
  // The loop's transfer function at the controller's gain, whose denominator the status strip judges.
  if (!uebertragungsfunktion_berechnen(1, kreis_eingang, kreis_ausgang, uebertragungsfunktion_zaehler,
                                       uebertragungsfunktion_nenner))
    return false;

  extended lead_z = 0, lead_n = 0;
  Tbyte nz = 0, nn = 0;
  Twok_singularitaeten& w = wok_singularitaeten;
  if (!gebildet || !wurzeln_suchen(zaehler, nz, lead_z, w[1][2], w[2][2]) ||
      !wurzeln_suchen(nenner, nn, lead_n, w[1][1], w[2][1]) || lead_n == 0 || !std::isfinite(lead_z / lead_n)) {
    for (int a = 1; a <= 2; ++a)
      for (int b = 1; b <= 2; ++b) wok_singularitaeten[a][b].fuellen(0);
    meldung_nullstellen_fehler();
    return false;
  }
  grad_zaehler = nz;
  grad_nenner = nn;
  w[1][2][0] = w[2][2][0] = nz;
  w[1][1][0] = w[2][1][0] = nn;
  Tnullstellen re = w[1][2], im = w[2][2];
  re[0] = im[0] = 0;
  nullstellen_vielfachheit(re, im, nz, akt_nullst_re, akt_nullst_im, pn_null_anzahl[1], pn_null_vielfach[1]);
  re = w[1][1];
  im = w[2][1];
  re[0] = im[0] = 0;
  nullstellen_vielfachheit(re, im, nn, akt_pole_re, akt_pole_im, pn_pol_anzahl[1], pn_pol_vielfach[1]);
  wok_konstante = lead_z / lead_n;
  letzte_pole = {w[1][1], w[2][1], nn, 0};
  letzte_pole.re[0] = letzte_pole.im[0] = 0;
  wok_bereit = 1;
  return true;
}

void wok_pole_berechnen(Tnullstellen& re, Tnullstellen& im, Tbyte& ok, extended K) {
  ok = 0;
  block_parameter_schreiben(block_regler, 1, K, Tgeltung::probe);
  teilpolynome_fuer_auswahl_berechnen(1, kreis_eingang, kreis_ausgang);
  if (!uebertragungsfunktion_berechnen(1, kreis_eingang, kreis_ausgang, uebertragungsfunktion_zaehler,
                                       uebertragungsfunktion_nenner))
    return;
  extended lead = 0;
  const bool von_erster = erste_pole.anzahl > 0 && std::fabs(K - erste_pole.k) < std::fabs(K - letzte_pole.k);
  const Tpol_start& start = von_erster ? erste_pole : letzte_pole;
  if (wurzeln_suchen(uebertragungsfunktion_nenner, grad_nenner, lead, re, im, &start)) {
    letzte_pole = {re, im, grad_nenner, K};
    if (erste_pole.anzahl == 0) erste_pole = letzte_pole;
    ok = 1;
    return;
  }
  letzte_pole.anzahl = 0;
  meldung_nullstellen_fehler();
}

Tsebene_fenster wok_fenster_setzen() {
  Tsebene_extreme e;
  auto dazu = [&e](extended re, extended im) {
    if (e.leer) {
      e = {false, re, re, im, im};
      return;
    }
    if (re < e.re_min) e.re_min = re;
    if (re > e.re_max) e.re_max = re;
    if (im < e.im_min) e.im_min = im;
    if (im > e.im_max) e.im_max = im;
  };
  for (int i = 1; i <= pn_null_anzahl[1]; ++i) dazu(akt_nullst_re[i], akt_nullst_im[i]);
  for (int i = 1; i <= pn_pol_anzahl[1]; ++i) dazu(akt_pole_re[i], akt_pole_im[i]);
  Tsebene_fenster f = sebene_fenster_berechnen(e);
  // A margin of half the span around the singularities, so that the branches are seen leaving them.
  f.re_min *= 1.5L;
  f.re_max *= 1.5L;
  f.im_min *= 1.5L;
  f.im_max *= 1.5L;
  f.raster = (f.re_max - f.re_min) / 12;
  wok_re_min = f.re_min;
  wok_re_max = f.re_max;
  wok_im_min = f.im_min;
  wok_im_max = f.im_max;
  wok_raster = f.raster;
  if (!wok_gitter_fest) {
    wok_gitter = wok_raster;
    return f;
  }
  return sebene_fenster_skalieren(f, wok_gitter);
}

Twok_spur_eingabe wok_spur_eingabe(const Tsebene_fenster& fenster) {
  Twok_spur_eingabe e;
  e.re_min = fenster.re_min;
  e.re_max = fenster.re_max;
  e.im_min = fenster.im_min;
  e.im_max = fenster.im_max;
  e.gitter = wok_gitter;
  const int nz = static_cast<int>(std::lround(wok_singularitaeten[1][2][0]));
  const int nn = static_cast<int>(std::lround(wok_singularitaeten[1][1][0]));
  e.zweige = nz > nn ? nz : nn;
  e.null_re = wok_singularitaeten[1][2];
  e.null_im = wok_singularitaeten[2][2];
  e.null_anzahl = nz;
  return e;
}

Twok_spur_ergebnis wok_spur_verfolgen(const Twok_spur_eingabe& e, const Twok_pole_bei& pole_bei,
                                      const Twok_segment& segment) {
  Twok_spur_ergebnis erg;
  auto innen = [&e](extended re, extended im) {
    return e.re_min <= re && re <= e.re_max && e.im_min <= im && im <= e.im_max;
  };
  const int null_anzahl = e.null_anzahl < 0 ? 0 : (e.null_anzahl > 22 ? 22 : e.null_anzahl);
  std::array<bool, 23> null_innen{};
  int zi = 0;
  for (int z = 1; z <= null_anzahl; ++z)
    if (innen(e.null_re[z], e.null_im[z])) {
      null_innen[z] = true;
      ++zi;
    }
  const int ziel = e.zweige - zi;
  const extended ref = (e.gitter / 35) * (e.gitter / 35);
  const extended grenze = 25 * ref;

  Tnullstellen &alt_re = wok_wurzeln_alt_re, &alt_im = wok_wurzeln_alt_im;
  Tnullstellen &neu_re = wok_wurzeln_neu_re, &neu_im = wok_wurzeln_neu_im;
  Tnullstellen &zu_re = wok_wurzeln_zugeordnet_re, &zu_im = wok_wurzeln_zugeordnet_im;
  for (Tnullstellen* l : {&alt_re, &alt_im, &neu_re, &neu_im, &zu_re, &zu_im}) l->fuellen(0);

  auto pole = [&pole_bei](extended k, Tnullstellen& re, Tnullstellen& im, int& n) {
    n = 0;
    if (!pole_bei(k, re, im, n)) return false;
    if (n < 0) n = 0;
    if (n > 22) n = 22;
    return true;
  };

  extended k = 1e-6L;

  int n_start = 0;
  if (!pole(k, alt_re, alt_im, n_start)) {
    erg.fehlgeschlagen = true;
    wok_k = 1e-6L;
    return erg;
  }
  extended dk = k / 10;
  for (;;) {
    k += dk;
    if (std::fabs(k) < 1e-6L) k = 1e-10L;
    neu_re.fuellen(0);
    neu_im.fuellen(0);
    int n = 0;
    if (!pole(k, neu_re, neu_im, n)) {
      erg.fehlgeschlagen = true;
      break;
    }
    // Each branch continues with the nearest trial pole not taken yet.
    std::array<bool, 23> benutzt{};
    zu_re.fuellen(0);
    zu_im.fuellen(0);
    for (int i = 1; i <= n; ++i) {
      int best = 0;
      extended d_best = HUGE_VALL;
      for (int j = 1; j <= n; ++j) {
        if (benutzt[j]) continue;
        const extended d = abstand2(alt_re[i], alt_im[i], neu_re[j], neu_im[j]);
        if (best == 0 || d < d_best) {
          best = j;
          d_best = d;
        }
      }
      benutzt[best] = true;
      zu_re[i] = neu_re[best];
      zu_im[i] = neu_im[best];
    }
    int aussen = 0;
    extended m = -HUGE_VALL;
    std::array<bool, 23> mit_ende_innen{};
    for (int i = 1; i <= n; ++i) {
      mit_ende_innen[i] = innen(alt_re[i], alt_im[i]) || innen(zu_re[i], zu_im[i]);
      if (!mit_ende_innen[i]) ++aussen;
      else m = std::fmax(m, abstand2(alt_re[i], alt_im[i], zu_re[i], zu_im[i]));
    }
    ++erg.versuche;
    // A jump no nearer branch can explain: the step is taken back and made smaller. (A NaN never passes.)
    if (!(m <= grenze)) {
      k -= dk;
      dk /= 2.828L;
      if (erg.versuche < 400) continue;
      break;
    }
    dk *= 1.414L;
    for (int i = 1; i <= n; ++i)
      if (mit_ende_innen[i]) segment(k, alt_re[i], alt_im[i], zu_re[i], zu_im[i]);
    if (aussen == ziel && zi >= 1) {
      // Have the remaining branches come near enough to the zeros inside?
      benutzt = {};
      std::array<int, 23> pol_zur_null{};
      extended d_max = -1e10L;
      for (int z = 1; z <= null_anzahl; ++z) {
        if (!null_innen[z]) continue;
        extended d_min = 1e10L;
        int best = 0;
        for (int j = 1; j <= n; ++j) {
          if (benutzt[j] || !innen(zu_re[j], zu_im[j])) continue;
          const extended d = abstand2(zu_re[j], zu_im[j], e.null_re[z], e.null_im[z]);
          if (d < d_min) {
            d_min = d;
            best = j;
          }
        }
        d_max = std::fmax(d_max, d_min);
        if (best != 0) benutzt[best] = true;
        pol_zur_null[z] = best;
      }
      if (d_max <= grenze) {
        for (int z = 1; z <= null_anzahl; ++z)
          if (pol_zur_null[z] != 0)
            segment(k, zu_re[pol_zur_null[z]], zu_im[pol_zur_null[z]], e.null_re[z], e.null_im[z]);
        alt_re = zu_re;
        alt_im = zu_im;
        erg.an_nullstellen = true;
        break;
      }
    }
    alt_re = zu_re;
    alt_im = zu_im;

    if (erg.versuche >= 400 || (aussen == ziel && zi == 0)) break;
  }

  wok_k = 1e-6L;
  return erg;
}

// The window tests keep this file's state after the start and put it back before every test.
namespace {
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({
    ZADOV_DATEISTAND(letzte_pole), ZADOV_DATEISTAND(erste_pole)});
}  // namespace

}  // namespace zadov
