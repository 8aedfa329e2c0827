// The margin rules without windows: frequency response, phase search, margin modes and the rows' conditions.
#include "modell/Umprechne_suche.h"
#include "reglerentwurf/Ueinreg_dynkomp_kern.h"

#include <cmath>

#include "modell/Ukreis_wache.h"
#include "modell/Umprechne.h"
#include "modell/Urechne.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "reglerentwurf/Ueinreg_kern.h"

namespace zadov {

namespace {
// Long-double π, used to turn radians into degrees and, while frequenz_in_hz is set, rad/s into
// Hz.
constexpr extended pi = 3.14159265358979323846264338327950288L;
}

// Both polynomials are evaluated at jω, the quotient is formed as N·conj(D)/|D|², and its phase is
// folded into (−360, 0]. The magnitude is a plain factor, not dB, and the phase is the principal
// value only, so unlike omega_bei_phase it cannot follow a phase that has turned below −360°.
void offener_kreis_frequenzgang(extended& betrag, extended& phase, const Tkoeffizienten& zaehler, extended omega,
                                const Tkoeffizienten& nenner, Tbyte grad_zaehler, Tbyte grad_nenner) {
  // Horner's scheme at s = jω with ascending coefficients: (A, B) := (c[i] − B·ω, A·ω).
  auto horner = [omega](const Tkoeffizienten& c, Tbyte grad, extended& a, extended& b) {
    // a and b are the real and imaginary part of the partial sum; each step multiplies it by jω
    // and adds the next lower coefficient. Example c = {1, 2}, grad 1, ω = 3: a = 2, b = 0, then a
    // = 1, b = 6, that is 1 + 6j.
    a = c[grad];
    b = 0;
    for (int i = grad - 1; i >= 0; --i) {
      const extended a_neu = c[i] - b * omega;
      b = a * omega;
      a = a_neu;
    }
  };
  extended an = 0, bn = 0, ad = 0, bd = 0;
  horner(zaehler, grad_zaehler, an, bn);
  horner(nenner, grad_nenner, ad, bd);
  // d is |D(jω)|², and g and h are the real and imaginary part of N·conj(D)/d; the floor keeps a
  // denominator root at this ω from dividing by zero.
  extended d = ad * ad + bd * bd;
  if (d < 1e-200L) d = 1e-200L;
  extended g = (an * ad + bn * bd) / d;
  const extended h = (bn * ad - an * bd) / d;
  betrag = std::sqrt(g * g + h * h);
  if (std::fabs(g) < 1e-20L) g = 1e-20L;
  // atan covers (−90°, 90°); a negative real part adds 180°, then values above 0 or below −360 are
  // shifted by 360. Example g = −1, h = 0: 0 + 180 = 180, shifted to −180; g = 1, h = 1: 45
  // becomes −315.
  phase = std::atan(h / g) * 180 / pi;
  if (g < 0) phase += 180;
  if (phase > 0) phase -= 360;
  if (phase < -360) phase += 360;
}

// The roots are searched once; each phase then comes from frequenzgang_exakt, so it runs on past
// −180° and any target can be aimed at. Doubling from 1e-6 passes 1e10 after about 54 steps.
phasen_suche omega_bei_phase(extended& omega, extended& betrag, extended ziel_phase) {
  Tnullstellen z_re{}, z_im{}, p_re{}, p_im{};
  Tbyte nz = mp_polynom_grad(uebertragungsfunktion_zaehler), np = mp_polynom_grad(uebertragungsfunktion_nenner);
  extended qz = 0, qn = 0;
  Tbyte ok_z = 0, ok_n = 0;
  MP_NULLSTELLE(uebertragungsfunktion_zaehler, nz, qz, z_re, z_im, ok_z);
  // The denominator is searched only when the numerator's search succeeded; either failure gives
  // wurzel_fehler before any evaluation.
  if (ok_z != 0) MP_NULLSTELLE(uebertragungsfunktion_nenner, np, qn, p_re, p_im, ok_n);
  if (ok_z == 0 || ok_n == 0) return phasen_suche::wurzel_fehler;
  // frequenzgang_exakt reads its argument in Hz while that option is set; the search is in rad/s.
  const extended je_omega = frequenz_in_hz != 0 ? 1 / (2 * pi) : 1;
  auto werten = [&](extended w, extended& b) {
    extended db = 0, ph = 0;
    frequenzgang_exakt(db, ph, z_re, w * je_omega, qz, z_im, nz, qn, p_re, p_im, np);
    b = std::pow(10.0L, db / 20);
    return ph;
  };
  constexpr extended start = 1e-6L, ende = 1e10L, delta = 1e-8L, genau = 1e-5L;
  constexpr int max_schritte = 100;
  extended b = 0;
  // A target the phase is already below at the lowest ω has no crossing to bracket.
  if (werten(start, b) < ziel_phase) return phasen_suche::unerreichbar;
  extended w = start;
  // The loop stops at the first doubled ω whose phase is below the target, or once ω has passed
  // 1e10.
  do w *= 2;
  while (werten(w, b) >= ziel_phase && w <= ende);
  if (w > ende) return phasen_suche::unerreichbar;
  // The phase is at or above the target at unten and below it at oben.
  extended unten = w / 2, oben = w;
  w = unten;
  for (int schritt = 1;; ++schritt) {
    if (schritt > max_schritte) return phasen_suche::keine_konvergenz;
    const extended phi0 = werten(w, b);
    if (std::fabs(phi0 - ziel_phase) < genau) break;
    if (phi0 >= ziel_phase) unten = w; else oben = w;
    // A forward difference with relative step 1e-8 gives the local slope, and the Newton step from
    // w1 aims at the target. Example: phi0 − target = 2° and dphi = −1e-6°: neu = w1 +
    // 2/1e-6·1e-8·w1, 2 % above w1.
    const extended w1 = w * (1 + delta);
    extended b1 = 0;
    const extended dphi = werten(w1, b1) - phi0;
    extended neu = 0;
    if (dphi != 0) neu = w1 - (phi0 - ziel_phase) / dphi * delta * w1;
    // A step that leaves the bracket (or a flat phase) bisects it on the logarithmic scale instead.
    if (!(neu > unten && neu < oben)) neu = std::sqrt(unten * oben);
    w = neu;
  }
  // b was last set by the evaluation at the accepted ω, not at w1, so the magnitude belongs to ω
  // itself.
  omega = w;
  betrag = b;
  return phasen_suche::gefunden;
}

// The suffix picks the mode and writes the margin globals of the unused mode back to neutral.
// Example phase mode with phi_rand 45: target −135°, factor 1; amplitude mode with a_rand_faktor
// 2: phi_rand becomes 0, target −180°, factor 0.5.
Tdynkomp_ziel dynkomp_modus(const std::string& regel) {
  Tdynkomp_ziel z;
  if (regel.size() >= 6 && regel.compare(regel.size() - 6, 6, "_phird") == 0) {
    a_rand_faktor = 1;
    a_rand_db = 0;
    z.phasen_modus = true;
    z.faktor = 1;
  } else {
    phi_rand = 0;
    z.faktor = 1 / a_rand_faktor;
  }
  z.phase = phi_rand - 180;
  return z;
}

// The checks run in order and the first that applies gives the lines. Row 1 tolerates an I-part;
// rows 1 and 2 need one real pole, row 3 two; PI a needs a degree gap of 3, the others 4. Example
// n = 3, m = 0: row 1 is refused (3 < 4), row 2 passes the degree test.
std::vector<std::string> dynkomp_reell_verweigerung(int zeile) {
  const std::string name = dynkomp_reell_name(zeile);
  const std::string kopf = "HIER IST   K E I N  " + name + " - REGLER   MÖGLICH: ";
  const std::string enthaelt = "DIE VORLIEGENDE REGELSTRECKE ENTHÄLT";
  const int n = strecke_nenner_grad, m = strecke_zaehler_grad;
  const int abstand = zeile == 2 ? 3 : 4;
  if (zeile != 1 && anzahl_i_anteile != 0) return {kopf, enthaelt, "EINEN [ WEITEREN ] I - ANTEIL !"};
  if (zeile != 3 && anzahl_reelle_pole < 1) return {kopf, enthaelt, "KEINE REELLE POLSTELLE ZUR KOMPENSATION !"};
  if (zeile == 3 && anzahl_reelle_pole < 2)
    return {kopf, enthaelt, "NICHT  >= 2  REELLE POLSTELLEN ZUR KOMPENSATION !"};
  if (n < m + abstand)
    return {kopf, "UNZULÄSSIGE GRADVERHÄLTNISSE BEI DER VORLIEGENDEN REGELSTRECKE",
            "NENNERGRAD [ =" + std::to_string(n) + " ] >= ZÄHLERGRAD [ =" + std::to_string(m) + " ] + " +
                std::to_string(abstand) + "   :   HIER NICHT ERFÜLLT !"};
  return {};
}

// Checks in order: no complex pair, an I-part, a degree gap below 4, no usable pair, a multiple
// pair; each refusal fills rot and leaves sigma and omega at 0.
Tdynkomp_paar dynkomp_kompl_paar_waehlen() {
  const std::string deshalb = "DESHALB KANN   K E I N   PID b - REGLER   NACH DER ";
  const std::string methode = "METHODE DER DYNAMISCHEN KOMPENSATION DIMENSIONIERT WERDEN.";
  const std::vector<std::string> kein_paar = {"DIE VORLIEGENDE REGELSTRECKE ENTHÄLT",
                                              "KEIN KONJUGIERT KOMPLEXES POLPAAR.", deshalb, methode};
  Tdynkomp_paar p;
  if (anzahl_kompl_polpaare == 0) {
    p.rot = kein_paar;
    return p;
  }
  if (anzahl_i_anteile != 0) {
    p.rot = {"DIE VORLIEGENDE REGELSTRECKE ENTHÄLT", "EINEN I- ANTEIL.", deshalb, methode};
    return p;
  }
  const int n = strecke_nenner_grad, m = strecke_zaehler_grad;
  if (n < m + 4) {
    p.rot = {"BEI DER VORLIEGENDEN REGELSTRECKE LIEGEN UNZULÄSSIGE GRADVERHÄLTNISSE VOR :",
             "ZU FORDERN IST    NENNERGRAD >= ZÄHLERGRAD + 4",
             "AKTUELLE WERTE    NENNERGRAD = " + std::to_string(n) + "  ;  ZÄHLERGRAD = " + std::to_string(m),
             "DESHALB KANN HIER   K E I N   PID b - REGLER   DIMENSIONIERT WERDEN."};
    return p;
  }
  // The weakest damped pair has the smallest −Re/Im; a pair on the imaginary axis or on the right is not
  // compensated (its zeros would cancel a pole that the loop cannot leave).
  long gewaehlt = 0;
  // Any pair whose −Re/Im is below 1e10 replaces this start; only members with Im above 1e-10 are
  // considered.
  extended bester = 1e10L;
  for (long i = 1; i <= anzahl_pole_verschieden; ++i) {
    const extended re = akt_pole_re[i], im = akt_pole_im[i];
    if (re < -1e-10L && im > 1e-10L && -re / im < bester) {
      bester = -re / im;
      gewaehlt = i;
    }
  }
  if (gewaehlt == 0) {
    p.rot = kein_paar;
    return p;
  }
  if (pol_vielfachheit[gewaehlt] >= 2) {
    p.rot = {"DIE VORLIEGENDE REGELSTRECKE ENTHÄLT EIN", "MEHRFACHES KONJUGIERT-KOMPLEXES POLPAAR.", deshalb,
             methode};
    return p;
  }
  p.sigma = akt_pole_re[gewaehlt];
  p.omega = akt_pole_im[gewaehlt];
  return p;
}

// fehler is set first, so every early false except unerreichbar reports a failure. All 15
// parameters are written as a trial, the partial polynomials are rebuilt and the transfer function
// is built with first argument 0, the open loop. Example: factor 0.5 and |L(jω)| = 0.25 give
// kp_faktor 2.
bool dynkomp_verstaerkung_suchen(Tbyte typ, const std::vector<std::pair<long, extended>>& werte,
                                 const std::string& zeilen_name, const Tdynkomp_ziel& ziel, extended& kp_faktor,
                                 bool& fehler) {
  fehler = true;
  Tblock_daten& b = block_daten[block_regler];
  for (long j = 1; j <= 15; ++j) block_parameter_schreiben(block_regler, j, 0, Tgeltung::probe);
  for (const auto& [j, w] : werte) block_parameter_schreiben(block_regler, j, w, Tgeltung::probe);
  b.typ = typ;
  b.name = kurztext(typ_katalog[typ].typ, laenge_blockname);
  b.anzahl = typ_katalog[typ].anzpar;
  alle_teilpolynome_berechnen();
  if (!uebertragungsfunktion_berechnen(0, eingang_nr, ausgang_nr, uebertragungsfunktion_zaehler,
                                       uebertragungsfunktion_nenner))
    return false;
  if (mp_polynom_grad(uebertragungsfunktion_nenner) > max_strecken_grad) {
    meldung_fehler("Die gewünschte Berechnung ist NICHT MÖGLICH,\rda der  GRAD DER REGELSTRECKE ZU HOCH  ist!");
    return false;
  }
  extended omega = 0, betrag = 0;
  switch (omega_bei_phase(omega, betrag, ziel.phase)) {
    case phasen_suche::gefunden:
      break;
    case phasen_suche::unerreichbar:
      fehler = false;
      return false;
    case phasen_suche::wurzel_fehler:
      return false;
    case phasen_suche::keine_konvergenz:
      meldung_fehler("KEINE KONVERGENZ bei der iterativen Berechnung  \rvon Omega ( PHI rand ) beim " + zeilen_name +
                     "- REGLER !");
      return false;
  }
  // A found ω whose magnitude is zero, negative or not finite gives no usable factor and is
  // reported like a failed convergence.
  if (!(betrag > 0) || !std::isfinite(betrag)) {
    meldung_fehler("KEINE KONVERGENZ bei der iterativen Berechnung  \rvon Omega ( PHI rand ) beim " + zeilen_name +
                   "- REGLER !");
    return false;
  }
  kp_faktor = ziel.faktor / betrag;
  fehler = false;
  return true;
}

std::string dynkomp_reell_name(int zeile) { return zeile == 1 ? "PDT1 a" : zeile == 2 ? "PI a" : "PID a"; }

// strecke_analysieren sorts the table descending, so t1 and t2 are the two slowest real-pole time
// constants. The row is installed with Kp 1, so the factor found is Kp itself.
bool dynkomp_reell_zeile_rechnen(int zeile, const Tdynkomp_ziel& ziel, extended& kp, bool& fehler) {
  const extended t1 = strecke_zeitkonstanten[1], t2 = strecke_zeitkonstanten[2];
  extended f = 0;
  bool ok = false;
  if (zeile == 1)
    ok = dynkomp_verstaerkung_suchen(typ_dynkomp_pdt1_a, {{1, 1}, {2, t1}, {3, 0}}, dynkomp_reell_name(1), ziel, f,
                                     fehler);
  else if (zeile == 2)
    ok = dynkomp_verstaerkung_suchen(typ_dynkomp_pi_a, {{1, 1}, {2, t1}}, dynkomp_reell_name(2), ziel, f, fehler);
  else
    ok = dynkomp_verstaerkung_suchen(typ_dynkomp_pid_a, {{1, 1}, {2, t1}, {3, t2}}, dynkomp_reell_name(3), ziel, f,
                                     fehler);
  if (ok) kp = f;
  return ok;
}

bool dynkomp_kompl_rechnen(const Tdynkomp_paar& paar, const Tdynkomp_ziel& ziel, extended& kp, extended& ki,
                           extended& kd, bool& fehler) {
  // With Kd = d0, Kp = p0, Ki = i0, the polynomial Kd·s² + Kp·s + Ki equals q·(s² − 2σs + q),
  // whose roots are σ ± jω. Example σ = −1, ω = 1: q = 2, d0 = 2, p0 = 4, i0 = 4, that is 2·(s² +
  // 2s + 2).
  const extended q = paar.sigma * paar.sigma + paar.omega * paar.omega;
  const extended d0 = q, p0 = -2 * paar.sigma * q, i0 = q * q;
  extended f = 0;
  if (!dynkomp_verstaerkung_suchen(typ_dynkomp_pid_b, {{1, 1}, {2, p0}, {3, i0}, {4, d0}}, "PID b", ziel, f, fehler))
    return false;
  // All three scale by the same factor, which keeps the zeros and changes only the gain.
  kp = p0 * f;
  ki = i0 * f;
  kd = d0 * f;
  return true;
}

std::vector<std::string> dynkomp_unerreichbar_zeilen(const std::string& zeilen_name, const Tdynkomp_ziel& ziel) {
  return {"HIER IST   K E I N  " + zeilen_name + " - REGLER   MÖGLICH: ",
          "DER AUFGETRENNTE REGELKREIS ERREICHT DIE PHASE  " + text_festkomma(ziel.phase, 0, 3) +
              " °  BEI KEINER FREQUENZ :",
          ziel.phasen_modus ? "DER GEFORDERTE PHASENRAND IST MIT KEINER VERSTÄRKUNG ERREICHBAR !"
                            : "DER GEFORDERTE AMPLITUDENRAND IST MIT KEINER VERSTÄRKUNG ERREICHBAR !"};
}

}  // namespace zadov
