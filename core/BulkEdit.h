// Setting fields of several memory channels at once. Each field is left as it
// is or set for every selected channel in use, through the edit dialog's
// commit, so the texts and numbers come out as an OK in the dialog writes them.
#pragma once

#include "core/ChannelSnapshot.h"

#include <optional>
#include <string>
#include <vector>

namespace tq {

// A field without a value is left as each channel has it. The numbers are
// the dialog's: option groups by option index, lists by list index.
struct BulkEdit {
    std::optional<int> toneMode; // optTone: 0 None, 1 Tone, 2 TSQ, 3 DCS
    std::optional<int> txTone;   // cmbTxTone: CTCSS code 0..38
    std::optional<int> rxTone;   // cmbRxTone: CTCSS code 0..38
    std::optional<int> dcs;      // cmbDCS: DCS code 0..103
    std::optional<int> shift;    // optSift: 0 None, 1 -Shift, 2 +Shift
    // The offset as the two boxes hold it (txtShift, txtShift2, e.g. "00" and
    // "6000"); each channel corrects the decimals to the raster of its own step.
    struct Offset {
        std::string mhz;
        std::string decimals;
    };
    std::optional<Offset> offset;
    std::optional<int> power;        // optATT: 0 Low, 1 Mid, 2 High
    std::optional<int> batterySave;  // optBs: 0 Off, 1 On1, 2 On2
    std::optional<bool> clockShift;  // chkClock
    std::optional<bool> busyLockout; // chkBCLO
    std::optional<bool> skip;        // chkSkip

    bool IsEmpty() const;
};

// Opens each selected channel in use as the dialog would, sets the fields
// edit holds, and commits it. Empty channels stay empty. Selects the rows
// given; DataChanged only when a channel came out different.
ChannelEdit ApplyBulkEdit(Image& image, const std::vector<int>& rows, const BulkEdit& edit);

} // namespace tq
