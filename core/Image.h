// The radio image as the program holds it: the channel store (every field as
// display text and as number), the settings controls' values, the two settings
// lines, the image kind and the unsaved-changes flag.
#pragma once

#include <array>
#include <string>

namespace tq {

inline constexpr int kChannelCount = 200;
inline constexpr int kTemplateRow = 200; // defaults of a new channel
inline constexpr int kMemRows = 201;
inline constexpr int kMemCols = 15;
inline constexpr int kVfoRows = 8; // 0 VFO, 1 Call, 2 Repeater access; 3..7 unused
inline constexpr int kVfoCols = 14;
inline constexpr int kDialCount = 9;

// Memory-channel columns.
enum MemColumn : int {
    ColFreq = 0,
    ColStep = 1,
    ColToneMode = 2,
    ColTxTone = 3,
    ColRxTone = 4,
    ColDcs = 5,
    ColShiftDir = 6,
    ColOffset = 7,
    ColPower = 8,
    ColDashes = 9,
    ColBatterySave = 10,
    ColClock = 11,
    ColLockout = 12,
    ColName = 13,
    ColSkip = 14,
};

enum VfoRow : int { RowVfo = 0, RowCall = 1, RowRepeater = 2 };

// The values of the settings pages' controls, named after the controls.
// Lists hold the 0-based index of the selected item, check boxes 0 or 1,
// sliders their position. opbModel is the selected model option (0..3).
struct SettingsControls {
    int cmbBat = 0;
    int cmbLamp = 0;
    int cmbScan = 0;
    int cmbTB = 0;
    int cmbTOT = 0;
    int cmbTOTP = 0;
    int cmbDWait = 0;
    int cmbDFirst = 0;
    int cmbDBurst = 0;
    int chkLock = 0;
    int chkAPO = 0;
    int chkBeep = 0;
    int chkCharge = 0;
    int chkChannel = 0;
    int chkScanEn = 0;
    int chkPowerEn = 0;
    int chkLockEn = 0;
    int chkMoniEn = 0;
    int chkToneEn = 0;
    int chkBurstEn = 0;
    int chkNameEn = 0;
    int Slider1 = 0; // volume 0..20, shown in lblVol
    int Slider2 = 0; // squelch 0..10, shown in lblSql
    std::array<std::string, kDialCount> txtDial;
    int opbModel = 0;

    bool operator==(const SettingsControls&) const = default;
};

struct Image {
    // The text tables have no "{}": strings start empty anyway, and clang 14
    // crashes value-initialising arrays of this many strings.
    std::array<std::array<std::string, kMemCols>, kMemRows> MemText;
    std::array<std::array<double, kMemCols>, kMemRows> MemValue{};
    std::array<bool, kMemRows> MemFlag{};
    std::array<std::array<std::string, kVfoCols>, kVfoRows> VfoText;
    std::array<std::array<double, kVfoCols>, kVfoRows> VfoValue{};

    std::string SettingsLine1 = std::string(32, '0');
    std::string SettingsLine2 = std::string(32, '0');
    SettingsControls settings;

    bool CloneKindA = false;
    // Unsaved changes. Set whenever a control's value or the store changes
    // (also by a decode), cleared by New, Open and Save.
    bool DataChanged = false;

    int Variant() const { return settings.opbModel; }
};

// Clears channel rows 0..199 (texts empty, numbers 0, flags false), VFO rows
// 0..2, and sets CloneKindA false. Row 200 and VFO rows 3..7 are left alone.
void InitDataTables(Image& image);
// Fills the template row 200.
void SetMemTemplate(Image& image);
// Fills VFO rows 0..2 with their defaults, which depend on image.settings.opbModel.
void SetVFODefault(Image& image);
// Makes one channel row empty: texts empty, numbers 0, flag false.
void ClearChannel(Image& image, int row);
// Empties the Repeater-access row's texts of columns 0, 1, 8, 9, 10, 11, 12,
// which have no meaning for it (its numbers stay). The VFO decoder, the VFO
// defaults and every VFO-table commit of the edit dialog do this.
void ClearRepeaterHiddenTexts(Image& image);

} // namespace tq
