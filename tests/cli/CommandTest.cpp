// Runs the built tq380ctl: exit statuses, messages, and what each offline
// command writes.
#include "tests/support/ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tq {
namespace {

using testsupport::ReadBytes;
using testsupport::ToolRun;
using testsupport::WriteBytes;

// TQ380CTL has to expand to a string literal, because QStringLiteral accepts nothing else.
ToolRun RunTool(const std::vector<std::string>& args) {
    return testsupport::RunProgram(QStringLiteral(TQ380CTL), args, 30000);
}

// The tests use the sample as input only; what they write goes to the fixture's temporary folder,
// so one test cannot spoil the sample for the next.
const std::string kSample = std::string(TQ_FIXTURE_DIR) + "/sample.380";

// GoogleTest builds a new fixture object for each test, so each gets its own folder, removed again
// when dir_ is destroyed. That is why several tests can use names such as a.380 without meeting
// each other's files.
class Tool : public testing::Test {
protected:
    std::string File(const char* name) const { return dir_.filePath(name).toStdString(); }
    QTemporaryDir dir_;
};

TEST_F(Tool, UsageErrorsExitWith64) {
    // In turn: no command, an unknown one, a missing and a surplus operand, an unknown option, a
    // missing -o, a model and a kind outside the accepted letters, convert without -o and with -o
    // lacking its value, export without -o, and import without its CSV.
    const std::vector<std::vector<std::string>> lines = {
        {},
        {"frobnicate"},
        {"show"},
        {"show", kSample, kSample},
        {"show", kSample, "--colour"},
        {"new"},
        {"new", "-o", File("a.380"), "--model", "X"},
        {"new", "-o", File("a.380"), "--kind", "B"},
        {"convert", kSample},
        {"convert", kSample, "-o"},
        {"export", kSample},
        {"import", kSample, "-o", File("a.380")},
    };
    for (const auto& line : lines) {
        const ToolRun run = RunTool(line);
        // The first case has no arguments, so line[0] may be read only after the empty check.
        EXPECT_EQ(run.status, 64) << (line.empty() ? "" : line[0]);
        EXPECT_FALSE(run.err.empty());
    }
    // Three of the lines name a.380 as output; a usage error has to be found before the output is
    // created.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("a.380"))));
}

TEST_F(Tool, HelpGoesToStandardOutput) {
    for (const std::vector<std::string>& line :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"show", "--help"}}) {
        const ToolRun run = RunTool(line);
        EXPECT_EQ(run.status, 0);
        // rfind with position 0 can match only at the start, so this checks that the output begins
        // with the usage line. "show --help" has to print the import line too, that is, the
        // general help.
        EXPECT_EQ(run.out.rfind("Usage: tq380ctl", 0), 0u);
        EXPECT_NE(run.out.find("import FILE CSV -o OUT"), std::string::npos);
    }
}

TEST_F(Tool, FailuresPrintTheMessageTheFileAndTheCauseAndItsStatus) {
    std::string badHeader = ReadBytes(kSample);
    badHeader[0] = 'k';
    WriteBytes(File("bad.380"), badHeader);
    WriteBytes(File("short.380"), ReadBytes(kSample).substr(0, 34 * 300)); // ends after line 300
    WriteBytes(File("big.csv"), std::string(4 * 1024 * 1024 + 1, ','));
    const auto fileOpenError = [this](const char* name, const char* cause) {
        return "File Open Error\n" + File(name) + ": " + cause + "\n";
    };
    const auto dataError = [this](const char* name, const char* cause) {
        return "Data Error\n" + File(name) + ": " + cause + "\n";
    };
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err; // the message, then the file and the cause
    } cases[] = {
        {{"show", File("missing.380")}, 4, fileOpenError("missing.380", "no such file")},
        {{"show", File("short.380"), "--json"},
         4,
         fileOpenError("short.380", "the file ends after line 300 of 419")},
        {{"show", File("bad.380")},
         3,
         dataError("bad.380", "line 1 is not the header of a TQ-380 clone file")},
        {{"convert", File("bad.380"), "-o", File("out.380")},
         3,
         dataError("bad.380", "line 1 is not the header of a TQ-380 clone file")},
        {{"diff", kSample, File("short.380")},
         4,
         fileOpenError("short.380", "the file ends after line 300 of 419")},
        {{"convert", kSample, "-o", File("no-folder/out.380")},
         4,
         fileOpenError("no-folder/out.380", "no such folder")},
        {{"export", kSample, "-o", File("no-folder/out.csv")},
         4,
         fileOpenError("no-folder/out.csv", "no such folder")},
        {{"import", kSample, File("missing.csv"), "-o", File("out.380")},
         4,
         fileOpenError("missing.csv", "no such file")},
        {{"import", kSample, File("big.csv"), "-o", File("out.380")},
         4,
         fileOpenError("big.csv", "larger than 4 MB")},
        {{"new", "-o", File("")}, 4, fileOpenError("", "a folder, not a regular file")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("out.380"))));
}

