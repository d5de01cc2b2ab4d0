// tq380ctl print: the PDF of a clone file without any display, to a file or
// to standard output, with the choices of its command line; and the lines it
// refuses before anything is written.
#include "tests/support/PdfText.h"
#include "tests/support/ToolRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tq {
namespace {

using testsupport::PdfPageCount;
using testsupport::PdfPageTexts;
using testsupport::ReadBytes;
using testsupport::ToolRun;
using testsupport::WriteBytes;

// tq380ctl with no display of any kind in its environment.
ToolRun RunHeadless(const std::vector<std::string>& args) {
    // env takes its own -u options first and then the program with its arguments, so the tool has
    // to come last here and the arguments of the caller follow it. QT_QPA_PLATFORM goes as well,
    // so a platform set for the test run cannot help the tool.
    std::vector<std::string> line = {"-u", "DISPLAY",         "-u",    "WAYLAND_DISPLAY",
                                     "-u", "QT_QPA_PLATFORM", TQ380CTL};
    line.insert(line.end(), args.begin(), args.end());
    return testsupport::RunProgram(QStringLiteral("env"), line, 60000);
}

// Adding 1000 and dropping the first digit pads the number to three places: 7 gives "1007", then
// "R007". This holds for 0 to 999. With names of equal length, finding one in the PDF text cannot
// be a hit on part of another.
std::string NameOf(int channel) {
    return "R" + std::to_string(1000 + channel).substr(1);
}

// Steps of 12.5 kHz with four decimals give each channel its own frequency: channel 3 is 144.0375,
// channel 199 is 146.4875.
std::string FrequencyOf(int channel) {
    return QString::number(144.0 + channel * 0.0125, 'f', 4).toStdString();
}

std::string AllText(const std::string& pdf) {
    std::string all;
    for (const std::string& page : PdfPageTexts(pdf)) {
        all += page;
    }
    return all;
}

// Each test gets its own folder and its own full clone file. A fatal failure in SetUp keeps the
// test body from running, so no test starts from a half-made file.
class PrintCommand : public testing::Test {
protected:
    // A clone file with all 200 channels in use, made by tq380ctl itself.
    void SetUp() override {
        std::string csv = "Location,Name,Frequency\r\n";
        for (int channel = 0; channel < 200; ++channel) {
            csv += std::to_string(channel) + "," + NameOf(channel) + "," + FrequencyOf(channel) +
                   "\r\n";
        }
        WriteBytes(File("list.csv"), csv);
        ASSERT_EQ(RunHeadless({"new", "-o", File("empty.380")}).status, 0);
        const ToolRun import =
            RunHeadless({"import", File("empty.380"), File("list.csv"), "-o", full});
        ASSERT_EQ(import.status, 0) << import.err;
    }
    std::string File(const char* name) const { return dir.filePath(name).toStdString(); }

