// How each transfer ends when the radio, the line or the port fails, and
// what it leaves in the image: the first failed exchange stops it, with no
// further command and no end command.
#include "tests/support/TestImage.h"

#include "codec/MemCodec.h"
#include "codec/SettingsCodec.h"
#include "link/SerialPort.h"

#include <gtest/gtest.h>

#include <functional>

namespace tq::test {
namespace {

using link::Outcome;
using TransferCall = std::function<Outcome(link::RadioLink&, Image&, link::TransferObserver&)>;

// These wrappers give the five transfers one common type, so a table row or a loop can hold any of
// them. The auto parameters take their types from TransferCall.
const TransferCall kReadMemory = [](auto& l, auto& i, auto& o) {
    return link::ReadMemory(l, i, o);
};
const TransferCall kWriteMemory = [](auto& l, auto& i, auto& o) {
    return link::WriteMemory(l, i, o);
};
const TransferCall kReadSettings = [](auto& l, auto& i, auto& o) {
    return link::ReadSettings(l, i, o);
};
const TransferCall kWriteSettings = [](auto& l, auto& i, auto& o) {
    return link::WriteSettings(l, i, o);
};
const TransferCall kIdentify = [](auto& l, auto& i, auto& o) {
    return link::IdentifyModel(l, i, o);
};

// One row of the failure table. The number in a fault counts commands from 1 and equals
// commandsReceived in every row: "short=7" spoils the reply to command 7, and the radio must then
// have seen exactly 7 commands.
struct FailureCase {
    const char* name;
    TransferCall transfer;
    std::vector<std::string> faults;
    Outcome outcome;
    int commandsReceived; // the failing command is the last one the radio sees
};
// GoogleTest finds this by its name and argument types. Without it a failing case would be shown
// as the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedExchange : public testing::TestWithParam<FailureCase> {};

TEST_P(FailedExchange, StopsAtOnce) {
    const FailureCase& c = GetParam();
    // The radio's memory and the image both come from this one image, so the injected fault is the
    // only thing that can make the transfer fail.
    const Image source = MakeVariedImage();
    RadioDialogue d(emulator::MemoryFromImage(source), Faults(c.faults), Pacing::Skipped);
    Image image = source;
    auto& recorder = d.recorder;

    EXPECT_EQ(c.transfer(d.link, image, recorder), c.outcome);

    const auto commands = d.radio.Commands();
    EXPECT_EQ(static_cast<int>(commands.size()), c.commandsReceived);
    // AL~E is the end command. Sending it after a failure would also raise the count checked
    // above, but this names the mistake directly.
    for (const auto& command : commands) {
        EXPECT_NE(command, "AL~E");
    }
    // The observer must be told the same outcome that the call returned, and told it once only.
    EXPECT_EQ(recorder.outcome, c.outcome);
    EXPECT_EQ(recorder.finished, 1);
}

// The write rows count the identification as command 1, so "no-ok=250" refuses the 249th command
// after it. The last argument turns each row's name into the test's name, so names must be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedExchange,
    testing::Values(
        // A reply one character short fails on its length at once.
        FailureCase{"ShortReadReply", kReadMemory, {"short=7"}, Outcome::CommunicationError, 7},
        FailureCase{
            "ShortSettingsReadReply", kReadSettings, {"short=15"}, Outcome::CommunicationError, 15},
        FailureCase{
            "NgToWriteMemoryIdentify", kWriteMemory, {"no-ok=1"}, Outcome::CommunicationError, 1},
        FailureCase{
            "NgToAMemoryWrite", kWriteMemory, {"no-ok=250"}, Outcome::CommunicationError, 250},
        FailureCase{
            "NgToASettingsWrite", kWriteSettings, {"no-ok=5"}, Outcome::CommunicationError, 5},
        FailureCase{"NgToIdentification", kIdentify, {"no-ok=1"}, Outcome::CommunicationError, 1},
        FailureCase{
            "HangUpDuringReadMemory", kReadMemory, {"hangup=120"}, Outcome::ComPortError, 120},
        FailureCase{
            "HangUpDuringWriteSettings", kWriteSettings, {"hangup=9"}, Outcome::ComPortError, 9},
        FailureCase{"HangUpAtIdentification", kIdentify, {"hangup=1"}, Outcome::ComPortError, 1},
        // After its first command identification reports every failure,
        // a port failure too, as a communication error.
        FailureCase{
            "HangUpAtIdentificationRead", kIdentify, {"hangup=2"}, Outcome::CommunicationError, 2}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(FailedTransfer, SilentRadioTimesOutAfterTwoSecondsWithNoFurtherCommand) {
    // With "silent-after=0" not even the first command is answered. Skipped pacing does not
    // shorten the wait for a reply, so this test really takes two seconds.
    RadioDialogue d(emulator::RadioMemory{}, Faults({"silent-after=0"}), Pacing::Skipped);
    Image image = MakeNewImage();
    const Image before = image;

    const auto start = link::Clock::now();
    EXPECT_EQ(link::ReadMemory(d.link, image, d.recorder), Outcome::CommunicationError);
    // Only a lower limit is checked, so a slow machine cannot make the test fail.
    EXPECT_GE(link::Clock::now() - start, std::chrono::milliseconds(2000));
    EXPECT_EQ(d.radio.Commands(), (std::vector<std::string>{"AL~F0200R"}));
    EXPECT_EQ(image.MemText, before.MemText);
}

TEST(FailedTransfer, EndCommandUnansweredKeepsTheIdentifiedModel) {
    emulator::RadioMemory memory;
    memory.SetIdentity(1, true);
    // Two commands are answered and the third, the end command, is not. By then the model has been
    // read.
    RadioDialogue d(memory, Faults({"silent-after=2"}), Pacing::Skipped);
    // The image starts as model 0, so the 1 found below can only have come from the radio.
    Image image = MakeNewImage(0);

    EXPECT_EQ(link::IdentifyModel(d.link, image, d.recorder), Outcome::CommunicationError);
    EXPECT_EQ(image.settings.opbModel, 1);
    EXPECT_TRUE(image.CloneKindA);
    EXPECT_EQ(d.recorder.modelIdentified, 1);
}

TEST(FailedTransfer, MissingDeviceIsAPortErrorForEveryTransfer) {
    for (const auto& transfer :
         {kReadMemory, kWriteMemory, kReadSettings, kWriteSettings, kIdentify}) {
        // A new, empty directory ensures that the device path does not exist.
        QTemporaryDir dir;
        link::SerialPort port(dir.filePath("no-such-device").toStdString());
        // The link uses the port by reference to the end of the pass, so the port is declared
        // first and destroyed after it. Nothing here opens the port: the transfer does that
        // itself, and fails.
        link::RadioLink dialogue(port);
        Image image = MakeNewImage();
        const Image before = image;
        Recorder recorder;
        EXPECT_EQ(transfer(dialogue, image, recorder), Outcome::PortNotOpened);
        EXPECT_STREQ(link::OutcomeMessage(recorder.outcome), "COM Port Error");
        EXPECT_EQ(image.SettingsLine1, before.SettingsLine1);
        EXPECT_EQ(image.settings, before.settings);
    }
}

// Channel n is read with commands 2n+1 and 2n+2, so channel 5 takes 11 and 12. Its first block
// arrives whole, yet nothing of the channel may be stored: a channel goes into the image only when
// both blocks are in.
TEST(FailedTransfer, ReadMemoryKeepsChannelsBeforeTheFailureOnly) {
    // Channel 5's second block is command 12.
    const Image source = MakeVariedImage();
    RadioDialogue d(emulator::MemoryFromImage(source), Faults({"short=12"}), Pacing::Skipped);
    Image image = MakeNewImage();
    const Image before = image;

    EXPECT_EQ(link::ReadMemory(d.link, image, d.recorder), Outcome::CommunicationError);
    for (int i = 0; i < kChannelCount; ++i) {
        const Image& expected = i < 5 ? source : before;
        EXPECT_EQ(image.MemText[i], expected.MemText[i]) << i;
        EXPECT_EQ(image.MemValue[i], expected.MemValue[i]) << i;
        EXPECT_EQ(image.MemFlag[i], expected.MemFlag[i]) << i;
    }
    // The observer hears of a channel only once it is stored, so 5 is missing although its first
    // block was read.
    EXPECT_EQ(d.recorder.channels, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(FailedTransfer, ReadSettingsFailingAtTheSecondLineKeepsThePages) {
    const Image source = MakeVariedImage();
    RadioDialogue d(emulator::MemoryFromImage(source), Faults({"short=2"}), Pacing::Skipped);
    Image image = MakeNewImage();
    const Image before = image;

    EXPECT_EQ(link::ReadSettings(d.link, image, d.recorder), Outcome::CommunicationError);
    Image expected = source;
    // Gives the copy the line text that belongs to its settings, for comparison with the line read
    // from the radio.
    MakeSettingsData(expected);
    EXPECT_EQ(image.SettingsLine1, expected.SettingsLine1);
    EXPECT_EQ(image.SettingsLine2, before.SettingsLine2);
    // The first line is kept as raw text, but the settings are decoded only after a complete read,
    // so they stay as they were.
    EXPECT_EQ(image.settings, before.settings);
    EXPECT_EQ(d.recorder.settingsDecoded, 0);
}

TEST(FailedTransfer, WriteSettingsRefusedAtIdentificationKeepsTheLines) {
    RadioDialogue d(emulator::RadioMemory{}, Faults({"no-ok=1"}), Pacing::Skipped);
    Image image = MakeVariedImage();
    // This line and the frequency below are marks set by hand. If the transfer rebuilt the lines
    // or changed the VFO rows before the radio accepted the identification, the marks would be
    // gone.
    image.SettingsLine1 = std::string(32, '7');
    image.VfoValue[RowRepeater][ColFreq] = 150.0;

    EXPECT_EQ(link::WriteSettings(d.link, image, d.recorder), Outcome::CommunicationError);
    EXPECT_EQ(image.SettingsLine1, std::string(32, '7'));
    EXPECT_EQ(image.VfoValue[RowRepeater][ColFreq], 150.0);
}

TEST(FailedTransfer, ChannelRejectedByTheDecoderIsLeftAsItWas) {
    // Channel 3 carries a transmit tone code of 50, outside the tone table.
    const Image source = MakeVariedImage();
    emulator::RadioMemory memory = emulator::MemoryFromImage(source);
    // Channels start at 0x0200 and take 0x20 bytes each, so channel 3 starts at 0x0260 and this is
    // byte 0x026C, in the first of its two blocks.
    memory.bytes[0x0200 + 0x20 * 3 + 12] = 50;
    RadioDialogue d(memory, {}, Pacing::Skipped);
    Image image = MakeNewImage();
    const Image before = image;

    EXPECT_EQ(link::ReadMemory(d.link, image, d.recorder), Outcome::RecordRejected);
    EXPECT_EQ(image.MemText[2], source.MemText[2]);
    EXPECT_EQ(image.MemText[3], before.MemText[3]);
    EXPECT_EQ(image.MemValue[3], before.MemValue[3]);
    // Four channels of two blocks each: the bad byte is in command 7's reply, but decoding waits
    // for command 8. Nothing is sent after the rejection, not even the end command.
    EXPECT_EQ(d.radio.Commands().size(), 8u);
}

TEST(FailedTransfer, PortFailureClosesThePort) {
    RadioDialogue d(emulator::NewRadioMemory(0, false), Faults({"hangup=1"}), Pacing::Skipped);
    Image image = MakeNewImage();
    EXPECT_EQ(link::IdentifyModel(d.link, image, d.recorder), Outcome::ComPortError);
    EXPECT_FALSE(d.port.IsOpen());
    // The radio answers again behind the same link, as a cable plugged in again.
    EXPECT_EQ(link::IdentifyModel(d.link, image, d.recorder), Outcome::Success);
    // Still true after a successful run, so it tells that the hang-up took place, not that the
    // line is down now.
    EXPECT_TRUE(d.radio.Radio().HungUp());
}

} // namespace
} // namespace tq::test
