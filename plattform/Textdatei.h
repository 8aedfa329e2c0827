// Code page 1252 text files: read the lines of a bounded regular file, replace a file atomically with CR LF
// lines; delete, exists.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zadov {

// Public routines:
//   textdatei_lesen(name, zeilen, n)   the lines (all, or the first n) of a regular code page 1252 file of at
//                                      most textdatei_hoechstgroesse bytes, as UTF-8 (CR LF or LF ends).
//   textdatei_schreiben(name, zeilen)  replaces the file atomically with the lines in code page 1252, CR LF.
//   textdatei_temp_name(name)          the temporary file beside the target that the writer uses.
//   schreibfehler_grund(name, ergebnis)  why a write failed and that the old file is unchanged, for its box.
//   datei_loeschen(name)               deletes a file; false when it could not be deleted.
//   datei_existiert(name)              true when a regular file of that name exists.
//   cp1252_nach_utf8(bytes)            decodes code page 1252; never fails.
//   utf8_nach_cp1252(text, bytes)      encodes into code page 1252; false for a character it cannot hold.
//
// Internal strings are UTF-8. The five bytes code page 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the control characters U+0081 … U+009D of the same number, so every byte reads and
// writes back unchanged.

enum class datei_fehler {
  keiner,
  nicht_geoeffnet,       // reading: the file could not be opened
  lesefehler,            // reading: the file could not be read to its end (ENOMEM: no memory for it)
  keine_datei,           // reading: a directory, device, pipe or socket, not a regular file
  zu_gross,              // reading: larger than textdatei_hoechstgroesse
  nicht_darstellbar,     // writing: a line holds a character code page 1252 cannot hold, an LF or bad UTF-8
  nicht_angelegt,        // writing: the temporary file could not be created
  schreibfehler,         // writing: writing or closing the temporary file failed
  ersetzen_fehlgeschlagen,  // writing: the temporary file could not be renamed over the target
};

struct datei_ergebnis {
  datei_fehler fehler = datei_fehler::keiner;
  std::size_t zeile = 0;  // nicht_darstellbar: the 1-based number of the first line that cannot be written
  int systemfehler = 0;   // the errno of a failed system call, else 0
  bool ok() const { return fehler == datei_fehler::keiner; }
};

// The largest file the reader takes: many times a data set or an identification file, and small enough that
// a file shared into the working directory by another program costs neither memory nor time.
inline constexpr std::size_t textdatei_hoechstgroesse = 64 * 1024;
inline constexpr std::size_t alle_zeilen = 0;

// Reads the file's lines (the first hoechstens_zeilen of them, or all); lines end in LF, a CR before it is
// dropped, a last line without end counts. The kind and size are checked before anything is read, and the
// file is opened without blocking, so that a named pipe or a device costs nothing. On failure zeilen stays
// as it was.
datei_ergebnis textdatei_lesen(const std::string& name, std::vector<std::string>& zeilen,
                               std::size_t hoechstens_zeilen = alle_zeilen);

// Writes the lines, each ended by CR LF, into textdatei_temp_name(name), flushes it to the disk and
// renames it over name. Whatever stands at the temporary name (the rest of a killed save, a planted link)
// is removed first and the temporary file is created exclusively, so no other file is ever written through
// it; a replaced regular file keeps its permissions. On any failure the old file stays byte-identical and
// no temporary file is left.
datei_ergebnis textdatei_schreiben(const std::string& name, const std::vector<std::string>& zeilen);

// name + ".tmp": beside the target, so that the final rename stays within one file system.
std::string textdatei_temp_name(const std::string& name);

// The lines a write failure's box adds after its first line: the cause, from the error the failed call left
// (a full disk, a folder without the right to write, a read-only medium …), and that a file of that name
// which existed before is unchanged. Lines are separated by "\r".
std::string schreibfehler_grund(const std::string& name, const datei_ergebnis& e);

// Deletes the file; false (nothing changed) when it does not exist or cannot be deleted.
bool datei_loeschen(const std::string& name);

// True when name is an existing regular file (a directory is not a file).
bool datei_existiert(const std::string& name);

// Code page 1252 bytes to UTF-8.
std::string cp1252_nach_utf8(std::string_view bytes);

// UTF-8 to code page 1252; false (bytes unspecified) for invalid UTF-8 or a character without a byte.
bool utf8_nach_cp1252(std::string_view text, std::string& bytes);

}  // namespace zadov
