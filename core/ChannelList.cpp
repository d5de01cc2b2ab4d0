/*
 * Empties channel rows through ClearChannel after flagging the image as changed, and computes a
 * new selected and top row from a copied GridPosition, so the caller's position is not altered.
 */
#include "core/ChannelList.h"

#include <algorithm>

namespace tq {

void ClearMemoryChannel(Image& image, int row) {
    if (row < 0 || row >= kChannelCount) {
        return;
    }
    image.DataChanged = true;
    ClearChannel(image, row);
}

void ClearAllChannels(Image& image) {
    image.DataChanged = true;
    for (int row = 0; row < kChannelCount; ++row) {
        ClearChannel(image, row);
    }
}

GridPosition MoveSelectionUp(GridPosition position, int visibleRows) {
    // With zero visible rows, visible - 1 would be negative and scrolling would put topRow past
    // the selected row.
    const int visible = std::max(visibleRows, 1);
    GridPosition next = position;
    if (next.currentRow > 1) {
        --next.currentRow;
    }
    if (next.currentRow < next.topRow) {
        next.topRow = next.currentRow;
    } else if (next.currentRow - next.topRow >= visible) {
        // Makes the selected row the last one shown: with 13 visible rows, row 20 gives top row 8.
        next.topRow = next.currentRow - (visible - 1);
    }
    return next;
}

GridPosition MoveSelectionDown(GridPosition position, int visibleRows) {
    const int visible = std::max(visibleRows, 1);
    GridPosition next = position;
    if (next.currentRow < kLastDownRow) {
        ++next.currentRow;
    }
    const bool shown = next.currentRow >= next.topRow && next.currentRow < next.topRow + visible;
    if (!shown) {
        next.topRow =
            next.currentRow < next.topRow ? next.currentRow : next.currentRow - (visible - 1);
    } else if (next.currentRow == kMemoryGridRows - 1) {
        // The selection stops at row 160 when moving down, so row 200 gets here only if it was
        // already selected. With 13 visible rows the top row becomes 188, which fills the grid to
        // its end.
        next.topRow = std::max(kMemoryGridRows - visible, 1);
    }
    return next;
}

} // namespace tq
