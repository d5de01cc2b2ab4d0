// TxCommand's completion rule, reply values and stale-character handling,
// and the acceptance checks of the block exchanges, over a scripted port
// whose time-outs come at once.
#include "link/Protocol.h"
#include "link/RadioLink.h"

#include <gtest/gtest.h>

#include <deque>

namespace tq::link {
namespace {

// Stands in for the serial device. A wait moves one scripted arrival into pending_, and a read
// hands over all of pending_ and empties it. One entry in arrivals is thus one piece of a reply as
// the link gets it.
class ScriptedPort final : public Port {
public:
    std::string stale;                // waiting before the command is sent
    std::deque<std::string> arrivals; // one per wait after the command
    bool failWrite = false;
    bool failAfterArrivals = false; // the device goes away once arrivals run out
    std::string written;
    bool open = true;

    bool Open() override { return open = true; }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
    // The data is recorded even when the write is to fail, so a test can compare what was sent in
    // both cases.
    bool Write(std::string_view data) override {
        written += data;
        return !failWrite;
    }
    bool ReadAvailable(std::string& received) override {
        received += pending_;
        pending_.clear();
        return open;
    }
    // The deadline and the size are ignored. When the script runs out the answer comes at once, as
    // a time-out or, with failAfterArrivals set, as a device failure.
    WaitResult WaitForData(Clock::time_point, size_t) override {
        if (!arrivals.empty()) {
            pending_ += arrivals.front();
            arrivals.pop_front();
            return WaitResult::DataArrived;
        }
        return failAfterArrivals ? WaitResult::Failed : WaitResult::TimedOut;
    }
    std::string DeviceName() const override { return "scripted"; }
    std::string ErrorText() const override { return "scripted failure"; }

