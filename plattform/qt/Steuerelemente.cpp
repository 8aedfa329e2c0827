// Controls: Qt widgets with the old desktop's behaviour (exit check with veto, radio-group clicks, user-only combo choice).
#include "plattform/qt/Steuerelemente.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "plattform/Dateistand.h"
#include "plattform/qt/Formular.h"

namespace zadov {

namespace {
QColor farbe_qt(rgb_farbe f) { return QColor(QRgb(0xFF000000u | (f & 0xFFFFFFu))); }
// Qt reads "&" as a mnemonic marker in captions; the texts are shown as written.
QString wortlaut(const std::string& t) { return QString::fromStdString(t).replace("&", "&&"); }

// The focus frame of a button or radio item: a dotted line in its caption's colour around r, so that it shows on
// every face the colour schemes give the control, and the student sees where Enter and Space go.
void fokus_rahmen_zeichnen(QWidget& w, const QRect& r, QPalette::ColorRole schrift) {
  QPainter p(&w);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(w.palette().color(schrift), 1, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

// A radio item that shows its focus frame around its caption whenever it holds the focus.
class fokus_radio : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QRadioButton::paintEvent(e);
    if (!hasFocus()) return;
    QStyleOptionButton o;
    initStyleOption(&o);
    const QRect r = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &o, this) & rect().adjusted(0, 0, -1, -1);
    fokus_rahmen_zeichnen(*this, r, QPalette::WindowText);
  }
};
}  // namespace

// The exit check of the edits, driven by Qt's focus changes.
struct eingabe_pruefer {
  // While a check runs or the focus is put back, further focus changes run no checks.
  static inline bool ruhe = false;
  // The field whose text the check refused and gave the focus back to, until the text changes or the field is
  // left: a click into it brings no second box.
  static inline QPointer<eingabefeld> abgewiesen;

  static void einrichten() {
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &eingabe_pruefer::fokus_gewechselt);
  }

  static bool pruefen(eingabefeld* e) {
    if (!e->beim_verlassen) return true;
    ruhe = true;
    const bool ok = e->beim_verlassen();
    ruhe = false;
    return ok;
  }

  // A refused text goes back to its field selected, so that the next key replaces it. The box has taken the
  // activation from the window: the focus arrives when the window is active again (eingabefeld::focusInEvent).
  static void zurueck(eingabefeld* e) {
    ruhe = true;
    abgewiesen = e;
    e->fokussieren();
    ruhe = false;
  }

  static void text_neu(const eingabefeld* e) {
    if (abgewiesen == e) abgewiesen = nullptr;
  }

  // The focus moved from alt to neu: an edit left for another control of its window runs its check.
  static void fokus_gewechselt(QWidget* alt, QWidget* neu) {
    auto* e = dynamic_cast<eingabefeld*>(alt);
    if (!e || !neu || ruhe || neu->window() != e->window()) return;
    const bool schon = e->abschied_geprueft_;
    e->abschied_geprueft_ = false;
    text_neu(e);
    if (!schon && !pruefen(e)) zurueck(e);
  }

  static bool vor_klick(QWidget* ziel, bool nimmt_fokus) {
    auto* e = dynamic_cast<eingabefeld*>(QApplication::focusWidget());
    if (!e || e == ziel || ruhe) return true;
    if (ziel && ziel->window() != e->window()) return true;
    if (!pruefen(e)) {
      zurueck(e);
      return false;
    }
    e->abschied_geprueft_ = nimmt_fokus;
    return true;
  }

  static void verwerfen(QWidget* ziel) {
    auto* e = dynamic_cast<eingabefeld*>(QApplication::focusWidget());
    if (e && e != ziel && ziel && ziel->window() == e->window()) e->abschied_geprueft_ = true;
  }
};

bool eingabe_pruefung_vor_klick(QWidget* ziel, bool nimmt_fokus) { return eingabe_pruefer::vor_klick(ziel, nimmt_fokus); }
void eingabe_verwerfen_vor_klick(QWidget* ziel) { eingabe_pruefer::verwerfen(ziel); }

