// The number text formatter over std::to_chars, which rounds the exact binary value half to even
// and never looks at the C locale.
#include "plattform/Zahltext.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "plattform/Zahleingabe.h"

namespace zadov {

// The marker texts of the values that are no numbers.
static std::string text_unendlich_oder_nan(extended x) {
  if (std::isnan(x)) return "???";
  return x > 0 ? "+???" : "-???";
}

// Digits of |x| in scientific form with the given count of decimals: mantissa text ('.' as point) and exponent.
struct wissenschaftlich {
  std::string mantisse;
  int exponent = 0;
};

static wissenschaftlich wissenschaftlich_zerlegen(extended betrag, int nachkommastellen) {
  // 1 digit, point, decimals, "e", sign and up to 4 exponent digits.
  std::vector<char> puffer(static_cast<std::size_t>(nachkommastellen) + 16);
  const auto r = std::to_chars(puffer.data(), puffer.data() + puffer.size(), betrag, std::chars_format::scientific,
                               nachkommastellen);
  const std::string text(puffer.data(), r.ptr);
  const std::size_t e = text.find('e');
  return {text.substr(0, e), std::atoi(text.c_str() + e + 1)};
}

static std::string punkt_ersetzen(std::string text, char trenner) {
  for (char& c : text)
    if (c == '.') c = trenner;
  return text;
}

std::string text_exponent(extended x, int nachkommastellen, char trenner, int exponentstellen) {
  if (!std::isfinite(x)) return text_unendlich_oder_nan(x);
  if (nachkommastellen < 0) nachkommastellen = 0;
  const bool negativ = x < 0;
  const wissenschaftlich w = wissenschaftlich_zerlegen(std::fabs(x), nachkommastellen);
  std::string exponent = std::to_string(std::abs(w.exponent));
  if (static_cast<int>(exponent.size()) < exponentstellen)
    exponent.insert(0, static_cast<std::size_t>(exponentstellen) - exponent.size(), '0');
  return (negativ ? "-" : "") + punkt_ersetzen(w.mantisse, trenner) + "E" + (w.exponent < 0 ? "-" : "+") + exponent;
}

std::string text_exponent_breit(extended x, int breite, char trenner) {
  if (breite < 9) breite = 9;
  if (!std::isfinite(x)) return text_rechtsbuendig(text_unendlich_oder_nan(x), breite);
  return (x < 0 ? "-" : " ") + text_exponent(std::fabs(x), breite - 9, trenner, 4);
}

bool auf_dateistellen(extended& x) {
  if (!std::isfinite(x)) return false;
  for (int schritt = 0; schritt < 4; ++schritt) {
    const zahl_eingabe e = zahl_lesen(text_exponent_breit(x, 23));
    if (e.ergebnis != eingabe_ergebnis::ok) return false;
    const bool fest = e.wert == x;
    x = e.wert;
    if (fest) return true;
  }
  return false;
}

std::string text_festkomma(extended x, int breite, int nachkommastellen, char trenner) {
  if (!std::isfinite(x)) return text_rechtsbuendig(text_unendlich_oder_nan(x), breite);
  if (nachkommastellen < 0) nachkommastellen = 0;
  // The largest extended has 4933 integer digits.
  std::vector<char> puffer(static_cast<std::size_t>(nachkommastellen) + 4960);
  const auto r =
      std::to_chars(puffer.data(), puffer.data() + puffer.size(), x, std::chars_format::fixed, nachkommastellen);
  std::string text(puffer.data(), r.ptr);
  // -0, and a negative value that rounds to zero, carry no sign ("-0.000" would read as a value below 0).
  if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text_rechtsbuendig(punkt_ersetzen(text, trenner), breite);
}

std::string text_ganzzahl(long long n, int mindeststellen) {
  // Through unsigned so that the smallest long long has a magnitude too.
  const unsigned long long betrag = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  std::string ziffern = std::to_string(betrag);
  if (static_cast<int>(ziffern.size()) < mindeststellen)
    ziffern.insert(0, static_cast<std::size_t>(mindeststellen) - ziffern.size(), '0');
  return (n < 0 ? "-" : "") + ziffern;
}

std::string text_rechtsbuendig(const std::string& text, int breite) {
  if (static_cast<int>(text.size()) >= breite) return text;
  return std::string(static_cast<std::size_t>(breite) - text.size(), ' ') + text;
}

static char anzeige_trenner_ = '.';
char anzeige_trenner() { return anzeige_trenner_; }
void anzeige_trenner_setzen(char trenner) { anzeige_trenner_ = trenner; }

}  // namespace zadov
