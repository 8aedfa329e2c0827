// The text display of the identification model.
#include "identifikation/U5_Identifikation_formel_kern.h"

#include <algorithm>
#include <cmath>

#include "plattform/Zahltext.h"

namespace zadov {

namespace {

// Formats x in exponent form with four digits after the point ("%.4e" per the header), using the
// display's separator.
std::string vier(extended x) { return text_exponent(x, 4, anzeige_trenner()); }

// One side of the fraction: the lone factor s (D- or I-part), the real factors, the pairs.
struct Tseite {
  // reell holds the lone s and the real factors; paare holds the quadratic factors.
  std::string reell, paare;
  bool ohne_faktor;
};

Tseite seite(bool mit_s, int anz_t, const Tident_faktoren& t, int anz_ko, const Tident_faktoren& wo,
             const Tident_faktoren& d, bool zk, const std::string& lv, const char* s_allein) {
  // ohne_faktor is true when the side has neither real factors nor pairs, so it shows only "1" or
  // the lone s.
  Tseite r{"", "", anz_t == 0 && anz_ko == 0};
  if (!mit_s && r.ohne_faktor) r.reell = "  1  ";
  else if (mit_s && r.ohne_faktor) r.reell = s_allein;
  else if (mit_s) r.reell = lv + "·";
  for (int i = 1; i <= anz_t; ++i) {
    const extended ti = t[i];
    const char* vz = ti < 0 ? "(1-" : "(1+";
    // zk picks the time-constant form (1+s·|T|) or the corner form (1+s/(1/|T|)); a negative T
    // prints as "(1-…". Example: T = −2 with zk false gives "(1-s/5.0000e-1)".
    r.reell += zk ? vz + lv + "·" + vier(std::fabs(ti)) + ")" : vz + lv + "/" + vier(1 / std::fabs(ti)) + ")";
  }
  for (int j = 1; j <= anz_ko; ++j)
    r.paare += "(1+" + lv + "·" + vier(2 * d[j] / wo[j]) + "+" + lv + "²·" + vier(1 / (wo[j] * wo[j])) + ")";
  return r;
}

}  // namespace

std::array<std::string, 6> uefkt_formel_zeilen(const Tident_modell& m, bool zk, const std::string& sym,
                                               const std::string& lv, std::optional<extended> pegel) {
  std::array<std::string, 6> z;
  z[0] = "DIE AKTUELLE   ÜBERTRAGUNGS-FUNKTION   " + sym + " ( " + lv +
         " )  ZUR APPROXIMATION DER MESSDATEN BESITZT DIE FOLGENDEN [ NORMIERTEN ] KENNWERTE:";
  const extended k = m.ident_k, ttot = m.ident_ttot;
  if (!m.ident_mit_d && !m.ident_mit_i && m.ident_anz_t_null == 0 && m.ident_anz_ko_null == 0 &&
      m.ident_anz_t_pol == 0 && m.ident_anz_ko_pol == 0) {
    z[3] = sym + " ( " + lv + " ) = " + vier(k);
    if (ttot != 0) z[3] += " · exp ( - " + lv + " · " + vier(ttot) + " )";
    return z;
  }
  std::string g = sym + "(" + lv + ") = " + (k >= 0 ? "+" : "") + vier(k) + " ";
  const std::string s2 = "  " + lv + "  ", s1 = "  " + lv + " ";
  const Tseite zaehler = seite(m.ident_mit_d, m.ident_anz_t_null, m.ident_t_null, m.ident_anz_ko_null, m.ident_wo_null,
                               m.ident_d_null, zk, lv, s2.c_str());
  const Tseite nenner = seite(m.ident_mit_i, m.ident_anz_t_pol, m.ident_t_pol, m.ident_anz_ko_pol, m.ident_wo_pol,
                              m.ident_d_pol, zk, lv, s1.c_str());
  std::string z1 = zaehler.reell, z2 = zaehler.paare, n1 = nenner.reell, n2 = nenner.paare;
  if (zeichen_anzahl(z1) + zeichen_anzahl(z2) <= 140) {
    z2 = z1 + z2;
    z1.clear();
  }
  if (zeichen_anzahl(n1) + zeichen_anzahl(n2) <= 140) {
    n1 += n2;
    n2.clear();
  }
  // The bar's length is the character count of the longest of the four side lines.
  const std::size_t l = std::max({zeichen_anzahl(z1), zeichen_anzahl(z2), zeichen_anzahl(n1), zeichen_anzahl(n2)});
  g += std::string(l, '-');
  if (ttot != 0) g += " · exp(- " + lv + "·" + vier(ttot) + ")";
  if (pegel) g += (*pegel < 0 ? " - " : " + ") + vier(std::fabs(*pegel));
  // l > 7 keeps l/2 − 3 at least 1. Example: l = 40 indents the lone "1" or s by 17 spaces.
  if (zaehler.ohne_faktor && l > 7) z2 = std::string(l / 2 - 3, ' ') + z2;
  if (nenner.ohne_faktor && l > 7) n1 = std::string(l / 2 - 3, ' ') + n1;
  z[1] = z1;
  z[2] = z2;
  z[3] = g;
  z[4] = n1;
  z[5] = n2;
  return z;
}

}  // namespace zadov
