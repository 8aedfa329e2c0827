// The message service on Qt dialogs.
#include "plattform/qt/Meldungsfenster.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>
#include <QLabel>
#include <QMargins>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <algorithm>

#include "plattform/qt/Formular.h"

namespace zadov {

QString meldungs_text(const std::string& text) {
  QString t = QString::fromStdString(text);
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t;
}

std::string meldungs_titel(meldung_art art, const std::string& titel) {
  if (!titel.empty()) return titel;
  switch (art) {
    case meldung_art::information: return "Information";
    case meldung_art::warnung: return "Warnung";
    case meldung_art::fehler: return "Fehler";
    case meldung_art::frage: return "Bestätigen";
  }
  return "";
}

// Runs the box and gives the activation back to the window it belongs to; without a window manager nobody
// else does, and the focus moves the program makes afterwards (Enter in an edit) would never be delivered.
static void box_ausfuehren(QMessageBox& box) {
  box.exec();
  QWidget* eigner = box.parentWidget();
  if (eigner && eigner->isVisible()) eigner->activateWindow();
}

// The texts are laid out line by line with "\r": a box breaks them there and nowhere else. QMessageBox turns
// the label's word wrap on for a box wider than its soft limit, and a line a fraction of a pixel too wide for
// the label then wraps at its first blanks and loses them (the 23 blanks that indent a range). The label is
// made as wide as its own wrapping layout needs to keep every line whole (its font, margins and indent, the
// way it lays out the text to paint it), up to a width that keeps the box within Qt's own limit on this
// screen size.
static void zeilen_nicht_umbrechen(QMessageBox& box) {
  constexpr int hoechstbreite = 680;
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  if (label == nullptr) return;
  box.ensurePolished();
  label->ensurePolished();
  const bool umbruch = label->wordWrap();
  label->setWordWrap(false);
  int breite = label->sizeHint().width();
  // As QMessageBox will show it: wrapped at the label's width, the text must keep its unwrapped height.
  label->setWordWrap(true);
  const int hoehe = label->heightForWidth(QWIDGETSIZE_MAX / 2);
  while (breite < hoechstbreite && label->heightForWidth(breite) > hoehe) ++breite;
  label->setWordWrap(umbruch);
  // A pixel more for the rounding between the measure and the painter.
  label->setMinimumWidth(std::min(breite + 1, hoechstbreite));
}

// The dots and rings of capitals (Ä, Ö, Ü, Å) stand above the font's ascent, that is above the box of the
// first line. Fusion makes a box's text selectable, and a selectable label paints through a text document
// clipped to its line boxes, so the first line lost its accents whatever margin the label had. Drawn as
// plain text with room above its first line for those accents, the line stays whole; the old desktop's boxes
// offered no text selection either.
static void akzente_der_ersten_zeile_zeigen(QMessageBox& box) {
  box.setTextInteractionFlags(Qt::NoTextInteraction);
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  if (label == nullptr) return;
  const QFontMetrics fm(label->font());
  const int ueber_oberlaenge = -fm.tightBoundingRect(QString::fromUtf8("ÄÖÜÅ")).top() - fm.ascent();
  const QMargins r = label->contentsMargins();
  label->setContentsMargins(r.left(), r.top() + std::max(0, ueber_oberlaenge), r.right(), r.bottom());
}

meldung_antwort qt_meldungs_dienst::zeigen(meldung_art art, const std::string& titel, const std::string& text,
                                          meldung_antwort vorgabe) {
  static const QMessageBox::Icon symbole[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Critical, QMessageBox::Question};
  QMessageBox box(formular::aktives_formular());
  box.setIcon(symbole[int(art)]);
  box.setWindowTitle(QString::fromStdString(meldungs_titel(art, titel)));
  box.setTextFormat(Qt::PlainText);
  box.setText(meldungs_text(text));
  akzente_der_ersten_zeile_zeigen(box);
  zeilen_nicht_umbrechen(box);
  if (art == meldung_art::frage) {
    QPushButton* ja = box.addButton("Ja", QMessageBox::YesRole);
    QPushButton* nein = box.addButton("Nein", QMessageBox::NoRole);
    box.setDefaultButton(vorgabe == meldung_antwort::nein ? nein : ja);
    box_ausfuehren(box);
    return box.clickedButton() == ja ? meldung_antwort::ja : meldung_antwort::nein;
  }
  QPushButton* ok = box.addButton("OK", QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box_ausfuehren(box);
  return meldung_antwort::ok;
}

void qt_meldungs_dienst::piep() { QApplication::beep(); }

void meldungsfenster_einrichten() {
  static qt_meldungs_dienst dienst;
  meldungs_dienst_setzen(&dienst);
}

}  // namespace zadov
