// Writing only what changed, against the virtual radio: the exact commands
// for each kind of change, what the radio holds afterwards, and how a
// failure in the middle leaves the base so that the next changes write
// sends the rest.
#include "tests/support/TestImage.h"

#include "codec/DialCodec.h"
#include "codec/MemCodec.h"
#include "codec/SettingsCodec.h"
#include "codec/VfoCodec.h"
#include "link/ChangesWrite.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace tq::test {
namespace {

using link::ChangesStatus;
using link::Outcome;
using link::WriteScope;

// Every block Write Settings and Write Memory send, by address, made with
// the codecs as those writes make them.
std::map<int, std::string> FullWriteDigits(Image image) {
    // The image comes in by value because MakeSettingsData leaves its result in the image's own
    // SettingsLine1 and SettingsLine2; the caller's image stays as it was.
    std::map<int, std::string> digits;
    MakeSettingsData(image);
    digits[0x00E0] = image.SettingsLine1;
    digits[0x00F0] = image.SettingsLine2;
    for (int row = 0; row < 3; ++row) {
        digits[0x0100 + 0x20 * row] = MakeVFOData1(image, row);
        digits[0x0110 + 0x20 * row] = MakeVFOData2(image, row);
    }
    for (int k = 0; k < kDialCount; ++k) {
        digits[0x1F00 + 0x10 * k] = MakeDialData(image, k);
    }
    // Same layout as the VFO rows: channel 199 starts at 0x0200 + 0x20 * 199 = 0x1AE0 and its
    // second line, 0x1AF0, is the last memory block.
    for (int i = 0; i < kChannelCount; ++i) {
        digits[0x0200 + 0x20 * i] = MakeMemData1(image, i);
        digits[0x0210 + 0x20 * i] = MakeMemData2(image, i);
    }
    return digits;
}

// The two dialogues of a changes write of `addresses`.
std::vector<std::string> ChangesDialogue(const Image& image, const std::vector<int>& addresses) {
    const auto digits = FullWriteDigits(image);
    // The identification opens the writes only. The read-back follows the first end command
    // without identifying again and is closed by an end command of its own.
    std::vector<std::string> lines = {"TQ380"};
    for (int address : addresses) {
        // at() throws for an address that no full write sends, so a mistyped address fails the
        // test instead of adding an empty write.
        lines.push_back(WriteLine(address, digits.at(address)));
    }
    lines.push_back("AL~E");
    for (int address : addresses) {
        lines.push_back(ReadLine(address));
    }
    lines.push_back("AL~E");
    return lines;
}

// Text, values and flags go together, because a channel's two lines are made from them. A test
// that expects both lines to change needs two channels that differ in both.
void CopyChannel(Image& image, int from, int to) {
    image.MemText[to] = image.MemText[from];
    image.MemValue[to] = image.MemValue[from];
    image.MemFlag[to] = image.MemFlag[from];
}

// Keeps the order of the blocks, so comparing the result with a list checks the order of sending
// as well as the choice of blocks.
std::vector<int> Addresses(const std::vector<link::ChangedBlock>& blocks) {
    std::vector<int> addresses;
    for (const auto& block : blocks) {
        addresses.push_back(block.block.address);
    }
    return addresses;
}

TEST(ChangesEncoding, IsWhatTheFullWritesSend) {
    const Image image = MakeVariedImage(1, true);
    const auto expected = FullWriteDigits(image);
    const auto places = link::WritePlaces(WriteScope::All);
    const auto blocks = link::EncodeWrite(image, WriteScope::All);
    // Settings give 2 lines, 3 VFO rows of 2 lines and 9 dialer memories, 17 in all; memory gives
    // 200 channels of 2 lines. The sizes are asserted because the loop below uses one index for
    // both lists.
    ASSERT_EQ(blocks.size(), 17u + 400u);
    ASSERT_EQ(places.size(), blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(places[i].address, blocks[i].address);
        EXPECT_EQ(blocks[i].digits, expected.at(blocks[i].address)) << blocks[i].address;
    }
    // Settings first, then memory, each in its own write's order.
    EXPECT_EQ(blocks[0].address, 0x00E0);
    // The order is not by address: the last dialer memory, 0x1F80, comes before the first channel
    // at 0x0200.
    EXPECT_EQ(blocks[16].address, 0x1F80);
    EXPECT_EQ(blocks[17].address, 0x0200);
    EXPECT_EQ(link::EncodeWrite(image, WriteScope::Memory).front().address, 0x0200);
    EXPECT_EQ(link::EncodeWrite(image, WriteScope::Settings).size(), 17u);
}

struct ChangeCase {
    const char* name;
    // Applied to a copy of the base, so the edit is the whole difference between the two images.
    std::function<void(Image&)> edit;
    WriteScope scope;
    std::vector<int> addresses;     // the blocks sent, in order
    // The identification is index 0, so the first write is 1 and a second write is 2.
    std::vector<size_t> longPauses; // indexes of commands preceded by 100 ms
};
// gtest finds this by argument-dependent lookup and prints the name in place of the bytes of the
// struct.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangesWrite : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangesWrite, SendsExactlyTheChangedBlocksThenReadsThemBack) {
    const ChangeCase& c = GetParam();
    const Image base = MakeVariedImage(1, true);
    Image image = base;
    c.edit(image);
    // The radio's channel 150 is not what the base says; the user did not
    // change it, so a changes write leaves it as the radio has it.
    emulator::RadioMemory memory = emulator::MemoryFromImage(base);
    // A block is 32 digits. This one goes to 0x0200 + 0x20 * 150 = 0x14C0, the first line of
    // channel 150.
    const std::string foreign(32, '5');
    ASSERT_TRUE(memory.StoreBlockDigits(0x0200 + 0x20 * 150, foreign));
    RadioDialogue d(memory);

