// File names between Qt's texts and the layers below, which take byte
// strings: UTF-8 on Windows (where the file layer calls the wide-character
// system calls), elsewhere the system's own bytes, whatever they are (see
// ui/LocalPaths.h).
#pragma once

#include "ui/LocalPaths.h"

#include <QString>
#include <filesystem>
#include <string>

namespace tq::ui {

inline std::string PathBytes(const QString& path) {
    return LocalPath(path);
}

inline QString PathText(const std::string& bytes) {
    return PathFromLocal(bytes);
}

inline QString PathText(const std::filesystem::path& path) {
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.wstring());
#else
    return PathFromLocal(path.string());
#endif
}

inline std::filesystem::path PathOfText(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(LocalPath(path));
#endif
}

} // namespace tq::ui
