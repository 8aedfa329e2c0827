// Code page 1252 text files: read all lines, replace a file atomically with CR LF lines; delete, exists.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zadov {

// Public routines:
//   textdatei_lesen(name, zeilen)      all lines of a code page 1252 file as UTF-8 (CR LF or LF ends).
//   textdatei_schreiben(name, zeilen)  replaces the file atomically with the lines in code page 1252, CR LF.
//   textdatei_temp_name(name)          the temporary file beside the target that the writer uses.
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
  lesefehler,            // reading: the file could not be read to its end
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

// Reads the whole file; lines end in LF, a CR before it is dropped, a last line without end counts.
// On failure zeilen stays as it was.
datei_ergebnis textdatei_lesen(const std::string& name, std::vector<std::string>& zeilen);

// Writes the lines, each ended by CR LF, into textdatei_temp_name(name), flushes it to the disk and
// renames it over name. On any failure the old file stays byte-identical and no temporary file is left.
datei_ergebnis textdatei_schreiben(const std::string& name, const std::vector<std::string>& zeilen);

// name + ".tmp": beside the target, so that the final rename stays within one file system.
std::string textdatei_temp_name(const std::string& name);

// Deletes the file; false (nothing changed) when it does not exist or cannot be deleted.
bool datei_loeschen(const std::string& name);

// True when name is an existing regular file (a directory is not a file).
bool datei_existiert(const std::string& name);

// Code page 1252 bytes to UTF-8.
std::string cp1252_nach_utf8(std::string_view bytes);

// UTF-8 to code page 1252; false (bytes unspecified) for invalid UTF-8 or a character without a byte.
bool utf8_nach_cp1252(std::string_view text, std::string& bytes);

}  // namespace zadov
