// Random records: whatever the 64 characters hold, the decoders never leave
// their tables or strings; what they accept re-encodes to a fixed point; and a
// valid row survives encoding and decoding unchanged.
#include "codec/Hex.h"
#include "codec/MemCodec.h"
#include "codec/VfoCodec.h"
#include "core/Tables.h"

#include <gtest/gtest.h>

#include <random>

namespace tq {
namespace {

// The seed is fixed, so a failing record turns up again on the next run with the same standard
// library. Each test adds its own offset to it and so draws a different sequence.
constexpr int kRounds = 3000;
constexpr unsigned kSeed = 380;

// Draws one of four styles with equal chance: upper-case hex, hex of mixed case, printable
// characters, or bytes of any value. The first mainly feeds the round trip, the others mainly the
// claim that the decoders cope with whatever they are given.
std::string RandomRecord(std::mt19937& rng) {
    static constexpr std::string_view kUpperHex = "0123456789ABCDEF";
    static constexpr std::string_view kAnyHex = "0123456789ABCDEFabcdef";
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> length(0, 70);
    std::uniform_int_distribution<int> printable(0x20, 0x7E);
    std::uniform_int_distribution<int> anyByte(0, 255);
    const int style = kind(rng);
    // Only the last style varies in length, from 0 to 70, which covers records cut short as well
    // as ones longer than 64 characters.
    const int size = style == 3 ? length(rng) : 64;
    std::string record;
    for (int i = 0; i < size; ++i) {
        switch (style) {
        case 0: // what a radio or a file normally holds, with small codes
            record += kUpperHex[std::uniform_int_distribution<int>(0, 15)(rng)];
            break;
        case 1:
            record += kAnyHex[std::uniform_int_distribution<int>(0, 21)(rng)];
            break;
        case 2:
            record += static_cast<char>(printable(rng));
            break;
        default:
            record += static_cast<char>(anyByte(rng));
            break;
        }
    }
    if (style == 0) {
        // Keep tone and DCS codes mostly inside their tables so the
        // round-trip half of the test gets plenty of accepted records.
        const int tx = std::uniform_int_distribution<int>(0, 40)(rng);
        // Tones are drawn up to 40 and DCS codes up to 105, two past the end of each table, so
        // refusals at the edge occur in this style too.
        const int rx = std::uniform_int_distribution<int>(0, 40)(rng);
        const int dcs = std::uniform_int_distribution<int>(0, 105)(rng);
        const int step = std::uniform_int_distribution<int>(0, 20)(rng);
        record.replace(6, 2, HexPair(step));
        // Characters 24 to 29 are bytes 12, 13 and 14: transmit tone, receive tone and DCS code.
        record.replace(24, 6, HexPair(tx) + HexPair(rx) + HexPair(dcs));
    }
    return record;
}

// The record goes into row 0, that row's encoding into row 1, and row 1's encoding into row 2. The
// first encoding is not compared with the random record, because decoding may reduce a field, such
// as tone mode 0F to 0C. From then on nothing may change, in the text or in the cells.
TEST(RecordProperty, ChannelDecodeIsSafeAndReencodesToAFixedPoint) {
    std::mt19937 rng(kSeed);
    int accepted = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string record = RandomRecord(rng);
        Image image;
        if (!DecodeMemData(image, record, 0)) {
            // A refused record has done its part by returning at all; there is no row to encode.
            continue;
        }
        ++accepted;
        const std::string first = MakeMemData1(image, 0) + MakeMemData2(image, 0);
        ASSERT_EQ(first.size(), 64u) << record;
        ASSERT_TRUE(DecodeMemData(image, first, 1)) << record;
        const std::string second = MakeMemData1(image, 1) + MakeMemData2(image, 1);
        EXPECT_EQ(second, first) << record;
        ASSERT_TRUE(DecodeMemData(image, second, 2));
        EXPECT_EQ(image.MemText[2], image.MemText[1]) << record;
        EXPECT_EQ(image.MemValue[2], image.MemValue[1]) << record;
        EXPECT_EQ(image.MemFlag[2], image.MemFlag[1]) << record;
    }
    // Guards against a test that passes because nearly everything was refused. If only the tone
    // and DCS codes decide, the first style alone passes 39/41 × 39/41 × 104/106, about 89
    // percent, of its quarter of the rounds: some 660 of 3000 against the 300 asked for here.
    EXPECT_GT(accepted, kRounds / 10);
}

// The same chain for the VFO codec, which has its own functions and its own rows: RowVfo first,
// then 3, then 4.
TEST(RecordProperty, VfoDecodeIsSafeAndReencodesToAFixedPoint) {
    std::mt19937 rng(kSeed + 1);
    int accepted = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string record = RandomRecord(rng);
        Image image;
        if (!DecodeVFOData(image, record, RowVfo)) {
            continue;
        }
        ++accepted;
        const std::string first = MakeVFOData1(image, RowVfo) + MakeVFOData2(image, RowVfo);
        ASSERT_EQ(first.size(), 64u) << record;
        // Rows 3 and 4 are unused by the program, so no row-specific rule applies.
        ASSERT_TRUE(DecodeVFOData(image, first, 3)) << record;
        const std::string second = MakeVFOData1(image, 3) + MakeVFOData2(image, 3);
        EXPECT_EQ(second, first) << record;
        ASSERT_TRUE(DecodeVFOData(image, second, 4));
        EXPECT_EQ(image.VfoText[4], image.VfoText[3]) << record;
        EXPECT_EQ(image.VfoValue[4], image.VfoValue[3]) << record;
    }
    EXPECT_GT(accepted, kRounds / 10);
}

