// Sorting the memory channels by a column, and finding a channel by name or
// frequency, as the window's Sort and Find commands do.
#pragma once

#include "core/ChannelSnapshot.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace tq {

enum class SortKey {
    Frequency, // lowest first
    Name,      // by the bytes of the name; channels without a name after those with one
    Tone,      // None, Tone, TSQ, DCS; then by tone (TX, then RX) or by DCS code
};

// Sorts the selected channels among their own rows, ascending: the channels
// in use in key order, the empty ones after them. The sort is stable, and the
// rows outside the selection stay as they are, so a selection with gaps packs
// its channels into its own rows from the first one on. With no row or a single
// row selected, sorts the whole list 0..199 (packing the channels in use from
// channel 0). Selects the rows sorted; DataChanged only when a row moved.
ChannelEdit SortChannels(Image& image, const std::vector<int>& selection, SortKey key);

// Where the sort took each channel: movedTo[r] is the row the channel of row r
// went to (r itself for a row the sort left alone).
using SortMoves = std::array<int, kChannelCount>;
ChannelEdit SortChannels(Image& image, const std::vector<int>& selection, SortKey key,
                         SortMoves& movedTo);
// The rows the given channels went to, ascending.
std::vector<int> RowsAfterSort(const std::vector<int>& rows, const SortMoves& movedTo);

enum class FindBy { Name, Frequency };

// Whether a channel in use matches what the user typed.
// Name: a case-insensitive substring of the channel name (blanks around the
// text ignored; an empty text matches nothing).
// Frequency: the typed MHz text ("145", "145.5", "145.525") matches every
// frequency that begins with those digits: whole MHz without a point
// ("145" finds 145.0000 to 145.9950), and with d decimals the frequency cut
// to d decimals ("145.5" finds 145.5000 to 145.5950, "145.5000" only
// 145.5000). Blanks around it are ignored; a text that is not digits with at
// most one point and four decimals matches nothing.
bool ChannelMatches(const Image& image, int row, std::string_view text, FindBy by);

// The first channel in use from startRow on (startRow itself included;
// Find Next passes the current row + 1) that matches, wrapping past 199 to
// channel 0, or nothing. startRow outside 0..199 starts at channel 0.
std::optional<int> FindChannel(const Image& image, std::string_view text, FindBy by, int startRow);

} // namespace tq
