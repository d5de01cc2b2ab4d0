/*
 * Builds the images and command texts that transfer tests compare, and runs the virtual radio they
 * talk to. A varied image starts as a new one, then takes channel and VFO records written as hex
 * digits through the program's own decoders, while settings are set field by field and encoded at
 * the end. The line helpers spell out commands independently of the link code.
 */
#include "tests/support/TestImage.h"

#include "codec/MemCodec.h"
#include "codec/SettingsCodec.h"
#include "codec/VfoCodec.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tq::test {

namespace {

// The mask keeps the low byte: 300 (0x12C) gives "2C", where the three-character buffer would
// otherwise cut it to "12".
std::string Pair(int value) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}

// A packed-decimal frequency: 145.5125 gives 01 45 51 25.
std::string Packed(int tenThousandths) {
    char text[9];
    std::snprintf(text, sizeof text, "%08d", tenThousandths);
    return text;
}

// The 64 digits of a channel-shaped record.
std::string Record(int flags, int shift, int toneMode, int step, int freq, int offset, int txTone,
                   int rxTone, int dcs, const std::string& name, int clock, int battery, int power,
                   int lockout) {
    // These fields fill the first 32 digits, with the DCS code written twice; the name and the
    // rest make up the other 32.
    std::string r = Pair(flags) + Pair(shift) + Pair(toneMode) + Pair(step) + Packed(freq) +
                    Packed(offset) + Pair(txTone) + Pair(rxTone) + Pair(dcs) + Pair(dcs);
    // The name takes exactly six codes: "CH14" is followed by two 00 pairs, and a longer name is
    // cut.
    for (size_t i = 0; i < 6; ++i) {
        r += Pair(i < name.size() ? NameCharCode(name[i]) : 0);
    }
    r += Pair(clock) + "00" + Pair(battery) + Pair(power) + Pair(lockout) + "0000000000";
    return r;
}

} // namespace

// The change flag is cleared last, so the image counts as unedited whatever the setup steps did to
// it.
Image MakeNewImage(int variant) {
    Image image;
    InitDataTables(image);
    SetMemTemplate(image);
    image.settings.opbModel = variant;
    ClearSettingsData(image);
    DecodeSettingsData(image);
    SetVFODefault(image);
    image.DataChanged = false;
    return image;
}

// Every value follows from the channel number, so each call with the same arguments gives the same
// image.
Image MakeVariedImage(int variant, bool kindA) {
    Image image = MakeNewImage(variant);
    image.CloneKindA = kindA;
    constexpr int kToneModes[] = {0x00, 0x01, 0x03, 0x0C};
    for (int i = 0; i < kChannelCount; ++i) {
        // The test for 7 wins over the one for 5: channel 4 gets 0x88, but channel 34, which meets
        // both, gets 0x00.
        const int flags = i % 7 == 6 ? 0x00 : (i % 5 == 4 ? 0x88 : 0x80);
        const std::string name = i % 3 == 0 ? "" : "CH" + std::to_string(i);
        // Different periods keep the fields from moving in step. Channel 14 gets shift 2, tone
        // mode 0x03, frequency 144.1750, tones 14 and 20, DCS 50 and name "CH14".
        const std::string record =
            Record(flags, i % 3, kToneModes[i % 4], (i % 2) * 2, 1440000 + 125 * i,
                   i % 4 == 0 ? 6000 : 50000, i % 39, (i * 7) % 39, (i * 11) % 104, name, i % 2,
                   i % 3, (i * 5) % 3, i % 2);
        EXPECT_TRUE(DecodeMemData(image, record, i)) << i;
    }
    EXPECT_TRUE(DecodeVFOData(
        image, Record(0x80, 2, 0x03, 5, 1465000, 6000, 12, 13, 14, "", 1, 2, 1, 1), 0));
    EXPECT_TRUE(DecodeVFOData(
        image, Record(0x80, 1, 0x0C, 2, 1445250, 60000, 3, 4, 77, "", 0, 1, 2, 0), 1));
    auto& s = image.settings;
    s.chkChannel = 1;
    s.Slider1 = 17;
    s.Slider2 = 6;
    s.cmbDWait = 2;
    s.cmbDFirst = 1;
    s.cmbDBurst = 3;
    s.cmbTB = 2;
    s.cmbTOT = 9;
    s.cmbTOTP = 4;
    s.chkLock = 1;
    s.chkBeep = 1;
    s.cmbScan = 1;
    s.chkPowerEn = 1;
    s.chkToneEn = 1;
    s.chkNameEn = 1;
    s.cmbBat = 1;
    s.chkCharge = 1;
    // Empty texts stand between filled ones, whose lengths run from 1 to 16 characters.
    s.txtDial = {"123", "", "A*#-", "0123456789ABCD*#", "", "9", "", "D", "555"};
    // Has to come after the assignments above to take them in.
    MakeSettingsData(image);
    image.DataChanged = false;
    return image;
}

RadioOnPty::RadioOnPty(emulator::RadioMemory memory, emulator::RadioOptions options)
    : radio_(std::make_unique<emulator::VirtualRadio>(memory, std::move(options))) {
    // The link sits in this object's temporary folder. That member is declared before the radio,
    // so the radio is destroyed first.
    std::string error;
    const bool opened = radio_->Open(dir_.filePath("radio").toStdString(), error);
    EXPECT_TRUE(opened) << error;
    if (opened) {
        radio_->Start();
    }
}

std::vector<std::string> RadioOnPty::Commands() const {
    std::vector<std::string> texts;
    for (const auto& command : radio_->Commands()) {
        texts.push_back(command.text);
    }
    return texts;
}

// All texts add to one plan; a text that fails to parse fails the test, but the rest are still
// read.
emulator::FaultPlan Faults(const std::vector<std::string>& faultTexts) {
    emulator::FaultPlan plan;
    for (const auto& faultText : faultTexts) {
        std::string error;
        EXPECT_TRUE(emulator::ParseFault(faultText, plan, error)) << error;
    }
    return plan;
}

std::string ReadLine(int address) {
    char text[16];
    std::snprintf(text, sizeof text, "AL~F%04XR", address);
    return text;
}

// Only the nine-character head goes through the buffer; the digits are appended to the string, as
// a block's 32 would not fit: 0x03A0 gives "AL~F03A0W" and then the digits.
std::string WriteLine(int address, const std::string& digits) {
    char text[16];
    std::snprintf(text, sizeof text, "AL~F%04XW", address);
    return text + digits;
}

std::vector<std::string> ReadCommands(const std::vector<int>& addresses) {
    std::vector<std::string> lines;
    for (const int address : addresses) {
        lines.push_back(ReadLine(address));
    }
    return lines;
}

} // namespace tq::test
