/*
 * Checks how a dial memory's text is turned into a block of 32 hex digits, 16 bytes, and back, and
 * which keys its text box accepts. The codes run without a gap: 0x30 to 0x39 for the digits, 0x3A
 * to 0x3D for A to D, then 0x3E for *, 0x3F for # and 0x40 for -. Both directions work on a slot
 * of settings.txtDial, and decoding also sets the image's DataChanged.
 */
#include "codec/DialCodec.h"

#include "RecordBytes.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::HexBytes;

// The text is cut to 16 characters before unknown ones are dropped: sixteen E's followed by "12"
// give an empty block. A dropped character leaves no gap, so "1E2" packs as 31 32.
TEST(DialCodec, TextToBlock) {
    const std::pair<std::string, std::string> cases[] = {
        {"12A*#-", HexBytes({0x31, 0x32, 0x3A, 0x3E, 0x3F, 0x40}, 16)},
        {"abcd", HexBytes({0x3A, 0x3B, 0x3C, 0x3D}, 16)},
        {"1E2", HexBytes({0x31, 0x32}, 16)}, // E never passed the key filter
        {"", std::string(32, '0')},
        {"0123456789ABCD*#", "303132333435363738393A3B3C3D3E3F"},
        {"0123456789ABCD*#-9", "303132333435363738393A3B3C3D3E3F"}, // first 16 only
        {"EEEEEEEEEEEEEEEE12", std::string(32, '0')},
        {"\xC3\xA9"
         "5",
         HexBytes({0x35}, 16)},
    };
    for (const auto& [text, block] : cases) {
        Image image;
        image.settings.txtDial[4] = text;
        EXPECT_EQ(MakeDialData(image, 4), block) << text;
    }
    Image image;
    // Index 9 is past the last slot and gives a block of zeros.
    EXPECT_EQ(MakeDialData(image, 9), std::string(32, '0'));
}

// Codes outside 0x30 to 0x40 are skipped, not treated as an end: 31 41 32 FF 2F 33 reads as "123".
// The old text is replaced even when the block yields nothing.
TEST(DialCodec, BlockToText) {
    const std::pair<std::string, std::string> cases[] = {
        {HexBytes({0x31, 0x32, 0x3A, 0x3E, 0x3F, 0x40}, 16), "12A*#-"},
        {"30303030303030303030303030303030", "0000000000000000"},
        {HexBytes({0x31, 0x41, 0x32, 0xFF, 0x2F, 0x33}, 16), "123"},
        {"31", "1"},
        {"3g313", "1"}, // "3g" reads as 0x03, "31" as "1", "3" as 0x03
        {"", ""},
        {"3132333435363738393A3B3C3D3E3F4031", "123456789ABCD*#-"}, // only 16 bytes
    };
    for (const auto& [block, text] : cases) {
        Image image;
        image.settings.txtDial[8] = "old";
        UpDateDialData(image, block, 8);
        EXPECT_EQ(image.settings.txtDial[8], text) << block;
    }
}

// The flag doesn't compare old and new text: "1" decoded over "1" still counts as a change. Only
// an empty block on an empty slot leaves it clear.
TEST(DialCodec, DecodeMarksTheImageChanged) {
    const std::string empty(32, '0');
    const std::string digits = HexBytes({0x31}, 16);
    struct Case {
        const char* before;
        std::string block;
        bool changed;
    };
    const Case cases[] = {
        {"", empty, false},
        {"", digits, true},
        {"1", digits, true}, // emptied, then filled again
        {"1", empty, true},
    };
    for (const auto& c : cases) {
        Image image;
        image.settings.txtDial[0] = c.before;
        UpDateDialData(image, c.block, 0);
        EXPECT_EQ(image.DataChanged, c.changed) << c.before << " " << c.block;
    }
    // An index outside the slots is ignored, flag included.
    Image image;
    UpDateDialData(image, digits, 9);
    UpDateDialData(image, digits, -1);
    EXPECT_FALSE(image.DataChanged);
}

// A refused key comes back as 0, and a to d come back in upper case. Keys are characters, not dial
// codes, so 0x3A, the colon, is refused although the block uses that value for A.
TEST(DialCodec, KeyFilter) {
    struct Case {
        int key;
        int result;
        bool moveFocus;
    };
    const Case cases[] = {
        {8, 8, false},     {13, 13, true},    {'#', '#', false}, {'*', '*', false},
        {'-', '-', false}, {'a', 'A', false}, {'d', 'D', false}, {'e', 0, false},
        {'0', '0', false}, {'9', '9', false}, {'D', 'D', false}, {'E', 0, false},
        {' ', 0, false},   {22, 0, false},    {'+', 0, false},   {0x3A, 0, false},
    };
    for (const auto& c : cases) {
        const DialKey result = FilterDialKey(c.key);
        EXPECT_EQ(result.key, c.result) << c.key;
        EXPECT_EQ(result.moveFocus, c.moveFocus) << c.key;
    }
}

} // namespace
} // namespace tq