TEST_F(Tool, NewAndConvertWriteWhatSaveWrites) {
    ASSERT_EQ(RunTool({"new", "-o", File("new.380")}).status, 0);
    const std::string made = ReadBytes(File("new.380"));
    // 419 lines of 34 bytes make 14246 bytes. The header on the next line also pins the defaults
    // used without --model and --kind: model T and image kind 0.
    EXPECT_EQ(made.size(), 419u * 34);
    EXPECT_EQ(made.substr(0, 34), "Korvax TQ-380T Clone 0 FileStart\r\n");

    // Loading and saving has to give back the same bytes, checked here on a fresh image and below
    // on the sample, which has channels and settings filled in.
    ASSERT_EQ(RunTool({"convert", File("new.380"), "-o", File("again.380")}).status, 0);
    EXPECT_EQ(ReadBytes(File("again.380")), made);

    // Covers both spellings of an option's value, "--model E" and "--kind=A", placed ahead of -o.
    ASSERT_EQ(RunTool({"new", "--model", "E", "--kind=A", "-o", File("e.380")}).status, 0);
    EXPECT_EQ(ReadBytes(File("e.380")).substr(0, 32), "Korvax TQ-380E Clone A FileStart");

    ASSERT_EQ(RunTool({"convert", kSample, "-o", File("sample.380")}).status, 0);
    EXPECT_EQ(ReadBytes(File("sample.380")), ReadBytes(kSample));
}

