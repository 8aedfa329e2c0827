// The corpus of ordinary input of the conversions window and the polynomial tool (tests/korpus/umrechnung/,
// its README says what each column means and what must hold): every case typed as the window types it, the
// cells through the grids' own readers, and compared with the answer computed outside the program. A refusal,
// a box or a question fails the case.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modell/Uglobal.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "umrechnung/Upolynom_kern.h"
#include "umrechnung/Uumrechnung_kern.h"
#include "tests/gemeinsam/korpus_tabelle.h"

using namespace zadov;

namespace {

using zk = std::complex<extended>;

// One table row kept as raw text; each page's function parses the columns it needs.
struct korpus_fall {
  std::string id, klasse, seite, eingabe, summenform, nullstellen, pole, qz, qn, residuen, stellen, beschreibung;
};

std::filesystem::path umrechnung_datei() { return zadov::test::korpus_datei("umrechnung"); }

using zadov::test::korpus_teilen;

// Empty rows and rows with fewer than 12 tab-separated columns are skipped. Extra columns are
// ignored.
std::vector<korpus_fall> faelle_lesen() {
  std::ifstream ein(umrechnung_datei());
  std::vector<korpus_fall> f;
  std::string zeile;
  std::getline(ein, zeile);  // the header
  while (std::getline(ein, zeile)) {
    if (zeile.empty()) continue;
    const std::vector<std::string> s = korpus_teilen(zeile, '\t');
    if (s.size() < 12) continue;
    f.push_back({s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11]});
  }
  return f;
}

// strtold gives 0 for a text that is not a number.
extended zahl(const std::string& t) { return std::strtold(t.c_str(), nullptr); }

// Nineteen significant digits show long double differences in reports.
std::string z_text(extended x) {
  char b[64];
  std::snprintf(b, sizeof b, "%.19Lg", x);
  return b;
}

// The tolerance is set only on expected entries; program entries carry 0.
struct wurzel {
  zk z;
  int m = 0;
  extended toleranz = 0;
};

// "re,im,m,tol;…" (a pair once, im > 0), "-" for none.
std::vector<wurzel> wurzeln_lesen(const std::string& s) {
  std::vector<wurzel> w;
  if (s == "-") return w;
  for (const std::string& e : korpus_teilen(s, ';')) {
    const std::vector<std::string> t = korpus_teilen(e, ',');
    // t[3] is an absolute distance in the complex plane, compared with |ist − soll|.
    w.push_back({{zahl(t[0]), zahl(t[1])}, std::atoi(t[2].c_str()), zahl(t[3])});
  }
  return w;
}

std::string liste_text(const std::vector<wurzel>& l) {
  std::string t;
  for (const wurzel& w : l)
    t += (t.empty() ? "" : "; ") + z_text(w.z.real()) + (w.z.imag() != 0 ? " ±j" + z_text(w.z.imag()) : "") + " (" +
         std::to_string(w.m) + ")";
  return t.empty() ? "none" : t;
}

// Entries with multiplicity 0 are skipped. The imaginary part is taken as its absolute value, so a
// pair the program stores with either sign meets the expected entry with im > 0.
std::vector<wurzel> programm_liste(const Tnullstellen& re, const Tnullstellen& im, const Tvielfachheiten& v,
                                   int bis) {
  std::vector<wurzel> l;
  for (int i = 1; i <= bis; ++i)
    if (v[i] != 0) l.push_back({{re[i], std::fabs(im[i])}, v[i], 0});
  return l;
}

// Each expected entry matched by one entry of the program of the same multiplicity within its tolerance, and
// no entry left over. Returns the failure's text, empty when the lists agree.
std::string wurzeln_vergleichen(const std::vector<wurzel>& soll, const std::vector<wurzel>& ist) {
  // The lists must have the same length. Each expected entry then claims the nearest unclaimed
  // program entry of equal multiplicity within its tolerance. For example, -1 with tolerance 1e-12
  // claims -1 + 1e-13. If one expected entry finds nothing, the whole comparison fails with both
  // lists.
  const std::string beide = "expected " + liste_text(soll) + ", came " + liste_text(ist);
  if (soll.size() != ist.size()) return beide;
  std::vector<bool> vergeben(ist.size(), false);
  for (const wurzel& s : soll) {
    int best = -1;
    for (std::size_t i = 0; i < ist.size(); ++i) {
      if (vergeben[i] || ist[i].m != s.m || std::abs(ist[i].z - s.z) > s.toleranz) continue;
      if (best < 0 || std::abs(ist[i].z - s.z) < std::abs(ist[static_cast<std::size_t>(best)].z - s.z))
        best = static_cast<int>(i);
    }
    if (best < 0) return beide;
    vergeben[static_cast<std::size_t>(best)] = true;
  }
  return {};
}

