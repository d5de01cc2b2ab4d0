/*
 * Checks the codec between a channel's 64-digit record and its row in the image. DecodeMemData
 * fills the row's texts, values and in-use flag from a whole record, while MakeMemData1 and
 * MakeMemData2 each write one half of 32 digits from the row. Most tests start from one plain
 * record, change a byte or two, and look at both the decoded cells and the bytes written back. A
 * record with a code outside the tone or DCS table is refused and must leave the row alone.
 */
#include "codec/MemCodec.h"
#include "core/Tables.h"

#include "RecordBytes.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::ByteCase;
using test::HexBytes;
using test::WithBytes;

// 145.5000 MHz, 5 kHz step, no tone, 88.5 Hz both ways, DCS 023, no shift,
// offset 0.6 MHz, second block all zero.
const std::string kPlain = HexBytes({0x80, 0x00, 0x00, 0x00, 0x01, 0x45, 0x50, 0x00, 0x00, 0x00,
                                     0x60, 0x00, 0x08, 0x08, 0x00, 0x00});

// Joins the two halves, so that a test can compare all 32 bytes and notice a change in one it
// didn't mean to touch.
std::string Encode(const Image& image, int row) {
    return MakeMemData1(image, row) + MakeMemData2(image, row);
}

TEST(MemCodec, PlainChannelDecodesAndEncodesBack) {
    Image image;
    ASSERT_TRUE(DecodeMemData(image, kPlain, 7));
    EXPECT_TRUE(image.MemFlag[7]);
    const std::array<const char*, 14> texts = {"145.5000", "5KHz", "None",   "88.5Hz", "88.5Hz",
                                               "023",      "None", "0.6000", "Low",    "------",
                                               "Off",      "Off",  "Off",    ""};
    for (int col = 0; col < 14; ++col) {
        EXPECT_EQ(image.MemText[7][col], texts[col]) << col;
    }
    // MemValue keeps megahertz for the two frequencies but a table index for the tones: 8 stands
    // for 88.5Hz.
    EXPECT_DOUBLE_EQ(image.MemValue[7][ColFreq], 145.5);
    EXPECT_DOUBLE_EQ(image.MemValue[7][ColOffset], 0.6);
    EXPECT_EQ(image.MemValue[7][ColTxTone], 8);
    EXPECT_EQ(image.MemValue[7][ColSkip], 0);
    EXPECT_EQ(Encode(image, 7), kPlain);
}

// In byte 0, 0x80 means in use and 0x08 means skip. The skip mark adds "*" to the frequency text
// only, and the numeric value stays clean.
TEST(MemCodec, SkipMarkAndUnusedChannel) {
    Image image;
    ASSERT_TRUE(DecodeMemData(image, WithBytes(kPlain, {{0, 0x88}}), 0));
    EXPECT_TRUE(image.MemFlag[0]);
    EXPECT_EQ(image.MemValue[0][ColSkip], 1);
    EXPECT_EQ(image.MemText[0][ColFreq], "145.5000*");
    EXPECT_DOUBLE_EQ(image.MemValue[0][ColFreq], 145.5);
    EXPECT_EQ(MakeMemData1(image, 0).substr(0, 2), "88");

    // Skip without in-use: the channel is empty, and goes out as unused
    // whatever its cells still hold.
    ASSERT_TRUE(DecodeMemData(image, WithBytes(kPlain, {{0, 0x08}}), 1));
    // Decoding an unused channel still succeeds, so the flag, not the return value, tells it
    // apart. On the way out byte 0 becomes 00, losing the skip bit too, while the other bytes keep
    // what the row holds.
    EXPECT_FALSE(image.MemFlag[1]);
    EXPECT_EQ(MakeMemData1(image, 1), WithBytes(kPlain, {{0, 0x00}}).substr(0, 32));
}

