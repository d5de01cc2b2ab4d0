/*
 * Checks the conversion between the settings controls of an Image and its two hex lines of 32
 * digits, sixteen bytes each. A test fills either the controls or the lines, runs MakeSettingsData
 * or DecodeSettingsData on the image, and inspects the other side. Decoding can also write: an
 * out-of-range byte is zeroed in the line itself, and DataChanged is raised when a control takes a
 * new value. Several tests reuse one image, so the order of their calls matters.
 */
#include "codec/SettingsCodec.h"

#include "RecordBytes.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::HexBytes;
using test::WithBytes;

const std::string kZero(32, '0');

TEST(SettingsCodec, AllZeroLinesDecodeAndEncode) {
    Image image;
    image.settings.cmbBat = 1;
    image.settings.Slider1 = 7;
    ClearSettingsData(image);
    EXPECT_EQ(image.SettingsLine1, kZero);
    EXPECT_EQ(image.SettingsLine2, kZero);
    DecodeSettingsData(image);
    SettingsControls cleared;
    EXPECT_EQ(image.settings, cleared);
    MakeSettingsData(image);
    EXPECT_EQ(image.SettingsLine1, HexBytes({0xA5, 0x00, 0x00, 0x01, 0xC8}, 16));
    EXPECT_EQ(image.SettingsLine2, kZero);
}

// Ten digits are bytes 0 to 4. chkChannel drives two of them: on gives byte 2 = 01 and byte 4 =
// 00, off gives 00 and C8. Encoding twice into one image shows that both bytes are rewritten.
TEST(SettingsCodec, ChannelModeLineStart) {
    Image image;
    image.settings.chkChannel = 1;
    MakeSettingsData(image);
    EXPECT_EQ(image.SettingsLine1.substr(0, 10), "A500010100");
    image.settings.chkChannel = 0;
    MakeSettingsData(image);
    EXPECT_EQ(image.SettingsLine1.substr(0, 10), "A5000001C8");
}

struct RepairCase {
    int line; // 1 or 2
    int byteIndex;
    int byteValue;
    int SettingsControls::*control;
    int controlValue;
    // True when decoding must also write 00 over the byte in the line, not just read it as 0.
    bool repaired;
};

TEST(SettingsCodec, RangedBytesAreRepaired) {
    using S = SettingsControls;
    // Pairs such as 0x15 and 0x14 sit on either side of a limit: Slider1 accepts up to 20, so 21
    // becomes 0 and 20 stays.
    const RepairCase cases[] = {
        {1, 5, 0x15, &S::Slider1, 0, true},    {1, 5, 0x14, &S::Slider1, 20, false},
        {1, 6, 0x0B, &S::Slider2, 0, true},    {1, 6, 0x0A, &S::Slider2, 10, false},
        {1, 8, 0x04, &S::cmbDWait, 0, true},   {1, 9, 0x03, &S::cmbDFirst, 3, false},
        {1, 10, 0xFF, &S::cmbDBurst, 0, true}, {1, 11, 0x04, &S::cmbTB, 0, true},
        {1, 12, 0x0F, &S::cmbTOT, 15, false},  {1, 13, 0x10, &S::cmbTOTP, 0, true},
        {2, 11, 0x02, &S::cmbBat, 0, true},    {2, 11, 0x01, &S::cmbBat, 1, false},
    };
    for (const auto& c : cases) {
        Image image;
        std::string& line = c.line == 1 ? image.SettingsLine1 : image.SettingsLine2;
        const std::string& other = c.line == 1 ? image.SettingsLine2 : image.SettingsLine1;
        line = WithBytes(kZero, {{c.byteIndex, c.byteValue}});
        // A neighbour in range must not be touched by the repair.
        line = WithBytes(line, {{c.byteIndex == 10 ? 11 : 10, 0x02}});
        // Decoding edits the line in place and line is a reference into the image, so the text
        // from before must be copied.
        const std::string before = line;
        const std::string otherBefore = other;
        DecodeSettingsData(image);
        EXPECT_EQ(image.settings.*c.control, c.controlValue) << c.line << ":" << c.byteIndex;
        EXPECT_EQ(line, c.repaired ? WithBytes(before, {{c.byteIndex, 0}}) : before)
            << c.line << ":" << c.byteIndex;
        EXPECT_EQ(other, otherBefore);
    }
}

