/*
 * Checks the conversion between hex records and the VFO rows of an Image, which keep a text and a
 * number for each column. DecodeVFOData fills a row from a record and returns false for one it
 * cannot read; MakeVFOData1 and MakeVFOData2 give the two parts of the record back. Both
 * directions have effects beyond the row asked for: decoding another row blanks texts of the
 * repeater row, and encoding sets the repeater frequency.
 */
#include "codec/VfoCodec.h"
#include "core/Tables.h"

#include "RecordBytes.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::ByteCase;
using test::HexBytes;
using test::WithBytes;

// A plain record that the tests vary one or two bytes at a time. Bytes 4 to 7 spell the frequency
// in decimal digits, 01 45 50 00 for 145.5000, and the tone bytes 08 stand for 88.5Hz.
const std::string kVfo = HexBytes({0x80, 0x00, 0x00, 0x00, 0x01, 0x45, 0x50, 0x00, 0x00, 0x00, 0x60,
                                   0x00, 0x08, 0x08, 0x00, 0x00});

// The first part is stored before the second is made because the operands of + have no fixed
// evaluation order, and MakeVFOData1 modifies the image.
std::string Encode(Image& image, int row) {
    const std::string first = MakeVFOData1(image, row);
    return first + MakeVFOData2(image, row);
}

// The last number of a case is the byte expected after encoding. It differs from the input where
// decoding normalises: 0x07 for power reads as 2 and is written as 02. Step 18 has no text but
// keeps its number.
TEST(VfoCodec, FieldBytes) {
    const ByteCase cases[] = {
        {3, 0x05, ColStep, "25KHz", 5, 0x05}, // unlike a channel
        {3, 0x06, ColStep, "30KHz", 6, 0x06},
        {3, 0x12, ColStep, "", 18, 0x12},
        {0, 0x00, ColFreq, "145.5000", 145.5, 0x80}, // byte 0 ignored, always written 80
        {0, 0x5A, ColFreq, "145.5000", 145.5, 0x80},
        {2, 0x0F, ColToneMode, "DCS", 12, 0x0C},
        {22, 0x01, ColClock, "On", 1, 0x01},
        {24, 0x02, ColBatterySave, "On2", 2, 0x02},
        {25, 0x07, ColPower, "High", 2, 0x02},
        {25, 0x01, ColPower, "Mid", 1, 0x01},
        {26, 0x09, ColLockout, "On", 1, 0x01},
        {16, 0x3A, ColFreq, "145.5000", 145.5, 0x00}, // no name in a VFO record
    };
    for (const auto& c : cases) {
        Image image;
        const std::string record = WithBytes(kVfo, {{c.byteIndex, c.byteValue}});
        ASSERT_TRUE(DecodeVFOData(image, record, RowVfo)) << c.byteIndex;
        EXPECT_EQ(image.VfoText[RowVfo][c.column], c.text) << c.byteIndex << "=" << c.byteValue;
        EXPECT_DOUBLE_EQ(image.VfoValue[RowVfo][c.column], c.value) << c.byteIndex;
        // Byte 0 is expected as 80 whatever was read. The case that changes byte 0 names the same
        // value twice, so the duplicate does no harm.
        EXPECT_EQ(Encode(image, RowVfo),
                  WithBytes(record, {{c.byteIndex, c.writtenBack}, {0, 0x80}}))
            << c.byteIndex << "=" << c.byteValue;
    }
}

TEST(VfoCodec, PlainRecordTexts) {
    Image image;
    ASSERT_TRUE(DecodeVFOData(image, kVfo, RowCall));
    // Indexed by column. The dashes column is empty here, whereas a committed channel shows
    // "------".
    const std::array<const char*, 13> texts = {"145.5000", "5KHz", "None",   "88.5Hz", "88.5Hz",
                                               "023",      "None", "0.6000", "Low",    "",
                                               "Off",      "Off",  "Off"};
    for (int col = 0; col < 13; ++col) {
        EXPECT_EQ(image.VfoText[RowCall][col], texts[col]) << col;
    }
}

TEST(VfoCodec, RepeaterRowKeepsOnlyItsOwnTexts) {
    Image image;
    SetVFODefault(image);
    ASSERT_TRUE(DecodeVFOData(image, WithBytes(kVfo, {{1, 2}, {2, 1}}), RowRepeater));
    for (int col : {ColFreq, ColStep, ColPower, ColDashes, ColBatterySave, ColClock, ColLockout}) {
        EXPECT_EQ(image.VfoText[RowRepeater][col], "") << col;
    }
    EXPECT_EQ(image.VfoText[RowRepeater][ColShiftDir], "+Shift");
    // Only the text is blanked; the decoded number stays in the row.
    EXPECT_DOUBLE_EQ(image.VfoValue[RowRepeater][ColFreq], 145.5);

    // Decoding another row clears them too.
    image.VfoText[RowRepeater][ColFreq] = "stale";
    ASSERT_TRUE(DecodeVFOData(image, kVfo, RowVfo));
    EXPECT_EQ(image.VfoText[RowRepeater][ColFreq], "");
}

TEST(VfoCodec, EncodingAnyRowFixesTheRepeaterFrequency) {
    Image image;
    SetVFODefault(image);
    // Starts from 0 so that the 145.0 below must come from encoding a different row, RowCall.
    image.VfoValue[RowRepeater][ColFreq] = 0;
    MakeVFOData1(image, RowCall);
    EXPECT_DOUBLE_EQ(image.VfoValue[RowRepeater][ColFreq], 145.0);
    EXPECT_EQ(MakeVFOData1(image, RowRepeater).substr(0, 16), "8001010001450000");
}

// Step 18 decodes in FieldBytes and 19 fails here, which pins the limit. Texts and numbers of all
// rows are compared, so a refused record must not leave a row half filled.
TEST(VfoCodec, OutOfTableCodesFailAndLeaveTheRow) {
    const std::map<int, int> bad[] = {{{3, 19}}, {{3, 0xFF}}, {{12, 39}}, {{13, 40}}, {{14, 104}}};
    for (const auto& change : bad) {
        Image image;
        SetVFODefault(image);
        const auto before = image.VfoText;
        const auto beforeValue = image.VfoValue;
        const std::string record = WithBytes(kVfo, change);
        EXPECT_TRUE(VfoRecordDecodes(kVfo));
        EXPECT_FALSE(VfoRecordDecodes(record));
        EXPECT_FALSE(DecodeVFOData(image, record, RowVfo));
        EXPECT_EQ(image.VfoText, before);
        EXPECT_EQ(image.VfoValue, beforeValue);
    }
    Image image;
    EXPECT_FALSE(DecodeVFOData(image, kVfo, kVfoRows));
}

} // namespace
} // namespace tq