// Fills the fields whose valid values are the same for channel and VFO rows. The step is left to
// the caller because its range differs, and so are the skip mark and name, which only the channel
// test sets.
template <typename Values> void FillValidFields(std::mt19937& rng, Values& value) {
    auto pick = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    // Dividing a whole number by 10000 gives at most four decimals, which is all a record can
    // hold: 1455125 becomes 145.5125. More decimals would be rounded away and the comparison would
    // fail.
    value[ColFreq] = pick(0, 9999999) / 10000.0;
    value[ColOffset] = pick(0, 999999) / 10000.0;
    // The stored tone modes are not consecutive numbers, so the value is taken from the table
    // instead of being drawn directly.
    value[ColToneMode] = ToneModeValue[pick(0, 3)];
    value[ColTxTone] = pick(0, kToneCount - 1);
    value[ColRxTone] = pick(0, kToneCount - 1);
    value[ColDcs] = pick(0, kDcsCount - 1);
    value[ColShiftDir] = pick(0, 2);
    value[ColPower] = pick(0, 2);
    value[ColBatterySave] = pick(0, 2);
    value[ColClock] = pick(0, 1);
    value[ColLockout] = pick(0, 1);
}

TEST(RecordProperty, ValidChannelRowComesBackUnchanged) {
    // Only characters that the name codec maps both ways belong here; a lower-case letter would be
    // written as 00 and not come back.
    static constexpr std::string_view kNameChars =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ *#+-/\\=()$_?";
    std::mt19937 rng(kSeed + 2);
    for (int round = 0; round < kRounds; ++round) {
        Image image;
        auto& value = image.MemValue[0];
        FillValidFields(rng, value);
        // Gives 0 or 2, the two step values a channel record reads back as; any other would return
        // changed.
        value[ColStep] = std::uniform_int_distribution<int>(0, 1)(rng) * 2;
        value[ColSkip] = std::uniform_int_distribution<int>(0, 1)(rng);
        image.MemFlag[0] = true;
        std::string name;
        const int length = std::uniform_int_distribution<int>(0, 6)(rng);
        for (int i = 0; i < length; ++i) {
            name += kNameChars[std::uniform_int_distribution<std::size_t>(0, kNameChars.size() -
                                                                                 1)(rng)];
        }
        image.MemText[0][ColName] = name;
        // The decoder sets this cell to 1 for a name and 0 for none, so it has to agree here for
        // the whole-row comparison below to hold.
        value[ColName] = name.empty() ? 0 : 1;

        const std::string record = MakeMemData1(image, 0) + MakeMemData2(image, 0);
        ASSERT_TRUE(DecodeMemData(image, record, 1)) << record;
        // Compares the doubles exactly, so decoding must arrive at the very value that the
        // division by 10000 gave.
        EXPECT_EQ(image.MemValue[1], image.MemValue[0]) << record;
        EXPECT_TRUE(image.MemFlag[1]);
        EXPECT_EQ(image.MemText[1][ColName], name);
        EXPECT_EQ(image.MemText[1][ColFreq],
                  FormatPackedFrequency(value[ColFreq]) + (value[ColSkip] == 1 ? "*" : ""));
        EXPECT_EQ(image.MemText[1][ColOffset], FormatPackedOffset(value[ColOffset]));
    }
}

// Writes from RowVfo and reads into RowCall, so the result can't be a leftover of the source row.
TEST(RecordProperty, ValidVfoRowComesBackUnchanged) {
    std::mt19937 rng(kSeed + 3);
    for (int round = 0; round < kRounds; ++round) {
        Image image;
        auto& value = image.VfoValue[RowVfo];
        FillValidFields(rng, value);
        // Unlike a channel, a VFO row keeps every step slot, so the full range is drawn and the
        // step's name is checked as well.
        value[ColStep] = std::uniform_int_distribution<int>(0, kStepSlots - 1)(rng);
        const std::string record = MakeVFOData1(image, RowVfo) + MakeVFOData2(image, RowVfo);
        ASSERT_TRUE(DecodeVFOData(image, record, RowCall)) << record;
        // Only the columns from ColFreq to ColLockout are compared, and the failure message names
        // the one that differs.
        for (int col = ColFreq; col <= ColLockout; ++col) {
            EXPECT_DOUBLE_EQ(image.VfoValue[RowCall][col], value[col]) << col << " " << record;
        }
        EXPECT_EQ(image.VfoText[RowCall][ColStep], StepName[static_cast<int>(value[ColStep])]);
    }
}

} // namespace
} // namespace tq
