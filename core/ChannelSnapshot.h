// The channel rows a list edit touched, as they stood before it, and what the
// edit did (ChannelEdit). The window's history keeps its steps as ImageDelta.
#pragma once

#include "core/Image.h"

#include <string>
#include <vector>

namespace tq {

// MemText, MemValue and MemFlag of a set of channel rows, as they stood.
class ChannelRows {
public:
    struct Row {
        int row;
        std::array<std::string, kMemCols> text;
        std::array<double, kMemCols> value;
        bool inUse;
        bool operator==(const Row&) const = default;
    };

    ChannelRows() = default;
    // Rows outside 0..200 and repeated rows are left out.
    static ChannelRows Take(const Image& image, const std::vector<int>& rows);
    // Writes the rows back. DataChanged is left to the caller: the history
    // knows whether it is back at its clean point.
    void Restore(Image& image) const;

    // The rows held, ascending.
    std::vector<int> Rows() const;
    bool Empty() const { return rows_.empty(); }
    // Whether image holds these rows as they are here.
    bool Matches(const Image& image) const;
    // The rows of this snapshot that image now holds otherwise.
    ChannelRows Differing(const Image& image) const;
    bool operator==(const ChannelRows&) const = default;

private:
    std::vector<Row> rows_;
};

// What an edit of the channel rows did, for the window's history.
struct ChannelEdit {
    // Why nothing was done, to show the user; empty when the edit went ahead.
    std::string refusal;
    // The rows the edit changed, as they were before; empty when nothing changed.
    ChannelRows before;
    // The channel rows to select afterwards, ascending.
    std::vector<int> selection;

    bool Refused() const { return !refusal.empty(); }
    bool Changed() const { return !before.Empty(); }
};

// Ends an edit that may have changed the rows of before: keeps those that
// differ now and sets DataChanged when there is one.
ChannelEdit FinishEdit(Image& image, const ChannelRows& before, std::vector<int> selection);
// An edit refused with reason; nothing changed.
ChannelEdit RefuseEdit(std::string reason, std::vector<int> selection);

// The rows first..last (inclusive), clipped to the channels 0..199.
std::vector<int> RowRange(int first, int last);

} // namespace tq