void text_im_feld(leinwand& c, int x, int y, int zeichen, const std::string& text) {
  const int breite = std::max(zeichen * c.text_breite("0"), c.text_breite(text));
  const pinsel_daten pinsel = c.pinsel;
  if (c.pinsel.stil != pinsel_stil::voll) c.pinsel = {c.hintergrund(), pinsel_stil::voll};
  c.rechteck_fuellen(x, y, x + breite, y + c.text_hoehe(text));
  c.pinsel = pinsel;
  c.text(x, y, text);
}

void widget_farbe_setzen(QWidget* w, rgb_farbe farbe) {
  QPalette pal = w->palette();
  const QColor c = farbe_qt(farbe);
  pal.setColor(QPalette::Window, c);
  pal.setColor(QPalette::Base, c);
  pal.setColor(QPalette::Button, c);
  w->setPalette(pal);
  if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QPushButton*>(w))
    w->setAutoFillBackground(true);
}

void widget_schriftfarbe_setzen(QWidget* w, rgb_farbe farbe) {
  QPalette pal = w->palette();
  const QColor c = farbe_qt(farbe);
  // A disabled control keeps the style's greyed text, so that it looks disabled whatever its colour.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    pal.setColor(g, QPalette::WindowText, c);
    pal.setColor(g, QPalette::Text, c);
    pal.setColor(g, QPalette::ButtonText, c);
  }
  w->setPalette(pal);
}

void widget_schrift_setzen(QWidget* w, const schrift_daten& schrift) {
  w->setFont(qt_schrift(schrift));
  widget_schriftfarbe_setzen(w, schrift.farbe);
}

// ---- panel

panel::panel(QWidget* eltern, const std::string& titel) : steuerelement<QFrame>(eltern), titel_(titel) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setLineWidth(1);
  farbe_setzen(0xF0F0F0);
  show();
}

void panel::titel_setzen(const std::string& titel) {
  titel_ = titel;
  update();
}

void panel::rand_setzen(int breite) {
  setFrameShape(breite > 0 ? QFrame::Panel : QFrame::NoFrame);
  setLineWidth(std::max(1, breite));
}

namespace {
// An event filter on one widget, so that it runs whatever the widget's own state.
class druck_filter : public QObject {
 public:
  druck_filter(QWidget* ziel, std::function<bool(int, int)> bei_druck)
      : QObject(ziel), ziel_(ziel), bei_druck_(std::move(bei_druck)) {
    ziel->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress || o != ziel_) return false;
    const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
    return bei_druck_(p.x(), p.y());
  }

 private:
  QWidget* ziel_;
  std::function<bool(int, int)> bei_druck_;
};
}  // namespace

void panel::bei_druck_setzen(std::function<bool(int x, int y)> bei_druck) { new druck_filter(this, std::move(bei_druck)); }

void panel::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  if (titel_.empty()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(titel_));
}

// ---- beschriftung

beschriftung::beschriftung(QWidget* eltern, const std::string& text) : steuerelement<QLabel>(eltern) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(true);
  text_setzen(text);
  show();
}

void beschriftung::text_setzen(const std::string& text) {
  text_ = text;
  setText(QString::fromStdString(text));
  if (automatisch_) adjustSize();
}

void beschriftung::automatische_groesse(bool an) {
  automatisch_ = an;
  if (an) adjustSize();
}

void beschriftung::durchsichtig(bool an) { setAutoFillBackground(!an); }

void beschriftung::textfarbe_immer(rgb_farbe farbe) {
  QPalette pal = palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    pal.setColor(g, QPalette::WindowText, farbe_qt(farbe));
  setPalette(pal);
}

// ---- knopf

knopf::knopf(QWidget* eltern, const std::string& titel) : steuerelement<QPushButton>(eltern) {
  eingabe_pruefer::einrichten();
  setFocusPolicy(Qt::TabFocus);
  setAutoDefault(false);
  titel_setzen(titel);
  connect(this, &QPushButton::clicked, this, [this] {
    if (bei_klick) bei_klick();
  });
  show();
}

void knopf::titel_setzen(const std::string& titel) {
  titel_ = titel;
  setText(wortlaut(titel));
}

void knopf::tab_stopp(bool an) {
  tab_stopp_ = an;
  setFocusPolicy(an ? Qt::TabFocus : Qt::NoFocus);
}