    // Must stay declared above full, whose initializer calls File() and so reads dir.
    QTemporaryDir dir;
    const std::string full = File("full.380");
};

TEST_F(PrintCommand, WritesEveryChannelToAFileOrStandardOutput) {
    const ToolRun toFile = RunHeadless({"print", full, "-o", File("list.pdf")});
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    const std::vector<std::string> pages = PdfPageTexts(File("list.pdf"));
    ASSERT_EQ(pages.size(), 4u); // A4, upright, the table
    std::size_t page = 0;
    for (int channel = 0; channel < 200; ++channel) {
        const std::string line =
            "\n" + std::to_string(channel) + " " + NameOf(channel) + " " + FrequencyOf(channel);
        // The page index only moves forward. A channel on an earlier page than the one before it
        // runs the index to the end and fails, just as a missing one does. The leading newline
        // ties the match to the start of a text line, as in "\n7 R007 144.0875".
        while (page < pages.size() && pages[page].find(line) == std::string::npos) {
            ++page;
        }
        ASSERT_LT(page, pages.size()) << "channel " << channel << " missing or out of order";
    }
    EXPECT_NE(pages[0].find("full.380"), std::string::npos);
    EXPECT_NE(pages[3].find("4 / 4"), std::string::npos);

    const ToolRun toOutput = RunHeadless({"print", full, "-o", "-", "--layout", "card"});
    ASSERT_EQ(toOutput.status, 0) << toOutput.err;
    // rfind from position 0 is a test of the prefix: no message may come before the PDF on
    // standard output.
    EXPECT_EQ(toOutput.out.rfind("%PDF-", 0), 0u);
    WriteBytes(File("card.pdf"), toOutput.out);
    EXPECT_EQ(PdfPageCount(File("card.pdf")), 2); // both sides of one sheet
}

TEST_F(PrintCommand, TakesTheChoicesOfItsCommandLine) {
    const ToolRun run =
        RunHeadless({"print", full, "-o", File("ja.pdf"), "--paper", "letter", "--landscape",
                     "--lang", "ja", "--parts", "dialer,channels", "--channels", "3-5,150"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Letter is 612 x 792 points upright, so the swapped numbers show that both --paper and
    // --landscape took effect.
    EXPECT_NE(testsupport::PdfInfo(File("ja.pdf"), "Page size").find("792 x 612"),
              std::string::npos);
    const std::string all = AllText(File("ja.pdf"));
    for (const std::string& word :
         {std::string("メモリーチャンネル"), std::string("周波数"), std::string("オートダイヤラー"),
          std::string("M9"), "3 " + NameOf(3), "5 " + NameOf(5), "150 " + NameOf(150)}) {
        EXPECT_NE(all.find(word), std::string::npos) << word;
    }
    // The neighbours just outside "3-5,150" must be absent, while 3, 5 and 150 were found above: a
    // range includes both its ends.
    for (const int left : {2, 6, 149, 151}) {
        EXPECT_EQ(all.find(NameOf(left)), std::string::npos) << left;
    }
    EXPECT_EQ(all.find("設定 1"), std::string::npos) << "settings not asked for";
}

TEST_F(PrintCommand, RefusesWrongLinesAndNeverWritesOverItsInput) {
    const std::string before = ReadBytes(full);
    const struct {
        // Status 64 stands for a refused command line and 4 for a file that cannot be opened.
        // "5-2" runs backwards, and "200" is one past the last channel, 199.
        std::vector<std::string> args;
        int status;
        const char* err;
    } cases[] = {
        {{"print", full}, 64, "the output file is missing"},
        {{"print", "-o", File("x.pdf")}, 64, "expected 1 file"},
        {{"print", full, "-o", File("x.pdf"), "--layout", "poster"},
         64,
         "--layout is table or card"},
        {{"print", full, "-o", File("x.pdf"), "--paper", "a5"}, 64, "--paper is a4 or letter"},
        {{"print", full, "-o", File("x.pdf"), "--lang", "de"}, 64, "--lang is en or ja"},
        {{"print", full, "-o", File("x.pdf"), "--parts", "memory"}, 64, "--parts is a list"},
        {{"print", full, "-o", File("x.pdf"), "--layout", "card", "--parts", "vfo"},
         64,
         "--parts goes with --layout table"},
        {{"print", full, "-o", File("x.pdf"), "--channels", "5-2"}, 64, "--channels is a list"},
        {{"print", full, "-o", File("x.pdf"), "--channels", "200"}, 64, "--channels is a list"},
        {{"print", full, "-o", full}, 64, "-o names the clone file"},
        {{"print", File("missing.380"), "-o", File("x.pdf")}, 4, "File Open Error"},
        {{"print", full, "-o", File("no-folder/x.pdf")}, 4, "File Open Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const ToolRun run = RunHeadless(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // Compared after all the cases, among them the one that names the clone file as its own
    // output.
    EXPECT_EQ(ReadBytes(full), before);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("x.pdf"))));
}

} // namespace
} // namespace tq