TEST_F(Tool, ShowJsonHoldsTheWholeImage) {
    const ToolRun run = RunTool({"show", kSample, "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject image = document.object();

    EXPECT_EQ(image["header"].toString(), "Korvax TQ-380E Clone A FileStart");
    EXPECT_EQ(image["variant"].toInt(), 1);
    EXPECT_EQ(image["kind"].toString(), "A");
    // The two adjacent literals join into one string of 32 hex digits.
    EXPECT_EQ(image["settings_line1"].toString(), "A5000101000C050001020302"
                                                  "0F0A0101");
    const QJsonObject settings = image["settings"].toObject();
    // The exact count makes the test fail when a setting is dropped from the output or added to
    // it, which the single values below would not show.
    EXPECT_EQ(settings.size(), 23);
    EXPECT_EQ(settings["Slider1"].toInt(), 12);
    EXPECT_EQ(settings["cmbTOT"].toInt(), 15);
    EXPECT_EQ(settings["chkNameEn"].toInt(), 1);

    const QJsonArray vfo = image["vfo"].toArray();
    ASSERT_EQ(vfo.size(), 3);
    EXPECT_EQ(vfo[0].toObject()["text"].toArray().size(), 13);
    EXPECT_EQ(vfo[0].toObject()["text"].toArray()[1].toString(), "25KHz");
    // Comparing doubles with == works here because the printed decimal and the literal both parse
    // to the nearest double.
    EXPECT_EQ(vfo[0].toObject()["value"].toArray()[0].toDouble(), 146.52);

    const QJsonArray dialer = image["dialer"].toArray();
    ASSERT_EQ(dialer.size(), 9);
    EXPECT_EQ(dialer[1].toString(), "0123456789ABCD*#");

    const QJsonArray channels = image["channels"].toArray();
    // The array holds unused channels as well, so an index is the channel number; channel 3 below
    // is present with in_use false.
    ASSERT_EQ(channels.size(), 200);
    const QJsonObject skipped = channels[1].toObject();
    EXPECT_TRUE(skipped["in_use"].toBool());
    EXPECT_EQ(skipped["text"].toArray().size(), 15);
    // Each cell comes twice: "text" as the grid shows it, here with an asterisk, and "value" as a
    // plain number without it.
    EXPECT_EQ(skipped["text"].toArray()[0].toString(), "145.0125*");
    EXPECT_EQ(skipped["value"].toArray()[0].toDouble(), 145.0125);
    EXPECT_EQ(skipped["value"].toArray()[14].toDouble(), 1);
    EXPECT_FALSE(channels[3].toObject()["in_use"].toBool());
    // Searched in the raw output, because a longer decimal that parses to the same double would
    // pass the checks above. The comma after the last digit rules out further digits.
    EXPECT_NE(run.out.find("145.0125,"),
              std::string::npos); // shortest form, not 145.01250000000002
}

TEST_F(Tool, ShowTextLooksLikeTheGrids) {
    const ToolRun run = RunTool({"show", kSample});
    ASSERT_EQ(run.status, 0) << run.err;
    // The last two literals join into one row, so column widths and padding are pinned along with
    // the words. It is the same channel 1 that the JSON test reads.
    for (const char* expected :
         {"Korvax TQ-380E Clone A FileStart\nModel: TQ-380 E (E), image kind A\n",
          "  Volume                                    12\n", "  M1  12A*#-\n",
          "Memory: 5 of 200 channels in use\n",
          "  1   145.0125* 12.5KHz Tone 100.0Hz 100.0Hz 023 -Shift 0.6000     High ------ on1 "
          "On    On   A 0\n"}) {
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << run.out;
    }
}

TEST_F(Tool, ExportThenImportRestoresTheChannels) {
    ASSERT_EQ(RunTool({"export", kSample, "-o", File("list.csv")}).status, 0);
    const std::string csv = ReadBytes(File("list.csv"));
    EXPECT_EQ(csv.rfind("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                        "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,"
                        "BatterySave,ClockShift,BusyLockout\r\n",
                        0),
              0u);
    // The target has the sample's model and kind but no channels, so whatever the second export
    // lists has come through the CSV.
    ASSERT_EQ(RunTool({"new", "--model", "E", "--kind", "A", "-o", File("empty.380")}).status, 0);
    const ToolRun imported =
        RunTool({"import", File("empty.380"), File("list.csv"), "-o", File("filled.380")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    ASSERT_EQ(RunTool({"export", File("filled.380"), "-o", File("again.csv")}).status, 0);
    EXPECT_EQ(ReadBytes(File("again.csv")), csv);

    const ToolRun adapted = RunTool(
        {"import", File("empty.380"), File("list.csv"), "-o", File("adapted.380"), "--adapt"});
    ASSERT_EQ(adapted.status, 0) << adapted.err;
    // Nothing in this list needs adapting, yet --adapt still prints its summary. The resulting
    // file must equal the strict import byte for byte.
    EXPECT_EQ(adapted.err,
              "tq380ctl: " + File("list.csv") + ": 5 rows imported (0 adapted), 0 left out\n");
    EXPECT_EQ(ReadBytes(File("adapted.380")), ReadBytes(File("filled.380")));

    // A list of a tool that adds D-STAR columns imports: they are not this radio's.
    WriteBytes(
        File("dstar.csv"),
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
        "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,"
        "RPT2CALL,DVCODE,BatterySave,ClockShift,BusyLockout\r\n"
        "1,A 0,145.012500,-,0.600000,Tone,100.0,100.0,023,NN,023,,FM,12.50,S,High,,CQCQCQ,,,,"
        "On1,On,On\r\n");
    EXPECT_EQ(
        RunTool({"import", File("empty.380"), File("dstar.csv"), "-o", File("dstar.380")}).status,
        0);
}

// Over an image with channels in use, the report names each channel a row
// replaces and the summary counts them; --pack replaces none.
TEST_F(Tool, AdaptingImportNamesTheChannelsInUseItReplaces) {
    // The sample holds channels 0, 1, 2, 10 and 199.
    WriteBytes(File("over.csv"), "Location,Name,Frequency\r\n1,SIMP,145.5\r\n3,NEW,145.55\r\n");
    const std::string prefix = "tq380ctl: " + File("over.csv") + ": ";
    const ToolRun numbered =
        RunTool({"import", kSample, File("over.csv"), "-o", File("numbered.380"), "--adapt",
                 "--report", File("over-report.csv")});
    EXPECT_EQ(numbered.status, 0) << numbered.err;
    EXPECT_EQ(numbered.err, prefix + "2 rows imported (0 adapted), 0 left out; 1 channel in use "
                                     "replaced\n");
    EXPECT_EQ(ReadBytes(File("over-report.csv")),
              "line,column,value,action,reason\r\n"
              "2,Location,1,replaces,\"channel 1 \"\"A 0\"\" 145.0125 MHz by "
              "\"\"SIMP\"\" 145.5000 MHz\"\r\n");

    const ToolRun onTerminal =
        RunTool({"import", kSample, File("over.csv"), "-o", File("t.380"), "--adapt"});
    EXPECT_EQ(onTerminal.err,
              prefix +
                  "line 2, column 1 (Location): \"1\" replaces: channel 1 \"A 0\" 145.0125 MHz "
                  "by \"SIMP\" 145.5000 MHz\n" +
                  prefix + "2 rows imported (0 adapted), 0 left out; 1 channel in use replaced\n");

    const ToolRun packed = RunTool(
        {"import", kSample, File("over.csv"), "-o", File("packed.380"), "--adapt", "--pack"});
    EXPECT_EQ(packed.status, 0);
    EXPECT_TRUE(packed.err.ends_with(prefix + "2 rows imported (2 adapted), 0 left out\n"))
        << packed.err;
    EXPECT_EQ(packed.err.find("replaces"), std::string::npos) << packed.err;
}

TEST_F(Tool, AdaptingImportStatusesReportAndDryRun) {
    const std::string list = std::string(TQ_FIXTURE_DIR) + "/other-radio.csv";
    ASSERT_EQ(RunTool({"new", "-o", File("t.380")}).status, 0);

    // Without --adapt the same list is refused as a whole, and no output file appears.
    const ToolRun strict = RunTool({"import", File("t.380"), list, "-o", File("strict.380")});
    EXPECT_EQ(strict.status, 4);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("strict.380"))));

    const ToolRun adapted =
        RunTool({"import", File("t.380"), list, "-o", File("out.380"), "--adapt"});
    EXPECT_EQ(adapted.status, 0) << adapted.err;
    const std::string prefix = "tq380ctl: " + list + ": ";
    EXPECT_NE(adapted.err.find(prefix + "line 2, column 2 (Name): \"Calling\" adapted: cut to 6 "
                                        "characters, \"CALLIN\"\n"),
              std::string::npos)
        << adapted.err;
    // In the raw string the backslashes are literal characters: the message has to show the two
    // UTF-8 bytes of the first letter as escapes, not send them to the terminal.
    EXPECT_NE(adapted.err.find(prefix + R"(line 20, column 2 (Name): "\xC3\x9Cmlaut" adapted)"),
              std::string::npos);
    // The 13 adapted rows are part of the 23, so 10 went in unchanged. The 18 left out do not turn
    // the status into a failure.
    EXPECT_TRUE(adapted.err.ends_with(prefix + "23 rows imported (13 adapted), 18 left out\n"));
    const ToolRun shown = RunTool({"show", File("out.380")});
    // t.380 starts without channels, so the count in use has to equal the rows imported.
    EXPECT_NE(shown.out.find("Memory: 23 of 200 channels in use"), std::string::npos) << shown.out;

    const ToolRun reported = RunTool({"import", File("t.380"), list, "-o", File("r.380"), "--adapt",
                                      "--report", File("report.csv")});
    EXPECT_EQ(reported.status, 0);
    // With --report the messages about single cells move to the report, and the error output holds
    // the summary alone.
    EXPECT_EQ(reported.err, prefix + "23 rows imported (13 adapted), 18 left out\n");
    const std::string report = ReadBytes(File("report.csv"));
    EXPECT_EQ(report.rfind("line,column,value,action,reason\r\n2,Name,Calling,adapted,\"cut to 6 "
                           "characters, \"\"CALLIN\"\"\"\r\n",
                           0),
              0u)
        << report;
    EXPECT_EQ(ReadBytes(File("r.380")), ReadBytes(File("out.380")));

    const ToolRun dry = RunTool(
        {"import", File("t.380"), list, "-o", File("dry.380"), "--adapt", "--pack", "--dry-run"});
    EXPECT_EQ(dry.status, 0);
    EXPECT_NE(dry.err.find("placed in channel"), std::string::npos);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("dry.380"))));

    // A dry run with --report writes the report and still no clone file.
    const ToolRun dryReport = RunTool({"import", File("t.380"), list, "-o", File("dry.380"),
                                       "--adapt", "--dry-run", "--report", File("dry.csv")});
    EXPECT_EQ(dryReport.status, 0);
    // This run differs from the one that made r.380 only in being dry and in its file names, so
    // the report has to be identical.
    EXPECT_EQ(ReadBytes(File("dry.csv")), report);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("dry.380"))));

    // One row asks for AM and the other for 446 MHz, and adapting leaves out both. With no row
    // imported the command fails, printing its summary before the error message.
    WriteBytes(File("none.csv"), "Location,Frequency,Mode\r\n1,146.52,AM\r\n2,446.0,FM\r\n");
    const ToolRun none =
        RunTool({"import", File("t.380"), File("none.csv"), "-o", File("none.380"), "--adapt"});
    EXPECT_EQ(none.status, 4);
    EXPECT_TRUE(none.err.ends_with("0 rows imported (0 adapted), 2 left out\nFile Open Error\n"))
        << none.err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("none.380"))));

    // The first three and the last use options of adapting without --adapt. The others give
    // --start without --pack, a start of 200 where the last channel is 199, and a start that is
    // not a number.
    for (const std::vector<std::string>& line :
         std::vector<std::vector<std::string>>{{"--pack"},
                                               {"--dry-run"},
                                               {"--report", File("x.csv")},
                                               {"--adapt", "--start", "3"},
                                               {"--adapt", "--pack", "--start", "200"},
                                               {"--adapt", "--pack", "--start", "x"},
                                               {"--dry-run", "--report", File("x.csv")}}) {
        std::vector<std::string> args = {"import", File("t.380"), list, "-o", File("u.380")};
        args.insert(args.end(), line.begin(), line.end());
        EXPECT_EQ(RunTool(args).status, 64) << line.back();
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("u.380"))));
    // The report must not be created either when the command line is refused.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("x.csv"))));
}