// "v,tol v,tol …", s^0 first.
std::vector<std::pair<extended, extended>> koeffizienten_lesen(const std::string& s) {
  std::vector<std::pair<extended, extended>> k;
  for (const std::string& e : korpus_teilen(s, ' ')) {
    if (e.empty()) continue;
    const std::vector<std::string> t = korpus_teilen(e, ',');
    k.push_back({zahl(t[0]), zahl(t[1])});
  }
  return k;
}

// Coefficients 0 to 22 are all checked, after division by teiler. Those above the expected degree
// must be 0 within the largest tolerance given. For "2,1e-15 1,1e-15", coefficient 2 must lie
// within 1e-15 of 0. The negated test makes a NaN fail.
std::string koeffizienten_vergleichen(const std::string& was, const std::vector<std::pair<extended, extended>>& soll,
                                      const Tpolynom& ist, extended teiler) {
  extended groesste = 0;
  for (const auto& [w, t] : soll) groesste = std::max(groesste, t);
  for (int i = 0; i <= 22; ++i) {
    const extended x = ist[i] / teiler;
    const bool in_grad = static_cast<std::size_t>(i) < soll.size();
    const extended w = in_grad ? soll[static_cast<std::size_t>(i)].first : 0;
    const extended t = in_grad ? soll[static_cast<std::size_t>(i)].second : groesste;
    if (!(std::fabs(x - w) <= t))
      return was + "[" + std::to_string(i) + "]: expected " + z_text(w) + " ± " + z_text(t) + ", came " + z_text(x);
  }
  return {};
}

// An expected 0 demands an exact 0.
bool relativ_nahe(extended ist, extended soll, extended rel) { return std::fabs(ist - soll) <= rel * std::fabs(soll); }

// The partial fractions: "re,im,m,ReR1,ImR1,tol1,…;…" per distinct pole with im >= 0; the conjugate pole of a
// pair with the conjugate residues.
struct pbz_soll {
  zk p;
  int m = 0;
  std::vector<zk> r;
  std::vector<extended> toleranz;
};

// Real poles appear once. For a pole with im > 0 the conjugate is added with conjugated residues,
// so pole 0+1j with residue a+bj also yields 0−1j with a−bj.
std::vector<pbz_soll> residuen_lesen(const std::string& s) {
  std::vector<pbz_soll> l;
  for (const std::string& e : korpus_teilen(s, ';')) {
    const std::vector<std::string> t = korpus_teilen(e, ',');
    pbz_soll p{{zahl(t[0]), zahl(t[1])}, std::atoi(t[2].c_str()), {}, {}};
    for (int k = 0; k < p.m; ++k) {
      p.r.emplace_back(zahl(t[static_cast<std::size_t>(3 + 3 * k)]), zahl(t[static_cast<std::size_t>(4 + 3 * k)]));
      p.toleranz.push_back(zahl(t[static_cast<std::size_t>(5 + 3 * k)]));
    }
    l.push_back(p);
    if (p.p.imag() > 0) {
      pbz_soll q = p;
      q.p = std::conj(p.p);
      for (zk& r : q.r) r = std::conj(r);
      l.push_back(q);
    }
  }
  return l;
}

