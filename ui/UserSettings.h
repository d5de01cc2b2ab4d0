// What the desktop program keeps between runs in the user's settings store,
// section "Settings": besides the window placement, the files opened or saved
// last, the folder the file dialogs start in and whether writes are verified.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

namespace tq::ui {

// settingsFile empty: the user's own settings store of this program; else an
// INI file of that name (tests keep theirs in a temporary folder).
std::unique_ptr<QSettings> OpenUserSettings(const QString& settingsFile);

// Eight entries at most, the latest first.
inline constexpr int kRecentFileCount = 8;

QStringList ReadRecentFiles(const QString& settingsFile);
void WriteRecentFiles(const QString& settingsFile, const QStringList& files);
// files with path put first: an earlier entry of the same path is dropped,
// and the oldest ones beyond the limit.
QStringList WithRecentFile(QStringList files, const QString& path);

// Empty when nothing was stored yet.
QString ReadLastFolder(const QString& settingsFile);
void WriteLastFolder(const QString& settingsFile, const QString& folder);

// Tool > Verify after Write; off until the user turns it on.
bool ReadVerifyAfterWrite(const QString& settingsFile);
void WriteVerifyAfterWrite(const QString& settingsFile, bool on);

} // namespace tq::ui
