// The clock service (local time, replaceable for tests) and the date and time texts built from it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zadov {

// Public routines:
//   uhr_setzen(quelle)       installs a clock (empty function: the system's local time again).
//   uhr_jetzt()              the current local time of the installed clock.
//   text_datum(t)            "dd.mm.yy".
//   text_uhrzeit(t)          "hh:nn:ss" (the German long time format, 8 characters).
//   text_uhrzeit_kurz(t)     "hh:nn".
//   datum_zeit_text()        the date stamp " dd.mm.yy_hh:nn" of the current time (15 characters).
//   takt_uhr_setzen(quelle)  installs a steady millisecond count (empty function: the system's steady clock).
//   takt_ms()                the installed steady clock's milliseconds, for pacing repaints during long work.

// A local broken-down time; monat 1..12, tag 1..31, stunde 0..23, millisekunde 0..999.
struct ortszeit {
  int jahr = 2000;
  int monat = 1;
  int tag = 1;
  int stunde = 0;
  int minute = 0;
  int sekunde = 0;
  int millisekunde = 0;
};

// Installs the clock that every time text and the random seed read; tests install a fixed one. The program
// installs none: the system's local time holds.
void uhr_setzen(std::function<ortszeit()> quelle);

// The current local time of the installed clock (the system clock by default).
ortszeit uhr_jetzt();

// The date as "dd.mm.yy", leading zeros kept.
std::string text_datum(const ortszeit& t);

// The time as "hh:nn:ss", leading zeros kept.
std::string text_uhrzeit(const ortszeit& t);

// The time as "hh:nn", leading zeros kept.
std::string text_uhrzeit_kurz(const ortszeit& t);

// The date stamp of the current time: " " + "dd.mm.yy" + "_" + "hh:nn" (at 14:05 on 7 March 2024 " 07.03.24_14:05").
std::string datum_zeit_text();

// A steady count of milliseconds (never set back, unlike the local time) that long work reads to show its
// progress at a bounded rate; tests install one they advance themselves.
void takt_uhr_setzen(std::function<std::int64_t()> quelle);
std::int64_t takt_ms();

}  // namespace zadov
