/*
 * Reads and writes the values kept between runs, each call opening the store afresh through
 * OpenUserSettings and closing it on return. WithRecentFile only computes a new list; it is stored
 * once WriteRecentFiles gets it.
 */
#include "ui/UserSettings.h"

#include <QFileInfo>

namespace tq::ui {

namespace {

// The part before the slash is the group, the same "Settings" section that the window placement
// uses.
const QString kRecentFiles = QStringLiteral("Settings/RecentFiles");
const QString kLastFolder = QStringLiteral("Settings/LastFolder");
const QString kVerifyAfterWrite = QStringLiteral("Settings/VerifyAfterWrite");

} // namespace

std::unique_ptr<QSettings> OpenUserSettings(const QString& settingsFile) {
    return settingsFile.isEmpty()
               ? std::make_unique<QSettings>(QStringLiteral("tq380"), QStringLiteral("tq380"))
               : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
}

QStringList ReadRecentFiles(const QString& settingsFile) {
    QStringList files = OpenUserSettings(settingsFile)->value(kRecentFiles).toStringList();
    // The store may have been edited by hand: no empty entries, no more
    // than the menu shows.
    files.removeAll(QString());
    // The first of several equal entries stays, so a file keeps its most recent place.
    files.removeDuplicates();
    // Cut last, so that dropped entries do not use up places in the menu.
    return files.mid(0, kRecentFileCount);
}

void WriteRecentFiles(const QString& settingsFile, const QStringList& files) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings(settingsFile);
    settings->setValue(kRecentFiles, files);
    settings->sync();
}

QStringList WithRecentFile(QStringList files, const QString& path) {
    // Paths are compared exactly, so two spellings of one file make two entries. With eight other
    // files stored, the new path makes nine and the last falls off.
    files.removeAll(path);
    files.prepend(path);
    return files.mid(0, kRecentFileCount);
}

QString ReadLastFolder(const QString& settingsFile) {
    return OpenUserSettings(settingsFile)->value(kLastFolder).toString();
}

void WriteLastFolder(const QString& settingsFile, const QString& folder) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings(settingsFile);
    settings->setValue(kLastFolder, folder);
    settings->sync();
}

bool ReadVerifyAfterWrite(const QString& settingsFile) {
    return OpenUserSettings(settingsFile)->value(kVerifyAfterWrite, false).toBool();
}

void WriteVerifyAfterWrite(const QString& settingsFile, bool on) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings(settingsFile);
    settings->setValue(kVerifyAfterWrite, on);
    settings->sync();
}

} // namespace tq::ui
