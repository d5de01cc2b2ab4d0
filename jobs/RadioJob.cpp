#include "jobs/RadioJob.h"

#include "files/CloneFile.h"
#include "files/Recovery.h"
#include "link/BlockList.h"
#include "link/ModelCheck.h"
#include "link/Protocol.h"

namespace tq::jobs {

namespace {

// Hands the job's observer what a transfer tells, keeps the blocks the
// radio accepted for the read-back, and keeps a scratch image's pieces to
// itself.
class StepRelay final : public link::TransferObserver {
public:
    StepRelay(JobObserver& observer, bool pieces) : observer_(observer), pieces_(pieces) {}

    void OnProgress(int value, int maximum) override { observer_.OnProgress(value, maximum); }
    void OnPiece(const Piece& piece) override {
        ++piecesSeen;
        if (pieces_) {
            observer_.OnPiece(piece);
        }
    }
    void OnBlockWritten(const link::Block& block) override {
        written.push_back(block);
        observer_.OnBlockWritten(block);
    }
    void OnFinished(link::Outcome outcome) override { observer_.OnFinished(outcome); }
    bool StopRequested() override {
        stopped = stopped || observer_.StopRequested();
        return stopped;
    }

    std::vector<link::Block> written;
    int piecesSeen = 0;
    bool stopped = false;

private:
    JobObserver& observer_;
    bool pieces_;
};

void Keep(Condition& first, Condition condition) {
    if (first == Condition::Success) {
        first = condition;
    }
}

void Record(PartResult& part, link::Outcome outcome) {
    part.outcome = outcome;
    part.state = outcome == link::Outcome::Success ? PartState::Done : PartState::Failed;
}

// A memory read: each piece is a channel read in full.
void RecordMemoryRead(PartResult& part, link::Outcome outcome, const StepRelay& relay) {
    Record(part, outcome);
    part.channels = relay.piecesSeen;
    if (outcome == link::Outcome::Success && relay.stopped) {
        part.state = PartState::Stopped;
    }
}

void SaveBackup(JobResult& result, const Image& image, BackupWhat what) {
    const BackupResult saved = WriteBackup(image, what);
    result.backup = {true, what, saved.saved, saved.path, saved.error};
}

// The record beside a write's backup: that the write began, and, whichever
// way the job leaves, that it ended and how. A program that dies meanwhile
// leaves the beginning alone, and the next start offers the write again.
class WriteRecordKeeper {
public:
    explicit WriteRecordKeeper(const JobResult& result) : result_(result) {}
    WriteRecordKeeper(const WriteRecordKeeper&) = delete;
    WriteRecordKeeper& operator=(const WriteRecordKeeper&) = delete;
    ~WriteRecordKeeper() {
        if (started_) {
            const Condition condition = result_.condition;
            RecordWriteEnded(result_.backup.path, condition == Condition::Success
                                                      ? std::string("done")
                                                      : std::string(ConditionMessage(condition)));
        }
    }