    const auto result = link::WriteChanges(d.link, image, base, c.scope, d.recorder);

    EXPECT_EQ(result.status, ChangesStatus::Written);
    EXPECT_EQ(Addresses(result.changed), c.addresses);
    // Each block sent must also have come back as it was sent, in the same order.
    EXPECT_EQ(result.confirmed, result.changed);
    EXPECT_EQ(d.radio.Commands(), ChangesDialogue(image, c.addresses));
    EXPECT_EQ(d.recorder.written.size(), c.addresses.size());
    // The writes and the read-back count as one transfer for the observer, which hears of the end
    // once.
    EXPECT_EQ(d.recorder.finished, 1);

    // These entries carry the time each command arrived. The checks are lower bounds, so a slow
    // machine cannot fail them; the loop starts at 1 because the first command has no gap before
    // it.
    const auto received = d.radio.Radio().Commands();
    for (size_t i = 1; i < received.size(); ++i) {
        const bool isLong =
            std::find(c.longPauses.begin(), c.longPauses.end(), i) != c.longPauses.end();
        EXPECT_GE(received[i].at - received[i - 1].at, std::chrono::milliseconds(isLong ? 100 : 10))
            << received[i].text;
    }

    // What a full write of the image leaves, but for the block not changed.
    emulator::RadioMemory expected = emulator::MemoryFromImage(image);
    // A settings write must leave the memory channels as the base has them, so the expectation
    // starts from the base and takes over just the blocks outside 0x0200 to 0x1AFF. The dialer
    // memories at 0x1F00 and up lie above that range and count as settings.
    if (c.scope == WriteScope::Settings) {
        expected = emulator::MemoryFromImage(base);
        for (const auto& [address, digits] : FullWriteDigits(image)) {
            if (address < 0x0200 || address >= 0x1B00) {
                expected.StoreBlockDigits(address, digits);
            }
        }
    }
    ASSERT_TRUE(expected.StoreBlockDigits(0x0200 + 0x20 * 150, foreign));
    EXPECT_EQ(d.radio.Radio().Memory().bytes, expected.bytes);

