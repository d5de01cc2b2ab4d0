// File > Recent Files and the folder the file dialogs start in, both kept in
// the user's settings store so that they outlive the run.
#include "ui/frmMain.h"

#include "ui/Prompts.h"
#include "ui/UserSettings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace tq::ui {

void frmMain::RememberFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    WriteRecentFiles(state_.placementFile,
                     WithRecentFile(ReadRecentFiles(state_.placementFile), absolute));
    RebuildRecentMenu();
}

void frmMain::RememberFolder(const QString& path) {
    WriteLastFolder(state_.placementFile, QFileInfo(path).absolutePath());
}

QString frmMain::LastFolder() const {
    return ReadLastFolder(state_.placementFile);
}

void frmMain::RebuildRecentMenu() {
    mnuFileRecent->clear();
    const QStringList files = ReadRecentFiles(state_.placementFile);
    int number = 1;
    for (const QString& file : files) {
        // The digits are the items' access keys; "&&" keeps an ampersand of
        // the path from becoming one.
        QString shown = QDir::toNativeSeparators(file);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = mnuFileRecent->addAction(QStringLiteral("&%1 %2").arg(number++).arg(shown));
        connect(item, &QAction::triggered, this, [this, file] { OpenRecentFile(file); });
    }
    mnuFileRecent->menuAction()->setEnabled(!files.isEmpty() && !editingLocked_);
}

void frmMain::OpenRecentFile(const QString& path) {
    if (editingLocked_) {
        return;
    }
    if (!QFileInfo(path).isFile()) {
        QStringList files = ReadRecentFiles(state_.placementFile);
        files.removeAll(path);
        WriteRecentFiles(state_.placementFile, files);
        RebuildRecentMenu();
        prompts_.ShowMessage(
            this, ErrorMessage(QStringLiteral("File Open Error"),
                               tr("%1: the file is no longer there; it is taken off the list "
                                  "of recent files")
                                   .arg(QDir::toNativeSeparators(path))));
        return;
    }
    if (!QuerySaveChanges()) {
        return;
    }
    LoadCloneFile(path);
}

} // namespace tq::ui