    // After the backup: only a saved backup can be written again.
    void Begin() {
        if (result_.backup.saved) {
            started_ = RecordWriteStarted(result_.backup.path, result_.backup.what, {});
        }
    }

private:
    const JobResult& result_;
    bool started_ = false;
};

// Where each written block lies, for naming a mismatch: the blocks of a full
// write go in the order of its block list.
link::BlockPlace PlaceOf(const link::Block& block, link::WriteScope scope) {
    for (const link::BlockPlace& place : link::WritePlaces(scope)) {
        if (place.address == block.address) {
            return place;
        }
    }
    return {block.address};
}

VerifyResult ReadBack(link::RadioLink& link, const std::vector<link::Block>& written,
                      link::WriteScope scope, link::TransferObserver& observer) {
    VerifyResult verify;
    std::vector<link::Block> received;
    verify.outcome = link::ReadBackBlocks(link, written, received, observer);
    if (verify.outcome != link::Outcome::Success) {
        return verify;
    }
    // The trace names every block that came back otherwise, the result the first.
    for (size_t i = 0; i < received.size(); ++i) {
        if (received[i] != written[i]) {
            link.Note("block " + link::AddressText(received[i].address) + " sent " +
                      written[i].digits + ", read back " + received[i].digits);
        }
    }
    if (const auto i = link::CompareReadBack(written, received).firstDifferent) {
        verify.mismatch =
            VerifyMismatch{PlaceOf(written[*i], scope), written[*i], received[*i].digits};
    }
    return verify;
}

Condition ConditionOfVerify(const VerifyResult& verify) {
    if (verify.outcome != link::Outcome::Success) {
        return ConditionOf(verify.outcome);
    }
    return verify.mismatch ? Condition::VerifyError : Condition::Success;
}

// The model check before a write: false when the job must end here.
bool CheckModel(link::RadioLink& link, const JobRequest& request, JobObserver& observer,
                JobResult& result) {
    if (!request.checkModel) {
        return true;
    }
    if (!observer.OnStepStarting(JobStep::ModelCheck, result)) {
        return false;
    }
    // The identification's pieces are of a scratch image: the image's model
    // option is not the check's to change.
    link::TransferObserver silent;
    link::ModelCheck check;
    ModelCheckResult& checked = result.modelCheck.emplace();
    checked.outcome = link::CheckRadioModel(link, request.image, silent, check);
    if (checked.outcome != link::Outcome::Success) {
        result.condition = ConditionOf(checked.outcome);
        return false;
    }
    checked.match = check.match;
    checked.radioVariant = check.radioVariant;
    checked.radioKindA = check.radioKindA;
    checked.detail = check.detail;
    if (!check.match) {
        result.condition = Condition::ModelMismatch;
        return false;
    }
    return true;
}

void RunRead(link::RadioLink& link, JobRequest& request, JobObserver& observer, JobResult& result) {
    Image& image = request.image;
    if (request.parts.settings && observer.OnStepStarting(JobStep::ReadSettings, result)) {
        StepRelay relay(observer, true);
        Record(result.settings, link::ReadSettings(link, image, relay));
        Keep(result.condition, ConditionOf(result.settings.outcome));
    }
    // The memory read runs whatever the settings read did.
    if (request.parts.memory && observer.OnStepStarting(JobStep::ReadMemory, result)) {
        StepRelay relay(observer, true);
        RecordMemoryRead(result.memory, link::ReadMemory(link, image, relay), relay);
        Keep(result.condition, ConditionOf(result.memory.outcome));
    }
    const bool settingsRead = result.settings.state == PartState::Done;
    const bool memoryRead = result.memory.state == PartState::Done;
    const bool allRead =
        (settingsRead || !request.parts.settings) && (memoryRead || !request.parts.memory);
    const bool due =
        request.readBackup == ReadBackup::OnlyWhenAllRead ? allRead : settingsRead || memoryRead;
    if (request.backup && due && !observer.Cancelled()) {
        SaveBackup(result, image,
                   request.readBackup == ReadBackup::OnlyWhenAllRead
                       ? BackupWhatFor(false, request.parts.settings, request.parts.memory)
                       : BackupWhatFor(false, settingsRead, memoryRead));
    }
    result.image = image;
}

// One part of a full write, with its read-back when each part is verified.
// False when a difference stops the job.
bool WritePart(link::RadioLink& link, JobRequest& request, JobObserver& observer, JobResult& result,
               bool settings, std::vector<link::Block>& written) {
    StepRelay relay(observer, true);
    PartResult& part = settings ? result.settings : result.memory;
    Record(part, settings ? link::WriteSettings(link, request.image, relay)
                          : link::WriteMemory(link, request.image, relay));
    if (!settings) {
        part.channels = static_cast<int>(relay.written.size() / 2);
    }
    Keep(result.condition, ConditionOf(part.outcome));
    written.insert(written.end(), relay.written.begin(), relay.written.end());
    if (part.state != PartState::Done || request.verify != VerifyMode::AfterEachPart) {
        return true;
    }
    if (!observer.OnStepStarting(JobStep::Verify, result)) {
        return false;
    }
    part.verify =
        ReadBack(link, relay.written,
                 settings ? link::WriteScope::Settings : link::WriteScope::Memory, observer);
    const Condition verified = ConditionOfVerify(*part.verify);
    if (verified != Condition::Success) {
        part.state = PartState::Failed;
        Keep(result.condition, verified);
    }
    return !part.verify->mismatch;
}

void RunWrite(link::RadioLink& link, JobRequest& request, JobObserver& observer,
              JobResult& result) {
    if (!CheckModel(link, request, observer, result)) {
        return;
    }
    // Saved once the check has passed, just before anything is written: the
    // image about to be sent.
    if (request.backup) {
        SaveBackup(result, request.image,
                   BackupWhatFor(true, request.parts.settings, request.parts.memory));
    }
    WriteRecordKeeper record(result);
    record.Begin();
    std::vector<link::Block> written;
    if (request.parts.settings) {
        if (!observer.OnStepStarting(JobStep::WriteSettings, result) ||
            !WritePart(link, request, observer, result, true, written)) {
            return;
        }
    }
    // The memory write runs whatever the settings write did, unless what
    // was read back shows the radio does not take what it is sent.
    if (request.parts.memory) {
        if (!observer.OnStepStarting(JobStep::WriteMemory, result) ||
            !WritePart(link, request, observer, result, false, written)) {
            return;
        }
    }
    if (request.verify == VerifyMode::AfterAll && result.condition == Condition::Success &&
        observer.OnStepStarting(JobStep::Verify, result)) {
        result.verify = ReadBack(link, written, ScopeOf(request.parts), observer);
        Keep(result.condition, ConditionOfVerify(*result.verify));
    }
    result.image = request.image;
}

// The fingerprint read before a changes write on a base not seen going in:
// false when the job must end here.
bool CheckBase(link::RadioLink& link, const JobRequest& request, JobObserver& observer,
               JobResult& result) {
    // A base of another model is refused by the changes write itself.
    if (!request.checkBase || !link::IsSameRadioModel(request.image, request.base)) {
        return true;
    }
    // Nothing relies on the base when nothing is to be sent (the changes
    // write says so and sends nothing) or when every block of the parts is.
    const link::WriteScope scope = ScopeOf(request.parts);
    const size_t changed = link::FindChangedBlocks(request.image, request.base, scope).size();
    if (changed == 0 || changed == link::WritePlaces(scope).size()) {
        return true;
    }
    if (!observer.OnStepStarting(JobStep::BaseCheck, result)) {
        return false;
    }
    const std::vector<link::BlockPlace> places =
        FingerprintPlaces(request.image, request.base, scope);
    std::vector<link::Block> asked;
    for (const link::BlockPlace& place : places) {
        asked.push_back({place.address, {}});
    }
    // Not the transfer the user asked for: no progress, no pieces.
    link::TransferObserver silent;
    std::vector<link::Block> received;
    BaseCheckResult& checked = result.baseCheck.emplace();
    checked.outcome = link::ReadBackBlocks(link, asked, received, silent);
    checked.blocksRead = static_cast<int>(received.size());
    if (checked.outcome != link::Outcome::Success) {
        result.condition = ConditionOf(checked.outcome);
        return false;
    }
    checked.difference = CompareFingerprint(request.base, places, received);
    if (checked.difference) {
        link.Note("base check: block " + link::AddressText(checked.difference->place.address) +
                  " (" + link::DescribeBlock(checked.difference->place) + ") base " +
                  checked.difference->baseDigits + ", radio " + checked.difference->radioDigits);
        result.condition = Condition::BaseMismatch;
        return false;
    }
    if (!observer.OnBaseProven(result)) {
        result.baseDeclined = true;
        return false;
    }
    return true;
}

void RunChanges(link::RadioLink& link, JobRequest& request, JobObserver& observer,
                JobResult& result) {
    if (!CheckModel(link, request, observer, result) ||
        !CheckBase(link, request, observer, result)) {
        return;
    }
    const link::WriteScope scope = ScopeOf(request.parts);
    // A backup of what is about to be sent, but only when something will be.
    if (request.backup && link::IsSameRadioModel(request.image, request.base) &&
        !link::FindChangedBlocks(request.image, request.base, scope).empty()) {
        SaveBackup(result, request.image,
                   BackupWhatFor(true, request.parts.settings, request.parts.memory));
    }
    WriteRecordKeeper record(result);
    record.Begin();
    if (!observer.OnStepStarting(JobStep::WriteChanges, result)) {
        return;
    }
    StepRelay relay(observer, true);
    const link::ChangesWriteResult& changes =
        result.changes.emplace(link::WriteChanges(link, request.image, request.base, scope, relay));
    switch (changes.status) {
    case link::ChangesStatus::Written:
    case link::ChangesStatus::NothingToWrite:
        break;
    case link::ChangesStatus::BaseMismatch:
        result.condition = Condition::ModelMismatch;
        break;
    case link::ChangesStatus::WriteFailed:
    case link::ChangesStatus::ReadBackFailed:
        result.condition = ConditionOf(changes.outcome);
        break;
    case link::ChangesStatus::VerifyError:
        result.condition = Condition::VerifyError;
        break;
    }
}

void RunIdentify(link::RadioLink& link, JobRequest& request, JobObserver& observer,
                 JobResult& result) {
    if (!observer.OnStepStarting(JobStep::Identify, result)) {
        return;
    }
    StepRelay relay(observer, true);
    ModelCheckResult& identified = result.modelCheck.emplace();
    identified.outcome = link::IdentifyModel(link, request.image, relay);
    identified.radioVariant = request.image.settings.opbModel;
    identified.radioKindA = request.image.CloneKindA;
    result.condition = ConditionOf(identified.outcome);
    result.image = request.image;
}

void RunCompare(link::RadioLink& link, JobRequest& request, JobObserver& observer,
                JobResult& result) {
    // As tq380ctl diff reads: identify, then both read dialogues (the second
    // whatever the first did) into a new image of the radio's model. The
    // pieces are of that scratch image and stay here.
    if (!observer.OnStepStarting(JobStep::Identify, result)) {
        return;
    }
    StepRelay identifying(observer, false);
    Image identified = request.image;
    ModelCheckResult& checked = result.modelCheck.emplace();
    checked.outcome = link::IdentifyModel(link, identified, identifying);
    if (checked.outcome != link::Outcome::Success) {
        result.condition = ConditionOf(checked.outcome);
        return;
    }
    checked.radioVariant = identified.settings.opbModel;
    checked.radioKindA = identified.CloneKindA;
    Image image = StartUpImage(checked.radioVariant, checked.radioKindA);
    if (observer.OnStepStarting(JobStep::ReadSettings, result)) {
        StepRelay relay(observer, false);
        Record(result.settings, link::ReadSettings(link, image, relay));
        Keep(result.condition, ConditionOf(result.settings.outcome));
    }
    if (observer.OnStepStarting(JobStep::ReadMemory, result)) {
        StepRelay relay(observer, false);
        RecordMemoryRead(result.memory, link::ReadMemory(link, image, relay), relay);
        Keep(result.condition, ConditionOf(result.memory.outcome));
    }
    result.image = std::move(image);
}

} // namespace

Condition PartResult::condition() const {
    if (outcome != link::Outcome::Success) {
        return ConditionOf(outcome);
    }
    return verify ? ConditionOfVerify(*verify) : Condition::Success;
}

link::Outcome JobResult::FirstOutcome() const {
    if (ModelCheckFailed()) {
        return modelCheck->outcome;
    }
    if (BaseCheckFailed()) {
        return baseCheck->outcome;
    }
    for (const PartResult* part : {&settings, &memory}) {
        if (part->outcome != link::Outcome::Success) {
            return part->outcome;
        }
        if (part->verify && part->verify->outcome != link::Outcome::Success) {
            return part->verify->outcome;
        }
    }
    if (verify && verify->outcome != link::Outcome::Success) {
        return verify->outcome;
    }
    if (changes) {
        return changes->outcome;
    }
    return link::Outcome::Success;
}

link::WriteScope ScopeOf(Parts parts) {
    return !parts.memory     ? link::WriteScope::Settings
           : !parts.settings ? link::WriteScope::Memory
                             : link::WriteScope::All;
}

JobResult RunJob(link::RadioLink& link, JobRequest request, JobObserver& observer) {
    JobResult result;
    result.kind = request.kind;
    switch (request.kind) {
    case JobKind::Read:
        RunRead(link, request, observer, result);
        break;
    case JobKind::Write:
        RunWrite(link, request, observer, result);
        break;
    case JobKind::WriteChanges:
        RunChanges(link, request, observer, result);
        break;
    case JobKind::Identify:
        RunIdentify(link, request, observer, result);
        break;
    case JobKind::Compare:
        RunCompare(link, request, observer, result);
        break;
    }
    return result;
}

} // namespace tq::jobs
