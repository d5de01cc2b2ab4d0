/*
 * Runs the commands that replace or write the document's clone file. A command that replaces the
 * image asks QuerySaveChanges first, then decodes into a copy and hands it to the document only on
 * success, so a cancelled prompt or an unreadable file leaves the window as it was. Save and
 * SaveAs both end in WriteTo, and the opening commands end in Load; these two report file errors
 * themselves, so callers need only the bool. The recent files and the last folder live in the
 * settings store, not in this class, and are read again each time they are needed.
 */
#include "ui/FileCommands.h"

#include "files/Backups.h"
#include "files/CloneFile.h"
#include "files/FileFailure.h"
#include "ui/Document.h"
#include "ui/LocalPaths.h"
#include "ui/Logging.h"
#include "ui/PathText.h"
#include "ui/Prompts.h"
#include "ui/UserSettings.h"
#include "ui/dlgBackups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace tq::ui {

namespace {

QString ResultText(FileResult result) {
    return QString::fromLatin1(FileResultMessage(result));
}

} // namespace

QString FailureDetail(const QString& path, const std::string& why) {
    return why.empty() ? QString()
                       : QDir::toNativeSeparators(path) + QStringLiteral(": ") +
                             QString::fromStdString(why);
}

namespace {

// For the debug log only: success gets a word of its own here, while failures share the text of
// the error box.
QString ResultLogText(FileResult result) {
    return result == FileResult::Ok ? QStringLiteral("done") : ResultText(result);
}

} // namespace

QString CloneFileFilter() {
    // "(*)" rather than "(*.*)": on this platform a file name need not have a dot.
    return QCoreApplication::translate("CloneFileFilter",
                                       "Korvax TQ-380 Clone Files (*.380);;All Files (*)");
}

// The document is held by reference and must outlive this object, which owner deletes as its
// QObject parent.
FileCommands::FileCommands(Document& document, FileSurface surface, QObject* owner)
    : QObject(owner), document_(document), surface_(std::move(surface)) {}

// Yes makes the result that of Save, so a cancelled file dialog or a failed write also stops the
// calling command. No returns true and the changes are dropped by whatever the caller does next.
bool FileCommands::QuerySaveChanges() {
    if (!document_.DataChanged()) {
        return true;
    }
    const QString question = QStringLiteral("Save changes to settings?");
    const QMessageBox::StandardButton answer = surface_.prompts.ShowMessage(
        surface_.window, {QStringLiteral("Save Changes"), question, QMessageBox::Information,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                          QMessageBox::Yes, FixedTextExplanation(question)});
    if (answer == QMessageBox::Yes) {
        // The user asked to keep the changes: when they were not saved after
        // all, going on would lose them.
        return Save();
    }
    // Only No goes on from here; Cancel, or any other answer, stops the caller.
    return answer == QMessageBox::No;
}

void FileCommands::New() {
    if (Locked() || !QuerySaveChanges()) {
        return;
    }
    // NewImage works on a copy, so the document changes in one step, at Replace. The empty file
    // name leaves it untitled, and the next Save asks where to write.
    Image image = document_.image();
    NewImage(image);
    document_.Replace(image, {});
}

void FileCommands::Open() {
    if (Locked() || !QuerySaveChanges()) {
        return;
    }
    const QString path =
        surface_.prompts.ChooseOpenFile(surface_.window, CloneFileFilter(), LastFolder());
    if (path.isEmpty()) {
        return;
    }
    // Remembered before the load, so the next dialog starts in this folder even when the file
    // turns out to be unreadable.
    RememberFolder(path);
    Load(path);
}

// Does not ask about unsaved changes: a caller that could lose some must call QuerySaveChanges
// first, as Open, Backups and OpenDropped do.
bool FileCommands::Load(const QString& path, OpenedAs as) {
    // The header decides the model option and the kind before anything is
    // decoded, so the band and the header of the next save stay the file's.
    // The decode goes to a copy: a failure leaves all as it was.
    Image opened = document_.image();
    std::string why;
    const FileResult result = ReadCloneFile(opened, LocalPath(path), OpenMode::StartUp, &why);
    qCDebug(lcFiles).noquote() << "open" << path << ResultLogText(result);
    if (result != FileResult::Ok) {
        surface_.prompts.ShowMessage(surface_.window,
                                     ErrorMessage(ResultText(result), FailureDetail(path, why)));
        return false;
    }
    // A copy has no file of its own yet: Save asks for one, so the file it
    // came from (a backup) is never written over.
    document_.Replace(opened, as == OpenedAs::TheFile ? LocalPath(path) : std::string());
    if (as == OpenedAs::TheFile) {
        RememberFile(path);
    }
    return true;
}

