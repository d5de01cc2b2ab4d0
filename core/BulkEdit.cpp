/*
 * Applies one set of optional changes to many memory channels by running each through the dialog's
 * open and commit steps. Rows are snapshotted first, edited one by one, then handed with the
 * snapshot to FinishEdit for the result.
 */
#include "core/BulkEdit.h"

#include "core/ChannelCommit.h"
#include "core/ChannelMoves.h"

namespace tq {

namespace {

// Tests presence, not truth, so a given 0 or false is still written.
template <typename T> void SetIfGiven(T& field, const std::optional<T>& wanted) {
    if (wanted) {
        field = *wanted;
    }
}

} // namespace

bool BulkEdit::IsEmpty() const {
    return !toneMode && !txTone && !rxTone && !dcs && !shift && !offset && !power && !batterySave &&
           !clockShift && !busyLockout && !skip;
}

ChannelEdit ApplyBulkEdit(Image& image, const std::vector<int>& rows, const BulkEdit& edit) {
    const std::vector<int> selected = NormalSelection(rows);
    const ChannelRows before = ChannelRows::Take(image, selected);
    // The commit marks the image changed whatever it wrote; FinishEdit decides.
    const bool wasChanged = image.DataChanged;
    if (!edit.IsEmpty()) {
        for (const int row : selected) {
            // Opening an empty channel would copy the template row into it, and the commit would
            // mark it in use.
            if (!image.MemFlag[row]) {
                continue;
            }
            const EditContext context{.EditGrid = 1, .EditRow = row, .ModelIndex = image.Variant()};
            DialogFields fields = OpenEditFields(image, context);
            SetIfGiven(fields.optTone, edit.toneMode);
            SetIfGiven(fields.cmbTxTone, edit.txTone);
            SetIfGiven(fields.cmbRxTone, edit.rxTone);
            SetIfGiven(fields.cmbDCS, edit.dcs);
            SetIfGiven(fields.optSift, edit.shift);
            if (edit.offset) {
                fields.txtShift = PadShiftMhz(edit.offset->mhz);
                // optStep still holds this channel's own step, as no bulk field changes it.
                fields.txtShift2 = CorrectShiftDecimals(edit.offset->decimals, fields.optStep);
            }
            SetIfGiven(fields.optATT, edit.power);
            SetIfGiven(fields.optBs, edit.batterySave);
            SetIfGiven(fields.chkClock, edit.clockShift);
            SetIfGiven(fields.chkBCLO, edit.busyLockout);
            SetIfGiven(fields.chkSkip, edit.skip);
            // Rewrites the shared columns too, from what opening read wherever the edit gave
            // nothing.
            CommitEdit(image, context, fields);
        }
    }
    image.DataChanged = wasChanged;
    return FinishEdit(image, before, selected);
}

} // namespace tq
