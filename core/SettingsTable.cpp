/*
 * Describes each settings-block control in one constant row: the member that holds its value, the
 * line, byte and encoding it has in the settings lines, and its page, frame and caption. Three
 * builders fill in what all lists, check boxes or sliders have in common, so a row states only
 * what is its own. Users either walk the table, whose order then shows in their output, or find a
 * row by its member pointer. No two rows claim the same byte of the same line, and a new row must
 * keep to that.
 */
#include "core/SettingsTable.h"

#include <stdexcept>

namespace tq {

namespace {

using E = SettingsEncoding;
using W = SettingsWidget;
using S = SettingsControls;

constexpr std::string_view kTimeOutFrame = "Time Out Timer";
constexpr std::string_view kDtmfFrame = "DTMF";
// Shared by the seven check boxes with the encoding Access; their own captions name only the
// function.
constexpr std::string_view kAccessFrame = "Allow the access to :";

constexpr std::array<std::string_view, 2> kBatteryItems = {"Ni-MH", "Li-ion"};
constexpr std::array<std::string_view, 2> kLampItems = {"5 second", "Permanent on"};
constexpr std::array<std::string_view, 2> kScanItems = {"Timer", "Busy"};
// The position in a list is the control's stored number, and it need not follow the size of the
// item: 2 is "1000" here. Reordering a list would change what stored numbers mean.
constexpr std::array<std::string_view, 4> kToneBurstItems = {"1750", "2100", "1000", "1450"};
// The numbers are padded on the left to the width of the longest item, as
// the radio's own display shows them.
constexpr std::array<std::string_view, 16> kTimeOutItems = {
    "OFF", " 30", " 60", " 90", "120", "150", "180", "210",
    "240", "270", "300", "330", "360", "390", "420", "450"};
// Position and seconds agree here: item 13 is " 13".
constexpr std::array<std::string_view, 16> kPenaltyItems = {
    "  0", "  1", "  2", "  3", "  4", "  5", "  6", "  7",
    "  8", "  9", " 10", " 11", " 12", " 13", " 14", " 15"};
constexpr std::array<std::string_view, 4> kWaitItems = {" 100", " 400", " 700", "1000"};
// Used by two rows, First Burst and Interval, so a change affects both.
constexpr std::array<std::string_view, 4> kBurstItems = {"  60", "  80", " 160", " 200"};

// The largest value comes from the item count, so the two cannot drift apart: 16 time-out items
// give 15. The row keeps only a span, so the items must live as long as the table, as the
// constants above do. The builders are constexpr because the table is constinit and must be
// complete at compile time.
constexpr SettingsControl List(std::string_view name, int S::*member, int page, int line, int byte,
                               E encoding, std::string_view frame, std::string_view caption,
                               std::string_view unit, std::span<const std::string_view> items) {
    return {name,  member,  W::List, page, line, byte, encoding, static_cast<int>(items.size()) - 1,
            frame, caption, unit,    items};
}

constexpr SettingsControl Check(std::string_view name, int S::*member, int page, int line, int byte,
                                E encoding, std::string_view frame, std::string_view caption,
                                int secondByte = -1) {
    return {name, member, W::Check, page, line, byte,      encoding,
            1,    frame,  caption,  {},   {},   secondByte};
}

// Page 1 and the encoding Index are fixed here, so a slider for the other page would need a
// further parameter. The maximum is given by hand, as there are no items to count.
constexpr SettingsControl Slider(std::string_view name, int S::*member, int line, int byte,
                                 int maximum, std::string_view caption) {
    return {name, member, W::Slider, 1, line, byte, E::Index, maximum, {}, caption, {}, {}};
}

} // namespace

// name, field, page, line, byte, encoding, frame, caption, unit, items
constinit const std::array<SettingsControl, kSettingsControlCount> SettingsTable = {
    List("cmbBat", &S::cmbBat, 1, 2, 11, E::Index, {}, "Battery Type", {}, kBatteryItems),
    List("cmbLamp", &S::cmbLamp, 1, 2, 2, E::Choice, {}, "Lamp", {}, kLampItems),
    List("cmbScan", &S::cmbScan, 1, 2, 1, E::Choice, {}, "Scan Type", {}, kScanItems),
    List("cmbTB", &S::cmbTB, 1, 1, 11, E::Index, {}, "Tone Burst", "(Hz)", kToneBurstItems),
    List("cmbTOT", &S::cmbTOT, 1, 1, 12, E::Index, kTimeOutFrame, "TOT", "(sec)", kTimeOutItems),
    List("cmbTOTP", &S::cmbTOTP, 1, 1, 13, E::Index, kTimeOutFrame, "Penalty Time", "(sec)",
         kPenaltyItems),
    List("cmbDWait", &S::cmbDWait, 2, 1, 8, E::Index, kDtmfFrame, "Wait Time", "(msec)",
         kWaitItems),
    List("cmbDFirst", &S::cmbDFirst, 2, 1, 9, E::Index, kDtmfFrame, "First Burst", "(msec)",
         kBurstItems),
    List("cmbDBurst", &S::cmbDBurst, 2, 1, 10, E::Index, kDtmfFrame, "Interval", "(msec)",
         kBurstItems),
    Check("chkLock", &S::chkLock, 1, 1, 14, E::Check, {}, "Keylock"),
    Check("chkAPO", &S::chkAPO, 1, 1, 15, E::Check, {}, "Auto Power Off"),
    Check("chkBeep", &S::chkBeep, 1, 2, 0, E::Beep, {}, "Beep"),
    Check("chkCharge", &S::chkCharge, 1, 2, 13, E::Check, {}, "Repeater mode"),
    Check("chkChannel", &S::chkChannel, 2, 1, 2, E::ChannelMode, {}, "Channel Mode", 4),
    Check("chkScanEn", &S::chkScanEn, 2, 2, 4, E::Access, kAccessFrame, "Scan Start"),
    Check("chkPowerEn", &S::chkPowerEn, 2, 2, 5, E::Access, kAccessFrame, "TX Power"),
    Check("chkLockEn", &S::chkLockEn, 2, 2, 6, E::Access, kAccessFrame, "Key Lock"),
    Check("chkMoniEn", &S::chkMoniEn, 2, 2, 7, E::Access, kAccessFrame, "Monitor Function"),
    Check("chkToneEn", &S::chkToneEn, 2, 2, 8, E::Access, kAccessFrame, "CTCSS / DCS"),
    Check("chkBurstEn", &S::chkBurstEn, 2, 2, 9, E::Access, kAccessFrame, "Tone Burst Output"),
    Check("chkNameEn", &S::chkNameEn, 2, 2, 10, E::Access, kAccessFrame, "Name Opration"),
    Slider("Slider1", &S::Slider1, 1, 5, 20, "Volume"),
    Slider("Slider2", &S::Slider2, 1, 6, 10, "Squelch"),
};

// Each text has 32 digits, the same length as the settings lines of an image.
const std::array<std::string_view, 2> SettingsFixedLines = {"A5000001000000000000000000000000",
                                                            "00000000000000000000000000000000"};

// A linear search is enough for a table this small, and each member has one row, so the first
// match is the only one. The reference points into the static table and stays valid.
const SettingsControl& SettingsControlFor(int SettingsControls::*member) {
    for (const SettingsControl& control : SettingsTable) {
        if (control.member == member) {
            return control;
        }
    }
    // Reached for an int member without a row, such as opbModel, which is the model option and not
    // part of the table.
    throw std::out_of_range("not a settings-block control");
}

} // namespace tq