// The whole program list is built first, so every failure shows it. The largest pole magnitude
// sets a floor on the pole tolerance, max(1e-9·|p|, 1e-12·largest). With poles 0 and -1000, the
// pole at 0 is met within 1e-9.
std::string residuen_vergleichen(const std::vector<pbz_soll>& soll) {
  const int n = anzahl_pole_verschieden;
  std::string ist_text;
  extended groesster = 0;
  for (int q = 1; q <= n; ++q) {
    ist_text += (q > 1 ? "; " : "") + z_text(pbz_pole_re[q]) + " " + z_text(pbz_pole_im[q]) + " (" +
                std::to_string(pbz_pol_vielfach[q]) + ")";
    for (int k = 1; k <= pbz_pol_vielfach[q]; ++k)
      ist_text += " R" + std::to_string(k) + " " + z_text(residuen_re[q][k]) + "," + z_text(residuen_im[q][k]);
    groesster = std::max(groesster, std::abs(zk(pbz_pole_re[q], pbz_pole_im[q])));
  }
  if (static_cast<int>(soll.size()) != n)
    return "partial fractions: expected " + std::to_string(soll.size()) + " poles, came " + ist_text;
  std::vector<bool> vergeben(static_cast<std::size_t>(n) + 1, false);
  for (const pbz_soll& s : soll) {
    // The program's poles count from 1, so best == 0 means no candidate, and vergeben has n + 1
    // slots.
    int best = 0;
    for (int q = 1; q <= n; ++q) {
      if (vergeben[static_cast<std::size_t>(q)]) continue;
      const extended d = std::abs(zk(pbz_pole_re[q], pbz_pole_im[q]) - s.p);
      if (best == 0 || d < std::abs(zk(pbz_pole_re[best], pbz_pole_im[best]) - s.p)) best = q;
    }
    const std::string wo = "partial fraction at " + z_text(s.p.real()) + " " + z_text(s.p.imag());
    if (best == 0 || std::abs(zk(pbz_pole_re[best], pbz_pole_im[best]) - s.p) >
                         std::max(1e-9L * std::abs(s.p), 1e-12L * groesster))
      return wo + ": no pole there; came " + ist_text;
    vergeben[static_cast<std::size_t>(best)] = true;
    if (pbz_pol_vielfach[best] != s.m)
      return wo + ": expected multiplicity " + std::to_string(s.m) + ", came " + ist_text;
    for (int k = 1; k <= s.m; ++k) {
      const zk r = s.r[static_cast<std::size_t>(k - 1)];
      const zk ist(residuen_re[best][k], residuen_im[best][k]);
      // Residue k belongs to the power k of that pole. The negated test makes a NaN fail.
      if (!(std::abs(ist - r) <= s.toleranz[static_cast<std::size_t>(k - 1)]))
        return wo + ": R" + std::to_string(k) + " expected " + z_text(r.real()) + "," + z_text(r.imag()) + " ± " +
               z_text(s.toleranz[static_cast<std::size_t>(k - 1)]) + ", came " + ist_text;
    }
  }
  return {};
}

// "K03=…" cells of one page: the grid letter, the row and the text.
struct zelle {
  char gitter;
  int zeile;
  std::string text;
};

// "N03=1.5" gives grid 'N', row 3 and text "1.5". The row is the number between the letter and
// '='.
std::vector<zelle> zellen_lesen(const std::string& s) {
  std::vector<zelle> z;
  for (const std::string& e : korpus_teilen(s, ';')) {
    const std::size_t gleich = e.find('=');
    z.push_back({e[0], std::atoi(e.substr(1, gleich - 1).c_str()), e.substr(gleich + 1)});
  }
  return z;
}

class KorpusUmrechnung : public ::testing::Test {
 protected:
  // Every case starts from the defaults, with the point as the display separator.
  void SetUp() override {
    globale_vorgaben_setzen();
    anzeige_trenner_setzen('.');
  }
  // Joins all recorded texts for a failure report.
  std::string boxen() const {
    std::string t;
    for (const auto& e : aufnahme.rekorder.eintraege) t += " [" + e.text + "]";
    return t;
  }
  // Any recorded message fails the case, even if all values agree.
  meldungs_rekorder_aktiv aufnahme;
};

// The zeros and poles of the product form against the case's.
std::string pole_und_nullstellen_vergleichen(const korpus_fall& f) {
  if (std::string e = wurzeln_vergleichen(wurzeln_lesen(f.nullstellen),
                                          programm_liste(nullstellen_re, nullstellen_im, nullstellen_vielfach, 22));
      !e.empty())
    return "zeros: " + e;
  if (std::string e = wurzeln_vergleichen(wurzeln_lesen(f.pole),
                                          programm_liste(polstellen_re, polstellen_im, polstellen_vielfach, 22));
      !e.empty())
    return "poles: " + e;
  return {};
}

