// File names between Qt's texts and the layers below, which take byte
// strings: UTF-8 on Windows (where the file layer calls the wide-character
// system calls), elsewhere the system's own bytes.
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>
#include <string>

namespace tq::ui {

inline std::string PathBytes(const QString& path) {
#ifdef Q_OS_WIN
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

inline QString PathText(const std::string& bytes) {
#ifdef Q_OS_WIN
    return QString::fromStdString(bytes);
#else
    return QFile::decodeName(QByteArray::fromStdString(bytes));
#endif
}

inline QString PathText(const std::filesystem::path& path) {
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

inline std::filesystem::path PathOfText(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

} // namespace tq::ui