    // Once the confirmed blocks are merged into the base, nothing may be left to send. Comparing
    // with the full scope works for the settings case too, since its edit touches no channel.
    Image updated = base;
    link::ApplyConfirmedBlocks(updated, image, result);
    EXPECT_TRUE(link::FindChangedBlocks(image, updated, WriteScope::All).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangesWrite,
                         testing::Values(
                             // Channel 12 becomes channel 13: both lines differ.
                             ChangeCase{"OneChannel",
                                        [](Image& i) { CopyChannel(i, 13, 12); },
                                        WriteScope::All,
                                        {0x0380, 0x0390},
                                        {}},
                             // The Call row becomes the VFO row: 100 ms before its second line.
                             ChangeCase{"VfoRow",
                                        [](Image& i) {
                                            i.VfoText[RowCall] = i.VfoText[RowVfo];
                                            i.VfoValue[RowCall] = i.VfoValue[RowVfo];
                                        },
                                        WriteScope::Settings,
                                        {0x0120, 0x0130},
                                        {2}},
                             // A second line alone still gets its 100 ms.
                             ChangeCase{"VfoSecondLineAlone",
                                        [](Image& i) { i.VfoValue[RowVfo][ColPower] = 2; },
                                        WriteScope::All,
                                        {0x0110},
                                        {1}},
                             ChangeCase{"DialerMemoryAndSettingsLine",
                                        [](Image& i) {
                                            // Index 2 is the third dialer memory, at 0x1F00 + 0x10
                                            // * 2 = 0x1F20.
                                            i.settings.txtDial[2] = "0123#";
                                            // Flipping between 0 and 1 makes the block differ
                                            // whichever of the two the base holds.
                                            i.settings.chkBeep = 1 - i.settings.chkBeep;
                                        },
                                        WriteScope::All,
                                        {0x00F0, 0x1F20},
                                        {}},
                             // Settings and memory in one dialogue, the settings first.
                             ChangeCase{"SettingsAndChannels",
                                        [](Image& i) {
                                            i.settings.cmbDWait = 5;
                                            i.MemValue[0][ColFreq] = 146.0;
                                            // This swaps 0 and 2 but would leave a 1 as it is, so
                                            // the case relies on channel 199 not having power 1 in
                                            // the varied image.
                                            i.MemValue[199][ColPower] =
                                                2 - i.MemValue[199][ColPower];
                                        },
                                        WriteScope::All,
                                        {0x00E0, 0x0200, 0x1AF0},
                                        {}}),
                         [](const testing::TestParamInfo<ChangeCase>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return info.param.name;
                         });

TEST(ChangesWriteRefusal, SendsNothingWhenNothingDiffersOrTheBaseIsOfAnotherRadio) {
    const Image base = MakeVariedImage(1, true);
    Image settingsOnly = base;
    settingsOnly.settings.Slider1 = 3;
    Image otherKind = base;
    otherKind.CloneKindA = false;
    Image otherVariant = base;
    otherVariant.settings.opbModel = 2;
    Image variantA = MakeVariedImage(3, false);
    Image variantT = MakeVariedImage(0, false);
    // One value in the first line of channel 5 is the only edit. For the expected count of 1 to
    // hold, variants 0 and 3 must encode the other 399 memory blocks alike; the Memory scope keeps
    // their settings out of the comparison.
    variantT.MemValue[5][ColFreq] = 146.0;
    struct Case {
        const char* name;
        // The images are held by reference, so they must outlive the table, and one base can serve
        // several cases.
        const Image& image;
        const Image& base;
        WriteScope scope;
        ChangesStatus status;
        size_t changed;
    };
    const Case cases[] = {
        {"Same", base, base, WriteScope::All, ChangesStatus::NothingToWrite, 0},
        {"SettingsOutOfScope", settingsOnly, base, WriteScope::Memory,
         ChangesStatus::NothingToWrite, 0},
        {"OtherKind", otherKind, base, WriteScope::All, ChangesStatus::BaseMismatch, 0},
        {"OtherVariant", otherVariant, base, WriteScope::All, ChangesStatus::BaseMismatch, 0},
        // An A image is one for a T radio.
        {"AOverT", variantT, variantA, WriteScope::Memory, ChangesStatus::Written, 1},
    };
    for (const Case& c : cases) {
        RadioDialogue d(emulator::MemoryFromImage(c.base));
        const auto result = link::WriteChanges(d.link, c.image, c.base, c.scope, d.recorder);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.changed.size(), c.changed) << c.name;
        // With nothing to send, not even the identification may go out: the images are compared
        // before the radio is addressed.
        if (c.changed == 0) {
            EXPECT_TRUE(d.radio.Commands().empty()) << c.name;
        }
        // The end is reported once even when the write is refused before any command.
        EXPECT_EQ(d.recorder.finished, 1) << c.name;
    }
}

