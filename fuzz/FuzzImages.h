// What the channel-import targets share: the images an input is applied to,
// built once, and the checks every target makes of the image an input leaves.
//
// An image is compared through the lines a save writes for it (its bytes as a
// clone file). Encoding rebuilds the settings lines and the Repeater row's
// frequency number, so each start image is encoded once when it is built:
// encoding it again changes nothing, and an image whose lines equal its
// start image's is the start image as far as any file can tell.
#pragma once

#include "core/ChannelSnapshot.h"
#include "core/EditRules.h"
#include "files/ChannelCsv.h"
#include "files/CloneFile.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tq::fuzz {

inline void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// The first clone-file line of channel c's two.
inline constexpr int kFirstChannelLine = 18;

inline bool ChannelLinesEqual(const std::vector<std::string>& a, const std::vector<std::string>& b,
                              int channel) {
    const auto line = static_cast<std::size_t>(kFirstChannelLine + 2 * channel);
    return a[line] == b[line] && a[line + 1] == b[line + 1];
}

// The channels whose records differ between two encodings; every line that
// is not a channel's must be the same in both.
inline std::vector<int> ChangedChannels(const std::vector<std::string>& before,
                                        const std::vector<std::string>& after) {
    Check(before.size() == after.size());
    std::vector<int> changed;
    for (std::size_t line = 0; line < before.size(); ++line) {
        const bool channelLine =
            line >= static_cast<std::size_t>(kFirstChannelLine) &&
            line < static_cast<std::size_t>(kFirstChannelLine + 2 * kChannelCount);
        if (!channelLine) {
            Check(before[line] == after[line]);
        }
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!ChannelLinesEqual(before, after, channel)) {
            changed.push_back(channel);
        }
    }
    return changed;
}

// An image an input was accepted into must be one a save writes and an open
// reads back to the same bytes.
inline void CheckSavesAndReopens(Image& image) {
    static Image reopened = StartUpImage();
    const std::optional<std::string> saved = WritableCloneFileBytes(image);
    Check(saved.has_value());
    Check(DecodeCloneFile(reopened, *saved, OpenMode::StartUp) == FileResult::Ok);
    Check(EncodeCloneFileBytes(reopened) == *saved);
}

// Channels in use in the second kind of start image: both ends of the list,
// neighbours and one alone, so that imports and pastes land on, beside and
// around channels in use.
inline constexpr const char* kChannelsInUse =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Power\r\n"
    "0,CALL,145.500000,,0.000000,,88.5,FM,High\r\n"
    "1,RPT,145.650000,-,0.600000,Tone,100.0,FM,Low\r\n"
    "5,SIMPLX,144.800000,,0.000000,,88.5,FM,Mid\r\n"
    "100,HUNDRD,145.125000,+,0.600000,,88.5,FM,High\r\n"
    "198,NEXT,145.275000,,0.000000,,88.5,FM,Low\r\n"
    "199,LAST,145.300000,,0.000000,,88.5,FM,Low\r\n";

// One start image and its lines, and a working copy that an input may change
// and that is put back to the start image afterwards.
struct StartImage {
    Image image;
    std::vector<std::string> lines;
    Image work;

    // The rows an accepted input set up, put back in the working copy as
    // the start image has them, without copying the whole image.
    void PutBack(const std::vector<int>& rows) {
        ChannelRows::Take(image, rows).Restore(work);
        work.DataChanged = false;
    }
};

// Images of every model option and kind, without channels in use and with
// the channels of kChannelsInUse, picked by bits of an input's size so that
// the input itself stays text: bits 0-1 the model option, bit 2 the kind,
// bit 3 whether channels are in use.
class StartImages {
public:
    StartImages() {
        for (std::size_t n = 0; n < images_.size(); ++n) {
            StartImage& start = images_[n];
            start.image = StartUpImage(static_cast<int>(n % 4), (n >> 2) & 1);
            if ((n >> 3) & 1) {
                std::string error;
                Check(ImportChannelsCsv(start.image, kChannelsInUse, error));
            }
            start.image.DataChanged = false;
            EncodeCloneFile(start.image);
            start.lines = EncodeCloneFile(start.image);
            start.work = start.image;
        }
    }
    StartImage& For(std::size_t size) { return images_[size % images_.size()]; }

private:
    std::array<StartImage, 16> images_;
};

inline StartImages& Starts() {
    static StartImages starts;
    return starts;
}

// Whether text holds only what a terminal shows as it is: printable ASCII
// and the line feeds between lines.
inline bool TerminalSafe(const std::string& text) {
    for (const char c : text) {
        if (c != '\n' && (c < 0x20 || c > 0x7E)) {
            return false;
        }
    }
    return true;
}

} // namespace tq::fuzz