    // Puts the stale characters where a read finds them without a wait, as if they had come in
    // before the command. Call it after setting stale and before the command is sent.
    void Arm() { pending_ = stale; }

private:
    std::string pending_;
};

// 32 hex digits, the length of one block's data in a reply or a write command.
const std::string kData = "0123456789ABCDEF0123456789ABCDEF";

// One scripted exchange and the text TxCommand must give for it. "False00" stands for a port
// failure and "False01" for a reply that was not complete in time. Any other value is the reply
// itself, echo included.
struct ReplyCase {
    const char* name;
    std::string command;
    std::string stale;
    std::deque<std::string> arrivals;
    bool failWrite;
    bool failAfter;
    std::string expected;
};
void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << c.name;
}

class TxCommandRule : public testing::TestWithParam<ReplyCase> {};

TEST_P(TxCommandRule, ReturnsTheReplyValue) {
    const ReplyCase& c = GetParam();
    ScriptedPort port;
    port.stale = c.stale;
    port.arrivals = c.arrivals;
    port.failWrite = c.failWrite;
    port.failAfterArrivals = c.failAfter;
    // Must follow the setting of stale above, since it copies that text.
    port.Arm();
    RadioLink link(port);
    EXPECT_EQ(link.TxCommand(c.command).Text(), c.expected);
    // The command goes out unchanged and once, its carriage return included, even when the reply
    // fails.
    EXPECT_EQ(port.written, c.command);
    // A port failure closes the port, so the next transfer opens it afresh.
    EXPECT_EQ(port.IsOpen(), c.expected != "False00");
}

// A reply is complete when it ends in a line feed and has at least four characters beyond the
// echo. "TQ380\r" is 6 characters, so "TQ380\rOK\r\n" with 10 is complete, while "TQ380\rK\r\n"
// with 9 times out. The longest answer is 34 characters, 32 of data and the line end; 35 after the
// echo stop the collection without a line feed. In CharactersAheadOfTheEchoAreDropped the first
// piece has 38 characters and ends in a line feed, yet collecting goes on because it holds no
// echo.
INSTANTIATE_TEST_SUITE_P(
    Cases, TxCommandRule,
    testing::Values(
        ReplyCase{"ReadReplyInOnePiece",
                  "AL~F0200R\r",
                  "",
                  {"AL~F0200R\r" + kData + "\r\n"},
                  false,
                  false,
                  "AL~F0200R\r" + kData + "\r\n"},
        ReplyCase{"ReplyInManyPieces",
                  "TQ380\r",
                  "",
                  {"TQ3", "80\r", "O", "K\r", "\n"},
                  false,
                  false,
                  "TQ380\rOK\r\n"},
        ReplyCase{"EchoAndLineEndAloneIsNotComplete",
                  "TQ380\r",
                  "",
                  {"TQ380\r\r\n"},
                  false,
                  false,
                  "False01"},
        ReplyCase{"ThreeCharactersBeyondTheEchoAreNotEnough",
                  "TQ380\r",
                  "",
                  {"TQ380\rK\r\n"},
                  false,
                  false,
                  "False01"},
        ReplyCase{"LastCharacterMustBeLineFeed",
                  "TQ380\r",
                  "",
                  {"TQ380\rOK\r\nX"},
                  false,
                  false,
                  "False01"},
        ReplyCase{"OkInsteadOfDataStillEndsTheCollection",
                  "AL~F0200R\r",
                  "",
                  {"AL~F0200R\rOK\r\n"},
                  false,
                  false,
                  "AL~F0200R\rOK\r\n"},
        ReplyCase{"NothingAtAll", "AL~E\r", "", {}, false, false, "False01"},
        ReplyCase{"StaleCharactersAreDropped",
                  "TQ380\r",
                  "AL~F0100R\r00\r\n",
                  {"TQ380\rOK\r\n"},
                  false,
                  false,
                  "TQ380\rOK\r\n"},
        // Past the echo and the longest answer the reply can only be wrong:
        // collecting stops there, and what follows is never read.
        ReplyCase{"ReplyLongerThanAnyAnswerStopsTheCollection",
                  "TQ380\r",
                  "",
                  {"TQ380\r" + kData + "OK\r", "\n"},
                  false,
                  false,
                  "TQ380\r" + kData + "OK\r"},
        // The rest of an answer to an earlier program's command, coming
        // after this command went out, is no part of the reply.
        ReplyCase{"CharactersAheadOfTheEchoAreDropped",
                  "AL~F0200R\r",
                  "",
                  {"W" + kData + "\rOK\r\n", "AL~F0200R\r" + kData + "\r\n"},
                  false,
                  false,
                  "AL~F0200R\r" + kData + "\r\n"},
        ReplyCase{"EchoInPiecesAfterAStaleAnswer",
                  "TQ380\r",
                  "",
                  {"OK\r\nTQ", "380\rOK", "\r\n"},
                  false,
                  false,
                  "TQ380\rOK\r\n"},
        // A reply that never shows the echo is returned as it came, for
        // the exchange to reject.
        ReplyCase{"ReplyEchoingAnotherCommandComesAsItIs",
                  "AL~F0130R\r",
                  "",
                  {"AL~F0210R\r" + kData + "\r\n"},
                  false,
                  false,
                  "AL~F0210R\r" + kData + "\r\n"},
        ReplyCase{"WriteFails", "TQ380\r", "", {}, true, false, "False00"},
        ReplyCase{
            "PortFailsWhileCollecting", "AL~F0200R\r", "", {"AL~F02"}, false, true, "False00"}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

// One reply and whether the exchange chosen by kind may accept it. TxCommand only collects a
// reply; these rows test the stricter check that the block exchanges put on top of it.
struct CheckCase {
    const char* name;
    enum { Read, Write, Identify } kind;
    std::string reply;
    bool accepted;
};
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class ExchangeCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(ExchangeCheck, AcceptsOnlyTheExactReply) {
    const CheckCase& c = GetParam();
    ScriptedPort port;
    // A single arrival, so the reply comes in one piece after the command. Arm is not called, as
    // nothing is waiting beforehand.
    port.arrivals = {c.reply};
    RadioLink link(port);
    BlockReply result;
    switch (c.kind) {
    case CheckCase::Read:
        result = link.ReadBlock(0x1F80);
        // The address is sent as four upper-case hex digits, with R for a read and W for a write.
        EXPECT_EQ(port.written, "AL~F1F80R\r");
        break;
    case CheckCase::Write:
        result = link.WriteBlock(0x1AF0, kData);
        EXPECT_EQ(port.written, "AL~F1AF0W" + kData + "\r");
        break;
    case CheckCase::Identify:
        result = link.SendExpectingOk(kIdentifyCommand);
        break;
    }
    EXPECT_EQ(result.accepted, c.accepted);
    // The data is compared only for an accepted read; the other exchanges return no block to look
    // at.
    if (c.kind == CheckCase::Read && c.accepted) {
        // Characters 11 to 42, unchecked: whatever stands there is the block.
        EXPECT_EQ(result.data, c.reply.substr(10, 32));
    }
}

// The radio echoes a write command whole, data included: 9 + 32 + 1 = 42 characters. It is built
// from kData and must stay below it, since constants in one source file are initialised from top
// to bottom.
const std::string kWriteEcho = "AL~F1AF0W" + kData + "\r";

// Accepted lengths, from the start of the echo, are 44 for a read (10 + 32 + 2), 46 for a write
// (42 + 4) and 10 for the identification (6 + 4). Length alone is not enough: the echo must match
// the command sent, as WriteEchoOfOtherData shows, where only the last data digit differs. The
// length counts after stale characters are dropped, so IdentifyAfterStaleAnswer passes with four
// extra characters in front.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeCheck,
    testing::Values(
        CheckCase{"ReadOf44", CheckCase::Read, "AL~F1F80R\r" + kData + "\r\n", true},
        CheckCase{"ReadWithNonHexDataIsAccepted", CheckCase::Read,
                  "AL~F1F80R\rzz23456789ABCDEF0123456789ABCDE?\r\n", true},
        CheckCase{"ReadOf43", CheckCase::Read, "AL~F1F80R\r" + kData.substr(1) + "\r\n", false},
        CheckCase{"ReadAnsweredOk", CheckCase::Read, "AL~F1F80R\rOK\r\n", false},
        CheckCase{"WriteOk", CheckCase::Write, kWriteEcho + "OK\r\n", true},
        CheckCase{"WriteNg", CheckCase::Write, kWriteEcho + "NG\r\n", false},
        CheckCase{"WriteOkTooLong", CheckCase::Write, kWriteEcho + "XOK\r\n", false},
        CheckCase{"IdentifyOk", CheckCase::Identify, "TQ380\rOK\r\n", true},
        CheckCase{"IdentifyNg", CheckCase::Identify, "TQ380\rNG\r\n", false},
        CheckCase{"IdentifyLong", CheckCase::Identify, "TQ380\r OK\r\n", false},
        // Right in length, but the answer to another command.
        CheckCase{"ReadEchoedAsAnotherBlock", CheckCase::Read, "AL~F0210R\r" + kData + "\r\n",
                  false},
        CheckCase{"ReadEchoGarbled", CheckCase::Read, "AL~F1F8?R\r" + kData + "\r\n", false},
        CheckCase{"WriteEchoedAsAnotherBlock", CheckCase::Write, "AL~F1AE0W" + kData + "\rOK\r\n",
                  false},
        CheckCase{"WriteEchoOfOtherData", CheckCase::Write,
                  "AL~F1AF0W" + kData.substr(0, 31) + "0\rOK\r\n", false},
        CheckCase{"IdentifyEchoedAsEnd", CheckCase::Identify, "AL~E\rOK\r\n", false},
        CheckCase{"IdentifyAfterStaleAnswer", CheckCase::Identify, "OK\r\nTQ380\rOK\r\n", true}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(TxEnd, SendsTheEndCommandAndIgnoresItsReply) {
    ScriptedPort port;
    // The same NG that makes an identification or a write fail has no effect here.
    port.arrivals = {"AL~E\rNG\r\n"};
    RadioLink link(port);
    link.TxEnd();
    EXPECT_EQ(port.written, "AL~E\r");
}

} // namespace
} // namespace tq::link
