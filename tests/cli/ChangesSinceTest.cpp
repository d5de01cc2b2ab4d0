// write --changes-since refuses a base it cannot compare with before it
// touches any port.
#include "tests/support/ToolRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tq {
namespace {

using testsupport::ToolRun;

ToolRun RunTool(const std::vector<std::string>& args) {
    return testsupport::RunProgram(QStringLiteral(TQ380CTL), args, 30000);
}

TEST(ChangesSince, RefusesABaseOfAnotherModelOrOneThatDoesNotOpen) {
    QTemporaryDir dir;
    const auto file = [&dir](const char* name) { return dir.filePath(name).toStdString(); };
    ASSERT_EQ(RunTool({"new", "-o", file("e.380"), "--model", "E", "--kind", "A"}).status, 0);
    ASSERT_EQ(RunTool({"new", "-o", file("e0.380"), "--model", "E"}).status, 0);
    ASSERT_EQ(RunTool({"new", "-o", file("t.380"), "--model", "T"}).status, 0);
    ASSERT_EQ(RunTool({"new", "-o", file("a.380"), "--model", "A"}).status, 0);
    testsupport::WriteBytes(file("one.csv"), "Location,Name,Frequency\n12,ONE,145.500000\n");
    ASSERT_EQ(RunTool({"import", file("t.380"), file("one.csv"), "-o", file("t.380")}).status, 0);
    // No radio is there: a refusal must come before the port is opened.
    const std::string port = file("no-radio");
    struct Case {
        std::string image;
        std::string base;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {"e.380", "t.380", 6,
         "Model Mismatch\nThe base is for a TQ-380 T with image kind 0; the image is for a "
         "TQ-380 E with image kind A.\n"},
        {"e.380", "e0.380", 6,
         "Model Mismatch\nThe base is for a TQ-380 E with image kind 0; the image is for a "
         "TQ-380 E with image kind A.\n"},
        {"e.380", "missing.380", 4, "File Open Error\n" + file("missing.380") + ": no such file\n"},
        {"e.380", "one.csv", 3,
         "Data Error\n" + file("one.csv") + ": line 1 has 23 characters, not 32\n"},
        // An A image is one for a T radio: compared, so the port is reached.
        {"t.380", "a.380", 2, "COM Port Error\n" + port + " is not present\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool({"write", "--port", port, file(c.image.c_str()),
                                     "--changes-since", file(c.base.c_str())});
        EXPECT_EQ(run.status, c.status) << c.base;
        EXPECT_EQ(run.err, c.err) << c.base;
    }
}

} // namespace
} // namespace tq
