// What the window knows the radio holds, per part (settings, memory): the
// image of the last whole read of the part, or of the last write of it that
// succeeded, with the radio's model variant and image kind in it. Write
// Changes sends only what differs from it. When the window itself knows
// nothing of a part, the newest backup of a read of this model and kind
// stands in, so the knowledge survives a restart.
#pragma once

#include "core/Image.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tq::jobs {

enum class RadioPart { Settings, Memory };

struct ChangesBase {
    Image image; // the settings part of one source, the memory part of another
    // The backups it came from, "2026-12-18 17:45:12 (memory)"; empty when
    // all of it is the window's own.
    std::vector<std::string> backups;
};

class KnownImage {
public:
    // The radio now holds image's part (a read of it or a write of it ended
    // well).
    void Remember(RadioPart part, const Image& image);
    // A write of the part failed partway: nothing is known of it any more,
    // not even from the backups, which all predate the write.
    void Forget(RadioPart part);
    // After a changes write: both parts are the base it brought up to date.
    void RememberBoth(const Image& base);

    // The base for a changes write of image: for each part the window's own
    // knowledge when it is of image's model and kind, else the newest backup
    // in backupFolder that the part is known to match. Nothing when a part
    // has neither.
    std::optional<ChangesBase> BaseFor(const Image& image, const std::string& backupFolder) const;

private:
    enum class State { FromBackups, Known, Unknown };
    struct Part {
        State state = State::FromBackups;
        Image image;
    };
    Part& Of(RadioPart part) { return part == RadioPart::Settings ? settings_ : memory_; }

    Part settings_;
    Part memory_;
};

// The newest backup in folder that holds what the radio's part is known to
// be for image's model and kind, with its description. Only a read counts: a
// backup of a write is saved before the write, so it says nothing of whether
// the write went through; when one is newer than every read of the part, the
// part is unknown (and nothing is returned), as the radio may hold either.
std::optional<std::pair<Image, std::string>> BackupBase(RadioPart part, const Image& image,
                                                        const std::string& folder);

} // namespace tq::jobs
