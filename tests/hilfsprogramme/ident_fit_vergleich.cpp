// The generated set of the Bode fit (tests/kern/ident_fit_streuung.h) through one build of the fit, by hand:
// for each plant and band the fits that land on the plant, out of its starts, and the objective each ends at.
// Built against another build's headers and core library, it gives the same lines for that build, to be
// compared plant by plant:
//   g++ -std=c++20 -O2 -I<tree> -I<this tree>/tests/kern ident_fit_vergleich.cpp <build>/libzadov_kern.a
//   ident_fit_vergleich [seed [plants]]
#include <cstdio>
#include <cstdlib>

#include "ident_fit_streuung.h"

using namespace zadov;

int main(int argc, char** argv) {
  const std::uint64_t saat = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : streuung::ci_saat;
  const int anzahl = argc > 2 ? std::atoi(argv[2]) : streuung::ci_strecken;
  const auto faelle = streuung::erzeugen(saat, anzahl);
  int fits = 0, treffer = 0;
  for (std::size_t n = 0; n < faelle.size(); ++n) {
    const streuung::fall& f = faelle[n];
    for (int b = 0; b < streuung::baender; ++b) {
      const Tbode_daten d = streuung::bode_daten(f.s, f.w_unten[b], f.w_oben[b]);
      int hier = 0;
      std::printf("%3zu %d %-18s K %.4g Ttot %.4g |", n, b, f.klasse, static_cast<double>(f.s.k),
                  static_cast<double>(f.s.ttot));
      for (const streuung::start& st : f.starts) {
        Tident_modell m = streuung::modell(st);
        Tkurven_zeile betrag{}, winkel{};
        const Tident_fit_ergebnis e = bode_ident_anpassen(m, d, Tident_gewichte{}, betrag, winkel);
        const bool t = e.ok && streuung::trifft(m, f.s);
        hier += t;
        std::printf(" %c%.2e", t ? '+' : '-', static_cast<double>(e.wert_nachher));
      }
      std::printf(" | %d/%zu\n", hier, f.starts.size());
      std::fflush(stdout);
      fits += static_cast<int>(f.starts.size());
      treffer += hier;
    }
  }
  std::printf("seed %llu: %d of %d fits on the plant\n", static_cast<unsigned long long>(saat), treffer, fits);
  return 0;
}