void knopf::mousePressEvent(QMouseEvent* e) {
  // A cancel button leaves the focus where it is until the click is complete: a press dragged off the button
  // before the release is no click, and the edit keeps its entry and its check.
  if (e->button() == Qt::LeftButton && !verwirft_eingabe_) {
    if (!eingabe_pruefung_vor_klick(this, true)) {
      e->accept();
      return;
    }
    setFocus(Qt::MouseFocusReason);
  }
  QPushButton::mousePressEvent(e);
}

void knopf::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && verwirft_eingabe_ && isDown() && hitButton(e->position().toPoint()))
    eingabe_verwerfen_vor_klick(this);
  QPushButton::mouseReleaseEvent(e);
}

void knopf::fokussieren() {
  // The style draws the focus frame only after a focus move by the keyboard.
  window()->setAttribute(Qt::WA_KeyboardFocusChange);
  setFocus(Qt::OtherFocusReason);
}

bool knopf::druecken() {
  if (!isVisible() || !isEnabled()) return false;
  if (verwirft_eingabe_)
    eingabe_verwerfen_vor_klick(this);
  else if (!eingabe_pruefung_vor_klick(this, false))
    return false;
  click();
  return true;
}

void knopf::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    e->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(e);
}

void knopf::paintEvent(QPaintEvent* e) {
  QPushButton::paintEvent(e);
  if (hasFocus()) fokus_rahmen_zeichnen(*this, fokus_rahmen(), QPalette::ButtonText);
}

// 3 pixels inside the face, nearer its edge where the caption needs the room: the frame keeps two free pixels
// from the ink of the caption, centred in the button (one pixel more, as the style may round the centre the
// other way), down to 1 pixel from the edge.
QRect knopf::fokus_rahmen() const {
  const QFontMetrics fm = fontMetrics();
  const QRect tinte = fm.tightBoundingRect(text());
  const QRect t = tinte.translated((width() - fm.horizontalAdvance(text())) / 2,
                                   (height() - fm.height()) / 2 + fm.ascent());
  const auto abstand = [](int frei) { return std::clamp(frei - 4, 1, 3); };
  const int dx = abstand(std::min(t.left(), width() - 1 - t.right()));
  const int dy = abstand(std::min(t.top(), height() - 1 - t.bottom()));
  // drawRect's outline runs along the rectangle's right and bottom edge plus one pixel.
  return QRect(dx, dy, width() - 1 - 2 * dx, height() - 1 - 2 * dy);
}

// ---- markierende_zeile

// Qt selects on Tab only and clears a selection on every press; the old desktop's edits and grid select on
// every arrival. A return of the focus to an active window (after a box or another window) keeps what the
// line showed; a line the program gave the focus while its window was not active (a box had just closed over
// it) is the program's when that focus arrives, so the first click keeps its selection. The press that brought the focus neither places the cursor nor starts a drag selection.
void markierende_zeile::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  const Qt::FocusReason grund = e->reason();
  const bool erwartet = fokus_erwartet_;
  if (grund != Qt::PopupFocusReason) fokus_erwartet_ = false;
  if (grund == Qt::ActiveWindowFocusReason && erwartet) {
    vom_programm_markiert();
  } else if (grund == Qt::MouseFocusReason) {
    fokus_durch_klick_ = true;
    ganz_markieren();
  } else if (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason || grund == Qt::ShortcutFocusReason) {
    ganz_markieren();
  } else if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
    vom_programm_markiert();
  }
}

void markierende_zeile::focusOutEvent(QFocusEvent* e) {
  fokus_durch_klick_ = false;
  klick_markiert_ = false;
  // A box over the window takes the focus for a while: the line is still as the program left it.
  if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) vom_programm_ = false;
  QLineEdit::focusOutEvent(e);
}

void markierende_zeile::keyPressEvent(QKeyEvent* e) {
  vom_programm_ = false;
  fokus_erwartet_ = false;
  fokus_durch_klick_ = false;
  QLineEdit::keyPressEvent(e);
}

void markierende_zeile::mousePressEvent(QMouseEvent* e) {
  const bool erster = fokus_durch_klick_ || vom_programm_;
  fokus_durch_klick_ = false;
  fokus_erwartet_ = false;
  if (e->button() == Qt::LeftButton) vom_programm_ = false;
  if (erster && e->button() == Qt::LeftButton && hasFocus()) {
    klick_markiert_ = true;
    ganz_markieren();
    e->accept();
    return;
  }
  QLineEdit::mousePressEvent(e);
}

