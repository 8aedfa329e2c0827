// Preparing the Qt application: pixels 1:1, German dialog texts, the C numeric locale and the message boxes.
#pragma once

class QApplication;

namespace zadov {

// Call before the QApplication is made: switches Qt's high-dpi scaling off (also a scale factor from the
// environment), so that the fixed layouts keep their pixels 1:1 and the screen reports its true dpi.
void hohe_aufloesung_abschalten();

// Call right after the QApplication is made, before anything is parsed or shown. Installs the Qt dialogs
// as the core's message service (window tests put the silent service or a recorder in its place).
void anwendung_vorbereiten(QApplication& app);

}  // namespace zadov