// The sum-form page: the set-up's F = 0/1, each cell typed and taken over with Enter, the page's checks, the
// conversion and the result page.
std::string summenform_fall(const korpus_fall& f) {
  summenform_ruecksetzen();
  for (const zelle& z : zellen_lesen(f.eingabe)) {
    const Tzelle gelesen = reelle_zelle_lesen(z.text, 1e99L);
    if (!gelesen.gueltig) return "cell " + std::string(1, z.gitter) + std::to_string(z.zeile) + " refused";
    summen_zelle_uebernehmen(z.gitter == 'N', z.zeile, gelesen);
  }
  const Tsummen_pruefung p = summe_pruefen(zaehler_koeffizienten, nenner_koeffizienten);
  if (!p.ok) return "refused by the page's check: " + p.meldung;
  if (!summe_umrechnen()) return "conversion refused";
  const Tumrechnung_seite seite = umrechnung_ergebnis_bilden();
  for (const Tseiten_text& t : seite.seite.texte)
    if (t.text.find("???") != std::string::npos) return "result page shows " + t.text;
  if (std::string e = pole_und_nullstellen_vergleichen(f); !e.empty()) return e;
  if (f.qz != "-" && !relativ_nahe(konstante_qz, zahl(f.qz), 1e-15L))
    return "Qz: expected " + f.qz + ", came " + z_text(konstante_qz);
  if (f.qn != "-" && !relativ_nahe(konstante_qn, zahl(f.qn), 1e-15L))
    return "Qn: expected " + f.qn + ", came " + z_text(konstante_qn);
  if (f.residuen != "-") return residuen_vergleichen(residuen_lesen(f.residuen));
  return {};
}

// The partial-fraction page: each row's type chosen, its cells typed, the page's checks (which must ask
// nothing) and the conversion.
bool keine_frage(const std::string& text) {
  ADD_FAILURE() << "question asked: " << text;
  return false;
}

// Rows are "type:cell,cell,…", numbered from 1. Cell 3 of type 1 and cell 5 of type 2 are read as
// whole numbers with the limit 5; the other cells are reals. The sum-form column is "Z:…|N:…", and
// substr(2) drops the prefix. Both polynomials are divided by the denominator's leading
// coefficient, so 2s + 4 is compared as s + 2. Qz/Qn must match within 1e-9 relative.
std::string partialbruch_fall(const korpus_fall& f) {
  pbz_kennwerte.fuellen({});
  Tpbz_typen t{};
  int n = 0;
  for (const std::string& zeile : korpus_teilen(f.eingabe, ';')) {
    ++n;
    const std::size_t doppelpunkt = zeile.find(':');
    const Tbyte typ = static_cast<Tbyte>(std::atoi(zeile.substr(0, doppelpunkt).c_str()));
    t[n] = typ;
    const std::vector<std::string> zellen = korpus_teilen(zeile.substr(doppelpunkt + 1), ',');
    for (std::size_t c = 1; c <= zellen.size(); ++c) {
      const bool potenz = (typ == 1 && c == 3) || (typ == 2 && c == 5);
      const Tzelle z = potenz ? ganze_zelle_lesen(zellen[c - 1], 5) : reelle_zelle_lesen(zellen[c - 1], 1e99L);
      if (!z.gueltig) return "row " + std::to_string(n) + " cell " + std::to_string(c) + " refused";
      pbz_kennwerte[n].k[static_cast<long>(c)] = z.wert;
    }
  }
  if (const Tseiten_pruefung p = pbz_pruefen(pbz_kennwerte, t, keine_frage); !p.ok)
    return "refused by the page's check: " + p.meldung;
  if (const Tseiten_pruefung p = pbz_umrechnen(t); !p.ok) return "conversion refused: " + p.meldung;
  const Tumrechnung_seite seite = umrechnung_ergebnis_bilden();
  for (const Tseiten_text& s : seite.seite.texte)
    if (s.text.find("???") != std::string::npos) return "result page shows " + s.text;
  const std::vector<std::string> zn = korpus_teilen(f.summenform, '|');
  const int nn = polynom_grad(nenner_koeffizienten);
  const extended leit = nenner_koeffizienten[nn];
  if (std::string e = koeffizienten_vergleichen("Z", koeffizienten_lesen(zn[0].substr(2)), zaehler_koeffizienten, leit);
      !e.empty())
    return e;
  if (std::string e = koeffizienten_vergleichen("N", koeffizienten_lesen(zn[1].substr(2)), nenner_koeffizienten, leit);
      !e.empty())
    return e;
  if (std::string e = pole_und_nullstellen_vergleichen(f); !e.empty()) return e;
  if (f.qz != "-" && !relativ_nahe(konstante_qz / konstante_qn, zahl(f.qz), 1e-9L))
    return "Qz/Qn: expected " + f.qz + ", came " + z_text(konstante_qz / konstante_qn);
  if (f.residuen != "-") return residuen_vergleichen(residuen_lesen(f.residuen));
  return {};
}