void markierende_zeile::mouseMoveEvent(QMouseEvent* e) {
  if (klick_markiert_) {
    e->accept();
    return;
  }
  QLineEdit::mouseMoveEvent(e);
}

void markierende_zeile::mouseReleaseEvent(QMouseEvent* e) {
  const bool markiert = klick_markiert_ && e->button() == Qt::LeftButton;
  if (markiert) klick_markiert_ = false;
  QLineEdit::mouseReleaseEvent(e);
  if (markiert) ganz_markieren();
}

// A double click is the second click of one that brought the focus: it selects a word as ever.
void markierende_zeile::mouseDoubleClickEvent(QMouseEvent* e) {
  klick_markiert_ = false;
  QLineEdit::mouseDoubleClickEvent(e);
}

// ---- eingabefeld

eingabefeld::eingabefeld(QWidget* eltern, const std::string& text) : steuerelement<markierende_zeile>(eltern) {
  eingabe_pruefer::einrichten();
  text_setzen(text);
  QObject::connect(this, &QLineEdit::textEdited, this, [this] {
    eingabe_pruefer::text_neu(this);
    if (bei_aenderung) bei_aenderung();
  });
  show();
}

// The field shows its text from the first character, as the old desktop's edits did; the focused field shows
// it selected, so that the next key replaces the value the program wrote (a refresh after a check).
void eingabefeld::text_setzen(const std::string& text) {
  eingabe_pruefer::text_neu(this);
  setText(QString::fromStdString(text));
  if (hasFocus())
    vom_programm_markiert();
  else
    setCursorPosition(0);
}
std::string eingabefeld::text() const { return QLineEdit::text().toStdString(); }
void eingabefeld::max_laenge_setzen(int n) { setMaxLength(n > 0 ? n : 32767); }
void eingabefeld::nur_lesen(bool an) { setReadOnly(an); }

void eingabefeld::fokussieren() {
  setFocus(Qt::OtherFocusReason);
  vom_programm_markiert();
}

void eingabefeld::spaeter_fokussieren() {
  QTimer::singleShot(0, this, [this] { fokussieren(); });
}

bool eingabefeld::pruefen() {
  if (!eingabe_pruefer::pruefen(this)) return false;
  return true;
}

// Whether the check refused the text is the check's own record, not the focus: after its box the window is
// active again only later, and until then no control of it has the focus.
void eingabefeld::kurz_verlassen() {
  if (eingabe_pruefer::abgewiesen == this) return;
  formular* f = formular_von(this);
  if (!f) return;
  f->fokus_weiter();
  if (eingabe_pruefer::abgewiesen != this && QApplication::focusWidget() != this) f->fokus_zurueck();
}

// Qt takes Tab before keyPressEvent and chooses its target among the controls enabled at that moment.
bool eingabefeld::event(QEvent* e) {
  if (!tab_nach_pruefung_ || e->type() != QEvent::KeyPress) return markierende_zeile::event(e);
  auto* k = static_cast<QKeyEvent*>(e);
  const bool rueckwaerts =
      k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
  if ((k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || (k->key() != Qt::Key_Tab && !rueckwaerts))
    return markierende_zeile::event(e);
  k->accept();
  if (!eingabe_pruefer::pruefen(this)) {
    eingabe_pruefer::zurueck(this);
    return true;
  }
  abschied_geprueft_ = true;
  focusNextPrevChild(!rueckwaerts);
  // No other control took the focus: the next departure is checked again.
  if (hasFocus()) abschied_geprueft_ = false;
  return true;
}

void eingabefeld::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->accept();
    if (bei_enter) {
      bei_enter();
    } else if (formular* f = formular_von(this)) {
      f->fokus_weiter();
    } else {
      focusNextChild();
    }
    return;
  }
  abschied_geprueft_ = false;
  markierende_zeile::keyPressEvent(e);
}

void eingabefeld::focusInEvent(QFocusEvent* e) {
  abschied_geprueft_ = false;
  markierende_zeile::focusInEvent(e);
  // Back from the box that refused the text: selected, and put there by the program, so that the student's
  // first click keeps the selection and the value he types replaces the refused one.
  if (e->reason() == Qt::ActiveWindowFocusReason && eingabe_pruefer::abgewiesen == this) vom_programm_markiert();
}

