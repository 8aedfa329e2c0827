// The message service on Qt dialogs: information, warning, error and yes/no boxes with German buttons, and the beep.
//
// Public routines: class qt_meldungs_dienst (zeigen, piep), meldungs_text, meldungs_titel,
// meldungsfenster_einrichten.
#pragma once

#include <string>

#include <QString>

#include "plattform/Meldungen.h"

namespace zadov {

// Shows every box of the core as a modal QMessageBox: plain text, "\r" as line break, the buttons "OK" or
// "Ja" and "Nein" with the given default, the caption given or the kind's own caption.
class qt_meldungs_dienst : public meldungs_dienst {
 public:
  meldung_antwort zeigen(meldung_art art, const std::string& titel, const std::string& text,
                         meldung_antwort vorgabe) override;
  void piep() override;
};

// The text as the box shows it: "\r\n" and "\r" become line breaks.
QString meldungs_text(const std::string& text);
// The caption of a box without its own: "Information", "Warnung", "Fehler", "Bestätigen".
std::string meldungs_titel(meldung_art art, const std::string& titel);

// Installs the Qt dialogs as the core's message service (the program calls it once at start).
void meldungsfenster_einrichten();

}  // namespace zadov
