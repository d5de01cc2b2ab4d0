// The channel edit dialog's fields without the widgets: how opening a row
// fills them from the channel store, and what OK writes back, both forms of
// every column of the edited row. The dialog shows and reads these fields;
// the CSV import sets channels up through them.
#pragma once

#include "core/EditRules.h"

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

// The fields as the dialog shows them once the row of the edit context is
// opened. An empty memory channel first gets the template row copied into it.
// A stored code outside its group selects no option; a stored list index
// outside its list, and the groups the Repeater-access row does not use, keep
// what the dialog showed before (shown; a dialog never opened shows {}).
DialogFields OpenEditFields(Image& image, const EditContext& context,
                            const DialogFields& shown = {});

// Writes the row of the edit context from the fields and sets DataChanged; a
// memory commit also marks the channel in use. A VFO-table commit empties the
// Repeater-access row's texts that have no meaning for it, whichever row it
// wrote. The grid rows are redrawn by the caller.
void CommitEdit(Image& image, const EditContext& context, const DialogFields& fields);

// The frequency and offset columns' texts as the commit writes them, joined
// from the dialog's whole-MHz box and its decimals box.
std::string JoinFrequencyBoxes(std::string_view mhz, std::string_view decimals, bool skip);
std::string JoinOffsetBoxes(std::string_view mhz, std::string_view decimals);

} // namespace tq