// Some fields are brought to a standard value and others are kept as read. Tone mode 0x0F is
// stored as 12 and written as 0C, and 0x02 as 3, whereas power 0x07 shows as "High" but stays 7
// and goes out as 07. The last column therefore differs from the input byte only for fields that
// are reduced.
TEST(MemCodec, FieldBytes) {
    const ByteCase cases[] = {
        {1, 0x01, ColShiftDir, "-Shift", 1, 0x01},
        {1, 0x02, ColShiftDir, "+Shift", 2, 0x02},
        {1, 0x03, ColShiftDir, "None", 0, 0x00},
        {2, 0x0F, ColToneMode, "DCS", 12, 0x0C},
        {2, 0x0C, ColToneMode, "DCS", 12, 0x0C},
        {2, 0x02, ColToneMode, "TSQ", 3, 0x03},
        {2, 0x03, ColToneMode, "TSQ", 3, 0x03},
        {2, 0x01, ColToneMode, "Tone", 1, 0x01},
        {2, 0x10, ColToneMode, "None", 0, 0x00},
        {3, 0x05, ColStep, "12.5KHz", 2, 0x02}, // 25 kHz reads back as 12.5 kHz
        {3, 0x02, ColStep, "12.5KHz", 2, 0x02},
        {3, 0x06, ColStep, "5KHz", 0, 0x00},
        {3, 0x13, ColStep, "5KHz", 0, 0x00},
        {12, 38, ColTxTone, "250.3Hz", 38, 38},
        {13, 0, ColRxTone, "67.0Hz", 0, 0},
        {14, 103, ColDcs, "754", 103, 103},
        {22, 0x01, ColClock, "On", 1, 0x01},
        {22, 0x02, ColClock, "Off", 0, 0x00},
        {24, 0x01, ColBatterySave, "on1", 1, 0x01},
        {24, 0x02, ColBatterySave, "on2", 2, 0x02},
        {24, 0x0A, ColBatterySave, "on10", 10, 0x0A},
        {25, 0x01, ColPower, "Mid", 1, 0x01},
        {25, 0x02, ColPower, "High", 2, 0x02},
        {25, 0x07, ColPower, "High", 7, 0x07},
        {25, 0x10, ColPower, "High", 16, 0x10},
        {26, 0x05, ColLockout, "On", 5, 0x05},
    };
    for (const auto& c : cases) {
        Image image;
        const std::string record = WithBytes(kPlain, {{c.byteIndex, c.byteValue}});
        ASSERT_TRUE(DecodeMemData(image, record, 3)) << c.byteIndex;
        EXPECT_EQ(image.MemText[3][c.column], c.text) << c.byteIndex << "=" << c.byteValue;
        EXPECT_DOUBLE_EQ(image.MemValue[3][c.column], c.value) << c.byteIndex;
        const std::string encoded = Encode(image, 3);
        ASSERT_EQ(encoded.size(), 64u);
        std::map<int, int> expected = {{c.byteIndex, c.writtenBack}};
        // Byte 14 is written twice, so the expected record has to change at byte 15 as well.
        if (c.byteIndex == 14) {
            expected[15] = c.writtenBack; // the DCS copy
        }
        // Starting from the input record and replacing only the expected bytes proves that no
        // other field moved.
        EXPECT_EQ(encoded, WithBytes(record, expected)) << c.byteIndex << "=" << c.byteValue;
    }
}

// 0xEE lies outside the 104 DCS codes, so decoding would fail if byte 15 were read. On output both
// bytes carry the 05 from byte 14.
TEST(MemCodec, DcsCopyIsWrittenNotRead) {
    Image image;
    ASSERT_TRUE(DecodeMemData(image, WithBytes(kPlain, {{14, 5}, {15, 0xEE}}), 0));
    EXPECT_EQ(image.MemText[0][ColDcs], "036");
    EXPECT_EQ(MakeMemData1(image, 0).substr(28, 4), "0505");
}

