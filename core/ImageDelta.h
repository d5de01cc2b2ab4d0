// What one change did to an image, for undo and redo: the channel rows that
// differ (as they were and as they became), and the VFO table and the
// settings when they differ. A step keeps only what it changed, and the rows
// it keeps are shared through a RowPool, so a long history of whole-list
// steps (cut everything, paste it back) holds each distinct row once.
#pragma once

#include "core/Image.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tq {

// MemText, MemValue and MemFlag of one channel row.
struct ChannelRow {
    std::array<std::string, kMemCols> text;
    std::array<double, kMemCols> value{};
    bool inUse = false;

    bool operator==(const ChannelRow&) const = default;
};
using SharedRow = std::shared_ptr<const ChannelRow>;

// Hands out one shared copy of each distinct row content in use.
class RowPool {
public:
    SharedRow Share(const Image& image, int row);
    // The distinct rows held (for the history's size).
    size_t Size() const { return rows_.size(); }

private:
    void Sweep();

    std::unordered_multimap<size_t, std::weak_ptr<const ChannelRow>> rows_;
    size_t sharedSinceSweep_ = 0;
};

// The VFO / Call / Repeater table.
struct VfoTable {
    std::array<std::array<std::string, kVfoCols>, kVfoRows> text;
    std::array<std::array<double, kVfoCols>, kVfoRows> value{};

    bool operator==(const VfoTable&) const = default;
};

// The settings controls (with the model option and the dialer memories), the
// two settings lines and the image kind.
struct SettingsPart {
    SettingsControls controls;
    std::string line1;
    std::string line2;
    bool kindA = false;

    bool operator==(const SettingsPart&) const = default;
    static SettingsPart Of(const Image& image);
    void Into(Image& image) const;
};

class ImageDelta {
public:
    // What turns before into after. DataChanged is not part of it.
    static ImageDelta Between(const Image& before, const Image& after, RowPool& pool);
    // The settings alone, from before to after.
    static ImageDelta OfSettings(const SettingsPart& before, const SettingsPart& after);

    // Writes the state after the change (forward) or before it.
    void Apply(Image& image, bool forward) const;
    // Takes a later change of the settings alone into this one: the state
    // before stays this one's, the state after becomes the later one's.
    // False, changing nothing, when either touches more than the settings.
    bool Absorb(const ImageDelta& later);

    bool Empty() const { return rows_.empty() && !vfo_ && !settings_; }
    // The channel rows changed, ascending.
    std::vector<int> Rows() const;
    bool TouchesVfo() const { return vfo_ != nullptr; }
    bool TouchesSettings() const { return settings_.has_value(); }
    // Whether the model option or the image kind changed, which decides how
    // the channels are shown.
    bool TouchesModel() const;

private:
    struct RowChange {
        int row;
        SharedRow before;
        SharedRow after;
    };
    std::vector<RowChange> rows_;
    std::shared_ptr<const std::pair<VfoTable, VfoTable>> vfo_;
    std::optional<std::pair<SettingsPart, SettingsPart>> settings_;
};

} // namespace tq
