// The retained canvas: lines by Bresenham with the end pixel left out (2-pixel lines by a 2 x 2 Bresenham),
// areas and wider pens through QPainter without anti-aliasing.
#include "plattform/qt/Leinwand.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace zadov {

namespace {

// Run lengths (on, off, ...) of the styled 1-pixel pens of the old desktop.
struct strich_muster {
  int anzahl;
  int laengen[6];
};
constexpr strich_muster muster_punktiert{2, {3, 3}};
constexpr strich_muster muster_gestrichelt{2, {18, 6}};
constexpr strich_muster muster_strich_punkt{4, {9, 6, 3, 6}};
constexpr strich_muster muster_strich_punkt_punkt{6, {9, 3, 3, 3, 3, 3}};

const strich_muster* muster_fuer(stift_stil stil) {
  switch (stil) {
    case stift_stil::punktiert: return &muster_punktiert;
    case stift_stil::gestrichelt: return &muster_gestrichelt;
    case stift_stil::strich_punkt: return &muster_strich_punkt;
    case stift_stil::strich_punkt_punkt: return &muster_strich_punkt_punkt;
    default: return nullptr;
  }
}

// Whether position p of the pattern is "on" (even runs are drawn, odd runs are gaps).
bool muster_an(const strich_muster& m, int p) {
  int gesamt = 0;
  for (int i = 0; i < m.anzahl; ++i) gesamt += m.laengen[i];
  p %= gesamt;
  for (int i = 0; i < m.anzahl; ++i) {
    if (p < m.laengen[i]) return i % 2 == 0;
    p -= m.laengen[i];
  }
  return true;
}

QRgb verknuepfen(stift_modus modus, QRgb quelle, QRgb ziel) {
  switch (modus) {
    case stift_modus::kopieren: return quelle;
    case stift_modus::nicht_xor: return ~(quelle ^ ziel);
    case stift_modus::xor_modus: return quelle ^ ziel;
    case stift_modus::invertieren: return ~ziel;
  }
  return quelle;
}

Qt::BrushStyle qt_pinsel(pinsel_stil stil) {
  switch (stil) {
    case pinsel_stil::voll: return Qt::SolidPattern;
    case pinsel_stil::leer: return Qt::NoBrush;
    case pinsel_stil::waagerecht: return Qt::HorPattern;
    case pinsel_stil::senkrecht: return Qt::VerPattern;
    case pinsel_stil::kreuz: return Qt::CrossPattern;
    case pinsel_stil::diagonal_fallend: return Qt::FDiagPattern;
    case pinsel_stil::diagonal_steigend: return Qt::BDiagPattern;
    case pinsel_stil::diagonal_kreuz: return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

QColor qt_farbe(rgb_farbe f) { return QColor(QRgb(0xFF000000u | (f & 0xFFFFFFu))); }

void painter_vorbereiten(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

}  // namespace

std::string schrift_familie(const std::string& name, schrift_abstand abstand) {
  static const char* const mono_namen[] = {"Letter Gothic", "Courier", "Courier New", "Liberation Mono"};
  if (abstand == schrift_abstand::fest) return "Liberation Mono";
  for (const char* m : mono_namen)
    if (name == m) return "Liberation Mono";
  return "Liberation Sans";
}

QFont qt_schrift(const schrift_daten& schrift) {
  QFont f(QString::fromStdString(schrift_familie(schrift.name, schrift.abstand)));
  // Grey-level edges keep small letters apart and their word spaces visible; colour fringes would not suit
  // the fixed backdrops.
  f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  // Full hinting rounds the advances to whole pixels (7 px for a 13-pixel fixed-pitch font), which is what
  // the fixed layouts were made for; lighter hinting gives 7.8 px and cuts texts off in their fields.
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setFixedPitch(schrift_familie(schrift.name, schrift.abstand) == "Liberation Mono");
  f.setBold(schrift.fett);
  const int h = schrift.hoehe == 0 ? -12 : schrift.hoehe;
  if (h < 0) {
    f.setPixelSize(-h);
  } else {
    // A positive height is the whole cell: scale the character height so that ascent + descent = h.
    f.setPixelSize(h);
    const int zelle = QFontMetrics(f).height();
    if (zelle > 0) f.setPixelSize(std::max(1, (h * h + zelle / 2) / zelle));
  }
  if (schrift.zelle > 0)
    f.setLetterSpacing(QFont::AbsoluteSpacing, schrift.zelle - QFontMetricsF(f).horizontalAdvance(QLatin1Char('0')));
  return f;
}

leinwand::leinwand(int breite, int hoehe, rgb_farbe hintergrund)
    : breite_(std::max(1, breite)), hoehe_(std::max(1, hoehe)), leer_farbe_(hintergrund), hintergrund_(hintergrund) {
  clip_aufheben();
}

void leinwand::bild_anlegen() const {
  if (!bild_.isNull()) return;
  bild_ = QImage(breite_, hoehe_, QImage::Format_RGB32);
  bild_.fill(qt_farbe(leer_farbe_));
}

const QImage& leinwand::bild() const {
  bild_anlegen();
  return bild_;
}

void leinwand::zeigen_auf(QPainter& p, const QRect& bereich) const {
  const QRect teil = bereich.intersected(QRect(0, 0, breite_, hoehe_));
  if (teil.isEmpty()) return;
  if (bild_.isNull())
    p.fillRect(teil, qt_farbe(leer_farbe_));
  else
    p.drawImage(teil.topLeft(), bild_, teil);
}

void leinwand::groesse_setzen(int breite, int hoehe) {
  breite = std::max(1, breite);
  hoehe = std::max(1, hoehe);
  if (breite == breite_ && hoehe == hoehe_) return;
  // New pixels take the current window colour; an empty canvas of that colour stays empty.
  if (!bild_.isNull() || leer_farbe_ != hintergrund_) {
    bild_anlegen();
    QImage neu(breite, hoehe, QImage::Format_RGB32);
    neu.fill(qt_farbe(hintergrund_));
    QPainter p(&neu);
    p.drawImage(0, 0, bild_);
    p.end();
    bild_ = neu;
  }
  breite_ = breite;
  hoehe_ = hoehe;
  clip_aufheben();
  geaendert();
}

void leinwand::geaendert() {
  if (anzeige_) anzeige_->update();
}

void leinwand::punkt(int x, int y, rgb_farbe farbe) {
  if (!clip_.contains(x, y)) return;
  QRgb* zeile = reinterpret_cast<QRgb*>(bild_.scanLine(y));
  zeile[x] = 0xFF000000u | verknuepfen(stift.modus, farbe & 0xFFFFFFu, zeile[x] & 0xFFFFFFu);
}

// Bresenham from von to bis, end pixel left out; the pattern position runs on across calls of one figure.
void leinwand::strecke(QPoint von, QPoint bis, int& muster_pos) {
  bild_anlegen();
  const strich_muster* m = stift.breite > 1 ? nullptr : muster_fuer(stift.stil);
  int x = von.x(), y = von.y();
  const int dx = std::abs(bis.x() - x), dy = -std::abs(bis.y() - y);
  const int sx = x < bis.x() ? 1 : -1, sy = y < bis.y() ? 1 : -1;
  int fehler = dx + dy;
  while (x != bis.x() || y != bis.y()) {
    if (!m || muster_an(*m, muster_pos))
      punkt(x, y, stift.farbe);
    else if (deckend())
      punkt(x, y, pinsel.farbe);
    ++muster_pos;
    const int e2 = 2 * fehler;
    if (e2 >= dy) { fehler += dy; x += sx; }
    if (e2 <= dx) { fehler += dx; y += sy; }
  }
}

void leinwand::linie(int x, int y) {
  const QPoint ziel(x, y);
  if (stift.stil != stift_stil::keiner) {
    if (stift.breite <= 1) {
      int pos = 0;
      strecke(position_, ziel, pos);
    } else if (stift.breite == 2 && stift.modus == stift_modus::kopieren) {
      strecke_2(position_, ziel);
    } else {
      const std::vector<QPoint> zug{position_, ziel};
      flaeche_malen(&zug, QRect(), false, true);
    }
    if (linien_an_) linie_aufzeichnen(position_, ziel);
  }
  position_ = ziel;
  geaendert();
}

void leinwand::polylinie(const std::vector<QPoint>& punkte) {
  if (punkte.empty()) return;
  if (stift.stil != stift_stil::keiner) {
    if (stift.breite <= 1) {
      int pos = 0;
      for (std::size_t i = 1; i < punkte.size(); ++i) strecke(punkte[i - 1], punkte[i], pos);
    } else if (stift.breite == 2 && stift.modus == stift_modus::kopieren) {
      for (std::size_t i = 1; i < punkte.size(); ++i) strecke_2(punkte[i - 1], punkte[i]);
    } else {
      flaeche_malen(&punkte, QRect(), false, true);
    }
    if (linien_an_)
      for (std::size_t i = 1; i < punkte.size(); ++i) linie_aufzeichnen(punkte[i - 1], punkte[i]);
  }
  geaendert();
}

void leinwand::linie_aufzeichnen(QPoint von, QPoint bis) {
  // A curve's symbols and markers, drawn between two of its segments, leave it one run.
  constexpr std::size_t rueckblick = 4;
  const std::size_t n = linien_journal_.size();
  for (std::size_t i = n; i > 0 && n - i < rueckblick; --i) {
    linien_lauf& l = linien_journal_[i - 1];
    if (l.stift == stift && l.punkte.back() == von) {
      l.punkte.push_back(bis);
      return;
    }
  }
  linien_journal_.push_back({stift, {von, bis}});
}

// Areas and wide pens through QPainter. In copy mode straight into the picture, clipped; in the inverting
// modes into a layer that is combined pixel by pixel in the pen mode, so that every pixel of the figure is
// touched exactly once (drawing twice must remove the figure again).
// ecken with nur_linie only: an open polyline of a wide pen; ecken and box empty: nothing.
void leinwand::flaeche_malen(const std::vector<QPoint>* ecken, QRect box, bool ist_ellipse, bool nur_linie) {
  bild_anlegen();
  QRect grenze;
  const int rand = stift.breite + 2;
  if (ecken) {
    int x1 = ecken->front().x(), x2 = x1, y1 = ecken->front().y(), y2 = y1;
    for (const QPoint& p : *ecken) {
      x1 = std::min(x1, p.x()); x2 = std::max(x2, p.x());
      y1 = std::min(y1, p.y()); y2 = std::max(y2, p.y());
    }
    grenze = QRect(QPoint(x1, y1), QPoint(x2, y2));
  } else {
    grenze = box;
  }
  grenze = grenze.adjusted(-rand, -rand, rand, rand).intersected(clip_);
  if (grenze.isEmpty()) return;

  auto figur = [&](QPainter& p) {
    painter_vorbereiten(p);
    QPen pen(qt_farbe(stift.farbe));
    pen.setWidth(std::max(1, stift.breite));
    pen.setCapStyle(stift.breite > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(stift.breite > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    if (stift.stil == stift_stil::keiner) pen = Qt::NoPen;
    const bool eigene_linie = stift.breite <= 1 && pen.style() != Qt::NoPen;
    if (nur_linie) {
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(ecken->data(), int(ecken->size()));
    } else {
      QBrush b(qt_farbe(pinsel.farbe), qt_pinsel(pinsel.stil));
      p.setPen(eigene_linie ? QPen(Qt::NoPen) : pen);
      p.setBrush(b);
      if (ist_ellipse) {
        if (eigene_linie) p.setPen(pen);
        p.drawEllipse(box.adjusted(0, 0, -2, -2));
      } else if (ecken) {
        p.drawPolygon(ecken->data(), int(ecken->size()));
        if (eigene_linie) {
          p.setPen(pen);
          p.setBrush(Qt::NoBrush);
          p.drawPolygon(ecken->data(), int(ecken->size()));
        }
      }
    }
  };

  if (stift.modus == stift_modus::kopieren) {
    QPainter p(&bild_);
    p.setClipRect(grenze);
    figur(p);
    return;
  }
  QImage schicht(grenze.size(), QImage::Format_ARGB32);
  schicht.fill(Qt::transparent);
  {
    QPainter p(&schicht);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.translate(-grenze.topLeft());
    figur(p);
  }
  for (int y = 0; y < schicht.height(); ++y) {
    const QRgb* quelle = reinterpret_cast<const QRgb*>(schicht.constScanLine(y));
    QRgb* ziel = reinterpret_cast<QRgb*>(bild_.scanLine(y + grenze.y())) + grenze.x();
    for (int x = 0; x < schicht.width(); ++x)
      if (qAlpha(quelle[x]) != 0)
        ziel[x] = 0xFF000000u | verknuepfen(stift.modus, quelle[x] & 0xFFFFFFu, ziel[x] & 0xFFFFFFu);
  }
}

// A 2-pixel line in copy mode: the 1-pixel line from von to bis with its end pixel, every pixel widened to
// the 2 x 2 block above and left of it; a line of length 0 draws nothing. Horizontal, vertical and diagonal
// lines get exactly the pixels of a 2-pixel pen with round caps.
void leinwand::strecke_2(QPoint von, QPoint bis) {
  if (von == bis) return;
  bild_anlegen();
  const QRgb farbe = 0xFF000000u | (stift.farbe & 0xFFFFFFu);
  const QRect grenze = clip_;
  auto block = [&](int x, int y) {
    for (int j = y - 1; j <= y; ++j) {
      if (j < grenze.top() || j > grenze.bottom()) continue;
      QRgb* zeile = reinterpret_cast<QRgb*>(bild_.scanLine(j));
      if (x - 1 >= grenze.left() && x - 1 <= grenze.right()) zeile[x - 1] = farbe;
      if (x >= grenze.left() && x <= grenze.right()) zeile[x] = farbe;
    }
  };
  int x = von.x(), y = von.y();
  const int dx = std::abs(bis.x() - x), dy = -std::abs(bis.y() - y);
  const int sx = x < bis.x() ? 1 : -1, sy = y < bis.y() ? 1 : -1;
  int fehler = dx + dy;
  for (;;) {
    block(x, y);
    if (x == bis.x() && y == bis.y()) break;
    const int e2 = 2 * fehler;
    if (e2 >= dy) { fehler += dy; x += sx; }
    if (e2 <= dx) { fehler += dx; y += sy; }
  }
}

void leinwand::rechteck(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1) return;
  const bool mit_stift = stift.stil != stift_stil::keiner;
  // Inside: within the outline; without a pen the area reaches one pixel further (x1 ... x2 - 2).
  const QRect innen = mit_stift ? QRect(QPoint(x1 + 1, y1 + 1), QPoint(x2 - 2, y2 - 2))
                                : QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2));
  if (pinsel.stil != pinsel_stil::leer && !innen.isEmpty()) {
    const std::vector<QPoint> ecken{innen.topLeft(), innen.topRight() + QPoint(1, 0),
                                    innen.bottomRight() + QPoint(1, 1), innen.bottomLeft() + QPoint(0, 1)};
    const stift_daten alt = stift;
    stift.stil = stift_stil::keiner;
    flaeche_malen(&ecken, QRect(), false, false);
    stift = alt;
  }
  rahmen_journal_.push_back({x1, y1, x2 - 1, y2 - 1, mit_stift, stift.farbe & 0xFFFFFFu, std::max(1, stift.breite),
                             pinsel.stil == pinsel_stil::voll, journal_.size()});
  if (mit_stift) {
    const QPoint a(x1, y1), b(x2 - 1, y1), c(x2 - 1, y2 - 1), d(x1, y2 - 1);
    if (stift.breite <= 1) {
      int pos = 0;
      strecke(a, b, pos);
      strecke(b, c, pos);
      strecke(c, d, pos);
      strecke(d, a, pos);
      if (a == c) punkt(a.x(), a.y(), stift.farbe);
    } else {
      const std::vector<QPoint> zug{a, b, c, d, a};
      flaeche_malen(&zug, QRect(), false, true);
    }
  }
  geaendert();
}

void leinwand::rechteck_fuellen(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x2 <= x1 || y2 <= y1 || pinsel.stil == pinsel_stil::leer) return;
  rahmen_journal_.push_back({x1, y1, x2 - 1, y2 - 1, false, 0, 0, pinsel.stil == pinsel_stil::voll, journal_.size()});
  // Filling copies the brush whatever the pen mode.
  const stift_daten alt = stift;
  stift.stil = stift_stil::keiner;
  stift.modus = stift_modus::kopieren;
  const std::vector<QPoint> ecken{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  flaeche_malen(&ecken, QRect(), false, false);
  stift = alt;
  geaendert();
}

void leinwand::ellipse(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1) return;
  flaeche_malen(nullptr, QRect(QPoint(x1, y1), QPoint(x2, y2)), true, false);
  geaendert();
}

void leinwand::unterer_bogen(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1) return;
  // The ellipse's pixels span x1 … x2 − 1 and y1 … y2 − 1, as the ellipse call fills them.
  const double cx = (x1 + x2 - 1) / 2.0, cy = (y1 + y2 - 1) / 2.0;
  const double rx = (x2 - 1 - x1) / 2.0, ry = (y2 - 1 - y1) / 2.0;
  // About one point per pixel of the half circumference, so that each chord is a pixel or two long.
  const int n = std::max(4, static_cast<int>(std::ceil(std::numbers::pi * std::max(rx, ry))));
  std::vector<QPoint> punkte;
  for (int i = 0; i <= n; ++i) {
    const double w = std::numbers::pi * i / n;
    const QPoint p(static_cast<int>(std::lround(cx - rx * std::cos(w))),
                   static_cast<int>(std::lround(cy + ry * std::sin(w))));
    if (punkte.empty() || punkte.back() != p) punkte.push_back(p);
  }
  if (punkte.size() < 2) return;
  polylinie(punkte);
}

