// The clock service and the date and time texts.
#include "plattform/Uhr.h"

#include <chrono>
#include <ctime>

namespace zadov {

namespace {
// An empty function means nothing is installed, and uhr_jetzt and takt_ms then read the system
// clocks; installing an empty function brings those back.
std::function<ortszeit()> installierte_uhr;
std::function<std::int64_t()> installierter_takt;
}  // namespace

static ortszeit systemzeit() {
  const auto jetzt = std::chrono::system_clock::now();
  const std::time_t sekunden = std::chrono::system_clock::to_time_t(jetzt);
  std::tm teile{};
  localtime_r(&sekunden, &teile);
  // The milliseconds within the current second; % keeps the sign for a time before the epoch, so a
  // rest of -250 is moved up to 750.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count() % 1000;
  return {teile.tm_year + 1900, teile.tm_mon + 1, teile.tm_mday, teile.tm_hour, teile.tm_min, teile.tm_sec,
          static_cast<int>(ms < 0 ? ms + 1000 : ms)};
}

// Two decimal digits of n (0..99; larger values keep their last two digits, as "yy" of the year).
static std::string zwei_stellen(int n) {
  // The year 2024 gives 24 and so "24"; -3 gives -3 % 100 = -3, moved up to 97.
  n %= 100;
  if (n < 0) n += 100;
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

void uhr_setzen(std::function<ortszeit()> quelle) { installierte_uhr = std::move(quelle); }

ortszeit uhr_jetzt() { return installierte_uhr ? installierte_uhr() : systemzeit(); }

void takt_uhr_setzen(std::function<std::int64_t()> quelle) { installierter_takt = std::move(quelle); }

// The steady clock is not set back when the system time changes, but its zero point is
// unspecified, so only the difference of two values means anything.
std::int64_t takt_ms() {
  if (installierter_takt) return installierter_takt();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string text_datum(const ortszeit& t) {
  return zwei_stellen(t.tag) + "." + zwei_stellen(t.monat) + "." + zwei_stellen(t.jahr);
}

std::string text_uhrzeit(const ortszeit& t) {
  return zwei_stellen(t.stunde) + ":" + zwei_stellen(t.minute) + ":" + zwei_stellen(t.sekunde);
}

std::string text_uhrzeit_kurz(const ortszeit& t) { return zwei_stellen(t.stunde) + ":" + zwei_stellen(t.minute); }

std::string datum_zeit_text() {
  // The clock is read once, so that the date and the time in the stamp come from the same instant.
  const ortszeit t = uhr_jetzt();
  return " " + text_datum(t) + "_" + text_uhrzeit_kurz(t);
}

}  // namespace zadov
