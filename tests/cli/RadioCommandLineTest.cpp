// The radio commands of tq380ctl against `tq380ctl emulate`: output, files,
// messages on stderr and exit statuses.
#include "tests/support/TestImage.h"

#include "files/CloneFile.h"
#include "tests/support/EmulatorProcess.h"
#include "tests/support/ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tq::test {
namespace {

using testsupport::ReadBytes;
using testsupport::ToArguments;
using testsupport::ToolRun;

ToolRun RunTool(const std::vector<std::string>& args) {
    return testsupport::RunProgram(QStringLiteral(TQ380CTL), args);
}

bool Exists(const std::string& path) {
    return std::ifstream(path).good();
}

// `tq380ctl emulate` for the length of a test.
class Emulator : public testsupport::EmulatorProcess {
public:
    Emulator(const std::string& link, const std::vector<std::string>& extra)
        : EmulatorProcess(QStringLiteral(TQ380CTL), link, extra) {}
};

class RadioCommand : public testing::Test {
protected:
    std::string File(const char* name) const { return dir_.filePath(name).toStdString(); }
    // A clone file of the varied image (variant E, kind A).
    std::string SavedImage() {
        Image image = MakeVariedImage(1, true);
        const std::string path = File("image.380");
        EXPECT_EQ(WriteCloneFile(image, path), FileResult::Ok);
        return path;
    }
    QTemporaryDir dir_;
    const std::string link_ = File("radio");
};

TEST_F(RadioCommand, IdentifyPrintsTheModelAndImageKind) {
    struct Case {
        std::vector<std::string> radio;
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {{"--model", "E", "--kind", "A"},
         "TQ-380 E, image kind A\n",
         "{\"variant\": 1, \"letter\": \"E\", \"model\": \"TQ-380 E\", \"kind\": \"A\"}\n"},
        {{"--model", "J"},
         "TQ-380 TFH, image kind 0\n",
         "{\"variant\": 2, \"letter\": \"J\", \"model\": \"TQ-380 TFH\", \"kind\": \"0\"}\n"},
    };
    for (const Case& c : cases) {
        Emulator radio(link_, c.radio);
        ASSERT_TRUE(radio.Ready());
        const ToolRun text = RunTool({"identify", "--port", link_});
        EXPECT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.out, c.text);
        const ToolRun json = RunTool({"identify", "--port", link_, "--json"});
        EXPECT_EQ(json.out, c.json);
    }
}

TEST_F(RadioCommand, WrittenImageReadsBackByteForByte) {
    const std::string image = SavedImage();
    const std::string dump = File("dump.380");
    Emulator radio(link_, {"--model", "E", "--kind", "A", "--dump", dump});
    ASSERT_TRUE(radio.Ready());

    const ToolRun written = RunTool({"write", "--port", link_, image, "--verify"});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.err, "");
    // The radio's own image holds exactly what the file holds.
    EXPECT_EQ(ReadBytes(dump), ReadBytes(image));

    // Read Settings never reads the Repeater-access row, so the base file
    // supplies it; everything else comes from the radio.
    const ToolRun read =
        RunTool({"read", "--port", link_, "-o", File("read.380"), "--base", image});
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(ReadBytes(File("read.380")), ReadBytes(image));
}

TEST_F(RadioCommand, ReadWithoutBaseStartsFromANewImageOfTheIdentifiedModel) {
    Emulator radio(link_, {"--model", "J", "--kind", "A"});
    ASSERT_TRUE(radio.Ready());
    const ToolRun read =
        RunTool({"read", "--port", link_, "-o", File("read.380"), "--what", "memory"});
    EXPECT_EQ(read.status, 0) << read.err;
    const std::string bytes = ReadBytes(File("read.380"));
    EXPECT_EQ(bytes.substr(0, 34), "Korvax TQ-380J Clone A FileStart\r\n");
    // The VFO defaults of the J variant: 155.0000 MHz.
    EXPECT_EQ(bytes.substr(34 * 3, 16), "8000000001550000");
}

TEST_F(RadioCommand, ReadWritesNothingWhenAnyPartFailed) {
    // Commands 1-3 identify; Read Settings is 4 to 19; Read Memory starts at 20.
    struct Case {
        const char* fault;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {"short=5", 1, "Communication Error\n"},  // settings fail, memory runs and succeeds
        {"short=21", 1, "Communication Error\n"}, // settings succeed, memory fails
        // The settings fail on the port; the radio answers again on the next
        // open, so memory runs and succeeds.
        {"hangup=6", 2, "COM Port Error\n" + link_ + ": the line hung up\n"},
    };
    for (const Case& c : cases) {
        Emulator radio(link_, {"--fault", c.fault});
        ASSERT_TRUE(radio.Ready());
        const std::string out = File("read.380");
        const ToolRun read = RunTool({"read", "--port", link_, "-o", out});
        EXPECT_EQ(read.status, c.status) << c.fault;
        EXPECT_EQ(read.err, c.err) << c.fault;
        EXPECT_FALSE(Exists(out)) << c.fault;
    }
}

TEST_F(RadioCommand, EmulatorKeepsRunningAfterAHangUp) {
    Emulator radio(link_, {"--fault", "hangup=1", "--fault", "hangup=5"});
    ASSERT_TRUE(radio.Ready());
    // Each hang-up fails its transfer; the link answers again after it.
    for (const int status : {2, 0, 2, 0}) {
        const ToolRun run = RunTool({"identify", "--port", link_});
        EXPECT_EQ(run.status, status) << run.err;
        EXPECT_TRUE(Exists(link_));
    }
    EXPECT_EQ(radio.Stop(), 0);
    EXPECT_FALSE(Exists(link_));
}