void leinwand::polygon(const std::vector<QPoint>& punkte) {
  if (punkte.size() < 2) return;
  flaeche_malen(&punkte, QRect(), false, false);
  geaendert();
}

void leinwand::text(int x, int y, const std::string& t) {
  const QString q = QString::fromStdString(t);
  const QFont f = qt_schrift(schrift);
  const QFontMetrics fm(f);
  // A text whose cell lies wholly outside the clip is not drawn, so the journal does not list it either.
  if (!clip_.intersects(QRect(x, y, std::max(1, fm.horizontalAdvance(q)), fm.height()))) return;
  journal_.push_back({x, y, t, schrift.farbe & 0xFFFFFFu, schrift});
  bild_anlegen();
  QPainter p(&bild_);
  painter_vorbereiten(p);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setClipRect(clip_);
  p.setFont(f);
  if (deckend()) p.fillRect(QRect(x, y, fm.horizontalAdvance(q), fm.height()), qt_farbe(pinsel.farbe));
  p.setPen(qt_farbe(schrift.farbe));
  p.drawText(x, y + fm.ascent(), q);
  p.end();
  geaendert();
}

int leinwand::text_breite(const std::string& t) const {
  return QFontMetrics(qt_schrift(schrift)).horizontalAdvance(QString::fromStdString(t));
}

