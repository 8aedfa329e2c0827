// The message service on Qt dialogs.
#include "plattform/qt/Meldungsfenster.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

meldung_antwort qt_meldungs_dienst::zeigen(meldung_art art, const std::string& titel, const std::string& text,
                                          meldung_antwort vorgabe) {
  static const QMessageBox::Icon symbole[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Critical, QMessageBox::Question};
  QMessageBox box(formular::aktives_formular());
  box.setIcon(symbole[int(art)]);
  box.setWindowTitle(QString::fromStdString(meldungs_titel(art, titel)));
  box.setTextFormat(Qt::PlainText);
  box.setText(meldungs_text(text));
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
