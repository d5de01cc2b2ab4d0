// What the channel-import targets share: the images an input is applied to,
// built once, and the checks every target makes of the image an input leaves.
//
// Images are compared field by field (texts, numbers, flags, settings), which
// decides more than comparing the files a save writes of them and costs far
// less. Encoding rebuilds the settings lines and the Repeater row's frequency
// number, so each start image is encoded once when it is built: a save of it
// changes nothing.
#pragma once

#include "codec/MemCodec.h"
#include "core/ChannelSnapshot.h"
#include "core/EditRules.h"
#include "files/ChannelCsv.h"
#include "files/CloneFile.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tq::fuzz {

inline void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// Whether channel row r is the same in both images: texts, numbers and flag.
inline bool SameChannel(const Image& a, const Image& b, int row) {
    return a.MemFlag[row] == b.MemFlag[row] && a.MemValue[row] == b.MemValue[row] &&
           a.MemText[row] == b.MemText[row];
}

// Whether the images hold the same everywhere but the channels 0..199 (the
// unsaved-changes flag aside).
inline bool SameBesideChannels(const Image& a, const Image& b) {
    return SameChannel(a, b, kTemplateRow) && a.VfoText == b.VfoText && a.VfoValue == b.VfoValue &&
           a.SettingsLine1 == b.SettingsLine1 && a.SettingsLine2 == b.SettingsLine2 &&
           a.settings == b.settings && a.CloneKindA == b.CloneKindA;
}

// Every field the same, so that every file written of them is the same.
inline bool SameImage(const Image& a, const Image& b) {
    if (!SameBesideChannels(a, b) || a.DataChanged != b.DataChanged) {
        return false;
    }
    for (int row = 0; row < kChannelCount; ++row) {
        if (!SameChannel(a, b, row)) {
            return false;
        }
    }
    return true;
}

// The channels that differ between the images; everything else must not.
inline std::vector<int> ChangedChannels(const Image& before, const Image& after) {
    Check(SameBesideChannels(before, after));
    std::vector<int> changed;
    for (int row = 0; row < kChannelCount; ++row) {
        if (!SameChannel(before, after, row)) {
            changed.push_back(row);
        }
    }
    return changed;
}

// The record a save writes for a channel, both blocks.
inline std::string ChannelRecord(const Image& image, int row) {
    return MakeMemData1(image, row) + MakeMemData2(image, row);
}

// Each of the channels a save writes as a record that reads back to itself:
// the part of an image an input changed, checked without a whole file.
inline void CheckChannelRecords(const Image& image, const std::vector<int>& rows) {
    static Image scratch = StartUpImage();
    for (const int row : rows) {
        const std::string record = ChannelRecord(image, row);
        Check(DecodeMemData(scratch, record, row));
        Check(scratch.MemFlag[row] == image.MemFlag[row]);
        Check(ChannelRecord(scratch, row) == record);
    }
}

// Whether each accepted image is saved and opened again whole as well: the
// replay programs always do, a fuzzing run with TQ_FUZZ_CHECK_SAVE set in the
// environment too (fuzz/run.sh replays the corpus so). Fuzzing leaves it out,
// as it costs several times what the rest of an input does, and the
// clone-file target fuzzes those paths itself.
inline bool WholeSaveChecked() {
#ifdef TQ_FUZZ_REPLAY
    return true;
#else
    static const bool checks = std::getenv("TQ_FUZZ_CHECK_SAVE") != nullptr;
    return checks;
#endif
}

// An image an input was accepted into must be one a save writes and an open
// reads back to the same bytes.
inline void CheckSavesAndReopens(Image& image) {
    if (!WholeSaveChecked()) {
        return;
    }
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

// One start image, and a working copy of it that an input may change
// and that is put back to the start image afterwards.
struct StartImage {
    Image image;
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
