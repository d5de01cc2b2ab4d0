/*
 * Asks the user at start about work that a sudden end left behind: recovery copies of unsaved
 * changes, and writes to the radio that were broken off. AttachRecovery creates the window's own
 * RecoveryCopy and defers Run to the event loop; Run handles the copies first and the interrupted
 * writes second, with a message box for each one it does not skip. A copy can be restored, saved
 * elsewhere, discarded or left; a write can be repeated from its backup, replaced by a read of the
 * radio, dismissed or left. A refused save question, or a file that does not open, ends the step
 * before the copy or record is touched.
 */
#include "ui/RecoveryOffer.h"

#include "files/CloneFile.h"
#include "files/Recovery.h"
#include "ui/FileCommands.h"
#include "ui/Logging.h"
#include "ui/Prompts.h"
#include "ui/RecoveryCopy.h"
#include "ui/frmMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <filesystem>

namespace tq::ui {

namespace {

// Paths are kept as bytes in the file system's encoding; this gives the text for messages and for
// LoadCloneFile. SaveCopyAs goes the other way with QFile::encodeName.
QString LocalText(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Local time, to the minute.
QString TimeText(std::time_t when) {
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(when))
        .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The image of a clone file as File > Open makes it, or nothing.
std::optional<Image> Opened(const Image& like, const std::string& path) {
    // The read works on a copy, so a failure leaves the caller's image as it was. An empty path,
    // as recorded for work never saved, gives nothing without a read.
    Image image = like;
    if (path.empty() || ReadCloneFile(image, path, OpenMode::StartUp) != FileResult::Ok) {
        return std::nullopt;
    }
    return image;
}

} // namespace

RecoveryOffer::RecoveryOffer(frmMain& window, Prompts& prompts, RecoveryCopy& own,
                             std::string recoveryFolder, std::string backupFolder)
    : window_(window), prompts_(prompts), own_(own), recoveryFolder_(std::move(recoveryFolder)),
      backupFolder_(std::move(backupFolder)) {}

QString RecoveryOffer::CopyText(const FoundCopy& copy) {
    const QString when = TimeText(copy.record.when);
    if (copy.record.file.empty()) {
        return tr("Unsaved changes to a new image from %1 were not saved when the program ended.")
            .arg(when);
    }
    return tr("Unsaved changes to %1 from %2 were not saved when the program ended.")
        .arg(QFileInfo(LocalText(copy.record.file)).fileName(), when);
}

QString RecoveryOffer::WriteText(const InterruptedWrite& write) {
    return tr("A write to the radio was interrupted on %1. The radio may hold a mixture.")
        .arg(TimeText(write.record.started));
}

void RecoveryOffer::Run() {
    for (const FoundCopy& copy : ListRecoveryCopies(recoveryFolder_)) {
        // An open window's copy, this one's among them, is that window's.
        if (copy.running || copy.id == own_.Id()) {
            continue;
        }
        // A copy that does not decode cannot be restored or saved, so the user is told of it
        // instead of being asked.
        if (!copy.decodes) {
            ReportUnreadable(copy);
        } else {
            OfferCopy(copy);
        }
    }
    for (const InterruptedWrite& write : ListInterruptedWrites(backupFolder_)) {
        OfferWrite(write);
    }
}

void RecoveryOffer::ReportUnreadable(const FoundCopy& copy) {
    std::string error;
    const std::string kept = SetAsideRecoveryCopy(recoveryFolder_, copy.id, error);
    qCWarning(lcFiles).noquote() << "recovery copy" << LocalText(copy.path) << "does not open;"
                                 << (kept.empty() ? LocalText(error) : LocalText(kept));
    // An empty kept means that the copy could not be set aside; error then says why, and the
    // message tells the user that it stays in place.
    const QString detail =
        kept.empty() ? tr("It stays where it is: %1").arg(LocalText(error))
                     : tr("It is kept as %1").arg(QDir::toNativeSeparators(LocalText(kept)));
    prompts_.ShowMessage(&window_,
                         {tr("Recovery"),
                          tr("A recovery copy of unsaved changes from %1 cannot be read.")
                              .arg(TimeText(copy.record.when)),
                          QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, detail});
}

void RecoveryOffer::OfferCopy(const FoundCopy& copy) {
    const QString where =
        copy.record.file.empty()
            ? tr("Restore brings the work back as a new image with unsaved changes.")
            : tr("Restore brings the work back as unsaved changes to %1.")
                  .arg(QDir::toNativeSeparators(LocalText(copy.record.file)));
    // Standard buttons stand for the commands, and the captions at the end rename them. Escape or
    // closing the box counts as Cancel, which is Later, so nothing is lost by dismissing it.
    const QMessageBox::StandardButton answer =
        prompts_.ShowMessage(&window_, {tr("Recovery"),
                                        CopyText(copy),
                                        QMessageBox::Question,
                                        QMessageBox::Yes | QMessageBox::Save |
                                            QMessageBox::Discard | QMessageBox::Cancel,
                                        QMessageBox::Yes,
                                        where,
                                        {{QMessageBox::Yes, tr("&Restore")},
                                         {QMessageBox::Save, tr("Save &As...")},
                                         {QMessageBox::Discard, tr("&Discard")},
                                         {QMessageBox::Cancel, tr("&Later")}}});
    // The results of RestoreCopy and SaveCopyAs are not needed here: when either returns false the
    // copy is still in the folder, just as after Later.
    switch (answer) {
    case QMessageBox::Yes:
        RestoreCopy(copy);
        break;
    case QMessageBox::Save:
        SaveCopyAs(copy);
        break;
    case QMessageBox::Discard:
        RemoveRecoveryCopy(recoveryFolder_, copy.id);
        qCInfo(lcFiles).noquote() << "recovery copy" << LocalText(copy.path) << "discarded";
        break;
    default:
        break; // Later: it stays for the next start
    }
}

bool RecoveryOffer::RestoreCopy(const FoundCopy& copy) {
    // Asked before anything is read or replaced, because restoring takes the place of what the
    // window holds, which may be work restored from another copy a moment ago.
    if (!window_.QuerySaveChanges()) {
        return false;
    }
    const std::optional<Image> recovered = Opened(window_.image(), copy.path);
    if (!recovered) {
        prompts_.ShowMessage(
            &window_,
            ErrorMessage(QString::fromLatin1(FileResultMessage(FileResult::FileOpenError)),
                         QDir::toNativeSeparators(LocalText(copy.path))));
        return false;
    }
    // The clean point is the file as it stands now; a file that is gone, or
    // work never saved, has a new image of the same model there.
    std::optional<Image> clean = Opened(*recovered, copy.record.file);
    if (!clean) {
        clean = *recovered;
        NewImage(*clean);
    }
    // The clean image and the recovered one go in together, so that the difference between them
    // can count as unsaved changes. The recorded path is passed on even when that file no longer
    // opens.
    window_.document().Restore(*clean, *recovered, copy.record.file);
    // The work is this window's now: its own copy holds it before the old
    // one goes.
    own_.Flush();
    RemoveRecoveryCopy(recoveryFolder_, copy.id);
    qCInfo(lcFiles).noquote() << "recovery copy" << LocalText(copy.path) << "restored";
    return true;
}

bool RecoveryOffer::SaveCopyAs(const FoundCopy& copy) {
    const QString path = prompts_.ChooseSaveFile(&window_, CloneFileFilter());
    if (path.isEmpty()) {
        return false;
    }
    // Read into an image of its own, so the window's document stays as it is while the file is
    // written.
    std::optional<Image> recovered = Opened(window_.image(), copy.path);
    // A copy that cannot be read is reported as a file open error, so both kinds of failure share
    // the message below.
    const FileResult result =
        recovered ? WriteCloneFile(*recovered, QFile::encodeName(path).toStdString())
                  : FileResult::FileOpenError;
    qCDebug(lcFiles).noquote() << "save recovery copy" << path
                               << (result == FileResult::Ok
                                       ? QStringLiteral("done")
                                       : QString::fromLatin1(FileResultMessage(result)));
    if (result != FileResult::Ok) {
        prompts_.ShowMessage(&window_,
                             ErrorMessage(QString::fromLatin1(FileResultMessage(result))));
        return false;
    }
    // Removed only after the write has succeeded; until then the copy is still there for another
    // try.
    RemoveRecoveryCopy(recoveryFolder_, copy.id);
    // The saved work is shown unless the window holds unsaved work of its own.
    if (!window_.document().DataChanged()) {
        window_.LoadCloneFile(path);
    }
    return true;
}

void RecoveryOffer::OfferWrite(const InterruptedWrite& write) {
    const BackupWhat what = write.record.what;
    // After a partial write the box offers that part again as Yes, the default, with Write ALL
    // beside it. For WrittenSettings, Yes reads "Write Settings"; for WrittenAll there is no Yes,
    // and YesToAll is the default.
    const bool part = what != BackupWhat::WrittenAll;
    const bool settings = what == BackupWhat::WrittenSettings;
    QMessageBox::StandardButtons buttons =
        QMessageBox::YesToAll | QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel;
    std::vector<std::pair<QMessageBox::StandardButton, QString>> texts = {
        {QMessageBox::YesToAll, tr("Write &ALL")},
        {QMessageBox::Retry, tr("&Read the Radio First")},
        {QMessageBox::Discard, tr("&Dismiss")},
        {QMessageBox::Cancel, tr("&Later")}};
    if (part) {
        // The button and its caption are added together, since ShowMessage passes over a caption
        // whose button is not in the box.
        buttons |= QMessageBox::Yes;
        texts.insert(texts.begin(),
                     {QMessageBox::Yes, settings ? tr("Write &Settings") : tr("Write &Memory")});
    }
    const QString backup = QDir::toNativeSeparators(LocalText(write.record.backup));
    const QString sent = what == BackupWhat::WrittenAll        ? tr("Write ALL")
                         : what == BackupWhat::WrittenSettings ? tr("Write Settings")
                                                               : tr("Write Memory");
    const QMessageBox::StandardButton answer = prompts_.ShowMessage(
        &window_,
        {tr("Recovery"), WriteText(write), QMessageBox::Warning, buttons,
         part ? QMessageBox::Yes : QMessageBox::YesToAll,
         tr("It was %1; what was being sent is kept in the backup %2. Writing opens that backup "
            "and writes it again.")
             .arg(sent, backup),
         texts});
    // Ok and NoButton are not offered, but a Prompts that answers with them must not start a
    // write, so they count as Later.
    if (answer == QMessageBox::Cancel || answer == QMessageBox::Ok ||
        answer == QMessageBox::NoButton) {
        return; // Later
    }
    if (answer == QMessageBox::Discard) {
        SettleInterruptedWrite(write.record.backup);
        return;
    }
    // The backup is not opened here: the record is settled and the window is asked to read the
    // whole radio instead.
    if (answer == QMessageBox::Retry) {
        SettleInterruptedWrite(write.record.backup);
        emit window_.toolReadRequested(RadioScope::All);
        return;
    }
    // The order matters: the window's own changes are asked about before the backup replaces them.
    // If the user refuses or the backup does not load, the record stays unsettled and nothing is
    // sent.
    if (!window_.QuerySaveChanges() ||
        !window_.LoadCloneFile(LocalText(write.record.backup), frmMain::OpenedAs::ACopy)) {
        return;
    }
    SettleInterruptedWrite(write.record.backup);
    // After an interrupted settings write, Yes gives Settings and YesToAll gives All; after a
    // memory write, Yes gives Memory.
    const RadioScope scope = answer == QMessageBox::YesToAll ? RadioScope::All
                             : settings                      ? RadioScope::Settings
                                                             : RadioScope::Memory;
    // The request carries just the scope; the data to send is the backup the window has now
    // loaded.
    emit window_.toolWriteRequested(scope);
}

// Call it once the window has its document; prompts has to outlive the deferred call, which holds
// a reference to it.
void AttachRecovery(frmMain& window, Prompts& prompts) {
    // The window is the parent and deletes the copy, so the raw pointer in the deferred call lasts
    // as long as the window does.
    auto* copy = new RecoveryCopy(window.document(), RecoveryFolder(), &window);
    QObject::connect(&window, &frmMain::unloading, copy, &RecoveryCopy::Stop);
    // The owner should know that a crash now would lose the work.
    QObject::connect(copy, &RecoveryCopy::writeFailed, &window, [&window](const QString& reason) {
        // A free function has no tr of its own, so the text is translated in the context of
        // RecoveryOffer.
        window.ShowStatusText(RecoveryOffer::tr("No recovery copy saved: %1").arg(reason));
    });
    // The window is shown in the same turn of the event loop that attaches.
    QTimer::singleShot(0, &window, [&window, &prompts, copy] {
        // The temporary lives until Run returns, which is after the last box is answered. With the
        // window as the timer's context, the call is dropped if the window goes first.
        RecoveryOffer(window, prompts, *copy, RecoveryFolder(), BackupFolder()).Run();
    });
}

} // namespace tq::ui
