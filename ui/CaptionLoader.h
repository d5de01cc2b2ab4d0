// Replaces the string ids that stand as menu captions and toolbar tips by the
// texts of the string table, and gives the window its font.
#pragma once

#include "ui/StringTable.h"

class QMainWindow;
class QToolBar;

namespace tq::ui {

// Ids that are not numbers or have no entry leave the text as it stands.
// Widgets with a font of their own (the dialer boxes) keep it.
void LoadResStrings(QMainWindow& window, QToolBar& toolbar, const StringTable& table);

// The window's design font.
QFont DesignFont();

} // namespace tq::ui
