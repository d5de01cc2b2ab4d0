// One radio job, as both front ends run it: the model check before a write,
// the backup, one or both transfers, the read-back of what was written, the
// changes write against a base, or the comparison read. It works on one
// snapshot of the image, taken when the command was given, and returns one
// value that says what happened to each part.
#pragma once

#include "core/Image.h"
#include "files/Backups.h"
#include "jobs/BaseFingerprint.h"
#include "jobs/JobCondition.h"
#include "link/ChangesWrite.h"
#include "link/RadioLink.h"
#include "link/Transfers.h"

#include <optional>
#include <string>

namespace tq::jobs {

enum class JobKind {
    Read,         // Read Settings, Read Memory, or both (Read ALL)
    Write,        // Write Settings, Write Memory, or both (Write ALL)
    WriteChanges, // the blocks that differ from a base, then their read-back
    Identify,     // Auto Select
    Compare,      // identify, then both reads into a scratch image of the radio's model
};

struct Parts {
    bool settings = true;
    bool memory = true;
};

// A read's backup: of the parts that were read (the window's Read ALL keeps
// the half that went well), or only when every part was (tq380ctl read saves
// nothing after a failure).
enum class ReadBackup { PartsRead, OnlyWhenAllRead };

// Full writes: what is read back. The window reads each part back after
// writing it, and a difference stops the job; tq380ctl reads everything
// written back in one dialogue once both writes went through.
enum class VerifyMode { None, AfterEachPart, AfterAll };

struct JobRequest {
    JobKind kind = JobKind::Read;
    Parts parts;
    Image image; // the snapshot: reads decode into it, writes encode from it
    // Writes and changes writes: identify the radio and compare its model
    // first; a mismatch stops the job before anything is written.
    bool checkModel = true;
    bool backup = true;
    ReadBackup readBackup = ReadBackup::PartsRead;
    VerifyMode verify = VerifyMode::None;
    Image base; // WriteChanges: what the radio is known to hold
    // WriteChanges with a base the caller has not seen the radio take (a
    // backup of an earlier run, a file named on the command line): once the
    // model check passed, read the radio's fingerprint and compare it with
    // the base; a difference stops the job before anything is written. Not
    // read when no block, or every block, of the parts is to be sent.
    bool checkBase = false;
};

// The steps a job reports as it starts them.
enum class JobStep {
    ModelCheck,
    BaseCheck,
    Identify,
    ReadSettings,
    ReadMemory,
    WriteSettings,
    WriteMemory,
    Verify,
    WriteChanges,
};

// Stopped: the observer asked a read to stop between two blocks; the end
// command went out and the image holds what a failure there leaves.
enum class PartState { NotAttempted, Done, Failed, Stopped };

// The first block read back otherwise than it was sent.
struct VerifyMismatch {
    link::BlockPlace place;
    link::Block sent;
    std::string readBack;
};

struct VerifyResult {
    link::Outcome outcome = link::Outcome::Success; // of the read-back dialogue
    std::optional<VerifyMismatch> mismatch;
};

struct PartResult {
    PartState state = PartState::NotAttempted;
    link::Outcome outcome = link::Outcome::Success; // the transfer's
    std::optional<VerifyResult> verify;             // VerifyMode::AfterEachPart
    // The memory part: how many channels, from channel 0 on, were read or
    // written in full (so a failure came at this channel).
    int channels = 0;

    // The part's own failure: the transfer's, else the read-back's.
    Condition condition() const;
};

struct ModelCheckResult {
    link::Outcome outcome = link::Outcome::Success; // of the identification
    bool match = true;
    int radioVariant = 0;
    bool radioKindA = false;
    std::string detail; // on a mismatch, one line naming both
};

struct BaseCheckResult {
    link::Outcome outcome = link::Outcome::Success; // of the fingerprint read
    int blocksRead = 0;
    // Where the radio first holds something other than the base.
    std::optional<FingerprintDifference> difference;
};

struct BackupNote {
    bool attempted = false;
    BackupWhat what = BackupWhat::All;
    bool saved = false;
    std::string path;
    // Why not saved: the folder or file and the cause.
    std::string error;
};

struct JobResult {
    JobKind kind = JobKind::Read;
    // The first failure, or Success.
    Condition condition = Condition::Success;
    PartResult settings;
    PartResult memory;
    // Writes and changes writes that checked the model, and Identify and
    // Compare (their identification).
    std::optional<ModelCheckResult> modelCheck;
    // WriteChanges with checkBase, once the model check passed.
    std::optional<BaseCheckResult> baseCheck;
    // The fingerprint matched and the observer chose not to go on: nothing
    // was written.
    bool baseDeclined = false;
    BackupNote backup;
    // VerifyMode::AfterAll: the one read-back of every block written.
    std::optional<VerifyResult> verify;
    // WriteChanges, once the model check passed.
    std::optional<link::ChangesWriteResult> changes;
    // The image the job left: what a read brought, the identified model, the
    // scratch image of a comparison.
    Image image;

    bool ModelCheckFailed() const {
        return modelCheck && modelCheck->outcome != link::Outcome::Success;
    }
    bool ModelMismatched() const {
        return modelCheck && modelCheck->outcome == link::Outcome::Success && !modelCheck->match;
    }
    bool BaseCheckFailed() const {
        return baseCheck && baseCheck->outcome != link::Outcome::Success;
    }
    bool BaseMismatched() const { return baseCheck && baseCheck->difference.has_value(); }
    // The outcome that decided: the identification's when it failed, else
    // the fingerprint read's, else the first part's that failed, else the changes write's.
    link::Outcome FirstOutcome() const;
};

// What a job tells as it goes; called on the thread that runs it.
class JobObserver : public link::TransferObserver {
public:
    // A step begins. `soFar` is the result up to here; false stops the job
    // before the step (what is left is not attempted).
    virtual bool OnStepStarting(JobStep /*step*/, const JobResult& /*soFar*/) { return true; }
    // WriteChanges: the radio's fingerprint matched the base. False ends the
    // job before the backup and the write.
    virtual bool OnBaseProven(const JobResult& /*soFar*/) { return true; }
    // Whether the job's own end has been overtaken (the program closes):
    // then a read leaves no backup.
    virtual bool Cancelled() const { return false; }
};

JobResult RunJob(link::RadioLink& link, JobRequest request, JobObserver& observer);

// The scope of a write of these parts.
link::WriteScope ScopeOf(Parts parts);

} // namespace tq::jobs