// A report naming an input or the output, by any name of the same file, is
// refused before anything is read or written: every file stays as it was.
TEST_F(Tool, AdaptingImportRefusesAReportOverItsOwnFiles) {
    namespace fs = std::filesystem;
    const std::string clone = ReadBytes(kSample);
    const std::string csv = "Location,Name,Frequency\r\n3,NEW,145.55\r\n";
    WriteBytes(File("club.380"), clone);
    WriteBytes(File("list.csv"), csv);
    WriteBytes(File("old.380"), "old output");
    fs::create_hard_link(File("club.380"), File("club-hard.380"));
    const std::string spelledOtherwise = dir_.path().toStdString() + "/./club.380";
    struct Case {
        std::string report;
        std::string output;
        bool dryRun;
        const char* names;
    };
    std::vector<Case> cases = {
        {File("club.380"), File("new.380"), true, "the clone file"},
        {File("list.csv"), File("new.380"), true, "the CSV"},
        {File("new.380"), File("new.380"), false, "the output file"},
        {File("old.380"), File("old.380"), false, "the output file"},
        {File("club-hard.380"), File("new.380"), false, "the clone file"},
        {spelledOtherwise, File("new.380"), true, "the clone file"},
    };
#ifndef _WIN32 // symbolic links need privileges on Windows
    fs::create_symlink(File("list.csv"), File("list-link.csv"));
    fs::create_symlink(File("fresh.380"), File("dangling.380"));
    cases.push_back({File("list-link.csv"), File("new.380"), true, "the CSV"});
    cases.push_back({File("fresh.380"), File("dangling.380"), false, "the output file"});
#endif
    for (const Case& c : cases) {
        std::vector<std::string> args = {"import", File("club.380"), File("list.csv"), "-o",
                                         c.output, "--adapt",        "--report",       c.report};
        if (c.dryRun) {
            args.push_back("--dry-run");
        }
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 64) << c.report;
        EXPECT_NE(run.err.find("--report names " + std::string(c.names)), std::string::npos)
            << run.err;
        EXPECT_EQ(ReadBytes(File("club.380")), clone) << c.report;
        EXPECT_EQ(ReadBytes(File("list.csv")), csv) << c.report;
        EXPECT_EQ(ReadBytes(File("old.380")), "old output") << c.report;
        EXPECT_FALSE(fs::exists(File("new.380"))) << c.report;
        EXPECT_FALSE(fs::exists(File("fresh.380"))) << c.report;
    }

    // A report of its own beside them is written, and a dry run writes only it.
    const ToolRun own =
        RunTool({"import", File("club.380"), File("list.csv"), "-o", File("new.380"), "--adapt",
                 "--dry-run", "--report", File("report.csv")});
    EXPECT_EQ(own.status, 0) << own.err;
    EXPECT_TRUE(fs::exists(File("report.csv")));
    EXPECT_FALSE(fs::exists(File("new.380")));
    EXPECT_EQ(ReadBytes(File("club.380")), clone);
}

