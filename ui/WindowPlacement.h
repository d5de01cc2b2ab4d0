// The main window's position and size, stored in twips in the user's
// settings store when the window closes. Nothing reads them back.
#pragma once

#include <QString>

class QWidget;

namespace tq::ui {

// settingsFile empty: the user's own settings store of this program.
void SaveWindowPlacement(const QWidget& window, const QString& settingsFile);

} // namespace tq::ui