bool FileCommands::Save() {
    // Empty after New or after opening a backup; the user then picks a file, and cancelling that
    // dialog returns false, which QuerySaveChanges passes on.
    QString path = PathFromLocal(document_.CurrentFile());
    if (path.isEmpty()) {
        path = surface_.prompts.ChooseSaveFile(surface_.window, CloneFileFilter(), LastFolder());
        if (path.isEmpty()) {
            return false;
        }
        RememberFolder(path);
    }
    return WriteTo(path);
}

void FileCommands::SaveAs() {
    const QString path =
        surface_.prompts.ChooseSaveFile(surface_.window, CloneFileFilter(), LastFolder());
    if (path.isEmpty()) {
        return;
    }
    RememberFolder(path);
    WriteTo(path);
}

// The common end of Save and SaveAs. The path joins the recent files only after the write
// succeeded, so a failed save adds no entry.
bool FileCommands::WriteTo(const QString& path) {
    std::string why;
    const FileResult result = document_.Save(LocalPath(path), &why);
    qCDebug(lcFiles).noquote() << "save" << path << ResultLogText(result);
    if (result != FileResult::Ok) {
        surface_.prompts.ShowMessage(surface_.window,
                                     ErrorMessage(ResultText(result), FailureDetail(path, why)));
        return false;
    }
    RememberFile(path);
    return true;
}

void FileCommands::Backups() {
    if (Locked()) {
        return;
    }
    const std::string folder = BackupFolder();
    // The names are listed once, before the dialog opens.
    dlgBackups dialog(PathFromLocal(folder), ListBackupNames(folder), surface_.window);
    if (surface_.prompts.RunDialog(dialog) != QDialog::Accepted) {
        return;
    }
    const QString path = dialog.SelectedPath();
    // The save prompt waits until a backup is chosen, so closing the list without a choice asks
    // nothing.
    if (path.isEmpty() || !QuerySaveChanges()) {
        return;
    }
    Load(path, OpenedAs::ACopy);
}

void FileCommands::OpenRecent(const QString& path) {
    if (Locked()) {
        return;
    }
    // With an error code the check does not throw: a path that cannot be examined counts as gone,
    // and so does one that now names a folder.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(PathOfText(path), ec)) {
        QStringList files = RecentFiles();
        // Matches the exact text, so path must be spelled as in the list, which RememberFile fills
        // with absolute paths.
        files.removeAll(path);
        WriteRecentFiles(surface_.settingsFile, files);
        emit recentFilesChanged();
        surface_.prompts.ShowMessage(
            surface_.window,
            ErrorMessage(ResultText(FileResult::FileOpenError),
                         tr("%1: the file is no longer there; it is taken off the list "
                            "of recent files")
                             .arg(QDir::toNativeSeparators(path))));
        return;
    }
    OpenDropped(path);
}

// Unlike Open, this leaves the folder the dialogs start in as it was.
void FileCommands::OpenDropped(const QString& path) {
    if (QuerySaveChanges()) {
        Load(path);
    }
}

QStringList FileCommands::RecentFiles() const {
    return ReadRecentFiles(surface_.settingsFile);
}

void FileCommands::RememberFile(const QString& path) {
    // Made absolute so that a name given relative to the working directory still opens in a later
    // run started elsewhere.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    WriteRecentFiles(surface_.settingsFile, WithRecentFile(RecentFiles(), absolute));
    emit recentFilesChanged();
}

void FileCommands::RememberFolder(const QString& path) {
    // Keeps the containing folder, not the file: /home/radio/a.380 stores /home/radio.
    WriteLastFolder(surface_.settingsFile, QFileInfo(path).absolutePath());
}

QString FileCommands::LastFolder() const {
    return ReadLastFolder(surface_.settingsFile);
}

} // namespace tq::ui
