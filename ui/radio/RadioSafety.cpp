// The safety net around the window's transfers: the model check before a
// write and its question, the backups of reads and writes, Verify after
// Write, and Tool > Compare with Radio.
#include "core/ImageDiff.h"
#include "core/ModelNames.h"
#include "link/ModelCheck.h"
#include "ui/Document.h"
#include "ui/Prompts.h"
#include "ui/TransferSurface.h"
#include "ui/dlgCompare.h"
#include "ui/radio/RadioCommands.h"

#include <QApplication>

namespace tq::ui {

namespace {

// The link's templates of the mismatch sentence, translated.
constexpr const char* kModelWithKind =
    QT_TRANSLATE_NOOP("tq::ui::RadioCommands", "%1 with image kind %2");
constexpr const char* kMismatchSentence =
    QT_TRANSLATE_NOOP("tq::ui::RadioCommands", "The radio is a %1; the image is for a %2. Its "
                                               "channels may lie outside the radio's band.");
static_assert(std::string_view(kModelWithKind) == link::kModelWithKind);
static_assert(std::string_view(kMismatchSentence) == link::kMismatchSentence);

QString Described(int variant, bool kindA) {
    return RadioCommands::tr(kModelWithKind)
        .arg(QString::fromStdString(std::string(ModelCaption(variant))),
             kindA ? QStringLiteral("A") : QStringLiteral("0"));
}

} // namespace

MessageRequest ModelMismatchQuestion(const Image& image, int radioVariant, bool radioKindA) {
    const QString detail = RadioCommands::tr(kMismatchSentence)
                               .arg(Described(radioVariant, radioKindA),
                                    Described(image.settings.opbModel, image.CloneKindA));
    return {RadioCommands::tr("Model Mismatch"),
            RadioCommands::tr("The radio is not the model of this image. Write to it anyway?"),
            QMessageBox::Warning,
            QMessageBox::Yes | QMessageBox::No,
            QMessageBox::No,
            detail};
}

bool RadioCommands::WriteDespiteMismatch(const RadioJobEnd& end) {
    if (closeRequested_) {
        return false;
    }
    RestorePointer();
    const QMessageBox::StandardButton answer = surface_.prompts().ShowMessage(
        &window_,
        ModelMismatchQuestion(surface_.document().image(), end.radioVariant, end.radioKindA));
    if (answer != QMessageBox::Yes) {
        return false;
    }
    // Still the same command on the same snapshot: nothing else has been
    // able to start meanwhile. The backup is still due.
    jobs::JobRequest request = request_;
    request.checkModel = false;
    if (end.kind == RadioJobKind::WriteSettings) {
        ShowHourglass();
    }
    const RadioJobKind kind = end.kind;
    running_.reset();
    Start(kind, std::move(request));
    return true;
}

void RadioCommands::ReportBackupFailure(const jobs::BackupNote& backup) {
    if (backup.attempted && !backup.saved && !backupReported_) {
        backupReported_ = true;
        surface_.ShowStatusText(
            tr("No backup saved: %1").arg(QString::fromStdString(backup.error)));
    }
}

void RadioCommands::mnuToolsCompare_Click() {
    if (!CanStart()) {
        return;
    }
    // The window's image is not touched, so editing stays free.
    BeginTransfer(RadioJobKind::Compare);
    jobs::JobRequest request = Request(jobs::JobKind::Compare);
    request.backup = false; // a comparison is not a read of the window's image
    Start(RadioJobKind::Compare, std::move(request));
}

void RadioCommands::ShowComparison(const Image& radio) {
    // Read Settings never reads the Repeater-access row.
    const std::vector<Difference> differences =
        DiffImages(surface_.document().image(), radio, {.compareRepeaterRow = false});
    dlgCompare dialog(differences, &window_);
    surface_.prompts().RunDialog(dialog);
}

} // namespace tq::ui
