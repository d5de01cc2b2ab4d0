// The command line: the clone file is the first plain argument, and our own
// options never become it.
#include "ui/ProgramOptions.h"
#include "core/CommandLine.h"

#include <gtest/gtest.h>

namespace tq::ui {
namespace {

// Runs argument lists through the option parser and compares the file, demo flag, port and
// language with a table. Each row is one command line without the program name, and its last field
// says whether parsing must fail. A separate test carries a quoted file argument on through the
// step that prepares it for opening.
struct OptionsCase {
    const char* name;
    QStringList arguments;
    QString file;
    bool demo;
    QString port;
    QString language;
    bool error;
};
void PrintTo(const OptionsCase& c, std::ostream* os) {
    *os << c.arguments.join(' ').toStdString();
}

class ProgramOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ProgramOptionsTest, Parses) {
    const OptionsCase& c = GetParam();
    // The parser expects the program name first, as in argv, so it is put in front here.
    const ProgramOptions options = ParseProgramOptions(QStringList{"tq380"} + c.arguments);
    EXPECT_EQ(!options.error.isEmpty(), c.error) << options.error.toStdString();
    // After an error the other fields are not checked; their values in such rows mean nothing.
    if (c.error) {
        return;
    }
    EXPECT_EQ(options.file, c.file);
    EXPECT_EQ(options.demo, c.demo);
    EXPECT_EQ(options.portDevice, c.port);
    EXPECT_EQ(options.language, c.language);
}

// Options may stand before or after the file. A bare "--" ends them, so the "--demo" after it is a
// file name and the demo flag stays false.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, ProgramOptionsTest,
    ::testing::Values(
        OptionsCase{"NoArguments", {}, "", false, "", "", false},
        OptionsCase{"FileWithASpace", {"my radio.380"}, "my radio.380", false, "", "", false},
        OptionsCase{"DemoBeforeTheFile", {"--demo", "a.380"}, "a.380", true, "", "", false},
        OptionsCase{"DemoAfterTheFile", {"a.380", "--demo"}, "a.380", true, "", "", false},
        OptionsCase{"PortAndFile",
                    {"--port", "/dev/ttyUSB0", "b.380"},
                    "b.380",
                    false,
                    "/dev/ttyUSB0",
                    "",
                    false},
        OptionsCase{"InlinePortAndLanguage",
                    {"--port=COM3", "--lang", "ja"},
                    "",
                    false,
                    "COM3",
                    "ja",
                    false},
        OptionsCase{
            "DemoAfterDoubleDashIsTheFile", {"--", "--demo"}, "--demo", false, "", "", false},
        OptionsCase{"PortWithoutDevice", {"--port"}, "", false, "", "", true},
        OptionsCase{"UnknownOption", {"--colour"}, "", false, "", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandFileTest, QuotedPathLosesItsQuotesOnly) {
    // The quotes survive the parser and are removed by PrepareCommandFile. Text without quotes
    // must keep its first and last characters: "abcdef" stays whole.
    const ProgramOptions options = ParseProgramOptions({"tq380", "\"c:/radio/x.380\""});
    EXPECT_EQ(PrepareCommandFile(options.file.toStdString()), "c:/radio/x.380");
    EXPECT_EQ(PrepareCommandFile("abcdef"), "abcdef");
    EXPECT_EQ(PrepareCommandFile(""), "");
}

} // namespace
} // namespace tq::ui
