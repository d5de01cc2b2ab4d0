/*
 * Records a change to an image as complete contents before and after, so that Apply can write
 * either side. Between compares two images, takes the changed rows from a RowPool, and stores the
 * VFO tables and settings only when they differ. The pool holds weak references; the deltas own
 * the rows. Apply does not check what state the image is in, so successive steps must be undone
 * newest first and redone oldest first.
 */
#include "core/ImageDelta.h"

#include <functional>

namespace tq {

namespace {

// Mixing in the shifted seed makes the result depend on order, so equal texts in swapped columns
// usually hash differently.
size_t Combine(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

size_t HashOf(const ChannelRow& row) {
    size_t seed = row.inUse ? 1 : 0;
    for (const std::string& text : row.text) {
        seed = Combine(seed, std::hash<std::string>{}(text));
    }
    for (const double value : row.value) {
        seed = Combine(seed, std::hash<double>{}(value));
    }
    return seed;
}

bool SameRow(const Image& image, int row, const ChannelRow& held) {
    return image.MemFlag[row] == held.inUse && image.MemText[row] == held.text &&
           image.MemValue[row] == held.value;
}

bool SameRows(const Image& a, const Image& b, int row) {
    return a.MemFlag[row] == b.MemFlag[row] && a.MemText[row] == b.MemText[row] &&
           a.MemValue[row] == b.MemValue[row];
}

VfoTable VfoOf(const Image& image) {
    return {image.VfoText, image.VfoValue};
}

} // namespace

SharedRow RowPool::Share(const Image& image, int row) {
    ChannelRow wanted{image.MemText[row], image.MemValue[row], image.MemFlag[row]};
    const size_t hash = HashOf(wanted);
    auto [first, last] = rows_.equal_range(hash);
    // Equal hashes do not prove equal rows, so contents are compared. lock gives null once a row's
    // last owner has gone, and such entries are passed over.
    for (auto it = first; it != last; ++it) {
        if (SharedRow held = it->second.lock(); held && *held == wanted) {
            return held;
        }
    }
    // Only newly added rows count, not reused ones. Sweeping waits until the search above is done,
    // since erasing could invalidate its iterators.
    if (++sharedSinceSweep_ > 4096) {
        Sweep();
    }
    auto shared = std::make_shared<const ChannelRow>(std::move(wanted));
    rows_.emplace(hash, shared);
    return shared;
}

void RowPool::Sweep() {
    sharedSinceSweep_ = 0;
    for (auto it = rows_.begin(); it != rows_.end();) {
        it = it->second.expired() ? rows_.erase(it) : std::next(it);
    }
}

SettingsPart SettingsPart::Of(const Image& image) {
    return {image.settings, image.SettingsLine1, image.SettingsLine2, image.CloneKindA};
}

// Must write the same fields that Of reads, or undo would leave one behind.
void SettingsPart::Into(Image& image) const {
    image.settings = controls;
    image.SettingsLine1 = line1;
    image.SettingsLine2 = line2;
    image.CloneKindA = kindA;
}

ImageDelta ImageDelta::Between(const Image& before, const Image& after, RowPool& pool) {
    ImageDelta delta;
    // Includes the template row 200, so Rows can return it. Going upwards keeps that list
    // ascending.
    for (int row = 0; row < kMemRows; ++row) {
        if (!SameRows(before, after, row)) {
            delta.rows_.push_back({row, pool.Share(before, row), pool.Share(after, row)});
        }
    }
    if (before.VfoText != after.VfoText || before.VfoValue != after.VfoValue) {
        delta.vfo_ =
            std::make_shared<const std::pair<VfoTable, VfoTable>>(VfoOf(before), VfoOf(after));
    }
    SettingsPart was = SettingsPart::Of(before);
    SettingsPart is = SettingsPart::Of(after);
    if (!(was == is)) {
        delta.settings_.emplace(std::move(was), std::move(is));
    }
    return delta;
}

ImageDelta ImageDelta::OfSettings(const SettingsPart& before, const SettingsPart& after) {
    ImageDelta delta;
    if (!(before == after)) {
        delta.settings_.emplace(before, after);
    }
    return delta;
}

void ImageDelta::Apply(Image& image, bool forward) const {
    for (const RowChange& change : rows_) {
        const ChannelRow& row = forward ? *change.after : *change.before;
        if (!SameRow(image, change.row, row)) {
            image.MemText[change.row] = row.text;
            image.MemValue[change.row] = row.value;
            image.MemFlag[change.row] = row.inUse;
        }
    }
    if (vfo_) {
        const VfoTable& table = forward ? vfo_->second : vfo_->first;
        image.VfoText = table.text;
        image.VfoValue = table.value;
    }
    if (settings_) {
        (forward ? settings_->second : settings_->first).Into(image);
    }
}

bool ImageDelta::Absorb(const ImageDelta& later) {
    if (!rows_.empty() || vfo_ || !later.rows_.empty() || later.vfo_ || !settings_ ||
        !later.settings_) {
        return false;
    }
    // Slider1 going 3 to 5, then 5 to 7, becomes 3 to 7. The later change's starting state is
    // ignored, so it has to follow directly on this one.
    settings_->second = later.settings_->second;
    if (settings_->first == settings_->second) {
        // A change that returns to its start, such as 3 to 5 to 3, leaves this delta Empty, yet
        // the result is still true.
        settings_.reset();
    }
    return true;
}

std::vector<int> ImageDelta::Rows() const {
    std::vector<int> rows;
    rows.reserve(rows_.size());
    for (const RowChange& change : rows_) {
        rows.push_back(change.row);
    }
    return rows;
}

bool ImageDelta::TouchesModel() const {
    // Without a settings change there is no pair to read, so this test comes first.
    return settings_ &&
           (settings_->first.controls.opbModel != settings_->second.controls.opbModel ||
            settings_->first.kindA != settings_->second.kindA);
}

} // namespace tq
