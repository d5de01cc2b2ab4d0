// The window's view of a radio job: which transfer of it the window is
// showing (Read ALL and Write ALL are one job and two transfers on screen),
// and how that transfer ended, taken from the job's result.
#pragma once

#include "core/Image.h"
#include "core/Piece.h"
#include "jobs/RadioJob.h"
#include "link/ChangesWrite.h"
#include "link/RadioLink.h"

#include <QMetaType>
#include <QString>
#include <optional>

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

// How the job stood when a transfer of it ended, as the worker hands it over.
struct JobProgress {
    jobs::JobResult result;
    // Ended early because the program is closing: no message is due.
    bool cancelled = false;
    // A COM Port Error: the device and the cause, for the line under it.
    QString portDetail;
};

// How one transfer ended, as the window must treat it.
struct RadioJobEnd {
    RadioJobKind kind = RadioJobKind::ReadMemory;
    link::Outcome outcome = link::Outcome::Success;
    bool cancelled = false;
    // The user's Cancel stopped a read between two blocks; the end command
    // went out, and the outcome is Success.
    bool stopped = false;
    QString portDetail;
    // The model check failed: the outcome is the identification's.
    bool identifyFailed = false;
    // The model check found a radio of another model or kind.
    bool modelMismatch = false;
    int radioVariant = 0;
    bool radioKindA = false;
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

// The transfer `kind` of the job, as it ended.
RadioJobEnd EndOf(RadioJobKind kind, const JobProgress& job);

} // namespace tq::ui

Q_DECLARE_METATYPE(tq::Piece)
Q_DECLARE_METATYPE(tq::ui::RadioJobEnd)
