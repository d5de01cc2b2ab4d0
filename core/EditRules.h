// The channel edit dialog's rules without any widget: the key filters, the
// corrections run when a box loses the focus, and the lenient number reading
// of the box texts. The dialog and the CSV import of the command-line tool
// call these, so a channel gets the same texts whichever way it is set up.
#pragma once

#include "core/Image.h"
#include "core/Number.h"

#include <string>
#include <string_view>

namespace tq {

// What the dialog edits: a memory channel (EditGrid 1, EditRow 0..199) or a
// row of the VFO table (EditGrid 0, EditRow 0 VFO, 1 Call, 2 Repeater access).
struct EditContext {
    int EditGrid = 1;
    int EditRow = 0;
    int ModelIndex = 0; // model variant when the dialog was opened; picks the band label

    bool IsMemory() const { return EditGrid == 1; }
    bool IsRepeater() const { return EditGrid == 0 && EditRow >= RowRepeater; }
};

inline constexpr int kBackspace = 8;
inline constexpr int kStepOptions = 7; // optStep(0..6)
inline constexpr int kStep5k = 0;
inline constexpr int kStep12k5 = 2;
inline constexpr int kStep25k = 5;

// Key filters on a character code: the code to insert, or 0 to discard the key.
int FilterDigitKey(int code); // txtFreq, txtFreq2, txtShift, txtShift2
int FilterNameKey(int code);  // txtName: upper-cases letters

// txtFreq after it loses the focus: the text itself when its whole-MHz value
// lies in the band of the model variant selected on the main window and the
// image kind, else the MHz part of what the edited row stores (or "145" /
// "155" for an empty channel).
std::string CheckBand(std::string_view mhzText, const Image& image, const EditContext& context);

// A decimals text aligned down to a 5 kHz or 12.5 kHz raster (5 kHz wins when
// both fit), with the tuning step that raster selects.
struct StepAlignment {
    std::string text; // decimal text without leading zeros, as FreqStepCheck returns it
    int step;         // kStep5k or kStep12k5
};
StepAlignment FreqStepCheck(std::string_view decimals);
// Offset decimals aligned down to the raster of the selected step option:
// 12.5 kHz for the 12.5 kHz and 25 kHz steps, else 5 kHz. Returns the decimal
// text without leading zeros. selectedStep is -1 when no step is selected.
std::string ShiftStepCheck(std::string_view decimals, int selectedStep);

// The whole correction of each box on losing the focus.
StepAlignment CorrectFreqDecimals(std::string_view text); // txtFreq2: 4 digits and the step
std::string PadShiftMhz(std::string_view text);           // txtShift: at least 2 digits
std::string CorrectShiftDecimals(std::string_view text, int selectedStep); // txtShift2

// What of a memory channel in use the dialog's commit would not keep for the
// image's model: a frequency outside the band, or frequency decimals off the
// 5 kHz and 12.5 kHz rasters. Tones and DCS codes outside their lists never
// decode. Paste holds the channels it brings in to these rules, whatever their
// source; an offset stays exactly as copied, as the radio holds it.
enum class ChannelRuleBreak { None, OutsideBand, FrequencyOffRaster };
ChannelRuleBreak CheckMemoryChannel(const Image& image, int row);

// Box texts as the grid flows take them from a stored row.
std::string FreqMhzPart(std::string_view freqText);      // first three characters
std::string MemFreqDecimals(std::string_view freqText);  // four from the fifth, skipping any "*"
std::string VfoFreqDecimals(std::string_view freqText);  // last four
std::string OffsetMhzPart(std::string_view offsetText);  // "0.6000" gives "00"
std::string OffsetDecimals(std::string_view offsetText); // last four

} // namespace tq
