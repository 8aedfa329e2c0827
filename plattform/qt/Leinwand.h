// The retained canvas of a window: a QImage with the old desktop's drawing conventions, a text, a rectangle
// and a line journal.
//
// Public routines (class leinwand): bewegen, linie, rechteck, rechteck_fuellen, ellipse, unterer_bogen, polylinie,
// polygon, text, text_breite, text_hoehe, clip_setzen, clip_aufheben, pixel, pixel_setzen, block_lesen,
// block_schreiben, loeschen, neu_zeichnen, journal, rahmen_journal, linien_journal_fuehren, linien_journal,
// bild, zeigen_auf; the free routines schrift (a font's data) and schrift_familie.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;
class QWidget;

namespace zadov {

// A colour as 0xRRGGBB (the same encoding as the loop description's colours).
using rgb_farbe = std::uint32_t;

enum class stift_stil { voll, punktiert, gestrichelt, strich_punkt, strich_punkt_punkt, keiner };
// How a pen or brush pixel is combined with the pixel below: copy, or the inverting mode in which
// drawing the same figure twice removes it again (destination := not (source xor destination)).
enum class stift_modus { kopieren, nicht_xor, xor_modus, invertieren };
enum class pinsel_stil { voll, leer, waagerecht, senkrecht, kreuz, diagonal_fallend, diagonal_steigend, diagonal_kreuz };
enum class schrift_abstand { standard, variabel, fest };

// Pen: colour, width in pixels, style and mode. A pen wider than 1 pixel always draws solid, as on the
// old desktop. A line of width 2 in copy mode is the 1-pixel line with its end pixel, each pixel widened to
// the 2 x 2 block above and left of it (a line of length 0 draws nothing). The gaps of a styled pen are painted in the brush colour while the brush is solid.
struct stift_daten {
  rgb_farbe farbe = 0x000000;
  int breite = 1;
  stift_stil stil = stift_stil::voll;
  stift_modus modus = stift_modus::kopieren;
  bool operator==(const stift_daten&) const = default;
};

// Brush: colour and style. The hatch styles leave the gaps between their lines untouched.
struct pinsel_daten {
  rgb_farbe farbe = 0xFFFFFF;
  pinsel_stil stil = pinsel_stil::voll;
};

// Font: family name, pitch, colour and height in pixels. A negative height is the character height,
// a positive one the cell height (character plus internal leading), as on the old desktop. A character cell
// (zelle > 0) sets the letters of a fixed-pitch font that many pixels apart, as layouts made for the old
// desktop's fixed-pitch type expect, whatever the advance of the installed family.
struct schrift_daten {
  std::string name = "Arial";
  schrift_abstand abstand = schrift_abstand::variabel;
  rgb_farbe farbe = 0x000000;
  int hoehe = -12;
  bool fett = false;
  int zelle = 0;
};

// A font by family, pitch, colour and height, not bold, with the letter cell zelle (0: the family's own widths).
inline schrift_daten schrift(const std::string& name, schrift_abstand abstand, rgb_farbe farbe, int hoehe,
                             int zelle = 0) {
  return {name, abstand, farbe, hoehe, false, zelle};
}

// One text the canvas drew: top-left of its cell, the text (UTF-8), its colour and the font it was drawn
// with (for the layout checks: no text over another or past its frame).
struct text_eintrag {
  int x;
  int y;
  std::string text;
  rgb_farbe farbe;
  schrift_daten schrift = {};
};

// One rectangle the canvas drew: its pixels from (links, oben) to (rechts, unten) inclusive, whether it has an
// outline (pen colour and width) and whether its inside was filled (it then covers the texts drawn before it,
// the first texte_davor entries of the text journal).
struct rahmen_eintrag {
  int links, oben, rechts, unten;
  bool umrandet;
  rgb_farbe farbe;
  int breite;
  bool gefuellt;
  std::size_t texte_davor;
};

// One run of joined lines the canvas drew with one pen, in canvas pixels: a line from each point to the next,
// each without its end pixel as drawn.
struct linien_lauf {
  stift_daten stift;
  std::vector<QPoint> punkte;
};

// The 13 x 13 pixels around a centre (offsets -6 ... +6), row by row; -1 marks a pixel outside the image.
using pixel_block = std::array<std::int64_t, 13 * 13>;

// The installed family for a requested one: "Arial" and "MS Sans Serif" become "Liberation Sans",
// "Letter Gothic", the Courier names and every fixed-pitch request "Liberation Mono".
std::string schrift_familie(const std::string& name, schrift_abstand abstand);
// The QFont for a font description (pixel size, grey-level anti-aliasing).
QFont qt_schrift(const schrift_daten& schrift);

// A window's retained picture. All drawing goes into the image; the window's paint handler only copies
// it to the screen. Coordinates are client pixels; right and bottom edges of rectangles and ellipses are
// exclusive; lines leave out their end pixel. Text is drawn with the top-left corner of its cell at (x, y),
// opaque on the brush colour while the brush is solid, transparent otherwise. Lines and areas have no
// anti-aliasing; text has grey-level edges (tests read texts from the journal, not from single pixels).
//
// A canvas holds no pixels until something is drawn on it: a cleared canvas is only its size and one colour,
// shown by filling, so the windows made at the start and never shown cost no picture memory. Clearing a
// canvas that has its pixels fills them in place.
class leinwand {
 public:
  leinwand(int breite, int hoehe, rgb_farbe hintergrund);

