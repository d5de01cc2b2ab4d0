/*
 * Describes each rearrangement as a list called order, where order[i] names the row whose contents
 * row i receives, and lets Permute apply it to the three channel tables together. Selections first
 * pass through NormalSelection, because the loops rely on ascending rows without repeats. The old
 * rows are captured before Permute runs and FinishEdit compares them with the image afterwards, so
 * capture, change and finish must stay in that order.
 */
#include "core/ChannelMoves.h"

#include <algorithm>
#include <numeric>

namespace tq {

namespace {

bool IsChannel(int row) {
    return row >= 0 && row < kChannelCount;
}

// Rearranges the channels: row i receives what row order[i] held.
void Permute(Image& image, const std::vector<int>& order) {
    // Reads come from full copies because a row may be overwritten before a later row needs it.
    // The list needs kChannelCount entries within 0..199, but may repeat one, as inserting and
    // deleting do.
    const auto text = image.MemText;
    const auto value = image.MemValue;
    const auto flag = image.MemFlag;
    for (int i = 0; i < kChannelCount; ++i) {
        const int from = order[i];
        if (from != i) {
            image.MemText[i] = text[from];
            image.MemValue[i] = value[from];
            image.MemFlag[i] = flag[from];
        }
    }
}

std::vector<int> Identity() {
    std::vector<int> order(kChannelCount);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// Applies order and finishes the edit; only the rows order moves are kept for undo.
ChannelEdit Rearrange(Image& image, const std::vector<int>& order, std::vector<int> selection) {
    std::vector<int> moved;
    for (int i = 0; i < kChannelCount; ++i) {
        if (order[i] != i) {
            moved.push_back(i);
        }
    }
    const ChannelRows before = ChannelRows::Take(image, moved);
    Permute(image, order);
    return FinishEdit(image, before, std::move(selection));
}

std::vector<int> Shifted(const std::vector<int>& rows, int by) {
    std::vector<int> shifted = rows;
    for (int& r : shifted) {
        r += by;
    }
    return shifted;
}

} // namespace

std::vector<int> NormalSelection(std::vector<int> selection) {
    selection.erase(
        std::remove_if(selection.begin(), selection.end(), [](int r) { return !IsChannel(r); }),
        selection.end());
    // Sorting has to come before unique, which only drops neighbouring repeats: {7, 3, 300, 3}
    // becomes {3, 7}.
    std::sort(selection.begin(), selection.end());
    selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
    return selection;
}

ChannelEdit InsertChannelRow(Image& image, int row) {
    if (!IsChannel(row)) {
        return {};
    }
    // Tested before anything is written, so a refusal leaves the image as it was.
    if (image.MemFlag[kChannelCount - 1]) {
        return RefuseEdit(kInsertRefusal, {row});
    }
    const ChannelRows before = ChannelRows::Take(image, RowRange(row, kChannelCount - 1));
    std::vector<int> order = Identity();
    for (int i = row + 1; i < kChannelCount; ++i) {
        order[i] = i - 1;
    }
    Permute(image, order);
    // Permute copied row to row + 1 but left the original in place, so it is emptied here.
    // Inserting at 5 gives channel 6 the old channel 5, and channel 5 is then cleared.
    ClearChannel(image, row);
    return FinishEdit(image, before, {row});
}

ChannelEdit DeleteChannelRow(Image& image, int row) {
    if (!IsChannel(row)) {
        return {};
    }
    const ChannelRows before = ChannelRows::Take(image, RowRange(row, kChannelCount - 1));
    std::vector<int> order = Identity();
    for (int i = row; i < kChannelCount - 1; ++i) {
        order[i] = i + 1;
    }
    Permute(image, order);
    // Nothing moves into the last channel, so after the shift it still holds what channel 198 has
    // just received. Without this step that channel would appear twice.
    ClearChannel(image, kChannelCount - 1);
    return FinishEdit(image, before, {row});
}

bool CanMoveUp(const std::vector<int>& selection) {
    const std::vector<int> rows = NormalSelection(selection);
    // The rows are ascending, so the first one alone tells whether the selection touches the top
    // edge.
    return !rows.empty() && rows.front() > 0;
}

bool CanMoveDown(const std::vector<int>& selection) {
    const std::vector<int> rows = NormalSelection(selection);
    return !rows.empty() && rows.back() < kChannelCount - 1;
}

ChannelEdit MoveChannelsUp(Image& image, const std::vector<int>& selection) {
    const std::vector<int> rows = NormalSelection(selection);
    if (!CanMoveUp(rows)) {
        // An empty snapshot has no row that can differ, so this reports no change, leaves
        // DataChanged alone and still returns the tidied selection.
        return FinishEdit(image, {}, rows);
    }
    std::vector<int> order = Identity();
    for (int r : rows) { // ascending, so a block carries the row above it to its end
        // For rows 3 and 4 the swaps leave order[2] = 3, order[3] = 4 and order[4] = 2: the block
        // moves up and old row 2 lands below it.
        std::swap(order[r - 1], order[r]);
    }
    return Rearrange(image, order, Shifted(rows, -1));
}

ChannelEdit MoveChannelsDown(Image& image, const std::vector<int>& selection) {
    const std::vector<int> rows = NormalSelection(selection);
    if (!CanMoveDown(rows)) {
        return FinishEdit(image, {}, rows);
    }
    std::vector<int> order = Identity();
    // Goes from the last row to the first, the mirror of moving up. In ascending order, the first
    // row of a block would be carried along by each following swap instead of moving one place.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        std::swap(order[*it + 1], order[*it]);
    }
    return Rearrange(image, order, Shifted(rows, +1));
}

ChannelEdit MoveChannelsTo(Image& image, const std::vector<int>& selection, int targetRow) {
    const std::vector<int> rows = NormalSelection(selection);
    if (rows.empty()) {
        return {};
    }
    const int count = static_cast<int>(rows.size());
    // The upper limit equals the number of unselected rows, which also keeps rest.begin() + target
    // within rest below.
    const int target = std::clamp(targetRow, 0, kChannelCount - count);
    std::vector<int> rest;
    for (int i = 0, next = 0; i < kChannelCount; ++i) {
        if (next < count && rows[next] == i) {
            ++next;
        } else {
            rest.push_back(i);
        }
    }
    // Moving rows 2 and 5 to target 3 gives the order 0, 1, 3, 2, 5, 4, 6 and so on, so the block
    // fills rows 3 and 4.
    std::vector<int> order(rest.begin(), rest.begin() + target);
    order.insert(order.end(), rows.begin(), rows.end());
    order.insert(order.end(), rest.begin() + target, rest.end());
    std::vector<int> block(count);
    std::iota(block.begin(), block.end(), target);
    return Rearrange(image, order, std::move(block));
}

int DropTargetRow(const std::vector<int>& selection, int insertBefore) {
    const std::vector<int> rows = NormalSelection(selection);
    const int before = std::clamp(insertBefore, 0, kChannelCount);
    // Selected rows above the drop point leave the list first, which pulls that point up by their
    // number. Dropping rows 2 and 5 before row 6 gives target 4.
    const auto above = std::lower_bound(rows.begin(), rows.end(), before) - rows.begin();
    return before - static_cast<int>(above);
}

} // namespace tq