TEST_F(RadioCommand, WriteReportsEachFailureAndExitsWithTheFirst) {
    const std::string image = SavedImage();
    struct Case {
        std::vector<std::string> faults;
        std::vector<std::string> options;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"--fault", "no-ok=3"}, {"--what", "settings"}, 1, "Communication Error\n"},
        // The settings stop at their identification (command 1); the memory
        // write identifies as command 2 and is refused at command 20.
        {{"--fault", "no-ok=1", "--fault", "no-ok=20"},
         {},
         1,
         "Communication Error\nCommunication Error\n"},
        // Command 5 writes the VFO row's second line.
        {{"--fault", "drop-write=5"}, {"--what", "settings", "--verify"}, 5, "Verify Error\n"},
        {{"--fault", "drop-write=5"}, {"--what", "settings"}, 0, ""},
    };
    for (const Case& c : cases) {
        Emulator radio(link_, c.faults);
        ASSERT_TRUE(radio.Ready());
        // Without the model check, so the commands count from the write.
        std::vector<std::string> args = {"write", "--port", link_, image, "--force"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun written = RunTool(args);
        EXPECT_EQ(written.status, c.status) << c.faults.back();
        EXPECT_EQ(written.err, c.err) << c.faults.back();
    }
}

TEST_F(RadioCommand, MissingDeviceAndWrongCommandLines) {
    const std::string image = SavedImage();
    const std::string missing = File("no-such-device");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err; // checked when not empty
    };
    const std::string portError = "COM Port Error\n" + missing + " is not present\n";
    const Case cases[] = {
        {{"identify", "--port", missing}, 2, portError},
        // Identification fails first and nothing else is tried.
        {{"read", "--port", missing, "-o", File("out.380")}, 2, portError},
        // The model check fails first and nothing else is tried; without it
        // both writes are tried, as Write ALL does.
        {{"write", "--port", missing, image}, 2, portError},
        {{"write", "--port", missing, image, "--force"}, 2, portError + portError},
        {{"write", "--port", missing, image, "--what", "memory", "--force"}, 2, portError},
        {{"write", "--port", missing, File("absent.380")},
         4,
         "File Open Error\n" + File("absent.380") + ": no such file\n"},
        // diff reads the radio as read does, and stops at the identification.
        {{"diff", image, "--port", missing}, 2, portError},
        {{"read", "--port", "COM15", "-o", File("out.380")}, 64, ""},
        {{"read", "--port", missing}, 64, ""},
        {{"read", "--port", missing, "-o", File("out.380"), "--what", "vfo"}, 64, ""},
        {{"read", "--port", missing, "-o", File("out.380"), "--kind", "A"}, 64, ""},
        {{"write", "--port", missing}, 64, ""},
        {{"identify"}, 64, ""},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status) << c.args[0] << " " << c.args.back();
        if (!c.err.empty()) {
            EXPECT_EQ(run.err, c.err) << c.args[0] << " " << c.args.back();
        }
    }
    EXPECT_FALSE(Exists(File("out.380")));
}

TEST_F(RadioCommand, TraceShowsEveryCommandAndReplyWithTheTime) {
    Emulator radio(link_, {"--fault", "silent-after=2"});
    ASSERT_TRUE(radio.Ready());
    const std::string trace = File("trace.txt");
    const ToolRun run = RunTool({"identify", "--port", link_, "--trace", trace});
    EXPECT_EQ(run.status, 1);
    const QStringList lines =
        QString::fromStdString(ReadBytes(trace)).split('\n', Qt::SkipEmptyParts);
    const QStringList expected = {
        "> TQ380<CR>",     "< TQ380<CR>OK<CR><LF>",
        "> AL~F0000R<CR>", "< AL~F0000R<CR>000000AA000000000000000000000000<CR><LF>",
        "> AL~E<CR>",      "< AL~E<CR>  (no complete reply within 2000 ms: False01)",
    };
    ASSERT_EQ(lines.size(), expected.size());
    const QRegularExpression stamp("^ *([0-9]+) ms  (.*)$");
    for (int i = 0; i < lines.size(); ++i) {
        const auto match = stamp.match(lines[i]);
        ASSERT_TRUE(match.hasMatch()) << lines[i].toStdString();
        EXPECT_EQ(match.captured(2), expected[i]);
    }
}

TEST_F(RadioCommand, EmulatorDumpsOnExitAndRemovesItsLink) {
    const std::string image = SavedImage();
    const std::string dump = File("dump.380");
    Emulator radio(link_, {"--image", image, "--dump", dump});
    ASSERT_TRUE(radio.Ready());
    EXPECT_EQ(radio.Stop(), 0);
    EXPECT_EQ(ReadBytes(dump), ReadBytes(image));
    EXPECT_FALSE(Exists(link_));
}

TEST_F(RadioCommand, PortsListsDevicesAsJson) {
    const ToolRun run = RunTool({"ports", "--json"});
    EXPECT_EQ(run.status, 0);
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out));
    EXPECT_TRUE(json.isArray());
}

} // namespace
} // namespace tq::test
