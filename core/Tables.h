// The radio's constant reference tables: step, tone and DCS labels (whose
// positions are the codes stored in the radio), the clone-file header and
// trailer, the window title, the band labels and edges, and the grid widths and
// headers.
#pragma once

#include <array>
#include <string_view>

namespace tq {

inline constexpr int kVariantCount = 4; // T, E, J, A
inline constexpr int kStepSlots = 19;   // codes 0..18; 7..18 have empty labels
inline constexpr int kToneCount = 39;   // codes 0..38
inline constexpr int kDcsCount = 104;   // codes 0..103
inline constexpr int kColWidthSlots = 15;

extern const std::array<std::string_view, kStepSlots> StepName;
extern const std::array<std::string_view, kToneCount> CtcssName;
extern const std::array<std::string_view, kDcsCount> DcsCode;

// [variant][kind], kind 0 = CloneKindA false, 1 = true.
extern const std::array<std::array<std::string_view, 2>, kVariantCount> FileHeader;
extern const std::string_view FileTrailer;
extern const std::string_view AppTitle;
extern const std::array<std::array<std::string_view, 2>, kVariantCount> BandLabel;

struct BandEdges {
    double lower; // inside when lower <= f
    double upper; // inside when f < upper
};
extern const std::array<std::array<BandEdges, 2>, kVariantCount> BandLimit;

// Twips of the grid columns 0..13; slot 14 stays 0.
extern const std::array<int, kColWidthSlots> GridColWidth;

// The column headers of the memory grid; the VFO / Call / Repeater grid shows
// all but the last (its rows have no name). tq380ctl's show uses the same.
inline constexpr int kMemGridColumns = 14; // Frequency .. Name
inline constexpr int kVfoGridColumns = 13; // Frequency .. BCLO
extern const std::array<std::string_view, kMemGridColumns> GridHeader;

// The texts of the other channel fields, as the grids and the edit dialog show
// them. ToneModeValue holds the codes stored for ToneModeText's entries.
extern const std::array<std::string_view, 4> ToneModeText;    // None Tone TSQ DCS
extern const std::array<int, 4> ToneModeValue;                // 0 1 3 12
extern const std::array<std::string_view, 3> ShiftText;       // None -Shift +Shift
extern const std::array<std::string_view, 3> PowerText;       // Low Mid High
extern const std::array<std::string_view, 3> BatterySaveText; // Off On1 On2 (dialog form)
extern const std::array<std::string_view, 2> OnOffText;       // Off On
extern const std::string_view DashesText;                     // the spare column

// Table lookups that never leave the table: an out-of-range index gives an
// empty label (steps, tones, DCS) or is reported by returning false.
std::string_view StepLabel(int code);
bool IsToneCode(int code);
bool IsDcsCode(int code);
std::string_view ToneLabel(int code);
std::string_view DcsLabel(int code);
int KindColumn(bool cloneKindA);

// Lookups by model variant and image kind; a variant outside 0..3 is taken as 0
// (the dialog does the same when no model option is selected).
int VariantRow(int variant);
std::string_view HeaderFor(int variant, bool cloneKindA);
std::string_view BandLabelFor(int variant, bool cloneKindA);
BandEdges BandLimitFor(int variant, bool cloneKindA);
// lower <= mhz < upper for the variant and kind.
bool IsInBand(int variant, bool cloneKindA, double mhz);
// Position of a stored tone-mode code in ToneModeText, or -1.
int ToneModeIndex(int value);

} // namespace tq
