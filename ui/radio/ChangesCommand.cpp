// Write Changes: the base (what the radio is known to hold), the changes
// write with its model check and, on a base from a backup, the fingerprint
// check and the owner's say, and what each ending says. Also what every
// other transfer's ending tells of the radio's contents.
#include "files/Backups.h"
#include "link/Protocol.h"
#include "ui/Document.h"
#include "ui/Prompts.h"
#include "ui/TransferSurface.h"
#include "ui/radio/RadioCommands.h"
#include "ui/radio/RadioWorker.h"

#include <QTimer>
#include <algorithm>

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
    baseBackups_.clear();
    writeAllInstead_ = false;
    if (!base->backups.empty()) {
        // Said before anything is sent, so that a stale backup can be caught.
        QStringList backups;
        for (const std::string& backup : base->backups) {
            backups.append(QString::fromStdString(backup));
        }
        baseBackups_ = backups.join(QStringLiteral(", "));
        surface_.ShowStatusText(
            tr("Write Changes compares with the backup of %1.").arg(baseBackups_));
    }
    BeginTransfer(RadioJobKind::WriteChanges);
    base_ = base->image;
    // Its own model check refuses another radio; the backup is of the image
    // whole, as Write ALL leaves one. A backup may be of another radio of
    // the model, or the radio may have changed since: its fingerprint is
    // read before anything is sent. What this window saw go in needs none.
    jobs::JobRequest request = Request(jobs::JobKind::WriteChanges);
    request.base = base_;
    request.checkBase = !baseBackups_.isEmpty();
    Start(RadioJobKind::WriteChanges, std::move(request));
}

void RadioCommands::OnBaseProven(const JobProgress& job) {
    const auto changed = link::FindChangedBlocks(sent_, base_, jobs::ScopeOf(request_.parts));
    // Both lines of each channel, after the two settings lines.
    const int channels =
        job.result.baseCheck ? std::max(0, job.result.baseCheck->blocksRead - 2) / 2 : 0;
    const MessageRequest question{
        tr("Write Changes"),
        tr("Write only the changes, relying on the backup of %1?").arg(baseBackups_),
        QMessageBox::Question,
        QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::Cancel,
        QMessageBox::Cancel,
        tr("The radio's settings and %1 channels the changes leave alone are as the backup "
           "holds them, so %2 blocks would be sent. A radio changed since on its keypad or by "
           "another program, or another radio of the same model, is not detected by every "
           "check: Write ALL sends the whole image instead.")
            .arg(channels)
            .arg(changed.size()),
        {{QMessageBox::Yes, tr("Changes Only")}, {QMessageBox::YesToAll, tr("Write ALL")}}};
    // The job waits for the answer; the pointer says so only while it runs.
    RestorePointer();
    const QMessageBox::StandardButton answer = surface_.prompts().ShowMessage(&window_, question);
    writeAllInstead_ = answer == QMessageBox::YesToAll;
    if (answer == QMessageBox::Yes) {
        ShowHourglass();
    }
    worker_->Proceed(answer == QMessageBox::Yes);
}

void RadioCommands::OfferFullWrite(const jobs::FingerprintDifference& difference) {
    const MessageRequest offer{
        tr("Write Changes"),
        tr("The radio does not hold the backup of %1; nothing was written.").arg(baseBackups_),
        QMessageBox::Warning,
        QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::Cancel,
        QMessageBox::Cancel,
        tr("Block %1 (%2) holds %3 on the radio and %4 in the backup. The radio was changed "
           "since, or the backup is of another radio of this model. Write Memory or Write ALL "
           "sends the whole image.")
            .arg(QString::fromStdString(link::AddressText(difference.place.address)),
                 QString::fromStdString(link::DescribeBlock(difference.place)),
                 QString::fromStdString(difference.radioDigits),
                 QString::fromStdString(difference.baseDigits)),
        {{QMessageBox::Yes, tr("Write Memory")}, {QMessageBox::YesToAll, tr("Write ALL")}}};
    switch (surface_.prompts().ShowMessage(&window_, offer)) {
    case QMessageBox::Yes:
        StartAfterThisTransfer(&RadioCommands::mnuWrMem_Click);
        break;
    case QMessageBox::YesToAll:
        StartAfterThisTransfer(&RadioCommands::mnuWrAll_Click);
        break;
    default:
        break;
    }
}

void RadioCommands::StartAfterThisTransfer(void (RadioCommands::*command)()) {
    // The Write Changes has still to end on screen; the command runs from the
    // event loop, as if given right after.
    QTimer::singleShot(0, this, [this, command] {
        if (!closeRequested_) {
            (this->*command)();
        }
    });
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

QString RadioCommands::WrittenText(int blocks) const {
    if (baseBackups_.isEmpty()) {
        return blocks == 1 ? tr("Write Changes: 1 block written and read back as sent, against "
                                "what this window last read from or wrote to the radio.")
                           : tr("Write Changes: %1 blocks written and read back as sent, against "
                                "what this window last read from or wrote to the radio.")
                                 .arg(blocks);
    }
    return blocks == 1 ? tr("Write Changes: 1 block written and read back as sent, relying on the "
                            "backup of %1.")
                             .arg(baseBackups_)
                       : tr("Write Changes: %1 blocks written and read back as sent, relying on "
                            "the backup of %2.")
                             .arg(blocks)
                             .arg(baseBackups_);
}

void RadioCommands::ChangesEnd(const RadioJobEnd& end, const jobs::JobResult& result) {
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
    if (result.BaseMismatched()) {
        OfferFullWrite(*result.baseCheck->difference);
        return;
    }
    if (result.baseDeclined) {
        if (writeAllInstead_) {
            StartAfterThisTransfer(&RadioCommands::mnuWrAll_Click);
        } else {
            surface_.ShowStatusText(tr("Write Changes cancelled; nothing was written."));
        }
        return;
    }
    const link::ChangesWriteResult& changes = *end.changes;
    switch (changes.status) {
    case link::ChangesStatus::Written:
        surface_.ShowStatusText(WrittenText(static_cast<int>(changes.confirmed.size())));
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
        const link::BlockMismatch& first = *changes.mismatch;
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
