// The virtual radio's answers and faults, command by command.
#include "emulator/RadioProtocol.h"
#include "emulator/VirtualRadio.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace tq::emulator {
namespace {

// Tests the emulated radio from the inside out: the protocol object fed single characters, the
// parser that turns fault arguments into a FaultPlan, a running radio reached through a device
// path, and the clone file text made from its memory. In the table-driven cases one protocol
// object serves all steps of a case, so stored blocks and the command count that faults refer to
// carry over from step to step. The flood test acts as the computer, and relies on raw terminal
// mode and timed reads.
const std::string kData = "00112233445566778899AABBCCDDEEFF";

// The answer is compared exactly, line end included; an empty one means the radio reacts without
// sending a reply. The cases fill the fields by position, so a third value sets hangUp and a
// fourth sets flood.
struct Step {
    std::string line; // sent with CR
    std::string answer;
    bool hangUp = false;
    bool flood = false;
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. All faults of a case go into one plan.
struct ProtocolCase {
    const char* name;
    std::vector<std::string> faults;
    std::vector<Step> steps;
};
// GoogleTest finds this by argument type, so it has to stay in the namespace of ProtocolCase;
// failures then print the case name instead of raw bytes.
void PrintTo(const ProtocolCase& c, std::ostream* os) {
    *os << c.name;
}

class RadioAnswers : public testing::TestWithParam<ProtocolCase> {};

TEST_P(RadioAnswers, AnswerEachCommand) {
    const ProtocolCase& c = GetParam();
    FaultPlan plan;
    std::string error;
    for (const auto& fault : c.faults) {
        ASSERT_TRUE(ParseFault(fault, plan, error)) << error;
    }
    RadioMemory memory;
    memory.SetIdentity(1, true);
    RadioProtocol radio(memory, plan);
    for (const Step& step : c.steps) {
        std::optional<Reaction> reaction;
        for (const char ch : step.line + "\r") {
            // Looks at the result of the previous character. For TQ380, a reply already given at
            // the 0 is caught when the CR comes up, while the reply to the CR itself ends the loop
            // unhindered.
            ASSERT_FALSE(reaction) << "answered before the CR of " << step.line;
            reaction = radio.Receive(ch);
        }
        // Even a silenced command must yield a reaction, one whose answer is empty.
        ASSERT_TRUE(reaction) << step.line;
        EXPECT_EQ(reaction->answer, step.answer) << step.line;
        EXPECT_EQ(reaction->hangUp, step.hangUp) << step.line;
        EXPECT_EQ(reaction->flood, step.flood) << step.line;
    }
}

// Faults name commands by position, starting at 1. With no-ok=1, 2 and 3, the identify and the
// first write get NG; the third command is a read, which still returns data, and its zeros show
// the refused write was not stored; the fourth command succeeds. Likewise the last read of the
// malformed case shows that refused writes left the block alone. With short=2 the second reply has
// 31 digits instead of 32, and the third is normal again.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadioAnswers,
    testing::Values(
        ProtocolCase{"Dialogue",
                     {},
                     {{"TQ380", "OK\r\n"},
                      {"AL~F0000R", "0000AA55000000000000000000000000\r\n"},
                      {"AL~F1F80W" + kData, "OK\r\n"},
                      {"AL~F1F80R", kData + "\r\n"},
                      {"AL~F1f80R", kData + "\r\n"},
                      {"AL~E", "OK\r\n"}}},
        ProtocolCase{"MalformedCommandsAreRefused",
                     {},
                     {{"AL~F0208R", "NG\r\n"},
                      {"AL~F2000R", "NG\r\n"},
                      {"AL~F0200W0011", "NG\r\n"},
                      {"AL~F0200W" + kData.substr(0, 31) + "G", "NG\r\n"},
                      {"HELLO", "NG\r\n"},
                      {"AL~F0200R", "00000000000000000000000000000000\r\n"}}},
        ProtocolCase{"ShortReply",
                     {"short=2"},
                     {{"TQ380", "OK\r\n"},
                      {"AL~F0200R", "0000000000000000000000000000000\r\n"},
                      {"TQ380", "OK\r\n"}}},
        ProtocolCase{"NoOkToWriteAndIdentify",
                     {"no-ok=1", "no-ok=2", "no-ok=3"},
                     {{"TQ380", "NG\r\n"},
                      {"AL~F0200W" + kData, "NG\r\n"},
                      {"AL~F0200R", "00000000000000000000000000000000\r\n"},
                      {"AL~F0200W" + kData, "OK\r\n"}}},
        ProtocolCase{"DroppedWriteIsAnsweredButNotKept",
                     {"drop-write=1"},
                     {{"AL~F0200W" + kData, "OK\r\n"},
                      {"AL~F0200R", "00000000000000000000000000000000\r\n"}}},
        ProtocolCase{"SilentAfterTwo",
                     {"silent-after=2"},
                     {{"TQ380", "OK\r\n"}, {"TQ380", "OK\r\n"}, {"TQ380", ""}, {"AL~E", ""}}},
        ProtocolCase{"HangUp", {"hangup=2"}, {{"TQ380", "OK\r\n"}, {"AL~F0200R", "", true}}},
        ProtocolCase{"Flood",
                     {"flood=2"},
                     {{"TQ380", "OK\r\n"},
                      {"AL~F0200R", "", false, true},
                      {"AL~F0200R", "00000000000000000000000000000000\r\n"}}}),
    [](const testing::TestParamInfo<ProtocolCase>& info) { return info.param.name; });

TEST(FaultArgument, RefusesWhatItDoesNotKnow) {
    FaultPlan plan;
    std::string error;
    for (const char* bad :
         {"short=0", "short=", "short=x", "silent-after=-1", "loud=3", "hangup", "flood=0"}) {
        // EXPECT rather than ASSERT, so one wrongly accepted argument does not hide the others.
        EXPECT_FALSE(ParseFault(bad, plan, error)) << bad;
    }
    // Zero is refused for short and flood, whose commands count from 1, but here it is a number of
    // answered commands, so none is a valid amount.
    EXPECT_TRUE(ParseFault("silent-after=0", plan, error));
    EXPECT_EQ(plan.silentAfter, 0);
}

// What the computer's end of the line reads within `ms` milliseconds,
// stopping early once `enough` characters are in.
std::string ReadFor(int fd, int ms, size_t enough) {
    std::string text;
    char buffer[4096];
    pollfd pfd{fd, POLLIN, 0};
    // The time limit applies to each wait, not to the whole call, so steady data can keep it
    // reading for longer than ms. The last read may also bring in more than enough characters.
    while (text.size() < enough && ::poll(&pfd, 1, ms) > 0) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // End of file or an error ends the reading, and whatever has arrived so far is returned.
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

TEST(FloodingRadio, SendsWithoutEndUntilTheComputerSendsAgain) {
    QTemporaryDir dir;
    const std::string link = dir.filePath("radio").toStdString();
    FaultPlan plan;
    std::string error;
    ASSERT_TRUE(ParseFault("flood=1", plan, error));
    VirtualRadio radio(RadioMemory(), RadioOptions{false, plan, {}, {}});
    ASSERT_TRUE(radio.Open(link, error)) << error;
    radio.Start();
    // O_NOCTTY keeps the opened terminal from becoming the test's controlling terminal.
    const int fd = ::open(link.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Raw mode turns off line buffering, echo and CR/LF translation. Otherwise reads would wait
    // for a line end that the flood does not send, and the compared bytes could be altered.
    termios raw{};
    ASSERT_EQ(::tcgetattr(fd, &raw), 0);
    ::cfmakeraw(&raw);
    ASSERT_EQ(::tcsetattr(fd, TCSANOW, &raw), 0);

    ASSERT_EQ(::write(fd, "TQ380\r", 6), 6);
    const std::string flood = ReadFor(fd, 2000, 200'000);
    ASSERT_GE(flood.size(), 200'000u);
    EXPECT_EQ(flood.substr(0, 6), "TQ380\r");
    // The search starts at 6 to step over the echoed command, whose own CR would match.
    EXPECT_EQ(flood.find_first_of("\r\n", 6), std::string::npos); // never a reply's end

    // The next command ends the flood and is answered as usual; what was on
    // its way before it may still come first.
    ASSERT_EQ(::write(fd, "TQ380\r", 6), 6);
    std::string after;
    // The rest of the flood and the answer can arrive in pieces of any size, so the pieces are
    // joined and only the end of the text is compared.
    while (!after.ends_with("TQ380\rOK\r\n")) {
        const std::string more = ReadFor(fd, 2000, 1);
        ASSERT_FALSE(more.empty()) << "no answer after the flood";
        after += more;
        // Without this cap, a flood that did not stop would keep the loop running.
        ASSERT_LT(after.size(), 1'000'000u) << "the flood goes on";
    }
    // Once the answer is in, the line must stay quiet for 200 ms.
    EXPECT_EQ(ReadFor(fd, 200, 1), "");
    ::close(fd);
    radio.Stop();
}

TEST(RadioMemoryDump, CarriesIdentityAndDialTexts) {
    RadioMemory memory;
    memory.SetIdentity(2, true);
    // Takes 32 hex digits, one 16-byte block.
    ASSERT_TRUE(memory.StoreBlockDigits(0x1F10, "313A3E3F41400000000000000000000F"));
    const auto lines = CloneFileLines(memory);
    ASSERT_EQ(lines.size(), 419u);
    EXPECT_EQ(lines[0], "Korvax TQ-380J Clone A FileStart");
    // The stored block appears here as text, filled up with Z to the full width.
    EXPECT_EQ(lines[10], "1A*#-ZZZZZZZZZZZZZZZZZZZZZZZZZZZ");
    EXPECT_EQ(lines[418], "Korvax  TQ-380  Clone  File  End");
    // Title and end lines are held to the same 32 characters as the data lines.
    for (const auto& line : lines) {
        EXPECT_EQ(line.size(), 32u);
    }
}

} // namespace
} // namespace tq::emulator
