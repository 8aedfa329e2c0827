// Preparing the Qt application: German dialog texts and the C numeric locale.
#pragma once

class QApplication;

namespace zadov {

// Call right after the QApplication is made, before anything is parsed or shown.
void anwendung_vorbereiten(QApplication& app);

}  // namespace zadov
