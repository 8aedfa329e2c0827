// Code page 1252 text files through POSIX calls, so that every failure of open, write, fsync, close and
// rename reaches the caller.
#include "plattform/Textdatei.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <new>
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

namespace {

// Closes the descriptor on every way out.
struct datei_griff {
  int fd;
  ~datei_griff() {
    if (fd >= 0) close(fd);
  }
};

// Reads at most grenze + 1 bytes (one more than allowed tells a file that grew past the bound after its
// size was checked), and stops early once `zeilen` line feeds have come when zeilen != 0.
datei_fehler bytes_lesen(int fd, std::size_t grenze, std::size_t zeilen, std::string& inhalt, int& fehler) {
  char puffer[4096];
  std::size_t zeilenenden = 0;
  while (inhalt.size() <= grenze) {
    const std::size_t rest = grenze + 1 - inhalt.size();
    const ssize_t n = read(fd, puffer, rest < sizeof puffer ? rest : sizeof puffer);
    if (n == 0) return datei_fehler::keiner;
    if (n < 0) {
      if (errno == EINTR) continue;
      fehler = errno;
      return datei_fehler::lesefehler;
    }
    const std::size_t alt = inhalt.size();
    inhalt.append(puffer, static_cast<std::size_t>(n));
    if (zeilen != 0) {
      for (std::size_t i = alt; i < inhalt.size(); ++i)
        if (inhalt[i] == '\n' && ++zeilenenden == zeilen) {
          inhalt.resize(i + 1);
          return datei_fehler::keiner;
        }
    }
  }
  return datei_fehler::zu_gross;
}

std::vector<std::string> zeilen_teilen(const std::string& inhalt, std::size_t hoechstens) {
  std::vector<std::string> gelesen;
  std::size_t anfang = 0;
  while (anfang < inhalt.size() && (hoechstens == alle_zeilen || gelesen.size() < hoechstens)) {
    std::size_t ende = inhalt.find('\n', anfang);
    const std::size_t naechster = ende == std::string::npos ? inhalt.size() : ende + 1;
    if (ende == std::string::npos) ende = inhalt.size();
    if (ende > anfang && inhalt[ende - 1] == '\r') --ende;
    gelesen.push_back(cp1252_nach_utf8(std::string_view(inhalt).substr(anfang, ende - anfang)));
    anfang = naechster;
  }
  return gelesen;
}

}  // namespace

datei_ergebnis textdatei_lesen(const std::string& name, std::vector<std::string>& zeilen, std::size_t hoechstens_zeilen) {
  // The kind is looked at before the file is opened: opening a device can have effects of its own, and
  // opening a named pipe blocks until a writer comes.
  struct stat st {};
  if (stat(name.c_str(), &st) != 0) return {datei_fehler::nicht_geoeffnet, 0, errno};
  if (!S_ISREG(st.st_mode)) return {datei_fehler::keine_datei, 0, 0};
  const datei_griff datei{open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (datei.fd < 0) return {datei_fehler::nicht_geoeffnet, 0, errno};
  // The name may have been replaced between the two looks: what counts is the file now open.
  if (fstat(datei.fd, &st) != 0) return {datei_fehler::lesefehler, 0, errno};
  if (!S_ISREG(st.st_mode)) return {datei_fehler::keine_datei, 0, 0};
  if (static_cast<std::uintmax_t>(st.st_size) > textdatei_hoechstgroesse) return {datei_fehler::zu_gross, 0, 0};
  try {
    std::string inhalt;
    int fehler = 0;
    const datei_fehler f = bytes_lesen(datei.fd, textdatei_hoechstgroesse, hoechstens_zeilen, inhalt, fehler);
    if (f != datei_fehler::keiner) return {f, 0, fehler};
    zeilen = zeilen_teilen(inhalt, hoechstens_zeilen);
  } catch (const std::bad_alloc&) {
    return {datei_fehler::lesefehler, 0, ENOMEM};
  }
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
  // What stands at the temporary name is never written through: the rest of a killed save goes, and so does
  // a link planted there (unlink removes the name, not the file it points to). Whatever cannot be removed
  // (a directory) makes the exclusive creation fail.
  unlink(temp.c_str());
  struct stat alt {};
  const bool rechte_behalten = stat(name.c_str(), &alt) == 0 && S_ISREG(alt.st_mode);
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rechte_behalten ? 0600 : 0666);
  if (fd < 0) return {datei_fehler::nicht_angelegt, 0, errno};
  int fehler = 0;
  // The new file takes the permissions of the one it replaces (a read-only data set stays read-only).
  bool gut = true;
  if (rechte_behalten && fchmod(fd, alt.st_mode & 07777) != 0) {
    gut = false;
    fehler = errno;
  }
  gut = gut && alles_schreiben(fd, daten, fehler);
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

// The cause in the user's words, by the error of the failed call.
static std::string systemfehler_text(const std::string& name, const datei_ergebnis& e) {
  switch (e.systemfehler) {
    case ENOSPC: return "auf dem Datenträger ist kein Platz mehr frei";
    case EDQUOT: return "das Speicherkontingent auf dem Datenträger ist erschöpft";
    case EACCES:
    case EPERM: return "im Ordner der Datei fehlt das Recht zu schreiben";
    case EROFS: return "der Datenträger ist schreibgeschützt";
    case EIO: return "der Datenträger meldet einen Ein-/Ausgabefehler";
    case EFBIG: return "die Datei wäre grösser, als das System erlaubt";
    case ENOENT:
    case ENOTDIR: return "der Ordner der Datei besteht nicht";
    case EEXIST:
    case EISDIR:
      return e.fehler == datei_fehler::ersetzen_fehlgeschlagen
                 ? "an der Stelle der Datei steht ein Ordner"
                 : "an der Stelle der Hilfsdatei  " + textdatei_temp_name(name) + "  steht etwas, das sich nicht entfernen lässt";
    case ENAMETOOLONG: return "der Name der Datei ist zu lang";
    case EMFILE:
    case ENFILE: return "es sind zu viele Dateien geöffnet";
    default:
      return "Systemfehler " + std::to_string(e.systemfehler) + " (" + std::strerror(e.systemfehler) + ")";
  }
}

std::string schreibfehler_grund(const std::string& name, const datei_ergebnis& e) {
  std::string grund;
  if (e.fehler == datei_fehler::nicht_darstellbar)
    grund = "Zeile " + std::to_string(e.zeile) + " enthält ein Zeichen, das die Datei nicht aufnehmen kann";
  else if (e.systemfehler != 0)
    grund = systemfehler_text(name, e);
  else
    grund = "die Datei konnte nicht geschrieben werden";
  return "Grund :  " + grund + "." + "\r" + "Eine schon vorhandene Datei dieses Namens ist unverändert.";
}

bool datei_loeschen(const std::string& name) { return unlink(name.c_str()) == 0; }

bool datei_existiert(const std::string& name) {
  struct stat st {};
  return stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace zadov
