// Inserting, deleting and moving memory channels, as rows of a spreadsheet
// move. A channel moves whole: its MemText, MemValue and MemFlag rows. Rows
// and selections are channel rows 0..199; a selection may have gaps and comes
// in any order (rows outside the channels and repeats are dropped). Each
// operation sets DataChanged only when it changed a row, and returns the rows
// it changed as they were, for undo.
#pragma once

#include "core/ChannelSnapshot.h"

#include <vector>

namespace tq {

// Shown when Insert Row would push channel 199 off the list.
inline constexpr const char* kInsertRefusal =
    "Channel 199 is in use. Clear it or delete a row before inserting one.";

// Shown when a paste would go past the last channel; a paste is refused
// whole, never cut short.
inline constexpr const char* kPastePastEnd =
    "The pasted channels do not fit: they would go past channel 199.";

// The selection sorted, without repeats and rows outside 0..199.
std::vector<int> NormalSelection(std::vector<int> selection);

// Moves channels row..198 down by one and leaves row empty; selects row.
// Refused with kInsertRefusal when channel 199 is in use.
ChannelEdit InsertChannelRow(Image& image, int row);
// Moves channels row+1..199 up by one; channel 199 becomes empty; selects row.
ChannelEdit DeleteChannelRow(Image& image, int row);

// Whether Move Up / Move Down has anything to do: a selection touching
// channel 0 (or 199) does not move.
bool CanMoveUp(const std::vector<int>& selection);
bool CanMoveDown(const std::vector<int>& selection);
// Each selected channel changes places with the one above (below) it, so a
// block moves as a block and the channel it passes goes to the other end. At
// the edge nothing moves and the selection stays. Selects the moved channels.
ChannelEdit MoveChannelsUp(Image& image, const std::vector<int>& selection);
ChannelEdit MoveChannelsDown(Image& image, const std::vector<int>& selection);

// A drag: takes the selected channels out and puts them back together, in
// their order, with the first at targetRow; the other channels keep their
// order around them. targetRow is clamped so the block fits in 0..199.
// Selects the block.
ChannelEdit MoveChannelsTo(Image& image, const std::vector<int>& selection, int targetRow);
// targetRow for a drop between rows: the selection dropped before row
// insertBefore (0..200, 200 after the last channel) of the list as it is.
int DropTargetRow(const std::vector<int>& selection, int insertBefore);

} // namespace tq