// Three channels changed: 0x0200/0x0210, 0x0400/0x0410, 0x0600/0x0610.
class ChangesAfterFailure : public testing::Test {
protected:
    ChangesAfterFailure() {
        // Each channel takes the contents of the next one: 1 into 0, 17 into 16, 33 into 32. No
        // source is itself overwritten, so the order does not matter.
        for (int channel : {0, 16, 32}) {
            CopyChannel(image, channel + 1, channel);
        }
    }
    // Members are initialized in the order they are declared, so base must stay above image, which
    // copies it. Both are ready before the constructor's body edits image.
    const Image base = MakeVariedImage(1, true);
    Image image = base;
    const std::vector<int> all = {0x0200, 0x0210, 0x0400, 0x0410, 0x0600, 0x0610};
};

TEST_F(ChangesAfterFailure, FailedWriteConfirmsNothingAndTheNextSendsEverythingAgain) {
    // The radio answers the identification and two writes, then nothing.
    RadioDialogue d(emulator::MemoryFromImage(base), Faults({"silent-after=3"}));
    const auto failed = link::WriteChanges(d.link, image, base, WriteScope::All, d.recorder);
    EXPECT_EQ(failed.status, ChangesStatus::WriteFailed);
    EXPECT_EQ(failed.outcome, Outcome::CommunicationError);
    // An accepted write is not enough to confirm a block; that takes a matching read-back, which
    // this transfer never reached.
    EXPECT_TRUE(failed.confirmed.empty());
    EXPECT_EQ(d.recorder.written.size(), 2u);
    Image updated = base;
    link::ApplyConfirmedBlocks(updated, image, failed);
    EXPECT_EQ(Addresses(link::FindChangedBlocks(image, updated, WriteScope::All)), all);

    // The new dialogue starts without faults from what the failed one left, so the first two
    // blocks are already in the radio and are sent again over equal contents.
    RadioDialogue again(d.radio.Radio().Memory());
    const auto done =
        link::WriteChanges(again.link, image, updated, WriteScope::All, again.recorder);
    EXPECT_EQ(done.status, ChangesStatus::Written);
    EXPECT_EQ(again.radio.Commands(), ChangesDialogue(image, all));
    EXPECT_EQ(again.radio.Radio().Memory().bytes, emulator::MemoryFromImage(image).bytes);
}