void eingabefeld::mouseReleaseEvent(QMouseEvent* e) {
  markierende_zeile::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && hasFocus() && bei_klick) bei_klick();
}

// ---- radiogruppe

radiogruppe::radiogruppe(QWidget* eltern, const std::string& titel) : steuerelement<QGroupBox>(eltern) {
  eingabe_pruefer::einrichten();
  titel_setzen(titel);
  setAutoFillBackground(true);
  show();
}

void radiogruppe::titel_setzen(const std::string& titel) {
  titel_ = titel;
  setTitle(wortlaut(titel));
}

void radiogruppe::eintraege_setzen(const std::vector<std::string>& eintraege) {
  // The old buttons may be the sender of the click being handled: they go when control returns to the loop.
  for (QRadioButton* b : knoepfe_) {
    b->hide();
    b->disconnect(this);
    b->removeEventFilter(this);
    b->deleteLater();
  }
  knoepfe_.clear();
  texte_.clear();
  index_ = -1;
  for (const std::string& t : eintraege) eintrag_hinzufuegen(t);
  anordnen();
}

void radiogruppe::eintrag_hinzufuegen(const std::string& eintrag) {
  auto* b = new fokus_radio(wortlaut(eintrag), this);
  // The round indicator stays white with a black dot on every backdrop, as the old desktop drew it;
  // the item's text follows the group's font colour.
  QPalette pal = b->palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  b->setPalette(pal);
  b->setFocusPolicy(Qt::TabFocus);
  b->installEventFilter(this);
  const int i = int(knoepfe_.size());
  connect(b, &QRadioButton::clicked, this, [this, i] {
    index_ = i;
    markieren(i);
    if (bei_klick) bei_klick();
  });
  knoepfe_.push_back(b);
  texte_.push_back(eintrag);
  // Placed before it is shown: a widget shown without a size of its own is first sized to its text.
  anordnen();
  b->show();
}

void radiogruppe::letzten_entfernen() {
  if (knoepfe_.empty()) return;
  // The button may be the sender of the click being handled: it goes when control returns to the loop.
  QRadioButton* b = knoepfe_.back();
  b->hide();
  b->disconnect(this);
  b->removeEventFilter(this);
  b->deleteLater();
  knoepfe_.pop_back();
  texte_.pop_back();
  if (index_ >= anzahl()) index_ = -1;
  anordnen();
}

void radiogruppe::eintrag_setzen(int i, const std::string& text) {
  texte_.at(std::size_t(i)) = text;
  knoepfe_.at(std::size_t(i))->setText(wortlaut(text));
}

void radiogruppe::spalten_setzen(int spalten) {
  spalten_ = std::max(1, spalten);
  anordnen();
}

// Items fill the columns from top to bottom; the space below the caption is shared evenly by the rows. A row is
// never lower than an item's indicator and its caption's line: rows that the space below the caption cannot
// hold so move up into the caption's margin, inside the bottom edge (a group one grid row high).
void radiogruppe::anordnen() {
  const int n = int(knoepfe_.size());
  if (n == 0) return;
  const int je_spalte = (n + spalten_ - 1) / spalten_;
  const int zeichen = QFontMetrics(font()).height();
  const int spalten_breite = (width() - 10) / spalten_;
  const int frei = height() - zeichen - 5;
  int noetig = 1;
  for (QRadioButton* b : knoepfe_)
    noetig = std::max({noetig, b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, b),
                       QFontMetrics(b->font()).height()});
  const int zeilen_hoehe = std::max(noetig, frei / je_spalte);
  const int oben = std::max(1, std::min(zeichen + 1 + std::max(0, frei - je_spalte * zeilen_hoehe) / 2,
                                        height() - 1 - je_spalte * zeilen_hoehe));
  for (int i = 0; i < n; ++i)
    knoepfe_[std::size_t(i)]->setGeometry((i / je_spalte) * spalten_breite + 8, (i % je_spalte) * zeilen_hoehe + oben,
                                          std::max(1, spalten_breite - 4), zeilen_hoehe);
}

