// Windows: the system-information tool of the About box, found through the
// registry as Windows itself records it.
#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN

#include <QString>
#include <optional>
#include <qt_windows.h>

namespace tq::ui {

// The string value name of the key under root, up to its first NUL;
// nothing for a missing key or value or one that is not a string.
std::optional<QString> GetKeyValue(HKEY root, const QString& key, const QString& name);

// Starts the system-information tool as the registry names it. False when
// it is named nowhere or cannot be started (the caller says so).
bool StartSystemInformation();

} // namespace tq::ui

#endif
