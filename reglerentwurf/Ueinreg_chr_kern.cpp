// Inflection tangent and Chien/Hrones/Reswick rows; Ziegler/Nichols search and rows.
#include "modell/Umprechne_suche.h"
#include "reglerentwurf/Ueinreg_chr_kern.h"

#include <cmath>
#include <numbers>

#include "modell/Ukreis_wache.h"
#include "modell/Umprechne.h"
#include "modell/Urechne.h"
#include "modell/Urechne_antworten.h"
#include "stabilitaet/U6_Stabil_routh_kern.h"

namespace zadov {

// ---- Inflection tangent ----------------------------------------------------------------------------------

namespace {

Tbefund befund_oder_abbruch(const befund_sammlung& s) {
  return s.befunde().empty() ? Tbefund{Tstatus::abgebrochen} : s.erster();
}

}  // namespace

Twendetangente wendetangente_berechnen(const Tmp_polynom& zaehler, const Tmp_polynom& nenner, const Tnullstellen& pole_re,
                                       const Tnullstellen& pole_im, const Tvielfachheiten& vielfachheit,
                                       Tbyte anzahl, extended qz, extended qn) {
  Twendetangente e;
  const befund_sammlung sammlung;
  Tmp_zahl inv;
  MP_INV(nenner[0], inv);
  e.k = mp_in_extended(mal(zaehler[0], inv));
  if (!sammlung.befunde().empty() || anzahl == 0 || anzahl > 21) {
    e.befund = befund_oder_abbruch(sammlung);
    return e;
  }

  // g(t), the impulse response, from the partial fractions of (qz/qn)/Π(s − p)^m.
  Tnullstellen keine{};
  Tresiduen g_re{}, g_im{};
  if (!pbz_residuen_berechnen(g_re, g_im, keine, qz, keine, 0, qn, pole_re, pole_im, anzahl, vielfachheit)) {
    e.befund = befund_oder_abbruch(sammlung);
    return e;
  }
  // The search climbs the slope of a rising step response: on −g for a negative gain.
  const extended vorzeichen = e.k < 0 ? -1 : 1;
  auto g = [&](extended t) {
    return vorzeichen * zeitwert_berechnen(pole_re, pole_im, g_re, g_im, vielfachheit, anzahl, t);
  };
  // The plant's time scale: the sum of its time constants.
  extended skala = 0;
  for (long i = 1; i <= anzahl; ++i) {
    const extended betrag = std::hypot(pole_re[i], pole_im[i]);
    if (betrag > 0) skala += vielfachheit[i] / betrag;
  }
  if (!(skala > 0) || !std::isfinite(skala)) return e;

  // Ascent on g: the step doubles while g rises; past the maximum the search steps back and quarters the step.
  constexpr extended toleranz = 1e-6L;
  const extended t_start = 1e-5L * skala;
  extended t1 = t_start, h = t1;
  extended g1 = g(t1);
  extended t2 = t1 + h, g2 = g(t2);
  bool gestiegen = false;  // some step rose: the maximum lies after the first point
  for (int n = 1; n <= 200; ++n) {
    if (g1 < g2) {
      gestiegen = true;
      t1 = t2;
      h *= 2;
      t2 += h;
      g1 = g2;
      g2 = g(t2);
      if (t2 > 1e6L * skala) return e;  // g keeps rising: no inflection point
    } else {
      t1 = t2 - 1.5L * h;
      g1 = g(t1);
      h /= 4;
      t2 = t1 + h;
      g2 = g(t2);
    }
    if (std::fabs((t2 - t1) / t2) < toleranz) break;
    // Near the maximum g is flat: its change falls with the square of the step.
    if (g2 != 0 && std::fabs((g2 - g1) / g2) < toleranz * toleranz) break;
  }
  e.t_w = t2;
  e.g_max = vorzeichen * g2;
  if (!gestiegen || !(g2 > 0) || !std::isfinite(g2)) return e;

  // h(t), the step response, from the same poles with the pole at s = 0 added.
  Tnullstellen h_re = pole_re, h_im = pole_im;
  Tvielfachheiten h_m = vielfachheit;
  const Tbyte h_anzahl = static_cast<Tbyte>(anzahl + 1);
  h_re[h_anzahl] = 0;
  h_im[h_anzahl] = 0;
  h_m[h_anzahl] = 1;
  Tresiduen r_re{}, r_im{};
  if (!pbz_residuen_berechnen(r_re, r_im, keine, qz, keine, 0, qn, h_re, h_im, h_anzahl, h_m)) {
    e.befund = befund_oder_abbruch(sammlung);
    return e;
  }
  e.h_w = zeitwert_berechnen(h_re, h_im, r_re, r_im, h_m, h_anzahl, e.t_w);
  e.tu = e.t_w - e.h_w / e.g_max;
  e.tg = e.k / e.g_max;
  // A tangent that meets the time axis at or before 0 gives no dead time to divide by.
  e.gefunden = std::isfinite(e.tu) && std::isfinite(e.tg) && e.tu > 1e-12L * skala && e.tg > 0;
  return e;
}

// ---- Chien/Hrones/Reswick rows ---------------------------------------------------------------------------

Tchr_faktoren chr_faktoren(const std::string& regel) {
  Tchr_faktoren f;
  if (regel == "chr_z_stark") f = {true, true, 0.30L, 0.60L, 4.0L, false, 0.95L, 2.4L, 0.42L, false};
  if (regel == "chr_z_schwach") f = {true, false, 0.70L, 0.70L, 2.3L, false, 1.20L, 2.0L, 0.42L, false};
  if (regel == "chr_w_stark") f = {false, true, 0.30L, 0.35L, 1.2L, true, 0.60L, 1.0L, 0.50L, true};
  if (regel == "chr_w_schwach") f = {false, false, 0.70L, 0.60L, 1.0L, true, 0.95L, 1.35L, 0.47L, true};
  return f;
}

Tchr_zeilen chr_zeilen_berechnen(const std::string& regel, extended k, extended tu, extended tg) {
  const Tchr_faktoren f = chr_faktoren(regel);
  const extended basis = tg / (tu * k);
  Tchr_zeilen z;
  z.kp1 = f.p * basis;
  z.kp2 = f.pi * basis;
  z.tn2 = f.tn * (f.tn_aus_tg ? tg : tu);
  z.kp3 = f.pid * basis;
  z.ki3 = z.kp3 / (f.ki_teiler * (f.ki_aus_tg ? tg : tu));
  z.kd3 = f.kd * tu * z.kp3;
  return z;
}

// ---- Ziegler/Nichols ---------------------------------------------------------------------------------------

bool zn_kreis_auswerten(extended kp, bool& stabil, Tmp_polynom& nenner) {
  const kreis_wache wache;
  Tblock_daten& b = block_daten[block_regler];
  b.typ = 2;
  b.anzahl = typ_katalog[2].anzpar;
  b.name = kurztext(typ_katalog[2].typ, laenge_blockname);
  for (long j = 1; j <= 15; ++j) block_parameter_schreiben(block_regler, j, j == 1 ? kp : 0, Tgeltung::probe);
  alle_teilpolynome_berechnen();
  Tmp_polynom zaehler{};
  if (!uebertragungsfunktion_berechnen(1, eingang_w, ausgang_x, zaehler, nenner)) return false;
  extended mass = 0;
  stabil = stabilitaet_routh_pruefen(nenner, mass) == 1;
  return true;
}

namespace {

// The closed loop's highest degree a rule accepts.
constexpr int max_kreis_grad = 18;

}  // namespace

Tzn_ergebnis ziegler_nichols_suchen(const Tzn_auswertung& auswerten) {
  Tzn_ergebnis e;
  const befund_sammlung sammlung;
  Tmp_polynom nenner{};
  bool stabil = false;
  auto scheitern = [&](zn_fehler f) {
    e.fehler = f;
    if (f == zn_fehler::befund) e.befund = befund_oder_abbruch(sammlung);
    return e;
  };

  // Doubling until the loop is unstable.
  extended kp = 1e-4L, f = 2;
  bool ein_stabiler = false;
  for (int zaehler = 1;; ++zaehler) {
    if (zaehler > 100) return scheitern(zn_fehler::keine_konvergenz);
    if (!auswerten(kp, stabil, nenner)) return scheitern(zn_fehler::befund);
    if (mp_polynom_grad(nenner) > max_kreis_grad) return scheitern(zn_fehler::grad_zu_hoch);
    if (!stabil) break;
    ein_stabiler = true;
    kp *= f;
    if (kp > 1e6L) return scheitern(zn_fehler::nicht_an_grenze);
  }
  // Unstable already at the smallest gain: no stability limit to find above it.
  if (!ein_stabiler) return scheitern(zn_fehler::nicht_an_grenze);

  // Refinement from the last stable gain: twenty times the square root of the step.
  kp /= f;
  for (int stufe = 1; stufe <= 20; ++stufe) {
    f = std::sqrt(f);
    for (int zaehler = 1;; ++zaehler) {
      if (zaehler > 100) return scheitern(zn_fehler::keine_konvergenz);
      const extended versuch = kp * f;
      if (!auswerten(versuch, stabil, nenner)) return scheitern(zn_fehler::befund);
      if (!stabil) break;
      kp = versuch;
    }
  }
  e.kp_krit = kp;

  // The roots of the last, just unstable loop: the undamped pair is the one whose real part is small against
  // its imaginary part (an absolute bound fails for fast loops, whose pair moves further per step of Kp).
  Tbyte grad = mp_polynom_grad(nenner);
  extended fuehrend = 0;
  Tnullstellen re{}, im{};
  Tbyte ok = 0;
  MP_NULLSTELLE(nenner, grad, fuehrend, re, im, ok);
  if (ok == 0) {
    if (sammlung.befunde().empty()) meldung_nullstellen_fehler();
    return scheitern(zn_fehler::befund);
  }
  constexpr extended relativ = 1e-4L;
  extended omega = 0;
  for (long i = 1; i <= grad; ++i) {
    const extended b = std::fabs(im[i]);
    if (b > 1e-10L && std::fabs(re[i]) < relativ * b && (omega == 0 || b < omega)) omega = b;
  }
  if (omega == 0) return scheitern(zn_fehler::nicht_an_grenze);
  e.omega_krit = omega;
  e.t_krit = 2 * std::numbers::pi_v<extended> / omega;
  return e;
}

Tzn_zeilen zn_zeilen_berechnen(extended kp_krit, extended t_krit) {
  Tzn_zeilen z;
  z.kp1 = 0.5L * kp_krit;
  z.kp2 = 0.45L * kp_krit;
  z.tn2 = 0.83L * t_krit;
  z.kp3 = 0.30L * kp_krit;
  z.tn3 = 0.25L * t_krit;
  z.tv3 = 0.25L * t_krit;
  return z;
}

}  // namespace zadov
