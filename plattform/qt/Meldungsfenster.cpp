// The message service on Qt dialogs.
#include "plattform/qt/Meldungsfenster.h"

#include <QApplication>
#include <QFontMetrics>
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

// The texts are laid out line by line with "\r": a box breaks them there and nowhere else. QMessageBox would
// wrap every line of a box wider than half the screen, so its label is made as wide as the longest line (up to
// a width that keeps the box within Qt's own limit on this screen size).
static void zeilen_nicht_umbrechen(QMessageBox& box, const QString& text) {
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  if (label == nullptr) return;
  const QFontMetrics fm(label->font());
  int breite = 0;
  for (const QString& zeile : text.split('\n')) breite = std::max(breite, fm.horizontalAdvance(zeile));
  label->setMinimumWidth(std::min(breite + 2, 680));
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
  zeilen_nicht_umbrechen(box, box.text());
  akzente_der_ersten_zeile_zeigen(box);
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
