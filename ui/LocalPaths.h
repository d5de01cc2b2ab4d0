// File names between the system's bytes and the window's text. A POSIX file
// name is bytes and need not be UTF-8: each byte that is not part of valid
// UTF-8 becomes one code point U+DC80..U+DCFF in the text and goes back as
// the same byte, so a file of any name opens and saves in the window as in
// tq380ctl. On Windows the names are UTF-8, which the file layer hands to the
// system's wide-character calls.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

namespace tq::ui {

QString PathFromLocal(const QByteArray& bytes);
QString PathFromLocal(const std::string& bytes);
std::string LocalPath(const QString& path);

// Whether path's bytes are valid UTF-8 (where a name can be otherwise).
bool IsUtf8Path(const QString& path);

} // namespace tq::ui