TEST_F(Tool, ImportRefusingARowWritesNothing) {
    WriteBytes(File("list.csv"), "Location,Name,Frequency\r\n"
                                 "5,OK,145.500000\r\n"
                                 "6,BAD,174.500000\r\n");
    // Existing contents make an early truncation visible: had the output been opened before the
    // rows were checked, "previous" would be gone.
    WriteBytes(File("out.380"), "previous");
    const ToolRun run = RunTool({"import", kSample, File("list.csv"), "-o", File("out.380")});
    EXPECT_EQ(run.status, 4);
    EXPECT_NE(run.err.find("line 3, column 3 (Frequency)"), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.ends_with("\nFile Open Error\n")) << run.err;
    EXPECT_EQ(ReadBytes(File("out.380")), "previous");
}

// The refusal names the file and shows the cell; neither may reach the
// terminal as control bytes, and a huge cell is cut.
TEST_F(Tool, ImportMessageShowsFileNameAndCellAsShowDoes) {
    std::string fortyEscapes;
    for (int i = 0; i < 40; ++i) {
        fortyEscapes += "\\x1B";
    }
    struct Case {
        const char* file;
        std::string csv;
        std::string message; // after "tq380ctl: " and the folder
    };
    const Case cases[] = {
        {"bad.csv", "Location,Name,Frequency\n0,RPT1,146.600000\n",
         R"(bad.csv: line 2, column 3 (Frequency): "146.600000" is outside the band (144.000-145.995MHz))"},
#ifdef _WIN32 // no control characters in a Windows file name
        {"bad\xC3\xA9.csv", "Location,Name,Frequency\n0,RPT1,\x1B[31m145.5\n",
         R"(bad\xC3\xA9.csv: line 2, column 3 (Frequency): "\x1B[31m145.5" is not a frequency in MHz)"},
#else
        {"bad\x1B[2J\xC3\xA9.csv", "Location,Name,Frequency\n0,RPT1,\x1B[31m145.5\n",
         R"(bad\x1B[2J\xC3\xA9.csv: line 2, column 3 (Frequency): "\x1B[31m145.5" is not a frequency in MHz)"},
#endif
        {"big.csv", "Location,Name,Frequency\n0,RPT1," + std::string(3 << 20, '\x1B') + "\n",
         "big.csv: line 2, column 3 (Frequency): \"" + fortyEscapes +
             "...\" is not a frequency in MHz"},
    };
    ASSERT_EQ(RunTool({"new", "--model", "E", "-o", File("e.380")}).status, 0);
    const std::string folder = dir_.path().toStdString() + "/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteBytes(File(c.file), c.csv);
        const ToolRun run = RunTool({"import", File("e.380"), File(c.file), "-o", File("out.380")});
        EXPECT_EQ(run.status, 4);
        EXPECT_EQ(run.err, "tq380ctl: " + folder + c.message + "\nFile Open Error\n");
    }
}

} // namespace
} // namespace tq

