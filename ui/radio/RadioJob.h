// What the window hands the radio worker (a transfer and the image it starts
// from) and the pieces of the image the worker hands back as they arrive.
#pragma once

#include "core/Image.h"
#include "link/RadioLink.h"

#include <QMetaType>
#include <QString>
#include <array>
#include <string>

namespace tq::ui {

enum class RadioJobKind { ReadMemory, WriteMemory, ReadSettings, WriteSettings, Identify };

struct RadioJob {
    RadioJobKind kind = RadioJobKind::ReadMemory;
    // The image as it stood when the command was given: the worker decodes
    // into it and encodes from it, never touching the window's own image.
    Image image;
    std::string device; // the port to use; the open one when it is the same
};

// One row of the memory store.
struct ChannelRecord {
    std::array<std::string, kMemCols> text;
    std::array<double, kMemCols> value{};
    bool inUse = false;
};

// One row of the VFO / Call / Repeater store.
struct VfoRecord {
    std::array<std::string, kVfoCols> text;
    std::array<double, kVfoCols> value{};
};

// How a job ended, as the window must treat it.
struct RadioJobEnd {
    RadioJobKind kind = RadioJobKind::ReadMemory;
    link::Outcome outcome = link::Outcome::Success;
    // Ended early because the program is closing: no message is due.
    bool cancelled = false;
    // A COM Port Error: the device and the cause, for the line under it.
    QString portDetail;
};

} // namespace tq::ui

Q_DECLARE_METATYPE(tq::ui::ChannelRecord)
Q_DECLARE_METATYPE(tq::ui::VfoRecord)
Q_DECLARE_METATYPE(tq::ui::RadioJobEnd)
Q_DECLARE_METATYPE(tq::SettingsControls)
