// Message boxes shown as the program shows them, and recorded as the recorder records them.
//
// Public routines: the guard echte_boxen.
#pragma once

#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "plattform/Meldungen.h"
#include "plattform/qt/Meldungsfenster.h"
#include "tests/fenster/Testtreiber.h"

namespace zadov::test {

// For the guard's lifetime every box goes into the recorder as before and is also shown by the program's own
// service: a real modal box over the active window, which takes the window's activation while it is open and
// asks for it back when it closes; the window is active again only once the events are delivered, as under a
// window manager. Each box is answered from the event loop with the button of the recorder's answer, once the
// box is the active window.
class echte_boxen : public meldungs_dienst {
 public:
  explicit echte_boxen(meldungs_rekorder& rekorder) : rekorder_(rekorder) { meldungs_dienst_setzen(this); }
  ~echte_boxen() override { meldungs_dienst_setzen(&rekorder_); }
  echte_boxen(const echte_boxen&) = delete;
  echte_boxen& operator=(const echte_boxen&) = delete;

  meldung_antwort zeigen(meldung_art art, const std::string& titel, const std::string& text,
                         meldung_antwort vorgabe) override {
    const meldung_antwort antwort = rekorder_.zeigen(art, titel, text, vorgabe);
    const QString knopf = antwort == meldung_antwort::ja ? "Ja" : antwort == meldung_antwort::nein ? "Nein" : "OK";
    gesehen = {};
    // The student answers the box once it stands in front, active; a platform that never activates it gets its
    // answer after a while all the same.
    QTimer antworten;
    antworten.setInterval(0);
    int runden = 0;
    QObject::connect(&antworten, &QTimer::timeout, [this, &antworten, &runden, &knopf] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || (QApplication::activeWindow() != box && ++runden < 1000)) return;
      antworten.stop();
      gesehen.gefunden = true;
      gesehen.text = box->text().toStdString();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == knopf) b->click();
    });
    antworten.start();
    dienst_.zeigen(art, titel, text, vorgabe);
    antworten.stop();
    return antwort;
  }
  void piep() override { rekorder_.piep(); }

  // The last box as it stood on the screen (found and its text).
  gesehener_dialog gesehen;

 private:
  meldungs_rekorder& rekorder_;
  qt_meldungs_dienst dienst_;
};

}  // namespace zadov::test
