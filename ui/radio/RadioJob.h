// What the window hands the radio worker (a transfer and the image it starts
// from), how it ended, and the pieces the worker hands back as Qt values.
#pragma once

#include "core/Image.h"
#include "core/Piece.h"
#include "files/Backups.h"
#include "link/ChangesWrite.h"
#include "link/RadioLink.h"

#include <QMetaType>
#include <QString>
#include <optional>
#include <string>

namespace tq::ui {

// Compare: identification and both read dialogues into a scratch image the
// window never shows; the image comes back with the job's end.
enum class RadioJobKind {
    ReadMemory,
    WriteMemory,
    ReadSettings,
    WriteSettings,
    Identify,
    Compare,
    WriteChanges, // the model check, the blocks that differ from base, their read-back
};

struct RadioJob {
    RadioJobKind kind = RadioJobKind::ReadMemory;
    // The image as it stood when the command was given: the worker decodes
    // into it and encodes from it, never touching the window's own image.
    Image image;
    std::string device; // the port to use; the open one when it is the same
    // Writes: the identification dialogue first, on a scratch copy; on a
    // mismatch the job ends there and nothing is written.
    bool identifyFirst = false;
    // Writes: the backup of the image sent, saved once the model check has
    // passed, just before the write dialogue (Write Changes: only when a
    // block differs from base). (A read's backup is the
    // window's: it holds the image the read left.)
    std::optional<BackupWhat> backup;
    // Writes: the blocks written are read back and compared afterwards.
    bool verify = false;
    Image base; // WriteChanges: what the radio is known to hold
};

// How a job ended, as the window must treat it.
struct RadioJobEnd {
    RadioJobKind kind = RadioJobKind::ReadMemory;
    link::Outcome outcome = link::Outcome::Success;
    // Ended early because the program is closing: no message is due.
    bool cancelled = false;
    // A COM Port Error: the device and the cause, for the line under it.
    QString portDetail;
    // The identify-first step failed: the outcome is the identification's.
    bool identifyFailed = false;
    // The identify-first step found a radio of another model or kind.
    bool modelMismatch = false;
    int radioVariant = 0;
    bool radioKindA = false;
    // Why the job's backup could not be saved; empty when it was, or none was due.
    QString backupError;
    // The blocks read back differ from those written: where first, and how.
    bool verifyFailed = false;
    QString verifyDetail;
    // Compare: the image read from the radio.
    Image image;
    // WriteChanges: the radio is of another model or kind than the image
    // (nothing was written), one line naming both.
    QString changesModelMismatch;
    // WriteChanges, once the model check passed: what was sent and confirmed.
    std::optional<link::ChangesWriteResult> changes;
};

} // namespace tq::ui

Q_DECLARE_METATYPE(tq::Piece)
Q_DECLARE_METATYPE(tq::ui::RadioJobEnd)