void radiogruppe::markieren(int i) {
  for (int j = 0; j < int(knoepfe_.size()); ++j) {
    QRadioButton* b = knoepfe_[std::size_t(j)];
    b->setAutoExclusive(false);
    b->setChecked(j == i);
    b->setAutoExclusive(true);
  }
}

void radiogruppe::index_setzen(int i) {
  if (i < -1 || i >= anzahl()) i = -1;
  if (i == index_) return;
  markieren(i);
  index_ = i;
  if (i >= 0 && bei_klick) bei_klick();
}

void radiogruppe::still_setzen(int i) {
  if (i < -1 || i >= anzahl()) i = -1;
  markieren(i);
  index_ = i;
}

void radiogruppe::resizeEvent(QResizeEvent* e) {
  QGroupBox::resizeEvent(e);
  anordnen();
}

void radiogruppe::changeEvent(QEvent* e) {
  QGroupBox::changeEvent(e);
  if (e->type() == QEvent::FontChange) anordnen();
}

bool radiogruppe::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    auto* b = static_cast<QWidget*>(o);
    if (!eingabe_pruefung_vor_klick(b, true)) return true;
    b->setFocus(Qt::MouseFocusReason);
  }
  return false;
}

// ---- auswahlliste

auswahlliste::auswahlliste(QWidget* eltern) : steuerelement<QComboBox>(eltern) {
  eingabe_pruefer::einrichten();
  setFocusPolicy(Qt::TabFocus);
  setEditable(false);
  connect(this, &QComboBox::activated, this, [this](int) {
    if (bei_auswahl) bei_auswahl();
  });
  show();
}

void auswahlliste::eintraege_setzen(const std::vector<std::string>& eintraege) {
  clear();
  for (const std::string& t : eintraege) addItem(QString::fromStdString(t));
  setCurrentIndex(-1);
}

void auswahlliste::eintrag_hinzufuegen(const std::string& eintrag) { addItem(QString::fromStdString(eintrag)); }

void auswahlliste::index_setzen(int i) { setCurrentIndex(i < 0 || i >= count() ? -1 : i); }

void auswahlliste::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    if (!eingabe_pruefung_vor_klick(this, true)) {
      e->accept();
      return;
    }
    setFocus(Qt::MouseFocusReason);
  }
  QComboBox::mousePressEvent(e);
}

void auswahlliste::wheelEvent(QWheelEvent* e) {
  if (!hasFocus()) {
    e->ignore();
    return;
  }
  QComboBox::wheelEvent(e);
}

// ---- statusleiste

statusleiste::statusleiste(QWidget* eltern) : steuerelement<QWidget>(eltern) {
  farbe_setzen(0xF0F0F0);
  show();
}

void statusleiste::felder_setzen(const std::vector<int>& breiten) {
  breiten_ = breiten;
  texte_.resize(std::max<std::size_t>(1, breiten_.size()));
  update();
}

void statusleiste::text_setzen(int feld, const std::string& text) {
  if (feld < 0) return;
  if (std::size_t(feld) >= texte_.size()) texte_.resize(std::size_t(feld) + 1);
  texte_[std::size_t(feld)] = text;
  update();
}

std::string statusleiste::text(int feld) const {
  return feld >= 0 && std::size_t(feld) < texte_.size() ? texte_[std::size_t(feld)] : std::string();
}

void statusleiste::am_unteren_rand(int hoehe) {
  unten_hoehe_ = hoehe;
  if (QWidget* e = parentWidget()) {
    e->installEventFilter(this);
    setGeometry(0, e->height() - hoehe, e->width(), hoehe);
  }
}

bool statusleiste::eventFilter(QObject* o, QEvent* e) {
  if (o == parentWidget() && e->type() == QEvent::Resize && unten_hoehe_ > 0)
    setGeometry(0, parentWidget()->height() - unten_hoehe_, parentWidget()->width(), unten_hoehe_);
  return false;
}

void statusleiste::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setFont(font());
  const QColor hell = palette().color(QPalette::Light), dunkel = palette().color(QPalette::Dark);
  int x = 0;
  const std::size_t n = std::max<std::size_t>(1, breiten_.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int b = (breiten_.empty() || i + 1 == n) ? width() - x : breiten_[i];
    const QRect r(x, 1, std::max(0, b - 2), height() - 2);
    if (!breiten_.empty()) {
      p.setPen(dunkel);
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.setPen(hell);
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QString::fromStdString(texte_[i]));
    x += b;
  }
}