  stift_daten stift;
  pinsel_daten pinsel;
  schrift_daten schrift;

  // The widget that shows the picture (set by the window); drawing schedules its update.
  void anzeige_setzen(QWidget* anzeige) { anzeige_ = anzeige; }
  // New size: the picture keeps its top-left part, new pixels get the background colour.
  void groesse_setzen(int breite, int hoehe);
  int breite() const { return breite_; }
  int hoehe() const { return hoehe_; }
  // The window colour used by loeschen.
  void hintergrund_setzen(rgb_farbe farbe) { hintergrund_ = farbe; }
  rgb_farbe hintergrund() const { return hintergrund_; }

  // moveTo / lineTo: the current position, and a line to (x, y) without its end pixel.
  void bewegen(int x, int y) { position_ = QPoint(x, y); }
  void linie(int x, int y);
  QPoint position() const { return position_; }
  // Rectangle from (x1, y1) to (x2, y2), right and bottom exclusive: outline with the pen, inside with the brush.
  void rechteck(int x1, int y1, int x2, int y2);
  // The same area filled with the brush only, no outline.
  void rechteck_fuellen(int x1, int y1, int x2, int y2);
  // Ellipse in the box (x1, y1) ... (x2, y2), right and bottom exclusive.
  void ellipse(int x1, int y1, int x2, int y2);
  // The lower half of the ellipse of the same box, drawn with the pen from its left point counter-clockwise
  // (through its lowest point) to its right point, which is left out as a line's end pixel is; one run of the
  // line journal.
  void unterer_bogen(int x1, int y1, int x2, int y2);
  // Lines through the points in order (each without its end pixel, the last point left out as well).
  void polylinie(const std::vector<QPoint>& punkte);
  // Closed polygon, filled with the brush and outlined with the pen.
  void polygon(const std::vector<QPoint>& punkte);

  // Text in the current font and font colour, cell top-left at (x, y); recorded in the journal unless its
  // cell lies wholly outside the clip.
  void text(int x, int y, const std::string& text);
  int text_breite(const std::string& text) const;
  int text_hoehe(const std::string& text) const;

  // One rectangular clip region (right and bottom exclusive); clip_aufheben returns to the whole picture.
  void clip_setzen(int x1, int y1, int x2, int y2);
  void clip_aufheben() { clip_ = QRect(0, 0, breite_, hoehe_); }
  QRect clip() const { return clip_; }

  // Pixel read (0xRRGGBB; -1 outside the picture) and write (inside the clip only).
  std::int64_t pixel(int x, int y) const;
  void pixel_setzen(int x, int y, rgb_farbe farbe);
  // The 13 x 13 block around (x, y), read and written back exactly (writing ignores the clip).
  pixel_block block_lesen(int x, int y) const;
  void block_schreiben(int x, int y, const pixel_block& block);

  // The whole picture in the background colour; clears the journals and resets the clip.
  void loeschen();
  // Shows the picture on the screen at once (for progress during long work).
  void neu_zeichnen();

  const std::vector<text_eintrag>& journal() const { return journal_; }
  // The rectangles drawn since the canvas was last cleared (tests: texts that cross a frame or were covered).
  const std::vector<rahmen_eintrag>& rahmen_journal() const { return rahmen_journal_; }
  // The journal of drawn lines and polylines, kept only while switched on (tests); switching and clearing the
  // canvas empty it. A line that starts where one of the last few runs of the same pen ended continues that
  // run, so that a curve drawn segment by segment, between its symbols, is one run.
  void linien_journal_fuehren(bool an) {
    linien_an_ = an;
    linien_journal_.clear();
  }
  const std::vector<linien_lauf>& linien_journal() const { return linien_journal_; }
  // The picture's pixels (made from the fill colour on first use).
  const QImage& bild() const;
  // Copies the part bereich of the picture to the same place of a painter's device (the window's paint).
  void zeigen_auf(QPainter& p, const QRect& bereich) const;

 private:
  void punkt(int x, int y, rgb_farbe farbe);
  void strecke(QPoint von, QPoint bis, int& muster_pos);
  void strecke_2(QPoint von, QPoint bis);
  void flaeche_malen(const std::vector<QPoint>* ecken, QRect box, bool ist_ellipse, bool nur_linie);
  bool deckend() const { return pinsel.stil == pinsel_stil::voll; }
  void geaendert();
  void linie_aufzeichnen(QPoint von, QPoint bis);
  // The pixels before the first drawing on a cleared canvas: its fill colour in every pixel.
  void bild_anlegen() const;

  // Null while the canvas is all leer_farbe_ (nothing drawn since it was made or cleared).
  mutable QImage bild_;
  int breite_;
  int hoehe_;
  rgb_farbe leer_farbe_;
  rgb_farbe hintergrund_;
  QRect clip_;
  QPoint position_{0, 0};
  std::vector<text_eintrag> journal_;
  std::vector<rahmen_eintrag> rahmen_journal_;
  bool linien_an_ = false;
  std::vector<linien_lauf> linien_journal_;
  QWidget* anzeige_ = nullptr;
};

}  // namespace zadov
