// The operations on the list of 200 memory channels: emptying one channel or
// all of them, and where the Up and Down buttons move the memory grid's
// selection and scroll position. Pure functions; the window asks first and
// redraws afterwards.
#pragma once

#include "core/Image.h"

namespace tq {

// Empties channel row (0..199) and marks the image changed. A row outside
// the channels changes nothing.
void ClearMemoryChannel(Image& image, int row);
// Empties channels 0..199 and marks the image changed; the template row stays.
void ClearAllChannels(Image& image);

// The memory grid's current row and top visible row, in grid rows: row 0 is
// the header, row r shows channel r - 1.
struct GridPosition {
    int currentRow;
    int topRow;
    bool operator==(const GridPosition&) const = default;
};

inline constexpr int kMemoryGridRows = kChannelCount + 1;
// The channel rows the grid shows at its designed height.
inline constexpr int kDesignVisibleRows = 13;
// Down stops here: from this row on it no longer moves the selection.
inline constexpr int kLastDownRow = 160;

// visibleRows: how many channel rows the grid shows at once (at least 1).
GridPosition MoveSelectionUp(GridPosition position, int visibleRows);
GridPosition MoveSelectionDown(GridPosition position, int visibleRows);

} // namespace tq
