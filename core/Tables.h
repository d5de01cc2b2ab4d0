// The radio's constant reference tables: step, tone and DCS labels (whose
// positions are the codes stored in the radio), the clone-file header and
// trailer, the window title, the band labels and edges, and the grid widths.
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

// Table lookups that never leave the table: an out-of-range index gives an
// empty label (steps) or is reported by returning false (tones, DCS).
std::string_view StepLabel(int code);
bool IsToneCode(int code);
bool IsDcsCode(int code);
int KindColumn(bool cloneKindA);

} // namespace tq
