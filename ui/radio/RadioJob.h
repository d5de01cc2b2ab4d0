// What the window hands the radio worker (a transfer and the image it starts
// from), how it ended, and the pieces the worker hands back as Qt values.
#pragma once

#include "core/Image.h"
#include "core/Piece.h"
#include "link/ChangesWrite.h"
#include "link/RadioLink.h"

#include <QMetaType>
#include <QString>
#include <optional>
#include <string>

namespace tq::ui {

enum class RadioJobKind {
    ReadMemory,
    WriteMemory,
    ReadSettings,
    WriteSettings,
    Identify,
    WriteChanges, // the model check, the blocks that differ from base, their read-back
};

struct RadioJob {
    RadioJobKind kind = RadioJobKind::ReadMemory;
    // The image as it stood when the command was given: the worker decodes
    // into it and encodes from it, never touching the window's own image.
    Image image;
    std::string device; // the port to use; the open one when it is the same
    Image base;         // WriteChanges: what the radio is known to hold
};

// How a job ended, as the window must treat it.
struct RadioJobEnd {
    RadioJobKind kind = RadioJobKind::ReadMemory;
    link::Outcome outcome = link::Outcome::Success;
    // Ended early because the program is closing: no message is due.
    bool cancelled = false;
    // A COM Port Error: the device and the cause, for the line under it.
    QString portDetail;
    // WriteChanges: the radio is of another model or kind than the image
    // (nothing was written), one line naming both.
    QString modelMismatch;
    // WriteChanges, once the model check passed: what was sent and confirmed.
    std::optional<link::ChangesWriteResult> changes;
};

} // namespace tq::ui

Q_DECLARE_METATYPE(tq::Piece)
Q_DECLARE_METATYPE(tq::ui::RadioJobEnd)
