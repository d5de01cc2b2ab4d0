/*
 * Copies channel rows out of the image before a list edit and works out afterwards which of them
 * changed. An edit calls Take first, changes the image, then passes the snapshot to FinishEdit,
 * which keeps only the differing rows for undo. Restore can later write those rows back.
 */
#include "core/ChannelSnapshot.h"

#include <algorithm>

namespace tq {

ChannelRows ChannelRows::Take(const Image& image, const std::vector<int>& rows) {
    std::vector<int> wanted;
    // Filtering comes first because the rows index the image arrays below. The bound is kMemRows,
    // so the template row can be held too.
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(wanted),
                 [](int r) { return r >= 0 && r < kMemRows; });
    // std::unique drops only neighbouring repeats, so the rows must be sorted before it.
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());

    ChannelRows snapshot;
    snapshot.rows_.reserve(wanted.size());
    for (int r : wanted) {
        snapshot.rows_.push_back({r, image.MemText[r], image.MemValue[r], image.MemFlag[r]});
    }
    return snapshot;
}

void ChannelRows::Restore(Image& image) const {
    for (const Row& row : rows_) {
        image.MemText[row.row] = row.text;
        image.MemValue[row.row] = row.value;
        image.MemFlag[row.row] = row.inUse;
    }
}

std::vector<int> ChannelRows::Rows() const {
    std::vector<int> rows;
    rows.reserve(rows_.size());
    for (const Row& row : rows_) {
        rows.push_back(row.row);
    }
    return rows;
}

bool ChannelRows::Matches(const Image& image) const {
    return Differing(image).Empty();
}

// Compares flag, texts and values, so a row whose text alone changed still counts.
ChannelRows ChannelRows::Differing(const Image& image) const {
    ChannelRows changed;
    std::copy_if(
        rows_.begin(), rows_.end(), std::back_inserter(changed.rows_), [&](const Row& row) {
            return image.MemFlag[row.row] != row.inUse || image.MemText[row.row] != row.text ||
                   image.MemValue[row.row] != row.value;
        });
    return changed;
}

ChannelEdit FinishEdit(Image& image, const ChannelRows& before, std::vector<int> selection) {
    ChannelEdit edit;
    edit.before = before.Differing(image);
    edit.selection = std::move(selection);
    // The flag is only ever raised here; an edit that changed nothing leaves earlier unsaved
    // changes marked.
    if (edit.Changed()) {
        image.DataChanged = true;
    }
    return edit;
}

ChannelEdit RefuseEdit(std::string reason, std::vector<int> selection) {
    ChannelEdit edit;
    edit.refusal = std::move(reason);
    edit.selection = std::move(selection);
    return edit;
}

std::vector<int> RowRange(int first, int last) {
    std::vector<int> rows;
    // RowRange(198, 205) gives 198 and 199; a first beyond last gives an empty list.
    for (int r = std::max(first, 0); r <= std::min(last, kChannelCount - 1); ++r) {
        rows.push_back(r);
    }
    return rows;
}

} // namespace tq
