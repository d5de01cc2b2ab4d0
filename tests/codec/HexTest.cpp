/*
 * Checks the helpers the record codecs build on: reading hex pairs and single bits, writing bytes
 * as pairs, and packing a frequency into four pairs of decimal digits. The common rule is that bad
 * input gives a harmless value instead of an error: unreadable digits count as zero, numbers are
 * clamped to their range, and an index outside the string yields nothing or leaves the line as it
 * was.
 */
#include "codec/Hex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tq {
namespace {

// Exactly one upper-case digit is recognised; lower case, an empty string and two digits all give
// "0000".
TEST(Hex, HexToBitsMatchesUpperCaseDigitsOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0000"}, {"1", "0001"}, {"7", "0111"}, {"8", "1000"}, {"A", "1010"},  {"C", "1100"},
        {"F", "1111"}, {"c", "0000"}, {"", "0000"},  {"G", "0000"}, {"CC", "0000"},
    };
    for (const auto& [digit, bits] : cases) {
        EXPECT_EQ(HexToBits(digit), bits) << digit;
    }
}

// At most two characters are read, in either case, and reading ends at the first that is no hex
// digit: "1G" is 1, and "ABC" is 0xAB, or 171.
TEST(Hex, PairValueStopsAtTheFirstNonHexCharacter) {
    const std::pair<const char*, int> cases[] = {
        {"8A", 138}, {"8a", 138}, {"FF", 255}, {"00", 0}, {"", 0},
        {"5", 5},    {"G1", 0},   {"1G", 1},   {"-1", 0}, {"ABC", 171},
    };
    for (const auto& [pair, value] : cases) {
        EXPECT_EQ(PairValue(pair), value) << pair;
    }
}

TEST(Hex, PairBitsGoThroughTheBitStrings) {
    // Bit 0 is the lowest: 8A is 1000 1010, so bits 7, 3 and 1 are set.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(PairBit("8A", k), k == 7 || k == 3 || k == 1) << k;
    }
    // Lower-case digits have no bits in the bit strings.
    EXPECT_FALSE(PairBit("8a", 3));
    EXPECT_TRUE(PairBit("8a", 7));
    // A lone digit is not taken as the low half of a pair, or bit 3 of "8" would be set.
    EXPECT_FALSE(PairBit("8", 3));
    EXPECT_FALSE(PairBit("", 7));
    EXPECT_FALSE(PairBit("FF", 8));
}

// The index counts pairs, not characters, so 1 starts at the third character; an odd string ends
// in a single digit.
TEST(Hex, PairAtNeverLeavesTheString) {
    EXPECT_EQ(PairAt("0145", 0), "01");
    EXPECT_EQ(PairAt("0145", 1), "45");
    EXPECT_EQ(PairAt("0145", 2), "");
    EXPECT_EQ(PairAt("014", 1), "4");
    EXPECT_EQ(PairAt("0145", -1), "");
}

TEST(Hex, PairWriters) {
    EXPECT_EQ(HexPair(0), "00");
    EXPECT_EQ(HexPair(12), "0C");
    EXPECT_EQ(HexPair(200), "C8");
    EXPECT_EQ(HexPair(256), "FF");
    EXPECT_EQ(HexPair(-3), "00");
    EXPECT_EQ(DecimalPair(2), "02");
    EXPECT_EQ(DecimalPair(10), "010"); // why the encoders use hex pairs instead
    EXPECT_EQ(ClampByte(2.0), 2);
    // ClampByte rounds to the nearest whole number, so a value just under 2 doesn't drop to 1.
    EXPECT_EQ(ClampByte(1.9999999), 2);
    EXPECT_EQ(ClampByte(-1), 0);
    EXPECT_EQ(ClampByte(1e300), 255);
    EXPECT_EQ(ClampByte(std::numeric_limits<double>::quiet_NaN()), 0);
}

// The pairs hold eight digits, four before the decimal point. The frequency text shows the last
// three of those four, the offset text the last two without a leading zero: 01 45 01 25 reads as
// "145.0125" and "45.0125".
struct FrequencyCase {
    double mhz;
    std::array<const char*, 4> pairs;
    const char* frequencyText;
    const char* offsetText;
};

// Rounding, not cutting, keeps a sum that lands slightly under its decimal value from losing
// 0.0001 MHz; 0.00005 goes up to 0.0001. Negative values and NaN become zero, and values too
// large, infinity included, become all nines.
TEST(Hex, FrequencyPairsRoundToFourDecimals) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const FrequencyCase cases[] = {
        {145.5125, {"01", "45", "51", "25"}, "145.5125", "45.5125"},
        {0.6, {"00", "00", "60", "00"}, "000.6000", "0.6000"},
        // What the edit dialog's sum of the two boxes gives.
        {145.0 + 125 / 10000.0, {"01", "45", "01", "25"}, "145.0125", "45.0125"},
        {145.0125, {"01", "45", "01", "25"}, "145.0125", "45.0125"},
        {173.99949999, {"01", "73", "99", "95"}, "173.9995", "73.9995"},
        {10.0, {"00", "10", "00", "00"}, "010.0000", "10.0000"},
        {0.00005, {"00", "00", "00", "01"}, "000.0001", "0.0001"},
        {-5.0, {"00", "00", "00", "00"}, "000.0000", "0.0000"},
        {12345.6, {"99", "99", "99", "99"}, "999.9999", "99.9999"},
        {1e300, {"99", "99", "99", "99"}, "999.9999", "99.9999"},
        {inf, {"99", "99", "99", "99"}, "999.9999", "99.9999"},
        {nan, {"00", "00", "00", "00"}, "000.0000", "0.0000"},
    };
    for (const auto& c : cases) {
        const auto pairs = FrequencyToPairs(c.mhz);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(pairs[i], c.pairs[i]) << c.mhz << " pair " << i;
        }
        EXPECT_EQ(FormatPackedFrequency(c.mhz), c.frequencyText) << c.mhz;
        EXPECT_EQ(FormatPackedOffset(c.mhz), c.offsetText) << c.mhz;
    }
}

// The index counts bytes, so byte 5 covers characters 10 and 11 of the line.
TEST(Hex, PutSettingsByteReplacesOneByte) {
    const std::string line = "00112233445566778899AABBCCDDEEFF";
    EXPECT_EQ(PutSettingsByte(line, "XY", 0), "XY112233445566778899AABBCCDDEEFF");
    EXPECT_EQ(PutSettingsByte(line, "XY", 5), "0011223344XY66778899AABBCCDDEEFF");
    EXPECT_EQ(PutSettingsByte(line, "XY", 15), "00112233445566778899AABBCCDDEEXY");
    EXPECT_EQ(PutSettingsByte(line, "XY", 16), line);
    EXPECT_EQ(PutSettingsByte(line, "XY", -1), line);
    // A short line is never read past its end.
    EXPECT_EQ(PutSettingsByte("0011", "XY", 15), "0011XY");
}

} // namespace
} // namespace tq
