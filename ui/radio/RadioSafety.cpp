// The safety net around the window's transfers: the model check before a
// write and its question, the backups of reads and writes, Verify after
// Write, and Tool > Compare with Radio.
#include "core/ImageDiff.h"
#include "core/ModelNames.h"
#include "ui/Prompts.h"
#include "ui/dlgCompare.h"
#include "ui/frmMain.h"
#include "ui/radio/RadioCommands.h"

#include <QApplication>

namespace tq::ui {

namespace {

QString Described(int variant, bool kindA) {
    return RadioCommands::tr("%1 with image kind %2")
        .arg(QString::fromStdString(std::string(ModelCaption(variant))),
             kindA ? QStringLiteral("A") : QStringLiteral("0"));
}

} // namespace

MessageRequest ModelMismatchQuestion(const Image& image, int radioVariant, bool radioKindA) {
    const QString detail =
        RadioCommands::tr("The radio is a %1; the image is for a %2. Its channels may lie "
                          "outside the radio's band.")
            .arg(Described(radioVariant, radioKindA),
                 Described(image.settings.opbModel, image.CloneKindA));
    return {RadioCommands::tr("Model Mismatch"),
            RadioCommands::tr("The radio is not the model of this image. Write to it anyway?"),
            QMessageBox::Warning,
            QMessageBox::Yes | QMessageBox::No,
            QMessageBox::No,
            detail};
}

JobSteps RadioCommands::WriteSteps(BackupWhat what) const {
    JobSteps steps;
    steps.verify = window_.VerifyAfterWrite();
    // Write ALL identifies once, before its settings half, and leaves one
    // backup of everything it sends.
    if (allHalf_ != 2) {
        steps.identifyFirst = true;
        steps.backup = what;
    }
    return steps;
}

bool RadioCommands::WriteDespiteMismatch(const RadioJobEnd& end) {
    if (closeRequested_) {
        return false;
    }
    RestorePointer();
    const QMessageBox::StandardButton answer = window_.prompts().ShowMessage(
        &window_, ModelMismatchQuestion(window_.image(), end.radioVariant, end.radioKindA));
    if (answer != QMessageBox::Yes) {
        return false;
    }
    // Still the same command: nothing else has been able to start meanwhile.
    JobSteps steps = steps_;
    steps.identifyFirst = false;
    if (end.kind == RadioJobKind::WriteSettings) {
        ShowHourglass();
    }
    const RadioJobKind kind = end.kind;
    running_.reset();
    Start(kind, steps);
    return true;
}

void RadioCommands::BackUpRead(const RadioJobEnd& end) {
    if (end.kind != RadioJobKind::ReadSettings && end.kind != RadioJobKind::ReadMemory) {
        return;
    }
    const bool read = end.outcome == link::Outcome::Success && !end.cancelled;
    std::optional<BackupWhat> what;
    if (allHalf_ == 1) {
        allSettingsRead_ = read; // the backup comes with the memory half
    } else if (allHalf_ == 2) {
        if (read || allSettingsRead_) {
            what = BackupWhatFor(false, allSettingsRead_, read);
        }
    } else if (read) {
        what = end.kind == RadioJobKind::ReadSettings ? BackupWhat::Settings : BackupWhat::Memory;
    }
    if (what) {
        const BackupResult saved = WriteBackup(window_.image(), *what);
        if (!saved.saved) {
            ReportBackupFailure(QString::fromStdString(saved.error));
        }
    }
}

void RadioCommands::ReportBackupFailure(const QString& error) {
    window_.ShowStatusText(tr("No backup saved: %1").arg(error));
}

void RadioCommands::mnuToolsCompare_Click() {
    if (!CanStart()) {
        return;
    }
    // The window's image is not touched, so editing stays free.
    ShowHourglass();
    Start(RadioJobKind::Compare);
}

void RadioCommands::ShowComparison(const Image& radio) {
    // Read Settings never reads the Repeater-access row.
    const std::vector<Difference> differences =
        DiffImages(window_.image(), radio, {.compareRepeaterRow = false});
    dlgCompare dialog(differences, &window_);
    window_.prompts().RunDialog(dialog);
}

} // namespace tq::ui
