// The virtual radio's answers and faults, command by command.
#include "emulator/RadioProtocol.h"

#include <gtest/gtest.h>

namespace tq::emulator {
namespace {

const std::string kData = "00112233445566778899AABBCCDDEEFF";

struct Step {
    std::string line; // sent with CR
    std::string answer;
    bool hangUp = false;
};

struct ProtocolCase {
    const char* name;
    std::vector<std::string> faults;
    std::vector<Step> steps;
};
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
            ASSERT_FALSE(reaction) << "answered before the CR of " << step.line;
            reaction = radio.Receive(ch);
        }
        ASSERT_TRUE(reaction) << step.line;
        EXPECT_EQ(reaction->answer, step.answer) << step.line;
        EXPECT_EQ(reaction->hangUp, step.hangUp) << step.line;
    }
}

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
        ProtocolCase{"HangUp", {"hangup=2"}, {{"TQ380", "OK\r\n"}, {"AL~F0200R", "", true}}}),
    [](const testing::TestParamInfo<ProtocolCase>& info) { return info.param.name; });

TEST(FaultSpec, RefusesWhatItDoesNotKnow) {
    FaultPlan plan;
    std::string error;
    for (const char* bad :
         {"short=0", "short=", "short=x", "silent-after=-1", "loud=3", "hangup"}) {
        EXPECT_FALSE(ParseFault(bad, plan, error)) << bad;
    }
    EXPECT_TRUE(ParseFault("silent-after=0", plan, error));
    EXPECT_EQ(plan.silentAfter, 0);
}

TEST(RadioMemoryDump, CarriesIdentityAndDialTexts) {
    RadioMemory memory;
    memory.SetIdentity(2, true);
    ASSERT_TRUE(memory.StoreBlockDigits(0x1F10, "313A3E3F41400000000000000000000F"));
    const auto lines = CloneFileLines(memory);
    ASSERT_EQ(lines.size(), 419u);
    EXPECT_EQ(lines[0], "Korvax TQ-380J Clone A FileStart");
    EXPECT_EQ(lines[10], "1A*#-ZZZZZZZZZZZZZZZZZZZZZZZZZZZ");
    EXPECT_EQ(lines[418], "Korvax  TQ-380  Clone  File  End");
    for (const auto& line : lines) {
        EXPECT_EQ(line.size(), 32u);
    }
}

} // namespace
} // namespace tq::emulator