void statusleiste::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint()) || !bei_klick) return;
  bei_klick();
  if (formular* f = formular_von(this)) f->kopf_fokus_abgeben();
}

// ---- Making controls

panel* panel_anlegen(QWidget* eltern, int links, int oben, int breite, int hoehe) {
  auto* p = new panel(eltern);
  p->platzieren(links, oben, breite, hoehe);
  return p;
}

panel* balken_anlegen(QWidget* eltern, int links, int oben, int breite, int hoehe, rgb_farbe farbe) {
  panel* b = panel_anlegen(eltern, links, oben, breite, hoehe);
  b->farbe_setzen(farbe);
  b->rand_setzen(0);
  return b;
}

beschriftung* beschriftung_anlegen(QWidget* eltern, int links, int oben, const std::string& text) {
  auto* l = new beschriftung(eltern, text);
  l->position_setzen(links, oben);
  return l;
}

knopf* knopf_anlegen(QWidget* eltern, const std::string& titel, int links, int oben, int breite, int hoehe,
                     std::function<void()> bei_klick) {
  auto* k = new knopf(eltern, titel);
  k->platzieren(links, oben, breite, hoehe);
  k->bei_klick = std::move(bei_klick);
  return k;
}

eingabefeld* eingabefeld_anlegen(QWidget* eltern, int links, int oben, int breite, int hoehe) {
  auto* e = new eingabefeld(eltern);
  e->platzieren(links, oben, breite, hoehe);
  return e;
}

radiogruppe* radiogruppe_anlegen(QWidget* eltern, const std::string& titel, const std::vector<std::string>& eintraege,
                                 int spalten, int links, int oben, int breite, int hoehe) {
  auto* g = new radiogruppe(eltern, titel);
  g->eintraege_setzen(eintraege);
  g->spalten_setzen(spalten);
  g->platzieren(links, oben, breite, hoehe);
  return g;
}

auswahlliste* auswahlliste_anlegen(QWidget* eltern, const std::vector<std::string>& eintraege, int links, int oben,
                                   int breite, int hoehe) {
  auto* l = new auswahlliste(eltern);
  l->eintraege_setzen(eintraege);
  l->platzieren(links, oben, breite, hoehe);
  return l;
}

rgb_farbe knopf_grundfarbe() { return QApplication::palette().color(QPalette::Button).rgb() & 0xFFFFFFu; }

void elemente_verbergen(std::initializer_list<QWidget*> elemente) {
  for (QWidget* w : elemente) w->setVisible(false);
}

void elemente_freigeben(std::initializer_list<QWidget*> elemente, bool frei) {
  for (QWidget* w : elemente) w->setEnabled(frei);
}

void tab_reihenfolge(const std::vector<QWidget*>& reihe) {
  for (std::size_t i = 1; i < reihe.size(); ++i) QWidget::setTabOrder(reihe[i - 1], reihe[i]);
}

std::vector<beschriftung*> beschriftungen_von(QWidget* eltern) {
  std::vector<beschriftung*> r;
  for (QObject* o : eltern->children())
    if (auto* l = dynamic_cast<beschriftung*>(o)) r.push_back(l);
  return r;
}

// ---- zeitgeber

zeitgeber::zeitgeber() {
  timer_.setInterval(1000);
  // Named, so that the stop request inside a long handler can hold its ticks back (escape_gedrueckt).
  timer_.setObjectName(zeitgeber_name);
  QObject::connect(&timer_, &QTimer::timeout, [this] { ausloesen(); });
}

void zeitgeber::intervall_setzen(int ms) { timer_.setInterval(ms); }

void zeitgeber::einschalten(bool an) {
  if (an)
    timer_.start();
  else
    timer_.stop();
}

namespace {
[[maybe_unused]] const bool dateistand_angemeldet =
    dateistand_anmelden({ZADOV_DATEISTAND(eingabe_pruefer::ruhe), ZADOV_DATEISTAND(eingabe_pruefer::abgewiesen)});
}  // namespace

}  // namespace zadov
