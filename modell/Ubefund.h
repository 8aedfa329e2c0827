// What a computation ended with: the status of an evaluation, the boxes each status shows (one table), and the
// collection that keeps the core's failures from showing while an evaluation runs silently.
//
// Public routines:
//   befund_melden     a routine of the core reports its failure: collected while a befund_sammlung lives,
//                     otherwise shown at once
//   befund_zeigen     the boxes of one finding, from the table
//   befunde_zeigen    the boxes of a list of findings in order, each distinct finding once
//   befund_sammlung   collects every finding reported while it lives (the innermost one collects)
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zadov {

enum class Tstatus {
  ok,
  nullstellen_abbruch,      // the root search gave up; grund: 1 zero polynomial, 2 multiplicity too large,
                            // 3 no convergence; text: the reason's line
  nullstellen_fehler,       // the general root failure of the responses and curve loops
  grad_abgewiesen,          // a polynomial would exceed degree 22; text: which one, zahl: its degree
  identisch_null,           // the loop's transfer function is identically zero; text: the blocks whose transfer
                            // function vanishes (one line each); zahl: the variable parameter's value in
                            // force (1 … 4), 0 when none
  summe_hebt_sich_auf,      // the partial fractions of the time function cancel down to rounding errors
  zahl_fehler,              // a multi-precision reciprocal or root failed; grund: its code (101 … 205); text:
                            // the routine's message with the argument
  datensatz_variiert,       // a listed data set carries a variable parameter; zahl: its list position
  datensatz_liste_zu_lang,  // the data-set list names too many sets; zahl: their count, grund: the most allowed
  pol_zu_vielfach,          // a pole more than fivefold, where partial fractions are needed; zahl: its multiplicity
  lesart_mehrdeutig,        // a coefficient reads as its 18 digits and as the binary fraction in full, and the two
                            // readings give the roots other multiplicities
  abgebrochen,              // stopped without a reason of its own (nothing to show)
};

struct Tbefund {
  Tbefund() = default;
  Tbefund(Tstatus s, int g = 0, int z = 0, std::string t = {}) : status(s), grund(g), zahl(z), text(std::move(t)) {}
  Tstatus status = Tstatus::ok;
  int grund = 0;
  int zahl = 0;
  std::string text;
  bool ok() const { return status == Tstatus::ok; }
  bool operator==(const Tbefund&) const = default;
};
using Tbefunde = std::vector<Tbefund>;

void befund_melden(Tbefund befund);
void befund_zeigen(const Tbefund& befund);
void befunde_zeigen(const Tbefunde& befunde);

// While one lives, the core's failures (root search, degree check, number routines, responses) are recorded
// here instead of shown; it shows nothing itself. Collections nest: the innermost records.
class befund_sammlung {
 public:
  befund_sammlung();
  ~befund_sammlung();
  befund_sammlung(const befund_sammlung&) = delete;
  befund_sammlung& operator=(const befund_sammlung&) = delete;

  void aufnehmen(Tbefund befund) { befunde_.push_back(std::move(befund)); }
  const Tbefunde& befunde() const { return befunde_; }
  // The first finding (the cause: later ones follow from it), or ok.
  Tbefund erster() const { return befunde_.empty() ? Tbefund{} : befunde_.front(); }

 private:
  Tbefunde befunde_;
  befund_sammlung* aussen_;
};

}  // namespace zadov
