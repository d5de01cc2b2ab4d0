/*
 * Keeps a table that ties each settings control to its member of SettingsControls, its page and
 * its caption, and turns a control's number into display text. The number is read through the
 * field's member pointer and then passed, with the same field, to SettingsValueText. The model
 * option and the dialer texts have no entry.
 */
#include "core/SettingsFields.h"

namespace tq {

namespace {

using K = SettingsField::Kind;
using S = SettingsControls;

// Copied into the cmbDFirst and cmbDBurst entries when the table is first built, so the first call
// of SettingsFields must come after this file's static initialisation.
const std::vector<std::string_view> kMsecItems = {"  60", "  80", " 160", " 200"};

// Only moves the start of the view, so "  60" becomes "60" without a copy; the result is valid as
// long as the text behind it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace

const std::vector<SettingsField>& SettingsFields() {
    // Built once, on the first call, and then shared, so references to its entries stay valid. An
    // item's position is the control's stored number: cmbTOT 4 is "120". Check boxes and sliders
    // have no items.
    static const std::vector<SettingsField> fields = {
        {"cmbBat", &S::cmbBat, K::List, 1, "Battery Type", {"Ni-MH", "Li-ion"}},
        {"cmbLamp", &S::cmbLamp, K::List, 1, "Lamp", {"5 second", "Permanent on"}},
        {"cmbScan", &S::cmbScan, K::List, 1, "Scan Type", {"Timer", "Busy"}},
        {"cmbTB", &S::cmbTB, K::List, 1, "Tone Burst (Hz)", {"1750", "2100", "1000", "1450"}},
        {"cmbTOT",
         &S::cmbTOT,
         K::List,
         1,
         "TOT (sec)",
         {"OFF", " 30", " 60", " 90", "120", "150", "180", "210", "240", "270", "300", "330", "360",
          "390", "420", "450"}},
        {"cmbTOTP",
         &S::cmbTOTP,
         K::List,
         1,
         "Penalty Time (sec)",
         {"  0", "  1", "  2", "  3", "  4", "  5", "  6", "  7", "  8", "  9", " 10", " 11", " 12",
          " 13", " 14", " 15"}},
        {"cmbDWait",
         &S::cmbDWait,
         K::List,
         2,
         "Wait Time (msec)",
         {" 100", " 400", " 700", "1000"}},
        {"cmbDFirst", &S::cmbDFirst, K::List, 2, "First Burst (msec)", kMsecItems},
        {"cmbDBurst", &S::cmbDBurst, K::List, 2, "Interval (msec)", kMsecItems},
        {"chkLock", &S::chkLock, K::Check, 1, "Keylock", {}},
        {"chkAPO", &S::chkAPO, K::Check, 1, "Auto Power Off", {}},
        {"chkBeep", &S::chkBeep, K::Check, 1, "Beep", {}},
        {"chkCharge", &S::chkCharge, K::Check, 1, "Repeater mode", {}},
        {"chkChannel", &S::chkChannel, K::Check, 2, "Channel Mode", {}},
        {"chkScanEn", &S::chkScanEn, K::Check, 2, "Allow the access to : Scan Start", {}},
        {"chkPowerEn", &S::chkPowerEn, K::Check, 2, "Allow the access to : TX Power", {}},
        {"chkLockEn", &S::chkLockEn, K::Check, 2, "Allow the access to : Key Lock", {}},
        {"chkMoniEn", &S::chkMoniEn, K::Check, 2, "Allow the access to : Monitor Function", {}},
        {"chkToneEn", &S::chkToneEn, K::Check, 2, "Allow the access to : CTCSS / DCS", {}},
        {"chkBurstEn", &S::chkBurstEn, K::Check, 2, "Allow the access to : Tone Burst Output", {}},
        {"chkNameEn", &S::chkNameEn, K::Check, 2, "Allow the access to : Name Opration", {}},
        {"Slider1", &S::Slider1, K::Slider, 1, "Volume", {}},
        {"Slider2", &S::Slider2, K::Slider, 1, "Squelch", {}},
    };
    return fields;
}

std::string SettingsValueText(const SettingsField& field, int value) {
    switch (field.kind) {
    case SettingsField::Kind::List:
        // A number without an item is shown as such instead of indexing past the list: cmbTB has
        // four items, so 4 gives "(item 4)".
        if (value >= 0 && value < static_cast<int>(field.items.size())) {
            return std::string(Trimmed(field.items[value]));
        }
        return "(item " + std::to_string(value) + ")";
    case SettingsField::Kind::Check:
        // Any number other than 1 shows as not ticked.
        return value == 1 ? "[x]" : "[ ]";
    // Leaves the switch for the plain number below.
    case SettingsField::Kind::Slider:
        break;
    }
    return std::to_string(value);
}

} // namespace tq
