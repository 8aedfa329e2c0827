// Preparing the Qt application: German dialog texts, the C numeric locale and the message boxes.
#pragma once

class QApplication;

namespace zadov {

// Call right after the QApplication is made, before anything is parsed or shown. Installs the Qt dialogs
// as the core's message service (window tests put the silent service or a recorder in its place).
void anwendung_vorbereiten(QApplication& app);

}  // namespace zadov
