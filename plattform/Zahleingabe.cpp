// The strict entry parser: an own scanner of the number form, the value from strtold_l in the "C" locale.
#include "plattform/Zahleingabe.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace zadov {

static bool ist_ziffer(char c) { return c >= '0' && c <= '9'; }
static bool ist_leer(char c) { return c == ' ' || c == '\t'; }

namespace {
// Outcome of scanning the form; the canonical text uses '.' and 'e' whatever the user typed.
struct abtastung {
  eingabe_ergebnis ergebnis;
  std::size_t fehlerstelle;
  std::string kanonisch;
};

// Walks the form "blanks [sign] digits [point digits] [E [sign] digits]". A character that does not fit
// where it stands is a wrong character (a blank after the number too: nothing may follow it); the text
// ending before the form is complete is no number.
class abtaster {
 public:
  abtaster(std::string_view t, bool mit_bruch) : text(t), bruch_erlaubt(mit_bruch) {}

  abtastung lesen() {
    leer_ueberspringen();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) uebernehmen(text[i]);
    const int ziffern_vor = ziffern_uebernehmen();
    int ziffern_nach = 0;
    if (bruch_erlaubt && i < text.size() && (text[i] == '.' || text[i] == ',')) {
      uebernehmen('.');
      ziffern_nach = ziffern_uebernehmen();
    }
    if (ziffern_vor + ziffern_nach == 0) return ende_pruefen(false);
    if (bruch_erlaubt && i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
      uebernehmen('e');
      if (i < text.size() && (text[i] == '+' || text[i] == '-')) uebernehmen(text[i]);
      if (ziffern_uebernehmen() == 0) return ende_pruefen(false);
    }
    return ende_pruefen(true);
  }

 private:
  void uebernehmen(char c) {
    kanonisch.push_back(c);
    ++i;
  }
  int ziffern_uebernehmen() {
    int n = 0;
    for (; i < text.size() && ist_ziffer(text[i]); ++n) uebernehmen(text[i]);
    return n;
  }
  void leer_ueberspringen() {
    while (i < text.size() && ist_leer(text[i])) ++i;
  }
  // Nothing may follow the form; then the form decides between a number and an incomplete text.
  abtastung ende_pruefen(bool vollstaendig) {
    if (i < text.size()) return {eingabe_ergebnis::unzulaessige_zeichen, i, {}};
    if (!vollstaendig) return {eingabe_ergebnis::keine_zahl, text.size(), {}};
    return {eingabe_ergebnis::ok, text.size(), kanonisch};
  }

  std::string_view text;
  bool bruch_erlaubt;
  std::size_t i = 0;
  std::string kanonisch;
};

// The "C" locale made once, so that the conversion never depends on the program's locale.
locale_t c_locale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}
}  // namespace

zahl_eingabe zahl_lesen(std::string_view text) {
  const abtastung a = abtaster(text, true).lesen();
  if (a.ergebnis != eingabe_ergebnis::ok) return {a.ergebnis, 0, a.fehlerstelle};
  errno = 0;
  const extended wert = strtold_l(a.kanonisch.c_str(), nullptr, c_locale());
  // ERANGE with an infinite result is overflow; with a finite one underflow, whose result (0 or a
  // subnormal) is the correctly rounded value.
  if (errno == ERANGE && std::isinf(wert)) return {eingabe_ergebnis::keine_zahl, 0, text.size()};
  return {eingabe_ergebnis::ok, wert, text.size()};
}

ganzzahl_eingabe ganzzahl_lesen(std::string_view text) {
  const abtastung a = abtaster(text, false).lesen();
  if (a.ergebnis != eingabe_ergebnis::ok) return {a.ergebnis, 0, a.fehlerstelle};
  // Accumulated as a negative magnitude, which has room for the smallest int.
  const bool negativ = a.kanonisch[0] == '-';
  long long wert = 0;
  for (char c : a.kanonisch) {
    if (!ist_ziffer(c)) continue;
    wert = wert * 10 - (c - '0');
    if (wert < static_cast<long long>(std::numeric_limits<int>::min()))
      return {eingabe_ergebnis::keine_zahl, 0, text.size()};
  }
  if (!negativ) wert = -wert;
  if (wert > std::numeric_limits<int>::max()) return {eingabe_ergebnis::keine_zahl, 0, text.size()};
  return {eingabe_ergebnis::ok, static_cast<int>(wert), text.size()};
}

std::string eingabe_fehlertext(eingabe_ergebnis ergebnis) {
  switch (ergebnis) {
    case eingabe_ergebnis::unzulaessige_zeichen: return "enthält unzulässige Zeichen!";
    case eingabe_ergebnis::keine_zahl: return "ist keine zulässige Zahl!";
    case eingabe_ergebnis::ok: break;
  }
  return "";
}

static bool steuerzeichen(unsigned char b0, unsigned char b1) {
  return b0 < 0x20 || b0 == 0x7F || (b0 == 0xC2 && b1 >= 0x80 && b1 <= 0x9F);  // C0, DEL, C1 (U+0080 .. U+009F)
}

// A pasted text may hold tens of thousands of characters and control bytes; a box shows a short head of it
// and every control character (NUL, the bell, C1 codes …) as "�", so that it costs the box nothing.
std::string eingabe_zitat(std::string_view t) {
  std::string aus;
  std::size_t zeichen = 0;
  for (std::size_t i = 0; i < t.size();) {
    const auto b0 = static_cast<unsigned char>(t[i]);
    std::size_t laenge = 1;
    while (i + laenge < t.size() && (static_cast<unsigned char>(t[i + laenge]) & 0xC0) == 0x80) ++laenge;
    if (zeichen == eingabe_zitat_laenge) {
      aus += "…";
      break;
    }
    const auto b1 = laenge > 1 ? static_cast<unsigned char>(t[i + 1]) : 0;
    if (steuerzeichen(b0, b1))
      aus += "\xEF\xBF\xBD";
    else
      aus.append(t, i, laenge);
    ++zeichen;
    i += laenge;
  }
  return aus;
}

std::string eingabe_meldung(const std::string& text, eingabe_ergebnis ergebnis) {
  return "Ihre Eingabe   " + eingabe_zitat(text) + "\r" + eingabe_fehlertext(ergebnis);
}

}  // namespace zadov
