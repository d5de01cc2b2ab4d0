// Write Changes: the base (what the radio is known to hold), the changes
// write with its model check, and what each ending says. Also what every
// other transfer's ending tells of the radio's contents.
#include "files/Backups.h"
#include "link/Protocol.h"
#include "ui/Document.h"
#include "ui/Prompts.h"
#include "ui/TransferSurface.h"
#include "ui/radio/RadioCommands.h"

namespace tq::ui {

namespace {

std::optional<jobs::RadioPart> PartOf(RadioJobKind kind) {
    switch (kind) {
    case RadioJobKind::ReadSettings:
    case RadioJobKind::WriteSettings:
        return jobs::RadioPart::Settings;
    case RadioJobKind::ReadMemory:
    case RadioJobKind::WriteMemory:
        return jobs::RadioPart::Memory;
    case RadioJobKind::Identify:
    case RadioJobKind::Compare:
    case RadioJobKind::WriteChanges:
        break;
    }
    return std::nullopt;
}

bool IsFullWrite(RadioJobKind kind) {
    return kind == RadioJobKind::WriteSettings || kind == RadioJobKind::WriteMemory;
}

} // namespace

void RadioCommands::mnuWrChanges_Click() {
    if (!CanStart()) {
        return;
    }
    surface_.ShowMemoryPage();
    std::optional<jobs::ChangesBase> base =
        known_.BaseFor(surface_.document().image(), BackupFolder());
    if (!base) {
        const MessageRequest question{
            tr("Write Changes"),
            tr("A full write is needed"),
            QMessageBox::Question,
            QMessageBox::Yes | QMessageBox::No,
            QMessageBox::No,
            tr("The window does not know what this radio holds: no read of it, and no write to "
               "it that went through, for this model and image kind. Write ALL now?")};
        if (surface_.prompts().ShowMessage(&window_, question) == QMessageBox::Yes) {
            mnuWrAll_Click();
        }
        return;
    }
    if (!base->backups.empty()) {
        // Said before anything is sent, so that a stale backup can be caught.
        QStringList backups;
        for (const std::string& backup : base->backups) {
            backups.append(QString::fromStdString(backup));
        }
        surface_.ShowStatusText(tr("Write Changes compares with the backup of %1.")
                                    .arg(backups.join(QStringLiteral(", "))));
    }
    BeginTransfer(RadioJobKind::WriteChanges);
    base_ = base->image;
    // Its own model check refuses another radio; the backup is of the image
    // whole, as Write ALL leaves one.
    jobs::JobRequest request = Request(jobs::JobKind::WriteChanges);
    request.base = base_;
    Start(RadioJobKind::WriteChanges, std::move(request));
}

void RadioCommands::UpdateKnownImage(const RadioJobEnd& end) {
    if (end.kind == RadioJobKind::WriteChanges) {
        if (end.changes) {
            // Unconfirmed blocks keep the base's digits and go again next time.
            link::ApplyConfirmedBlocks(base_, sent_, *end.changes);
            known_.RememberBoth(base_);
        }
        return;
    }
    const std::optional<jobs::RadioPart> part = PartOf(end.kind);
    if (!part || end.modelMismatch) { // the model check stopped the write: nothing sent
        return;
    }
    // A block read back otherwise leaves the radio holding something unknown.
    const bool success =
        end.outcome == link::Outcome::Success && !end.cancelled && !end.verifyFailed;
    if (IsFullWrite(end.kind)) {
        if (success) {
            known_.Remember(*part, sent_);
        } else if (end.outcome != link::Outcome::PortNotOpened) {
            // The port opened, so some blocks may have gone: the radio holds
            // a mixture nobody knows.
            known_.Forget(*part);
        }
    } else if (success) {
        // Nothing could edit the image while the read filled it.
        known_.Remember(*part, surface_.document().image());
    }
}

void RadioCommands::ChangesEnd(const RadioJobEnd& end) {
    switch (end.outcome) {
    case link::Outcome::CommunicationError:
        ComEnd(link::OutcomeMessage(end.outcome));
        return;
    case link::Outcome::ComPortError:
        ComEnd(link::OutcomeMessage(end.outcome), end.portDetail);
        return;
    case link::Outcome::PortNotOpened:
    case link::Outcome::RecordRejected:
        ComEndForGroup(end.kind, end.portDetail);
        return;
    case link::Outcome::Success:
        break;
    }
    surface_.HideProgress();
    ComEnd(nullptr);
    if (!end.changesModelMismatch.isEmpty()) {
        surface_.prompts().ShowMessage(
            &window_, {tr("Write Changes"),
                       QString::fromLatin1(jobs::ConditionMessage(jobs::Condition::ModelMismatch)),
                       QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok,
                       end.changesModelMismatch + QLatin1Char('\n') +
                           tr("What the window knows of the radio is for the image's model, so "
                              "the changes cannot be told; nothing was written.")});
        return;
    }
    const link::ChangesWriteResult& result = *end.changes;
    switch (result.status) {
    case link::ChangesStatus::Written:
        surface_.ShowStatusText(tr("Write Changes: %1 blocks written and read back as sent.")
                                    .arg(result.confirmed.size()));
        break;
    case link::ChangesStatus::NothingToWrite:
        surface_.prompts().ShowMessage(
            &window_, {tr("Write Changes"), tr("Nothing to write"), QMessageBox::Information,
                       QMessageBox::Ok, QMessageBox::Ok,
                       tr("The radio already holds what the image holds; nothing was sent.")});
        break;
    case link::ChangesStatus::BaseMismatch:
        // The base was chosen for the image's model; kept for completeness.
        surface_.prompts().ShowMessage(
            &window_, ErrorMessage(QString::fromLatin1(
                          jobs::ConditionMessage(jobs::Condition::ModelMismatch))));
        break;
    case link::ChangesStatus::VerifyError: {
        const link::BlockMismatch& first = *result.mismatch;
        const QString detail =
            tr("Block %1 (%2) was sent %3, read back %4.")
                .arg(QString::fromStdString(link::AddressText(first.sent.block.address)),
                     QString::fromStdString(link::DescribeBlock(first.sent.place)),
                     QString::fromStdString(first.sent.block.digits),
                     QString::fromStdString(first.readBack));
        surface_.prompts().ShowMessage(
            &window_,
            ErrorMessage(QString::fromLatin1(jobs::ConditionMessage(jobs::Condition::VerifyError)),
                         detail));
        break;
    }
    case link::ChangesStatus::WriteFailed:
    case link::ChangesStatus::ReadBackFailed:
        break; // their outcomes were told above
    }
}

} // namespace tq::ui