namespace tq {
namespace {

TEST_F(Tool, DiffOfTwoFiles) {
    const std::string a = File("a.380");
    const std::string b = File("b.380");
    ASSERT_EQ(RunTool({"new", "--model", "E", "-o", a}).status, 0);
    ASSERT_EQ(RunTool({"new", "--model", "E", "--kind", "A", "-o", b}).status, 0);

    const ToolRun same = RunTool({"diff", a, a});
    // Status 0 means equal and 8 means different, so a script can tell a difference from a failure
    // such as 4 or 64.
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "No differences\n");
    EXPECT_EQ(RunTool({"diff", a, a, "--json"}).out, "[]\n");

    // The two files were made with the same model and differ only in --kind, so exactly one
    // difference is expected.
    const ToolRun differs = RunTool({"diff", a, b});
    EXPECT_EQ(differs.status, 8);
    EXPECT_EQ(differs.out, "Settings  Image kind: 0 | A\n1 difference: 1 setting\n");

    // Against the sample: every kind of difference, the counts last.
    const ToolRun many = RunTool({"diff", a, kSample});
    EXPECT_EQ(many.status, 8);
    // The leading newline ties the match to the start of a line. Only the empty side is spelled
    // out; what the sample holds is left open.
    EXPECT_NE(many.out.find("\nChannel 0  In use: (empty) | "), std::string::npos) << many.out;
    EXPECT_NE(many.out.find("\nDialer  M1: (empty) | "), std::string::npos) << many.out;
    const ToolRun json = RunTool({"diff", a, kSample, "--json"});
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json.out));
    ASSERT_TRUE(doc.isArray()) << json.out;
    const size_t lines = std::count(many.out.begin(), many.out.end(), '\n');
    // The text has one line per difference plus the counts, and the JSON one entry per difference.
    // The pair above printed two lines for its one difference.
    EXPECT_EQ(static_cast<size_t>(doc.array().size()), lines - 1); // less the counts line
    for (const auto& entry : doc.array()) {
        const QJsonObject object = entry.toObject();
        // All seven keys have to be in each entry whatever its kind, so a reader need not test for
        // them. Their values are not checked.
        for (const char* key : {"kind", "index", "column", "where", "field", "a", "b"}) {
            EXPECT_TRUE(object.contains(key)) << key;
        }
    }
}

TEST_F(Tool, DiffFailuresAndWrongCommandLines) {
    const std::string a = File("a.380");
    ASSERT_EQ(RunTool({"new", "-o", a}).status, 0);
    EXPECT_EQ(RunTool({"diff", a, File("absent.380")}).status, 4);
    EXPECT_EQ(RunTool({"diff", a}).status, 64);
    EXPECT_EQ(RunTool({"diff", a, a, a}).status, 64);
    EXPECT_EQ(RunTool({"diff", a, a, "--port", "COM1"}).status, 64);
#ifndef _WIN32 // on Windows COM15 is a port like any other
    EXPECT_EQ(RunTool({"diff", a, "--port", "COM15"}).status, 64);
#endif
}

} // namespace
} // namespace tq