// The polynomial tool, product form typed: Q, then each entry's real part, imaginary part and multiplicity.
std::string polynom_produkt_fall(const korpus_fall& f) {
  poly_daten_ruecksetzen();
  for (const std::string& e : korpus_teilen(f.eingabe, ';')) {
    // "Q=" entries set the constant. Every other entry is "i:re,im,m" for product entry i.
    if (e.rfind("Q=", 0) == 0) {
      if (!poly_eingabe_uebernehmen(Tpoly_feld::konstante_q, 0, e.substr(2))) return "Q refused";
      continue;
    }
    const std::size_t doppelpunkt = e.find(':');
    const int i = std::atoi(e.substr(0, doppelpunkt).c_str());
    const std::vector<std::string> w = korpus_teilen(e.substr(doppelpunkt + 1), ',');
    if (!poly_eingabe_uebernehmen(Tpoly_feld::realteil, i, w[0]) ||
        !poly_eingabe_uebernehmen(Tpoly_feld::imaginaerteil, i, w[1]) ||
        !poly_eingabe_uebernehmen(Tpoly_feld::vielfachheit, i, w[2]))
      return "entry " + std::to_string(i) + " refused";
  }
  if (!poly_produkt_in_summe()) return "conversion refused";
  // The expected "A:…" column is compared undivided.
  return koeffizienten_vergleichen("A", koeffizienten_lesen(f.summenform.substr(2)), poly_koeffizienten, 1);
}

// The polynomial tool, sum form typed.
std::string polynom_summe_fall(const korpus_fall& f) {
  poly_daten_ruecksetzen();
  for (const zelle& z : zellen_lesen(f.eingabe))
    if (!poly_eingabe_uebernehmen(Tpoly_feld::koeffizient, z.zeile, z.text))
      return "cell A" + std::to_string(z.zeile) + " refused";
  if (!poly_summe_in_produkt()) return "conversion refused";
  const std::vector<wurzel> wurzeln = programm_liste(poly_wurzeln_re, poly_wurzeln_im, poly_vielfach, 20);
  if (std::string e = wurzeln_vergleichen(wurzeln_lesen(f.pole), wurzeln); !e.empty())
    return "roots: " + e;
  if (f.qn != "-" && !relativ_nahe(poly_konstante_q, zahl(f.qn), 1e-15L))
    return "Q: expected " + f.qn + ", came " + z_text(poly_konstante_q);
  return {};
}

TEST_F(KorpusUmrechnung, JederFallWieGetippt) {
  const std::vector<korpus_fall> faelle = faelle_lesen();
  ASSERT_FALSE(faelle.empty()) << umrechnung_datei();
  int gehalten = 0;
  for (const korpus_fall& f : faelle) {
    aufnahme.rekorder.leeren();
    std::string fehler;
    // The page column picks the input path, and an unknown page fails the case.
    if (f.seite == "summenform") fehler = summenform_fall(f);
    else if (f.seite == "partialbruch") fehler = partialbruch_fall(f);
    else if (f.seite == "polynom_produkt") fehler = polynom_produkt_fall(f);
    else if (f.seite == "polynom_summe") fehler = polynom_summe_fall(f);
    else fehler = "unknown page " + f.seite;
    // A case that computed correctly still fails if any box was shown.
    if (fehler.empty() && !aufnahme.rekorder.eintraege.empty()) fehler = "a box was shown";
    if (!fehler.empty()) {
      ADD_FAILURE() << f.id << " (" << f.klasse << ", " << f.beschreibung << ", typed " << f.eingabe
                    << "): " << fehler << boxen();
    } else {
      ++gehalten;
    }
  }
  // The count of holding cases is printed after the per-case failures.
  std::printf("%d of %zu corpus cases hold\n", gehalten, faelle.size());
}

}  // namespace
