// Code page 1252 text files through POSIX calls, so that every failure of open, write, fsync, close and
// rename reaches the caller.
#include "plattform/Textdatei.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zadov {

// Code points of the bytes 0x80 … 0x9F; 0xA0 … 0xFF are the code points of the same number (Latin-1),
// and so are the five undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) here.
static constexpr std::array<char32_t, 32> obere_steuerzeile = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80 … 87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88 … 8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90 … 97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98 … 9F
};

static char32_t cp1252_zeichen(unsigned char b) {
  return (b >= 0x80 && b <= 0x9F) ? obere_steuerzeile[b - 0x80] : static_cast<char32_t>(b);
}

// The byte of a code point, or -1 when code page 1252 has none.
static int cp1252_byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (std::size_t i = 0; i < obere_steuerzeile.size(); ++i)
    if (obere_steuerzeile[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

static void utf8_anhaengen(std::string& aus, char32_t c) {
  if (c < 0x80) {
    aus.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    aus.push_back(static_cast<char>(0xC0 | (c >> 6)));
    aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    aus.push_back(static_cast<char>(0xE0 | (c >> 12)));
    aus.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at text[i], advancing i; returns false for a malformed, overlong or
// surrogate sequence (RFC 3629).
static bool utf8_lesen(std::string_view text, std::size_t& i, char32_t& c) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  int folge;
  char32_t min;
  if (b0 < 0x80) { c = b0; ++i; return true; }
  if ((b0 & 0xE0) == 0xC0) { folge = 1; c = b0 & 0x1F; min = 0x80; }
  else if ((b0 & 0xF0) == 0xE0) { folge = 2; c = b0 & 0x0F; min = 0x800; }
  else if ((b0 & 0xF8) == 0xF0) { folge = 3; c = b0 & 0x07; min = 0x10000; }
  else return false;
  if (i + static_cast<std::size_t>(folge) >= text.size()) return false;  // sequence cut off
  for (int k = 1; k <= folge; ++k) {
    const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) return false;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  i += static_cast<std::size_t>(folge) + 1;
  return true;
}

std::string cp1252_nach_utf8(std::string_view bytes) {
  std::string aus;
  aus.reserve(bytes.size());
  for (char b : bytes) utf8_anhaengen(aus, cp1252_zeichen(static_cast<unsigned char>(b)));
  return aus;
}

bool utf8_nach_cp1252(std::string_view text, std::string& bytes) {
  bytes.clear();
  for (std::size_t i = 0; i < text.size();) {
    char32_t c;
    if (!utf8_lesen(text, i, c)) return false;
    const int b = cp1252_byte(c);
    if (b < 0) return false;
    bytes.push_back(static_cast<char>(b));
  }
  return true;
}

datei_ergebnis textdatei_lesen(const std::string& name, std::vector<std::string>& zeilen) {
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {datei_fehler::nicht_geoeffnet, 0, errno};
  std::string inhalt;
  char puffer[65536];
  for (;;) {
    const ssize_t n = read(fd, puffer, sizeof puffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int fehler = errno;
      close(fd);
      return {datei_fehler::lesefehler, 0, fehler};
    }
    inhalt.append(puffer, static_cast<std::size_t>(n));
  }
  close(fd);

  std::vector<std::string> gelesen;
  std::size_t anfang = 0;
  while (anfang < inhalt.size()) {
    std::size_t ende = inhalt.find('\n', anfang);
    const std::size_t naechster = ende == std::string::npos ? inhalt.size() : ende + 1;
    if (ende == std::string::npos) ende = inhalt.size();
    if (ende > anfang && inhalt[ende - 1] == '\r') --ende;
    gelesen.push_back(cp1252_nach_utf8(std::string_view(inhalt).substr(anfang, ende - anfang)));
    anfang = naechster;
  }
  zeilen = std::move(gelesen);
  return {};
}

std::string textdatei_temp_name(const std::string& name) { return name + ".tmp"; }

static bool alles_schreiben(int fd, const std::string& daten, int& fehler) {
  std::size_t geschrieben = 0;
  while (geschrieben < daten.size()) {
    const ssize_t n = write(fd, daten.data() + geschrieben, daten.size() - geschrieben);
    if (n < 0) {
      if (errno == EINTR) continue;
      fehler = errno;
      return false;
    }
    geschrieben += static_cast<std::size_t>(n);
  }
  return true;
}

// Flushes the directory entry of the rename too; a failure here cannot undo the rename and is ignored.
static void verzeichnis_sichern(const std::string& name) {
  const std::size_t schraegstrich = name.rfind('/');
  const std::string verzeichnis = schraegstrich == std::string::npos ? "." : name.substr(0, schraegstrich + 1);
  const int fd = open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

datei_ergebnis textdatei_schreiben(const std::string& name, const std::vector<std::string>& zeilen) {
  // Encode everything first: a line that cannot be written leaves the disk untouched.
  std::string daten;
  std::string bytes;
  for (std::size_t z = 0; z < zeilen.size(); ++z) {
    // An LF inside a line would split it on reading; a CR reads back unchanged.
    const bool zeilenende_drin = zeilen[z].find('\n') != std::string::npos;
    if (zeilenende_drin || !utf8_nach_cp1252(zeilen[z], bytes)) return {datei_fehler::nicht_darstellbar, z + 1, 0};
    daten += bytes;
    daten += "\r\n";
  }

  const std::string temp = textdatei_temp_name(name);
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return {datei_fehler::nicht_angelegt, 0, errno};
  int fehler = 0;
  bool gut = alles_schreiben(fd, daten, fehler);
  if (gut && fsync(fd) != 0) {
    gut = false;
    fehler = errno;
  }
  if (close(fd) != 0 && gut) {
    gut = false;
    fehler = errno;
  }
  if (!gut) {
    unlink(temp.c_str());
    return {datei_fehler::schreibfehler, 0, fehler};
  }
  if (rename(temp.c_str(), name.c_str()) != 0) {
    fehler = errno;
    unlink(temp.c_str());
    return {datei_fehler::ersetzen_fehlgeschlagen, 0, fehler};
  }
  verzeichnis_sichern(name);
  return {};
}

bool datei_loeschen(const std::string& name) { return unlink(name.c_str()) == 0; }

bool datei_existiert(const std::string& name) {
  struct stat st {};
  return stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace zadov
