#include "ui/UserSettings.h"

#include "ui/LocalPaths.h"

#include <QFileInfo>
#include <algorithm>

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
    // A name whose bytes are not UTF-8 is kept as its bytes (see below).
    const QVariant stored = OpenUserSettings(settingsFile)->value(kRecentFiles);
    const QVariantList items =
        stored.typeId() == QMetaType::QString ? QVariantList{stored} : stored.toList();
    QStringList files;
    for (const QVariant& item : items) {
        files.append(item.typeId() == QMetaType::QByteArray ? PathFromLocal(item.toByteArray())
                                                            : item.toString());
    }
    // The store may have been edited by hand: no empty entries, no more
    // than the menu shows.
    files.removeAll(QString());
    files.removeDuplicates();
    return files.mid(0, kRecentFileCount);
}

void WriteRecentFiles(const QString& settingsFile, const QStringList& files) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings(settingsFile);
    // The store holds text as UTF-8, which a name of other bytes would not
    // survive: such a name is stored as its bytes, the others as text.
    if (std::all_of(files.begin(), files.end(), IsUtf8Path)) {
        settings->setValue(kRecentFiles, files);
    } else {
        QVariantList items;
        for (const QString& file : files) {
            items.append(IsUtf8Path(file) ? QVariant(file)
                                          : QVariant(QByteArray::fromStdString(LocalPath(file))));
        }
        settings->setValue(kRecentFiles, items);
    }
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
