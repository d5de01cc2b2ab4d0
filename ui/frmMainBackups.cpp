// File > Backups: the clone files every read and write leaves in the backups
// folder, listed; the chosen one opens as File > Open would open it, but as
// an untitled copy, so that a Save cannot write over the backup.
#include "files/Backups.h"
#include "ui/Prompts.h"
#include "ui/dlgBackups.h"
#include "ui/frmMain.h"

#include <QFile>

namespace tq::ui {

void frmMain::mnuFileBackups_Click() {
    if (editingLocked_) {
        return;
    }
    const std::string folder = BackupFolder();
    dlgBackups dialog(QFile::decodeName(QByteArray::fromStdString(folder)), ListBackups(folder),
                      this);
    if (prompts_.RunDialog(dialog) != QDialog::Accepted) {
        return;
    }
    const QString path = dialog.SelectedPath();
    if (path.isEmpty() || !QuerySaveChanges()) {
        return;
    }
    LoadCloneFile(path, OpenedAs::ACopy);
}

} // namespace tq::ui
