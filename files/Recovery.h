// What survives the program's sudden end: a recovery copy of a window's
// unsaved work, and the record a write to the radio keeps beside its
// written-* backup while it runs.
//
// Recovery copies live in the recovery folder: TQ380_RECOVERY_DIR when that
// is set (tests use it), else "tq380/recovery" in the user's state folder
// ($XDG_STATE_HOME, or ~/.local/state; on Windows %LOCALAPPDATA%). Each
// window has one copy, named by its process: ID.380 (the image, a clone file
// in the bytes Save writes) and ID.info (the file it belongs to, the model
// and kind, the time, the process). A copy whose process still runs belongs
// to an open window and is never offered.
//
// A write record is a hidden file beside the backup: "." + the backup's name +
// ".write". It says when the
// write began and which process ran it; when the write ends, however it
// ended, the end is added. A record that began, never ended and whose
// process is gone is an interrupted write: the radio may hold a mixture.
#pragma once

#include "files/Backups.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

// A process as the records name it: its id and, where the system tells, when
// it started, so that a later process given the same id is not taken for it.
struct ProcessMark {
    long pid = 0;
    std::string started;

    friend bool operator==(const ProcessMark&, const ProcessMark&) = default;
};

ProcessMark ThisProcess();
// Whether the process still runs (a process of the same id that started at
// another time is another process).
bool ProcessRunning(const ProcessMark& process);

// The folder recovery copies go to; empty when neither the variable nor a
// home or state folder is known.
std::string RecoveryFolder();

struct RecoveryRecord {
    std::string file; // the clone file the work belongs to; empty: not saved yet
    int model = 0;    // the model option (0..3)
    bool kindA = false;
    std::time_t when = 0; // when the copy was written
    ProcessMark process;
};

std::string RecoveryRecordText(const RecoveryRecord& record);
std::optional<RecoveryRecord> ParseRecoveryRecord(std::string_view text);

// The name of this process's copy (without extension).
std::string RecoveryId(const ProcessMark& process);

// Writes the copy and its record through the safe writer (temporary file,
// flush, rename): a sudden end leaves the previous copy whole. False, with
// error saying why, when either could not be written.
bool WriteRecoveryCopy(const std::string& folder, const std::string& id,
                       std::string_view cloneBytes, const RecoveryRecord& record,
                       std::string& error);
// Removes the copy and its record; true when nothing of them is left.
bool RemoveRecoveryCopy(const std::string& folder, const std::string& id);

struct FoundCopy {
    std::string id;
    std::string path;       // the clone file of the copy
    bool hasRecord = false; // false: the program ended between the copy and its record
    RecoveryRecord record;
    bool running = false; // its process still runs: an open window's
    bool decodes = false; // the copy opens as a clone file
};

// The copies in folder, oldest first.
std::vector<FoundCopy> ListRecoveryCopies(const std::string& folder);

// Moves a copy that does not decode, with its record, into the "unreadable"
// folder beside the copies, under a name not taken there; returns the new
// path of the copy, or empty with error saying why.
std::string SetAsideRecoveryCopy(const std::string& folder, const std::string& id,
                                 std::string& error);

// A write's record, kept beside its backup.
struct WriteRecord {
    std::string backup; // the written-* backup being sent
    BackupWhat what = BackupWhat::WrittenAll;
    std::time_t started = 0;
    ProcessMark process;
    std::string program;
    std::time_t ended = 0; // 0: not ended
    std::string outcome;   // how it ended
    bool settled = false;  // the owner has dealt with its interruption
};

std::string WriteRecordPath(const std::string& backupPath);
std::string WriteRecordText(const WriteRecord& record);
std::optional<WriteRecord> ParseWriteRecord(std::string_view text);

// The write of backupPath begins (by program) and ends. False when the record
// could not be written; the write goes on regardless.
bool RecordWriteStarted(const std::string& backupPath, BackupWhat what, const std::string& program);
bool RecordWriteEnded(const std::string& backupPath, const std::string& outcome);

struct InterruptedWrite {
    std::string id; // the backup's file name without ".380"
    WriteRecord record;
};

// The writes in folder that began and never ended, whose process is gone
// and that are not settled, newest first.
std::vector<InterruptedWrite> ListInterruptedWrites(const std::string& folder);
// The owner dealt with it (wrote again, read the radio, dismissed it): it is
// not offered again. The backup stays.
bool SettleInterruptedWrite(const std::string& backupPath);

// The parts a written-* backup holds: "all", "settings", "memory".
std::string_view WrittenPartText(BackupWhat what);

} // namespace tq
