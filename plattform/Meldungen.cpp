// The installed message service and the recorder.
#include "plattform/Meldungen.h"

namespace zadov {

namespace {
// The fallback service, which shows nothing and ignores beeps: a question gets back the default
// its caller passed, and every other kind of box gets ok.
class stiller_dienst : public meldungs_dienst {
 public:
  meldung_antwort zeigen(meldung_art art, const std::string&, const std::string&,
                         meldung_antwort vorgabe) override {
    return art == meldung_art::frage ? vorgabe : meldung_antwort::ok;
  }
  void piep() override {}
};
stiller_dienst stille;
// Never null, because meldungs_dienst_setzen turns nullptr back into &stille, so the routines
// below call through it unchecked; it does not own the service, so an installed one must live
// until it is replaced.
meldungs_dienst* aktueller_dienst = &stille;
}  // namespace

void meldungs_dienst_setzen(meldungs_dienst* dienst) { aktueller_dienst = dienst ? dienst : &stille; }
meldungs_dienst& meldungs_dienst_aktuell() { return *aktueller_dienst; }

void meldung_information(const std::string& text, const std::string& titel) {
  aktueller_dienst->zeigen(meldung_art::information, titel, text, meldung_antwort::ok);
}
void meldung_warnung(const std::string& text, const std::string& titel) {
  aktueller_dienst->zeigen(meldung_art::warnung, titel, text, meldung_antwort::ok);
}
void meldung_fehler(const std::string& text, const std::string& titel) {
  aktueller_dienst->zeigen(meldung_art::fehler, titel, text, meldung_antwort::ok);
}
// Only an answer of ja gives true, so a service that answers a question with ok counts as a no.
bool meldung_frage(const std::string& text, bool vorgabe_ja, const std::string& titel) {
  return aktueller_dienst->zeigen(meldung_art::frage, titel, text,
                                  vorgabe_ja ? meldung_antwort::ja : meldung_antwort::nein) ==
         meldung_antwort::ja;
}
void meldung_piep() { aktueller_dienst->piep(); }

// Only a question takes from the script, front first: after antworten({nein, ja}) the first
// question gets nein, the second ja and the third its own default, while other kinds always get
// ok; every call is recorded with the answer it got.
meldung_antwort meldungs_rekorder::zeigen(meldung_art art, const std::string& titel,
                                         const std::string& text, meldung_antwort vorgabe) {
  meldung_antwort antwort = meldung_antwort::ok;
  if (art == meldung_art::frage) {
    if (!skript.empty()) {
      antwort = skript.front();
      skript.pop_front();
    } else {
      antwort = vorgabe;
    }
  }
  eintraege.push_back({art, titel, text, vorgabe, antwort});
  return antwort;
}

}  // namespace zadov
