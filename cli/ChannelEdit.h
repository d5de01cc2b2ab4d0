// The channel edit dialog's fields for a memory channel, without a window:
// filled from a store row the way the memory grid opens a channel, and
// written back the way OK commits them, so a channel set up here gets exactly
// the texts and values an edit in the desktop program gives it.
#pragma once

#include "core/Image.h"

#include <string>

namespace tq::cli {

struct ChannelFields {
    std::string txtFreq;  // whole MHz, three digits
    std::string txtFreq2; // four decimals (units of 100 Hz)
    int optStep = 0;      // 0..6; any other value selects no step option
    int optTone = 0;      // 0 None, 1 Tone, 2 TSQ, 3 DCS
    int cmbTxTone = 8;
    int cmbRxTone = 8;
    int cmbDCS = 0;
    int optSift = 0;       // 0 None, 1 -Shift, 2 +Shift
    std::string txtShift;  // whole MHz of the offset, two digits
    std::string txtShift2; // four decimals of the offset
    int optATT = 0;        // 0 Low, 1 Mid, 2 High
    int optBs = 0;         // 0 Off, 1 On1, 2 On2
    bool chkClock = false;
    bool chkBCLO = false;
    std::string txtName;
    bool chkSkip = false;
};

// Opens channel row (0..199): an empty channel first gets the template row
// copied into it, as the grid does before the dialog is shown.
ChannelFields OpenMemoryChannel(Image& image, int row);

// OK: writes both forms of every column the dialog owns, marks the channel in
// use and sets DataChanged.
void CommitMemoryChannel(Image& image, int row, const ChannelFields& fields);

} // namespace tq::cli
