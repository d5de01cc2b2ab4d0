// The File commands of the main window: New, Open, Save, Save As and Exit,
// the save prompt before anything that would drop unsaved changes, and the
// opening of the clone file named on the command line. Every file opened or
// saved goes on the recent-files list; the dialogs start where the last one
// was left.
#include "ui/frmMain.h"

#include "files/CloneFile.h"
#include "ui/ChannelGrids.h"
#include "ui/Logging.h"
#include "ui/Prompts.h"

#include <QCoreApplication>
#include <QFile>

namespace tq::ui {

namespace {

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString ResultText(FileResult result) {
    return QString::fromLatin1(FileResultMessage(result));
}

QString ResultLogText(FileResult result) {
    return result == FileResult::Ok ? QStringLiteral("done") : ResultText(result);
}

} // namespace

QString CloneFileFilter() {
    // "(*)" rather than "(*.*)": on this platform a file name need not have a dot.
    return QCoreApplication::translate("CloneFileFilter",
                                       "Korvax TQ-380 Clone Files (*.380);;All Files (*)");
}

bool frmMain::QuerySaveChanges() {
    if (!document_->DataChanged()) {
        return true;
    }
    const QString question = QStringLiteral("Save changes to settings?");
    const QMessageBox::StandardButton answer = prompts_.ShowMessage(
        this, {QStringLiteral("Save Changes"), question, QMessageBox::Information,
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
               FixedTextExplanation(question)});
    if (answer == QMessageBox::Yes) {
        // The user asked to keep the changes: when they were not saved after
        // all, going on would lose them.
        return SaveToCurrentFile();
    }
    return answer == QMessageBox::No;
}

void frmMain::mnuFileNew_Click() {
    if (editingLocked_ || !QuerySaveChanges()) {
        return;
    }
    Image image = state_.image;
    NewImage(image);
    document_->Replace(image, {});
}

void frmMain::mnuFileOpen_Click() {
    if (editingLocked_ || !QuerySaveChanges()) {
        return;
    }
    const QString path = prompts_.ChooseOpenFile(this, CloneFileFilter(), LastFolder());
    if (path.isEmpty()) {
        return;
    }
    RememberFolder(path);
    LoadCloneFile(path);
}

bool frmMain::LoadCloneFile(const QString& path, OpenedAs as) {
    // The header decides the model option and the kind before anything is
    // decoded, so the band and the header of the next save stay the file's.
    // The decode goes to a scratch image: a failure leaves all as it was.
    Image opened = state_.image;
    const FileResult result = ReadCloneFile(opened, LocalPath(path), OpenMode::StartUp);
    qCDebug(lcFiles).noquote() << "open" << path << ResultLogText(result);
    if (result != FileResult::Ok) {
        prompts_.ShowMessage(this, ErrorMessage(ResultText(result)));
        return false;
    }
    // A copy has no file of its own yet: Save asks for one, so the file it
    // came from (a backup) is never written over.
    document_->Replace(opened, as == OpenedAs::TheFile ? LocalPath(path) : std::string());
    if (as == OpenedAs::TheFile) {
        RememberFile(path);
    }
    return true;
}

void frmMain::mnuFileSave_Click() {
    SaveToCurrentFile();
}

bool frmMain::SaveToCurrentFile() {
    QString path = QFile::decodeName(QByteArray::fromStdString(state_.CurrentFile));
    if (path.isEmpty()) {
        path = prompts_.ChooseSaveFile(this, CloneFileFilter(), LastFolder());
        if (path.isEmpty()) {
            return false;
        }
        RememberFolder(path);
    }
    return WriteTo(path);
}

void frmMain::mnuFileSaveAs_Click() {
    const QString path = prompts_.ChooseSaveFile(this, CloneFileFilter(), LastFolder());
    if (path.isEmpty()) {
        return;
    }
    RememberFolder(path);
    WriteTo(path);
}

void frmMain::mnuFileExit_Click() {
    close();
}

bool frmMain::WriteTo(const QString& path) {
    const FileResult result = WriteCloneFile(document_->ImageForSave(), LocalPath(path));
    qCDebug(lcFiles).noquote() << "save" << path << ResultLogText(result);
    if (result != FileResult::Ok) {
        prompts_.ShowMessage(this, ErrorMessage(ResultText(result)));
        return false;
    }
    document_->MarkSaved(LocalPath(path));
    RememberFile(path);
    return true;
}

} // namespace tq::ui
