// The settings table walked control by control: every value of every control
// goes through the codec and back, and lands at the byte the table names.
#include "core/SettingsTable.h"
#include "codec/Hex.h"
#include "codec/SettingsCodec.h"

#include "RecordBytes.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace tq {
namespace {

using test::WithBytes;

std::string& LineOf(Image& image, int line) {
    return line == 1 ? image.SettingsLine1 : image.SettingsLine2;
}

// The bytes of both lines that differ between two encodings, as {line, byte}.
std::set<std::pair<int, int>> ChangedBytes(Image& a, Image& b) {
    std::set<std::pair<int, int>> changed;
    for (int line : {1, 2}) {
        for (int n = 0; n < kSettingsLineBytes; ++n) {
            // Compares the two hex digits of a byte as text, so no decoding is involved.
            if (PairAt(LineOf(a, line), n) != PairAt(LineOf(b, line), n)) {
                changed.insert({line, n});
            }
        }
    }
    return changed;
}

// Encodes each value from 0 up to and including the maximum, checks the byte, then decodes the
// lines into a fresh image. The second half shows that decoding recovers the controls and repairs
// nothing the encoder wrote.
TEST(SettingsTable, EveryValueRoundTripsThroughItsByte) {
    for (const SettingsControl& control : SettingsTable) {
        SCOPED_TRACE(std::string(control.name));
        // The baseline is an encoding of default controls rather than zero lines, because that
        // encoding has fixed nonzero bytes such as the leading A5.
        Image cleared;
        MakeSettingsData(cleared);
        for (int value = 0; value <= control.maximum; ++value) {
            Image image;
            image.settings.*control.member = value;
            MakeSettingsData(image);

            const int byte = PairValue(PairAt(LineOf(image, control.line), control.byte));
            // Index and Choice store the value itself. The other encodings are on/off and may
            // write 1 as another nonzero byte, such as AA, so only zero against nonzero is
            // compared.
            if (control.encoding == SettingsEncoding::Index ||
                control.encoding == SettingsEncoding::Choice) {
                EXPECT_EQ(byte, value);
            } else {
                EXPECT_EQ(byte != 0, value == 1) << value;
            }
            // Nothing but the control's own bytes follows its value.
            std::set<std::pair<int, int>> allowed = {{control.line, control.byte}};
            if (control.secondByte >= 0) {
                allowed.insert({control.line, control.secondByte});
            }
            for (const auto& spot : ChangedBytes(image, cleared)) {
                EXPECT_TRUE(allowed.contains(spot))
                    << value << " at " << spot.first << ":" << spot.second;
            }

            // Only the lines are copied, so the controls compared below can come from nowhere but
            // the decode.
            Image decoded;
            decoded.SettingsLine1 = image.SettingsLine1;
            decoded.SettingsLine2 = image.SettingsLine2;
            DecodeSettingsData(decoded);
            EXPECT_EQ(decoded.settings, image.settings) << value;
            EXPECT_EQ(decoded.SettingsLine1, image.SettingsLine1) << value;
            EXPECT_EQ(decoded.SettingsLine2, image.SettingsLine2) << value;
        }
    }
}

// Stores maximum + 1 in an otherwise zero line. A control with maximum 3 gets 4, for example. What
// happens next depends on the encoding, and only Index changes the line.
TEST(SettingsTable, ByteJustAboveTheRangeIsRepairedOnlyForRangedControls) {
    const std::string zero(32, '0');
    for (const SettingsControl& control : SettingsTable) {
        SCOPED_TRACE(std::string(control.name));
        Image image;
        LineOf(image, control.line) = WithBytes(zero, {{control.byte, control.maximum + 1}});
        const std::string before = LineOf(image, control.line);
        DecodeSettingsData(image);
        const int value = image.settings.*control.member;
        switch (control.encoding) {
        case SettingsEncoding::Index:
            EXPECT_EQ(value, 0);
            // The control's byte was the only nonzero one, so a repaired line is all zeros again.
            EXPECT_EQ(LineOf(image, control.line), zero);
            break;
        case SettingsEncoding::Beep:
            EXPECT_EQ(value, 0); // only exactly 1 checks it
            EXPECT_EQ(LineOf(image, control.line), before);
            break;
        // Choice lands here too: it is written as its value but, like the flags, reads a byte
        // above its range as 1 and leaves the line alone.
        default:
            EXPECT_EQ(value, 1);
            EXPECT_EQ(LineOf(image, control.line), before);
        }
    }
}

// Guards the table against two entries sharing a name or a byte. insert().second is false for a
// duplicate, and second bytes go into the same set, so they cannot overlap another control's first
// byte either.
TEST(SettingsTable, EachControlAndEachByteOnce) {
    std::set<int SettingsControls::*> members;
    std::set<std::pair<int, int>> bytes;
    std::set<std::string_view> names;
    for (const SettingsControl& control : SettingsTable) {
        SCOPED_TRACE(std::string(control.name));
        EXPECT_TRUE(names.insert(control.name).second);
        EXPECT_TRUE(bytes.insert({control.line, control.byte}).second);
        if (control.secondByte >= 0) {
            EXPECT_TRUE(bytes.insert({control.line, control.secondByte}).second);
        }
        // Comparing addresses demands the table's own entry. If two entries named the same member,
        // the lookup could match only one of them and the other would fail here.
        EXPECT_EQ(&SettingsControlFor(control.member), &control);
        if (control.widget == SettingsWidget::List) {
            // Values run from 0 to maximum, so a list needs one item more than its maximum.
            EXPECT_EQ(control.maximum + 1, static_cast<int>(control.items.size()));
        } else {
            EXPECT_TRUE(control.items.empty());
        }
        EXPECT_GE(control.line, 1);
        EXPECT_LE(control.line, 2);
        EXPECT_GE(control.byte, 0);
        EXPECT_LT(control.byte, kSettingsLineBytes);
    }
    // opbModel is a member of SettingsControls without a table entry, and looking it up throws
    // instead of returning a default.
    EXPECT_THROW(SettingsControlFor(&SettingsControls::opbModel), std::out_of_range);
}

} // namespace
} // namespace tq