// Most flags read as 1 from a nonzero byte, as 0x07 and 0x80 do here, but chkBeep reads 0xAA as 0.
TEST(SettingsCodec, FlagBytes) {
    Image image;
    image.SettingsLine1 = WithBytes(kZero, {{2, 0x07}, {14, 0x80}, {15, 0x01}});
    image.SettingsLine2 =
        WithBytes(kZero, {{0, 0xAA}, {1, 0x05}, {2, 0x01}, {4, 0x01}, {10, 0xAA}, {13, 0x02}});
    DecodeSettingsData(image);
    const SettingsControls& s = image.settings;
    EXPECT_EQ(s.chkChannel, 1);
    EXPECT_EQ(s.chkLock, 1);
    EXPECT_EQ(s.chkAPO, 1);
    EXPECT_EQ(s.chkBeep, 0); // only exactly 1 checks it
    EXPECT_EQ(s.cmbScan, 1);
    EXPECT_EQ(s.cmbLamp, 1);
    EXPECT_EQ(s.chkScanEn, 1);
    EXPECT_EQ(s.chkPowerEn, 0);
    EXPECT_EQ(s.chkNameEn, 1);
    EXPECT_EQ(s.chkCharge, 1);

    image.SettingsLine2 = WithBytes(kZero, {{0, 0x01}});
    DecodeSettingsData(image);
    EXPECT_EQ(image.settings.chkBeep, 1);
}

TEST(SettingsCodec, EveryControlRoundTrips) {
    Image image;
    SettingsControls& s = image.settings;
    s = {.cmbBat = 1,
         .cmbLamp = 1,
         .cmbScan = 1,
         .cmbTB = 3,
         .cmbTOT = 15,
         .cmbTOTP = 14,
         .cmbDWait = 2,
         .cmbDFirst = 1,
         .cmbDBurst = 3,
         .chkLock = 1,
         .chkAPO = 1,
         .chkBeep = 1,
         .chkCharge = 1,
         .chkChannel = 1,
         .chkScanEn = 1,
         .chkPowerEn = 0,
         .chkLockEn = 1,
         .chkMoniEn = 0,
         .chkToneEn = 1,
         .chkBurstEn = 0,
         .chkNameEn = 1,
         .Slider1 = 20,
         .Slider2 = 10,
         .txtDial = {},
         .opbModel = 2};
    const SettingsControls chosen = s;
    MakeSettingsData(image);
    EXPECT_EQ(image.SettingsLine1, "A500010100140A00020103030F0E0101");
    EXPECT_EQ(image.SettingsLine2, "01010100AA00AA00AA00AA0100010000");
    image.settings = SettingsControls{};
    // The settings table has no entry for opbModel, so it is put back by hand for the comparison
    // of the whole struct.
    image.settings.opbModel = 2;
    image.DataChanged = false;
    DecodeSettingsData(image);
    EXPECT_EQ(image.settings, chosen);
    EXPECT_TRUE(image.DataChanged);
}

// DataChanged follows the controls, not the line text: 0x15 is rewritten to 00, yet Slider1 was
// already 0.
TEST(SettingsCodec, DataChangedOnlyWhenAControlChanges) {
    Image image;
    DecodeSettingsData(image);
    EXPECT_FALSE(image.DataChanged);
    image.SettingsLine1 = WithBytes(kZero, {{5, 0x15}}); // repaired to the value it had
    DecodeSettingsData(image);
    EXPECT_FALSE(image.DataChanged);
    image.SettingsLine1 = WithBytes(kZero, {{5, 0x03}});
    DecodeSettingsData(image);
    EXPECT_TRUE(image.DataChanged);
}

// Empty, too short, non-hex and too long lines must all pass through decoding, and encoding must
// then restore the length of 32 digits.
TEST(SettingsCodec, GarbageLinesAreReadSafely) {
    const std::string lines[] = {"", "A5", "zz00zz00zz00zz00zz00zz00zz00zz00",
                                 std::string(40, 'F')};
    for (const auto& line : lines) {
        Image image;
        image.SettingsLine1 = line;
        image.SettingsLine2 = line;
        DecodeSettingsData(image);
        MakeSettingsData(image);
        EXPECT_EQ(image.SettingsLine1.size(), 32u);
        EXPECT_EQ(image.SettingsLine2.size(), 32u);
    }
}

} // namespace
} // namespace tq