TEST_F(ChangesAfterFailure, FailedReadBackConfirmsWhatCameBackAndTheNextSendsTheRest) {
    // Identification, six writes, the end command and three reads answered:
    // channel 0 is confirmed whole, channel 16 only by its first line.
    RadioDialogue d(emulator::MemoryFromImage(base), Faults({"silent-after=11"}));
    const auto failed = link::WriteChanges(d.link, image, base, WriteScope::All, d.recorder);
    EXPECT_EQ(failed.status, ChangesStatus::ReadBackFailed);
    EXPECT_EQ(failed.outcome, Outcome::CommunicationError);
    EXPECT_EQ(Addresses(failed.confirmed), (std::vector<int>{0x0200, 0x0210, 0x0400}));
    Image updated = base;
    // Channel 16 stays as the base has it although its first line was confirmed: a channel is not
    // taken over while one of its changed lines is unconfirmed. That is why 0x0400 is among the
    // remaining blocks below.
    link::ApplyConfirmedBlocks(updated, image, failed);

    // The same radio goes on with its memory kept. It already took all six writes, but the blocks
    // not yet merged into the base are sent again.
    d.radio.Radio().SetFaults({});
    const auto rest = link::WriteChanges(d.link, image, updated, WriteScope::All, d.recorder);
    EXPECT_EQ(rest.status, ChangesStatus::Written);
    const std::vector<int> remaining = {0x0400, 0x0410, 0x0600, 0x0610};
    EXPECT_EQ(Addresses(rest.changed), remaining);
    auto commands = d.radio.Commands();
    // Drops the commands of the failed transfer: identification, six writes, the end command,
    // three answered reads and the one left unanswered, 1 + 6 + 1 + 3 + 1 = 12.
    commands.erase(commands.begin(), commands.begin() + 12);
    EXPECT_EQ(commands, ChangesDialogue(image, remaining));
    EXPECT_EQ(d.radio.Radio().Memory().bytes, emulator::MemoryFromImage(image).bytes);
    link::ApplyConfirmedBlocks(updated, image, rest);
    EXPECT_TRUE(link::FindChangedBlocks(image, updated, WriteScope::All).empty());
}

TEST_F(ChangesAfterFailure, BlockReadBackOtherwiseIsAVerifyErrorNamingIt) {
    // Command 5 writes channel 16's second line; the radio drops it.
    RadioDialogue d(emulator::MemoryFromImage(base), Faults({"drop-write=5"}));
    const auto result = link::WriteChanges(d.link, image, base, WriteScope::All, d.recorder);
    EXPECT_EQ(result.status, ChangesStatus::VerifyError);
    // The dialogue itself ran to its end, so the outcome is success; the difference shows in the
    // status and in mismatch.
    EXPECT_EQ(result.outcome, Outcome::Success);
    ASSERT_TRUE(result.mismatch);
    EXPECT_EQ(result.mismatch->sent.block.address, 0x0410);
    EXPECT_EQ(link::DescribeBlock(result.mismatch->sent.place), "channel 16 line 2");
    // The dropped write left the old contents in place, so the read returns the base's digits.
    EXPECT_EQ(result.mismatch->readBack, FullWriteDigits(base).at(0x0410));
    // Reading goes on past the mismatch, so channel 32 is still confirmed.
    EXPECT_EQ(Addresses(result.confirmed),
              (std::vector<int>{0x0200, 0x0210, 0x0400, 0x0600, 0x0610}));

    Image updated = base;
    link::ApplyConfirmedBlocks(updated, image, result);
    // Both lines of channel 16 are due again, the confirmed first one too, because the channel is
    // merged as a whole.
    EXPECT_EQ(Addresses(link::FindChangedBlocks(image, updated, WriteScope::All)),
              (std::vector<int>{0x0400, 0x0410}));
}

TEST(DescribeBlock, NamesWhatTheBlockHolds) {
    const auto places = link::WritePlaces(WriteScope::All);
    // Dialer memories are named from 1 and channels from 0: 0x1F80 is index 8 and so M9, while
    // 0x0380 is index 12 and stays channel 12.
    const std::map<int, std::string> names = {
        {0x00E0, "settings line 1"},     {0x00F0, "settings line 2"},
        {0x0110, "VFO row line 2"},      {0x0120, "Call row line 1"},
        {0x0150, "Repeater row line 2"}, {0x1F80, "dialer memory M9"},
        {0x0380, "channel 12 line 1"},   {0x1AF0, "channel 199 line 2"},
    };
    for (const auto& place : places) {
        if (const auto name = names.find(place.address); name != names.end()) {
            EXPECT_EQ(link::DescribeBlock(place), name->second);
        }
    }
}

} // namespace
} // namespace tq::test
