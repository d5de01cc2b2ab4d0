// Each transfer end to end through a pseudo-terminal: the exact commands the
// radio receives, in order, and what arrives on the other side.
#include "tests/support/TestImage.h"

#include "codec/DialCodec.h"
#include "codec/MemCodec.h"
#include "codec/SettingsCodec.h"
#include "codec/VfoCodec.h"
#include "link/SerialPort.h"

#include <gtest/gtest.h>

namespace tq::test {
namespace {

using link::Outcome;

// Runs whole transfers between an image and an emulated radio and compares the radio's command log
// with a list built here from addresses and codec calls. The address helpers fix the order of the
// blocks, and WithEnd adds the closing command. Writes and identification open with TQ380, while
// the settings and memory reads begin directly with their first block. Further tests cover a round
// trip, the identification codes, and an observer that rebuilds the transfer's image from the
// pieces it is sent.
std::vector<int> SettingsReadAddresses() {
    std::vector<int> addresses = {0x00E0, 0x00F0, 0x0100, 0x0110, 0x0120, 0x0130};
    for (int k = 0; k < 9; ++k) {
        addresses.push_back(0x1F00 + 0x10 * k);
    }
    return addresses;
}

std::vector<int> SettingsWriteAddresses() {
    // Two blocks more than the read: 0140 and 0150 carry the third VFO row, which is sent to the
    // radio but not read back.
    std::vector<int> addresses = {0x00E0, 0x00F0, 0x0100, 0x0110, 0x0120, 0x0130, 0x0140, 0x0150};
    for (int k = 0; k < 9; ++k) {
        addresses.push_back(0x1F00 + 0x10 * k);
    }
    return addresses;
}

std::vector<int> MemoryAddresses() {
    std::vector<int> addresses;
    // The last address is included: (0x1AF0 - 0x0200) / 0x10 + 1 = 400 blocks, two for each of the
    // 200 channels.
    for (int a = 0x0200; a <= 0x1AF0; a += 0x10) {
        addresses.push_back(a);
    }
    return addresses;
}

std::vector<std::string> WithEnd(std::vector<std::string> lines) {
    lines.push_back("AL~E");
    return lines;
}

class Transfer : public testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so a change made to source in one test
    // does not reach another.
    Image source = MakeVariedImage(1, true);
};

TEST_F(Transfer, ReadSettingsReadsFifteenBlocksThenEnds) {
    RadioDialogue d(emulator::MemoryFromImage(source));
    Image image = MakeNewImage(1);
    // A marker in the row that the radio does not supply, to show that the read leaves this cell
    // alone.
    image.VfoText[RowRepeater][ColToneMode] = "kept";
    Recorder recorder;

    ASSERT_EQ(link::ReadSettings(d.link, image, recorder), Outcome::Success);

    EXPECT_EQ(d.radio.Commands(), WithEnd(ReadCommands(SettingsReadAddresses())));
    // The lines stored in source need not match its controls, so MakeSettingsData first builds
    // them on a copy.
    Image expected = source;
    MakeSettingsData(expected);
    EXPECT_EQ(image.SettingsLine1, expected.SettingsLine1);
    EXPECT_EQ(image.SettingsLine2, expected.SettingsLine2);
    EXPECT_EQ(image.settings, source.settings);
    for (int row : {RowVfo, RowCall}) {
        EXPECT_EQ(image.VfoText[row], source.VfoText[row]) << row;
        EXPECT_EQ(image.VfoValue[row], source.VfoValue[row]) << row;
    }
    // The Repeater-access row is never read: its tone cell keeps what it
    // held, its unused cells are emptied.
    EXPECT_EQ(image.VfoText[RowRepeater][ColToneMode], "kept");
    for (int col : {ColFreq, ColStep, ColPower, ColDashes, ColBatterySave, ColClock, ColLockout}) {
        EXPECT_EQ(image.VfoText[RowRepeater][col], "") << col;
    }
    // These lists also fix that each part is reported once and in rising order.
    EXPECT_EQ(recorder.linesStored, (std::vector<int>{1, 2}));
    EXPECT_EQ(recorder.settingsDecoded, 1);
    EXPECT_EQ(recorder.vfoRows, (std::vector<int>{0, 1}));
    EXPECT_EQ(recorder.dials, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(recorder.finished, 1);
}

TEST_F(Transfer, WriteSettingsIdentifiesWritesSeventeenBlocksThenEnds) {
    RadioDialogue d(emulator::RadioMemory{});
    Image image = source;
    image.SettingsLine1 = std::string(32, '7'); // stale lines are rebuilt from the controls
    Recorder recorder;

    ASSERT_EQ(link::WriteSettings(d.link, image, recorder), Outcome::Success);

    Image expected = source;
    MakeSettingsData(expected);
    std::vector<std::string> lines = {"TQ380"};
    // The blocks must stand in the order of SettingsWriteAddresses, because the two lists are
    // paired by index below: 2 lines, 3 rows of 2 blocks and 9 dials give 17.
    std::vector<std::string> blocks = {expected.SettingsLine1, expected.SettingsLine2};
    for (int row = 0; row < 3; ++row) {
        blocks.push_back(MakeVFOData1(expected, row));
        blocks.push_back(MakeVFOData2(expected, row));
    }
    for (int k = 0; k < 9; ++k) {
        blocks.push_back(MakeDialData(expected, k));
    }
    const auto addresses = SettingsWriteAddresses();
    for (size_t i = 0; i < addresses.size(); ++i) {
        lines.push_back(WriteLine(addresses[i], blocks[i]));
    }
    EXPECT_EQ(d.radio.Commands(), WithEnd(lines));
    EXPECT_EQ(image.SettingsLine1, expected.SettingsLine1);
    // The write changes the image it is given: the row's frequency ends as 145.0 here, not just in
    // the block that is sent.
    EXPECT_EQ(image.VfoValue[RowRepeater][ColFreq], 145.0);
    EXPECT_EQ(recorder.written.size(), 17u);

    // The pause before the second line of each VFO row is 100 ms, not 10.
    const auto received = d.radio.Radio().Commands();
    // Entry 0 is TQ380 and entries 1 and 2 are the settings lines, so the VFO rows take 3 and 4, 5
    // and 6, 7 and 8; the second line of each is at 4, 6 and 8. The times are those noted on the
    // radio's side.
    for (size_t second : {4u, 6u, 8u}) {
        EXPECT_GE(received[second].at - received[second - 1].at, std::chrono::milliseconds(100))
            << received[second].text;
    }
}

TEST_F(Transfer, ReadMemoryReadsFourHundredBlocksThenEnds) {
    RadioDialogue d(emulator::MemoryFromImage(source));
    Image image = MakeNewImage(1);
    Recorder recorder;

    ASSERT_EQ(link::ReadMemory(d.link, image, recorder), Outcome::Success);

    EXPECT_EQ(d.radio.Commands(), WithEnd(ReadCommands(MemoryAddresses())));
    for (int i = 0; i < kChannelCount; ++i) {
        EXPECT_EQ(image.MemFlag[i], source.MemFlag[i]) << i;
        EXPECT_EQ(image.MemText[i], source.MemText[i]) << i;
        EXPECT_EQ(image.MemValue[i], source.MemValue[i]) << i;
    }
    EXPECT_EQ(recorder.channels.size(), 200u);
    // Progress counts from 0, so the last of 200 channels reports 199.
    EXPECT_EQ(recorder.lastProgress, 199);
}

TEST_F(Transfer, WriteMemoryIdentifiesWritesFourHundredBlocksThenEnds) {
    RadioDialogue d(emulator::RadioMemory{});
    Recorder recorder;

    ASSERT_EQ(link::WriteMemory(d.link, source, recorder), Outcome::Success);

    std::vector<std::string> lines = {"TQ380"};
    // Each channel fills 0x20 bytes with its two blocks next to each other; channel 1, for
    // example, goes to 0x0220 and 0x0230.
    for (int i = 0; i < kChannelCount; ++i) {
        lines.push_back(WriteLine(0x0200 + 0x20 * i, MakeMemData1(source, i)));
        lines.push_back(WriteLine(0x0210 + 0x20 * i, MakeMemData2(source, i)));
    }
    EXPECT_EQ(d.radio.Commands(), WithEnd(lines));
    const auto written = d.radio.Radio().Memory().bytes;
    const auto expected = emulator::MemoryFromImage(source).bytes;
    // The end 0x1B00 is exclusive, one block past 0x1AF0. Bytes outside the range are left out,
    // since a memory write does not send them.
    EXPECT_TRUE(
        std::equal(written.begin() + 0x0200, written.begin() + 0x1B00, expected.begin() + 0x0200));
    EXPECT_EQ(recorder.written.size(), 400u);
}

TEST_F(Transfer, ImageWrittenAndReadBackComesBackEqual) {
    RadioDialogue d(emulator::RadioMemory{});
    auto& recorder = d.recorder;
    // A copy is sent because the settings write changes its image, while source is still needed
    // for the expected values.
    Image sent = source;
    ASSERT_EQ(link::WriteSettings(d.link, sent, recorder), Outcome::Success);
    ASSERT_EQ(link::WriteMemory(d.link, sent, recorder), Outcome::Success);

    Image back = MakeNewImage(1);
    // A settings read does not bring the third row, so it is filled in by hand, with the frequency
    // set to the value the write gives it.
    back.VfoText[RowRepeater] = source.VfoText[RowRepeater];
    back.VfoValue[RowRepeater] = source.VfoValue[RowRepeater];
    back.VfoValue[RowRepeater][ColFreq] = 145.0;
    back.CloneKindA = source.CloneKindA;
    ASSERT_EQ(link::ReadSettings(d.link, back, recorder), Outcome::Success);
    ASSERT_EQ(link::ReadMemory(d.link, back, recorder), Outcome::Success);

    Image expected = source;
    MakeSettingsData(expected);
    // The returned block is dropped: the call is here for what encoding does to the image, so that
    // expected matches what was sent.
    MakeVFOData1(expected, 0);
    EXPECT_EQ(back.settings, expected.settings);
    EXPECT_EQ(back.SettingsLine1, expected.SettingsLine1);
    EXPECT_EQ(back.SettingsLine2, expected.SettingsLine2);
    EXPECT_EQ(back.VfoText, expected.VfoText);
    EXPECT_EQ(back.VfoValue, expected.VfoValue);
    EXPECT_EQ(back.MemText, expected.MemText);
    EXPECT_EQ(back.MemValue, expected.MemValue);
    EXPECT_EQ(back.MemFlag, expected.MemFlag);
}

struct IdentityCase {
    const char* name;
    std::uint8_t kindByte;
    std::uint8_t modelByte;
    Outcome outcome;
    // The variant expected after the call. For a refused code this is the 3 that the image started
    // with.
    int variant;
    bool kindA;
};
// Lets GoogleTest show the case by name instead of by the bytes of the struct.
void PrintTo(const IdentityCase& c, std::ostream* os) {
    *os << c.name;
}

class Identification : public testing::TestWithParam<IdentityCase> {};

TEST_P(Identification, SelectsTheModelAndKindOfTheRadio) {
    const IdentityCase& c = GetParam();
    emulator::RadioMemory memory;
    // Identification reads the block at 0000, where byte 2 carries the kind and byte 3 the model.
    memory.bytes[2] = c.kindByte;
    memory.bytes[3] = c.modelByte;
    RadioDialogue d(memory);
    // No code in the table leads to variant 3, and the kind starts as the opposite of the expected
    // one, so a successful call has to change both.
    Image image = MakeNewImage(3);
    const bool kindBefore = !c.kindA;
    image.CloneKindA = kindBefore;
    Recorder recorder;

    EXPECT_EQ(link::IdentifyModel(d.link, image, recorder), c.outcome);

    EXPECT_EQ(image.settings.opbModel, c.variant);
    EXPECT_EQ(image.CloneKindA, c.outcome == Outcome::Success ? c.kindA : kindBefore);
    if (c.outcome == Outcome::Success) {
        EXPECT_EQ(d.radio.Commands(), (std::vector<std::string>{"TQ380", "AL~F0000R", "AL~E"}));
        // Taking over the radio's model and kind counts as an unsaved change to the image.
        EXPECT_TRUE(image.DataChanged);
    } else {
        // An unknown model code ends the dialogue there, without the end command.
        EXPECT_EQ(d.radio.Commands(), (std::vector<std::string>{"TQ380", "AL~F0000R"}));
        EXPECT_EQ(recorder.modelIdentified, 0);
    }
}

// Kind byte 0xAA means kind A, while 0x00 and 0x33 alike give kind 0. The model byte is stricter:
// 0x44 matches no model and makes the call fail with the variant still at 3.
INSTANTIATE_TEST_SUITE_P(
    Codes, Identification,
    testing::Values(IdentityCase{"T0", 0x00, 0xAA, Outcome::Success, 0, false},
                    IdentityCase{"EA", 0xAA, 0x55, Outcome::Success, 1, true},
                    IdentityCase{"OtherKindByteIsKind0", 0x33, 0x55, Outcome::Success, 1, false},
                    IdentityCase{"J0", 0x00, 0x33, Outcome::Success, 2, false},
                    IdentityCase{"UnknownModelCode", 0xAA, 0x44, Outcome::CommunicationError, 3,
                                 false}),
    [](const testing::TestParamInfo<IdentityCase>& info) { return info.param.name; });

// The window keeps its own image and takes the pieces the worker's transfer
// delivers: applied in order to a copy of the start, they must leave it as
// the transfer left its image, the unsaved-changes mark included.
TEST_F(Transfer, PiecesBringACopyOfTheStartToTheTransfersImage) {
    using Call = Outcome (*)(link::RadioLink&, Image&, link::TransferObserver&);
    const struct {
        const char* name;
        Call call;
    } cases[] = {
        {"Read Settings", &link::ReadSettings},
        {"Read Memory", &link::ReadMemory},
        {"Write Settings", &link::WriteSettings},
        {"Identification", &link::IdentifyModel},
    };
    // Keeps an image of its own and changes it by the reported pieces alone, without a look at the
    // transfer's image after construction.
    struct Mirror : Recorder {
        explicit Mirror(const Image& start) : image(start) {}
        void OnPiece(const Piece& piece) override {
            // Overriding hides the base version, so it is called here to keep the recorder's own
            // notes going.
            Recorder::OnPiece(piece);
            ApplyPiece(image, piece);
        }
        Image image;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RadioDialogue d(emulator::MemoryFromImage(source));
        Image image = MakeNewImage(0);
        image.VfoValue[RowRepeater][ColFreq] = 146.0; // the write encodes it as 145
        // Has to be built before the transfer starts, since it copies the image as it stands. Both
        // sides then hold 146.0, and the change to 145 can reach the copy just by way of a piece.
        Mirror mirror(image);

        ASSERT_EQ(c.call(d.link, image, mirror), Outcome::Success);

        const Image& copy = mirror.image;
        EXPECT_EQ(copy.MemText, image.MemText);
        EXPECT_EQ(copy.MemValue, image.MemValue);
        EXPECT_EQ(copy.MemFlag, image.MemFlag);
        EXPECT_EQ(copy.VfoText, image.VfoText);
        EXPECT_EQ(copy.VfoValue, image.VfoValue);
        EXPECT_EQ(copy.SettingsLine1, image.SettingsLine1);
        EXPECT_EQ(copy.SettingsLine2, image.SettingsLine2);
        EXPECT_EQ(copy.settings, image.settings);
        EXPECT_EQ(copy.CloneKindA, image.CloneKindA);
        EXPECT_EQ(copy.DataChanged, image.DataChanged);
    }
}

// A code is the text of the radio's model byte in upper-case hex, so byte 0xAA is "AA" here. Lower
// case or a single digit gives -1, the result for an unknown model.
TEST(ModelCode, IsMatchedExactly) {
    EXPECT_EQ(link::VariantForModelCode("AA"), 0);
    EXPECT_EQ(link::VariantForModelCode("55"), 1);
    EXPECT_EQ(link::VariantForModelCode("33"), 2);
    EXPECT_EQ(link::VariantForModelCode("aa"), -1);
    EXPECT_EQ(link::VariantForModelCode("A"), -1);
}

} // namespace
} // namespace tq::test
