// Why a CSV row is left out or how one of its cells is adapted, kept as an
// English template with numbered places (%1, %2 ...) and the values that fill
// them. The command line prints the English text; the window translates the
// template and puts the same values in.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

// The templates. The values that fill them (cells, numbers, column names,
// lists of allowed cells) are the file's and the radio's own and are never
// translated; a translation keeps every place of its template.
inline constexpr const char* kReasonFieldCount = "%1 fields, the header has %2";
inline constexpr const char* kReasonNoFreeChannel = "no free channel is left from channel %1 on";
inline constexpr const char* kReasonNotAChannelOrPack =
    "is not a channel number 0 to 199 (--pack places the rows in free channels)";
inline constexpr const char* kReasonChannelImported =
    "names a channel already imported from line %1";
inline constexpr const char* kReasonPlaced = "placed in channel %1";
// A row over a channel in use: the channel, its old name and frequency, the new ones.
inline constexpr const char* kReasonReplaces = "channel %1 \"%2\" %3 MHz by \"%4\" %5 MHz";
inline constexpr const char* kReasonNotAChannel = "is not a channel number 0 to 199";
inline constexpr const char* kReasonChannelGiven = "names a channel already given on line %1";
inline constexpr const char* kReasonNotATone = "is not a tone of the radio's 39-tone list";
inline constexpr const char* kReasonNotADcsCode = "is not one of the radio's 104 DCS codes";
inline constexpr const char* kReasonNotAChoice = "is not one of %1";
inline constexpr const char* kReasonNoFrequency = "a frequency is needed";
inline constexpr const char* kReasonNotAFrequency = "is not a frequency in MHz";
inline constexpr const char* kReasonOutsideBand = "is outside the band %1";
inline constexpr const char* kReasonOffTheRaster = "is not on the 5 kHz or 12.5 kHz raster";
inline constexpr const char* kReasonNotTheStep =
    "is not %1, the step the channel edit dialog gives this frequency";
inline constexpr const char* kReasonStepReplaced = "replaced by %1, the step of the frequency";
inline constexpr const char* kReasonNotAnOffset = "is not an offset of 0 to 99.9950 MHz";
inline constexpr const char* kReasonOffsetOff12k5 = "is not on the 12.5 kHz raster of the step";
inline constexpr const char* kReasonOffsetOff5k = "is not on the 5 kHz raster of the step";
inline constexpr const char* kReasonCrossMode =
    "is a cross mode this radio cannot represent (only Tone->Tone)";
inline constexpr const char* kReasonTwoDcsCodes =
    "differs from DtcsCode; this radio has one DCS code";
inline constexpr const char* kReasonPolarity =
    "is a polarity this radio cannot represent (only NN)";
inline constexpr const char* kReasonNameTooLong = "is longer than 6 characters";
inline constexpr const char* kReasonNameCharacter =
    "has a character outside the radio's name characters";
inline constexpr const char* kReasonNameDropped =
    "dropped the characters the radio cannot show, leaving \"%1\"";
inline constexpr const char* kReasonNameCut = "cut to 6 characters, \"%1\"";
inline constexpr const char* kReasonTakenAsFm = "taken as FM, the one FM mode of this radio";
inline constexpr const char* kReasonNoSuchMode = "is a mode this radio does not have (only FM)";
inline constexpr const char* kReasonNotAPower = "is neither a power in watts nor a power level";
inline constexpr const char* kReasonPowerMapped =
    "mapped to %1 by its order among the powers of the file";

// Every template above, for the window's translation and its checks.
std::span<const char* const> CsvReasonTemplates();

// pattern with each place %1 to %9 replaced by that argument, in one pass: an
// argument that itself holds "%2" is put in as it is. A place without an
// argument stays as written.
std::string FillReason(std::string_view pattern, const std::vector<std::string>& arguments);

struct CsvReason {
    std::string pattern; // one of the templates, English
    std::vector<std::string> arguments = {};

    // The English text, as the command line prints it.
    std::string Text() const { return FillReason(pattern, arguments); }
};

} // namespace tq