int leinwand::text_hoehe(const std::string&) const { return QFontMetrics(qt_schrift(schrift)).height(); }

void leinwand::clip_setzen(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  clip_ = QRect(x1, y1, x2 - x1, y2 - y1).intersected(QRect(0, 0, breite_, hoehe_));
}

std::int64_t leinwand::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return -1;
  if (bild_.isNull()) return leer_farbe_ & 0xFFFFFFu;
  return bild_.pixel(x, y) & 0xFFFFFFu;
}

void leinwand::pixel_setzen(int x, int y, rgb_farbe farbe) {
  if (!clip_.contains(x, y)) return;
  bild_anlegen();
  bild_.setPixel(x, y, 0xFF000000u | (farbe & 0xFFFFFFu));
  geaendert();
}

pixel_block leinwand::block_lesen(int x, int y) const {
  pixel_block b;
  for (int j = 0; j < 13; ++j)
    for (int i = 0; i < 13; ++i) b[j * 13 + i] = pixel(x - 6 + i, y - 6 + j);
  return b;
}

void leinwand::block_schreiben(int x, int y, const pixel_block& b) {
  bild_anlegen();
  for (int j = 0; j < 13; ++j)
    for (int i = 0; i < 13; ++i) {
      const int px = x - 6 + i, py = y - 6 + j;
      if (b[j * 13 + i] >= 0 && bild_.rect().contains(px, py))
        bild_.setPixel(px, py, 0xFF000000u | rgb_farbe(b[j * 13 + i]));
    }
  geaendert();
}

void leinwand::loeschen() {
  // In place when no copy of the picture is held elsewhere: its memory is reused, not made anew.
  if (!bild_.isNull() && bild_.isDetached())
    bild_.fill(qt_farbe(hintergrund_));
  else
    bild_ = QImage();
  leer_farbe_ = hintergrund_;
  journal_.clear();
  rahmen_journal_.clear();
  linien_journal_.clear();
  clip_aufheben();
  geaendert();
}

void leinwand::neu_zeichnen() {
  if (anzeige_) anzeige_->repaint();
}

}  // namespace zadov
