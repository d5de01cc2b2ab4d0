// What OK in the channel edit dialog writes into the channel store: the state
// of the dialog's fields, and the commit that turns it into both forms of every
// column of the edited row.
#pragma once

#include "ui/edit/EditRules.h"

#include <string>

namespace tq {

// The dialog's fields as OK reads them. An option group holds the index of its
// first selected option, or -1 when none is selected; a list its selected index.
struct DialogFields {
    std::string txtFreq;
    std::string txtFreq2;
    int optStep = -1;
    int optTone = -1;
    int cmbTxTone = 0;
    int cmbRxTone = 0;
    int cmbDCS = 0;
    int optSift = -1;
    std::string txtShift;
    std::string txtShift2;
    int optATT = -1;
    int optBs = -1;
    bool chkClock = false;
    bool chkBCLO = false;
    std::string txtName;
    bool chkSkip = false;
};

// Writes the row of the edit context from the fields and sets DataChanged; a
// memory commit also marks the channel in use. A VFO-table commit empties the
// Repeater-access row's texts that have no meaning for it, whichever row it
// wrote. The grid rows are redrawn by the caller.
void CommitEdit(Image& image, const EditContext& context, const DialogFields& fields);

// Texts of the frequency and offset columns as the commit writes them.
std::string FrequencyText(std::string_view mhz, std::string_view decimals, bool skip);
std::string OffsetText(std::string_view mhz, std::string_view decimals);

} // namespace tq
