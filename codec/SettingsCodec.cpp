#include "codec/SettingsCodec.h"

#include "codec/Hex.h"

#include <string>

namespace tq {

namespace {

std::string CheckPair(int control) {
    return control == 1 ? "01" : "00";
}
std::string AccessPair(int control) {
    return control == 1 ? "AA" : "00";
}

// Sets a control and, as its change handler does, marks the image changed
// when the value really changes.
void SetControl(Image& image, int& control, int value) {
    if (control != value) {
        control = value;
        image.DataChanged = true;
    }
}

// A field with a range: a byte outside it reads as 0 and is repaired in the
// line, so the next write sends a value the radio accepts.
void DecodeRanged(Image& image, std::string& line, int byteIndex, int maximum, int& control) {
    int value = PairValue(PairAt(line, byteIndex));
    if (value > maximum) {
        value = 0;
        line = PutSettingsByte(line, "00", byteIndex);
    }
    SetControl(image, control, value);
}

void DecodeNonZero(Image& image, const std::string& line, int byteIndex, int& control) {
    SetControl(image, control, PairValue(PairAt(line, byteIndex)) != 0 ? 1 : 0);
}

} // namespace

void MakeSettingsData(Image& image) {
    const SettingsControls& s = image.settings;

    std::string line1 = "A500";
    line1 += CheckPair(s.chkChannel);
    line1 += "01";
    line1 += s.chkChannel == 1 ? "00" : "C8";
    line1 += HexPair(s.Slider1);
    line1 += HexPair(s.Slider2);
    line1 += "00";
    line1 += HexPair(s.cmbDWait);
    line1 += HexPair(s.cmbDFirst);
    line1 += HexPair(s.cmbDBurst);
    line1 += HexPair(s.cmbTB);
    line1 += HexPair(s.cmbTOT);
    line1 += HexPair(s.cmbTOTP);
    line1 += CheckPair(s.chkLock);
    line1 += CheckPair(s.chkAPO);

    std::string line2 = s.chkBeep != 0 ? "01" : "00";
    line2 += HexPair(s.cmbScan);
    line2 += HexPair(s.cmbLamp);
    line2 += "00";
    line2 += AccessPair(s.chkScanEn);
    line2 += AccessPair(s.chkPowerEn);
    line2 += AccessPair(s.chkLockEn);
    line2 += AccessPair(s.chkMoniEn);
    line2 += AccessPair(s.chkToneEn);
    line2 += AccessPair(s.chkBurstEn);
    line2 += AccessPair(s.chkNameEn);
    line2 += HexPair(s.cmbBat);
    line2 += "00";
    line2 += CheckPair(s.chkCharge);
    line2 += "0000";

    image.SettingsLine1 = std::move(line1);
    image.SettingsLine2 = std::move(line2);
}

void DecodeSettingsData(Image& image) {
    SettingsControls& s = image.settings;
    std::string& line1 = image.SettingsLine1;
    std::string& line2 = image.SettingsLine2;

    DecodeNonZero(image, line1, 2, s.chkChannel);
    DecodeRanged(image, line1, 5, 20, s.Slider1);
    DecodeRanged(image, line1, 6, 10, s.Slider2);
    DecodeRanged(image, line1, 8, 3, s.cmbDWait);
    DecodeRanged(image, line1, 9, 3, s.cmbDFirst);
    DecodeRanged(image, line1, 10, 3, s.cmbDBurst);
    DecodeRanged(image, line1, 11, 3, s.cmbTB);
    DecodeRanged(image, line1, 12, 15, s.cmbTOT);
    DecodeRanged(image, line1, 13, 15, s.cmbTOTP);
    DecodeNonZero(image, line1, 14, s.chkLock);
    DecodeNonZero(image, line1, 15, s.chkAPO);

    SetControl(image, s.chkBeep, PairValue(PairAt(line2, 0)) == 1 ? 1 : 0);
    DecodeNonZero(image, line2, 1, s.cmbScan);
    DecodeNonZero(image, line2, 2, s.cmbLamp);
    DecodeNonZero(image, line2, 4, s.chkScanEn);
    DecodeNonZero(image, line2, 5, s.chkPowerEn);
    DecodeNonZero(image, line2, 6, s.chkLockEn);
    DecodeNonZero(image, line2, 7, s.chkMoniEn);
    DecodeNonZero(image, line2, 8, s.chkToneEn);
    DecodeNonZero(image, line2, 9, s.chkBurstEn);
    DecodeNonZero(image, line2, 10, s.chkNameEn);
    DecodeRanged(image, line2, 11, 1, s.cmbBat);
    DecodeNonZero(image, line2, 13, s.chkCharge);
}

void ClearSettingsData(Image& image) {
    image.SettingsLine1 = std::string(32, '0');
    image.SettingsLine2 = std::string(32, '0');
}

} // namespace tq