// The name fills bytes 16 to 21, one code a character: 0x30 to 0x39 for digits, 0x3A to 0x53 for A
// to Z, then signs up to 0x5F. Codes 2F, 72 and FF are dropped when read, while 60, 6A and 71 all
// read as "?", which is written back as 6A.
TEST(MemCodec, Names) {
    const std::pair<std::string, const char*> reads[] = {
        {"3A5430000000", "A 0"},     {"3A5D00000000", "A)"},     {"60716A000000", "???"},
        {"2F7230FF0000", "0"},       {"303132333435", "012345"}, {"535455565758", "Z *#+-"},
        {"595A5B5C5D5E", "/\\=()$"}, {"5F0000000000", "_"},
    };
    for (const auto& [codes, name] : reads) {
        Image image;
        const std::string record = kPlain.substr(0, 32) + codes + std::string(20, '0');
        ASSERT_TRUE(DecodeMemData(image, record, 0));
        EXPECT_EQ(image.MemText[0][ColName], name) << codes;
        EXPECT_EQ(image.MemValue[0][ColName], name[0] ? 1 : 0) << codes;
    }

    // A character without a code is written as 00 and keeps its position, so "A.B" gives 3A 00 3B.
    // Names are cut to six characters: "HOME1234" ends at the 2.
    const std::pair<const char*, const char*> writes[] = {
        {"A)", "3A5D00000000"},         {"???", "6A6A6A000000"}, {"abc", "000000000000"},
        {"HOME1234", "4148463E3132"},   {"A.B", "3A003B000000"}, {"", "000000000000"},
        {"\xC3\xA9XY", "005152000000"}, // one non-ASCII character is one position
    };
    for (const auto& [name, codes] : writes) {
        Image image;
        image.MemText[0][ColName] = name;
        EXPECT_EQ(MakeMemData2(image, 0).substr(0, 12), codes) << name;
    }
}

// Each changed byte is the first value past its table or beyond: tones end at 38 and DCS codes at
// 103. The row is filled beforehand, so a decoder that wrote some cells before finding the bad
// code would be caught.
TEST(MemCodec, OutOfTableCodesFailAndLeaveTheRow) {
    const std::map<int, int> bad[] = {{{12, 39}}, {{13, 0xFF}}, {{14, 104}}};
    for (const auto& change : bad) {
        Image image;
        ASSERT_TRUE(DecodeMemData(image, kPlain, 9));
        const auto before = image.MemText[9];
        const auto beforeValue = image.MemValue[9];
        const std::string record = WithBytes(kPlain, change);
        EXPECT_TRUE(MemRecordDecodes(kPlain));
        EXPECT_FALSE(MemRecordDecodes(record));
        EXPECT_FALSE(DecodeMemData(image, record, 9));
        EXPECT_EQ(image.MemText[9], before);
        EXPECT_EQ(image.MemValue[9], beforeValue);
        EXPECT_TRUE(image.MemFlag[9]);
    }
    Image image;
    // Rows outside the table are refused on decoding and give a block of zeros on encoding.
    EXPECT_FALSE(DecodeMemData(image, kPlain, -1));
    EXPECT_FALSE(DecodeMemData(image, kPlain, kMemRows));
    EXPECT_EQ(MakeMemData1(image, kMemRows), std::string(32, '0'));
}

TEST(MemCodec, EditedFrequencyRoundsToTheNearestStep) {
    Image image;
    image.MemFlag[5] = true;
    // The values are computed as sums, as the edit dialog does, and may differ from the decimal
    // literal in the last bits. Bytes 4 to 11 must still read 01450125 and 00006000.
    image.MemValue[5][ColFreq] = 145.0 + 125 / 10000.0;
    image.MemValue[5][ColOffset] = 0.0 + 6000 / 10000.0;
    image.MemValue[5][ColPower] = 10; // not a value the dialog makes, still two digits
    const std::string first = MakeMemData1(image, 5);
    EXPECT_EQ(first.substr(8, 16), "0145012500006000");
    const std::string second = MakeMemData2(image, 5);
    ASSERT_EQ(second.size(), 32u);
    // Power is byte 25, the tenth byte of the second half. Written in decimal, 10 would become
    // "010" and push the block past 32 digits.
    EXPECT_EQ(second.substr(18, 2), "0A");
}

} // namespace
} // namespace tq
