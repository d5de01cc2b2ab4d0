// The safety net of tq380ctl against `tq380ctl emulate`: the backup after
// every read and before every write, the model check before a write, and
// diff against the radio.
#include "tests/support/TestImage.h"

#include "files/CloneFile.h"
#include "tests/support/EmulatorProcess.h"
#include "tests/support/ToolRun.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace tq::test {
namespace {

using testsupport::ReadBytes;
using testsupport::ToArguments;
using testsupport::ToolRun;

// Runs the tool against an emulator that is a process of its own, reached through a link in the
// test's folder. The fixture points the backup folder into that same folder, so a test can count
// the backups and compare their bytes with the image sent, the file read or the emulator's dump.
// What went over the line is taken from the tool's --trace file through SentCommands. An emulator
// has to report Ready before the tool is run, and tests that use several passes empty the backup
// folder between them.
ToolRun RunTool(const std::vector<std::string>& args) {
    return testsupport::RunProgram(QStringLiteral(TQ380CTL), args);
}

// `tq380ctl emulate` for the length of a test.
class Emulator : public testsupport::EmulatorProcess {
public:
    Emulator(const std::string& link, const std::vector<std::string>& extra)
        : EmulatorProcess(QStringLiteral(TQ380CTL), link, extra) {}
};

// The command lines a --trace file shows as sent, without CR.
std::vector<std::string> SentCommands(const std::string& trace) {
    std::vector<std::string> sent;
    // Lines sent carry ">" after the time and replies carry "<", so replies do not match. "12 ms
    // > AL~E<CR>" gives "AL~E"; <CR> is spelled out as text in the trace.
    const std::regex line(R"(^ *[0-9]+ ms  > (.*)<CR>$)");
    std::istringstream in(ReadBytes(trace));
    for (std::string text; std::getline(in, text);) {
        std::smatch match;
        if (std::regex_match(text, match, line)) {
            sent.push_back(match[1].str());
        }
    }
    return sent;
}

class SafetyNet : public testing::Test {
protected:
    // backups_ is declared further down but is set by the time this body runs, as members are
    // initialized before it.
    SafetyNet() { qputenv("TQ380_BACKUP_DIR", QByteArray::fromStdString(backups_)); }

    std::string File(const char* name) const { return dir_.filePath(name).toStdString(); }
    // A second call with the same name replaces the first file, which the table of models below
    // relies on. The check is an EXPECT because ASSERT macros cannot be used in a function that
    // returns a value.
    std::string SavedImage(int variant, bool kindA, const char* name = "image.380") {
        Image image = MakeVariedImage(variant, kindA);
        const std::string path = File(name);
        EXPECT_EQ(WriteCloneFile(image, path), FileResult::Ok);
        return path;
    }
    // The backups' names, sorted.
    std::vector<std::string> Backups() const {
        // entryList sorts by name unless told otherwise and gives an empty list for a folder that
        // does not exist, so "no backup" and "no folder" look alike to the callers.
        const QStringList names = QDir(QString::fromStdString(backups_)).entryList(QDir::Files);
        std::vector<std::string> out;
        for (const QString& name : names) {
            out.push_back(name.toStdString());
        }
        return out;
    }
    std::string Backup(const std::string& name) const { return ReadBytes(backups_ + "/" + name); }

    // Comes first because link_ and backups_ are built from its path.
    QTemporaryDir dir_;
    const std::string link_ = File("radio");
    const std::string backups_ = File("backups");
};

// The group takes what follows the model: a name ending in "_TQ-380E_written-all.380" gives
// "written-all". The model is fixed, so it fits the tests that use variant 1.
const std::regex kBackupName(R"(\d{4}-\d{2}-\d{2}_\d{6}_TQ-380E_([a-z-]+)\.380)");

// A name of the wrong form comes back as "(bad name)", which equals none of the expected words, so
// the comparison in the test fails and shows it.
std::string WhatOf(const std::string& backupName) {
    std::smatch match;
    return std::regex_match(backupName, match, kBackupName) ? match[1].str() : "(bad name)";
}

TEST_F(SafetyNet, EachReadLeavesABackupOfWhatItRead) {
    const std::string image = SavedImage(1, true);
    Emulator radio(link_, {"--image", image});
    ASSERT_TRUE(radio.Ready());
    for (const std::string what : {"settings", "memory", "all"}) {
        // Emptied in each pass, so the one backup counted below belongs to this read. On the first
        // pass there may be no folder yet, which remove_all accepts.
        std::filesystem::remove_all(backups_);
        const std::string out = File("read.380");
        const ToolRun read = RunTool({"read", "--port", link_, "-o", out, "--what", what});
        ASSERT_EQ(read.status, 0) << read.err;
        EXPECT_EQ(read.err, "");
        const auto names = Backups();
        ASSERT_EQ(names.size(), 1u) << what;
        EXPECT_EQ(WhatOf(names[0]), what);
        EXPECT_EQ(Backup(names[0]), ReadBytes(out)) << what;
    }
    const ToolRun read = RunTool({"read", "--port", link_, "-o", File("read.380"), "--no-backup"});
    EXPECT_EQ(read.status, 0) << read.err;
    // The one left by the "all" pass is still there; --no-backup added none.
    EXPECT_EQ(Backups().size(), 1u);
}

TEST_F(SafetyNet, AReadThatCannotBeSavedNamesTheBackupHoldingIt) {
    const std::string image = SavedImage(1, true);
    Emulator radio(link_, {"--image", image});
    ASSERT_TRUE(radio.Ready());
    const std::string out = File("folder");
    // A folder in the place of the output file lets the read from the radio succeed and the saving
    // fail, which gives status 4.
    std::filesystem::create_directory(out);
    const ToolRun read = RunTool({"read", "--port", link_, "-o", out});
    EXPECT_EQ(read.status, 4);
    const auto names = Backups();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(read.err, "File Open Error\n" + out +
                            ": a folder, not a regular file\n"
                            "tq380ctl: what was read is kept in the backup " +
                            backups_ + "/" + names[0] + "\n");
    EXPECT_EQ(Backup(names[0]), ReadBytes(image));

    // Without a backup there is nothing to name.
    std::filesystem::remove_all(backups_);
    const ToolRun bare = RunTool({"read", "--port", link_, "-o", out, "--no-backup"});
    EXPECT_EQ(bare.status, 4);
    EXPECT_EQ(bare.err, "File Open Error\n" + out + ": a folder, not a regular file\n");
}

TEST_F(SafetyNet, EachWriteLeavesABackupOfWhatItSends) {
    const std::string image = SavedImage(1, true);
    const std::string dump = File("dump.380");
    for (const std::string what : {"settings", "memory", "all"}) {
        std::filesystem::remove_all(backups_);
        // A new radio for each pass, so what an earlier pass wrote cannot show up in the dump of
        // the last.
        Emulator radio(link_, {"--model", "E", "--kind", "A", "--dump", dump});
        ASSERT_TRUE(radio.Ready());
        const ToolRun written = RunTool({"write", "--port", link_, image, "--what", what});
        ASSERT_EQ(written.status, 0) << written.err;
        const auto names = Backups();
        ASSERT_EQ(names.size(), 1u) << what;
        EXPECT_EQ(WhatOf(names[0]), "written-" + what);
        // The backup is the whole image file, even when just the settings or the memory are sent.
        EXPECT_EQ(Backup(names[0]), ReadBytes(image)) << what;
        // The other two passes send one part of the image, so only here can the dump equal the
        // whole file.
        if (what == "all") {
            EXPECT_EQ(Backup(names[0]), ReadBytes(dump)); // exactly what the radio now holds
        }
    }
    Emulator radio(link_, {"--model", "E", "--kind", "A"});
    ASSERT_TRUE(radio.Ready());
    EXPECT_EQ(RunTool({"write", "--port", link_, image, "--no-backup"}).status, 0);
    EXPECT_EQ(Backups().size(), 1u);
}

TEST_F(SafetyNet, AFailedBackupIsReportedOnceAndTheTransferSucceeds) {
    const std::string image = SavedImage(1, true);
    // A regular file now holds the name of the backup folder, so the folder cannot be made.
    testsupport::WriteBytes(backups_, "a file where the folder should be");
    Emulator radio(link_, {"--model", "E", "--kind", "A"});
    ASSERT_TRUE(radio.Ready());
    const std::string out = File("read.380");
    const std::vector<std::vector<std::string>> commands = {{"read", "--port", link_, "-o", out},
                                                            {"write", "--port", link_, image}};
    for (const auto& args : commands) {
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0) << args[0] << ": " << run.err;
        EXPECT_EQ(run.err.rfind("tq380ctl: no backup saved: " + backups_, 0), 0u) << run.err;
        // Both commands transfer settings and memory; a single line break shows that the failure
        // is not reported for each part.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    EXPECT_FALSE(ReadBytes(out).empty());
}

TEST_F(SafetyNet, WriteRefusesARadioOfAnotherModelOrKind) {
    struct Case {
        std::vector<std::string> radio;
        int variant;
        bool kindA;
        int status;
        std::string detail;
    };
    // The rows cover a match, variant A against a T radio, a wrong model, a wrong kind with the
    // right model, and a wrong model and kind together. A refusal exits with 6.
    const Case cases[] = {
        {{"--model", "E", "--kind", "A"}, 1, true, 0, ""},
        {{"--model", "T"}, 3, false, 0, ""}, // variant A counts as T
        {{"--model", "J", "--kind", "A"},
         1,
         true,
         6,
         "The radio is a TQ-380 TFH with image kind A; the image is for a TQ-380 E with image "
         "kind A. Its channels may lie outside the radio's band.\n"},
        {{"--model", "E"},
         1,
         true,
         6,
         "The radio is a TQ-380 E with image kind 0; the image is for a TQ-380 E with image "
         "kind A. Its channels may lie outside the radio's band.\n"},
        {{"--model", "E", "--kind", "A"},
         3,
         false,
         6,
         "The radio is a TQ-380 E with image kind A; the image is for a TQ-380 A / TQ-380 AH "
         "with image kind 0. Its channels may lie outside the radio's band.\n"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(backups_);
        const std::string image = SavedImage(c.variant, c.kindA);
        const std::string dump = File("dump.380");
        std::vector<std::string> radioArgs = c.radio;
        radioArgs.insert(radioArgs.end(), {"--dump", dump});
        Emulator radio(link_, radioArgs);
        ASSERT_TRUE(radio.Ready());
        const std::string trace = File("trace.txt");
        const ToolRun run = RunTool({"write", "--port", link_, image, "--trace", trace});
        EXPECT_EQ(run.status, c.status) << c.radio[1] << " " << run.err;
        const auto sent = SentCommands(trace);
        if (c.status == 0) {
            EXPECT_EQ(run.err, "");
            // Skips the 34 characters of the first line, which names the model: a T radio and an
            // image of variant A may differ there and still hold the same data.
            EXPECT_EQ(ReadBytes(dump).substr(34), ReadBytes(image).substr(34));
            continue;
        }
        EXPECT_EQ(run.err, "Model Mismatch\n" + c.detail);
        // Only the identification dialogue, and no backup: nothing was sent.
        EXPECT_EQ(sent, (std::vector<std::string>{"TQ380", "AL~F0000R", "AL~E"}));
        EXPECT_TRUE(Backups().empty());

        // --force skips the check and its dialogue: the radio sees exactly
        // the write dialogues.
        const ToolRun forced =
            RunTool({"write", "--port", link_, image, "--force", "--trace", trace});
        EXPECT_EQ(forced.status, 0) << forced.err;
        const auto forcedSent = SentCommands(trace);
        ASSERT_FALSE(forcedSent.empty());
        // The same trace file was used by the refused run, which left one "AL~F0000R" in it. Zero
        // here therefore also needs the tool to start the file anew.
        EXPECT_EQ(std::count(forcedSent.begin(), forcedSent.end(), "AL~F0000R"), 0);
        // Index 0 is "TQ380", so the first command after the greeting is already a write.
        EXPECT_EQ(forcedSent[1].rfind("AL~F00E0W", 0), 0u) << forcedSent[1];
    }
}

TEST_F(SafetyNet, WriteAllIdentifiesOnceAndAFailedIdentificationWritesNothing) {
    const std::string image = SavedImage(0, false);
    {
        // The inner block ends this emulator before the next one is started on the same link.
        Emulator radio(link_, {});
        ASSERT_TRUE(radio.Ready());
        const std::string trace = File("trace.txt");
        ASSERT_EQ(RunTool({"write", "--port", link_, image, "--trace", trace}).status, 0);
        const auto sent = SentCommands(trace);
        // Settings and memory are two writes, yet the model is asked for once, and as the second
        // command, ahead of both.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "AL~F0000R"), 1);
        EXPECT_EQ(sent[1], "AL~F0000R");
    }
    // Clears the backup of the successful run, so the empty folder below speaks for the failed
    // one.
    std::filesystem::remove_all(backups_);
    const std::string dump = File("dump.380");
    // The first command, "TQ380", is not confirmed, so the tool stops before it has asked for the
    // model.
    Emulator radio(link_, {"--fault", "no-ok=1", "--dump", dump});
    ASSERT_TRUE(radio.Ready());
    const std::string trace = File("trace.txt");
    const ToolRun run = RunTool({"write", "--port", link_, image, "--trace", trace});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Communication Error\n");
    EXPECT_EQ(SentCommands(trace), std::vector<std::string>{"TQ380"});
    EXPECT_TRUE(Backups().empty());
}

TEST_F(SafetyNet, DiffComparesAFileWithTheRadio) {
    const std::string image = SavedImage(1, true);
    Emulator radio(link_, {"--image", image});
    ASSERT_TRUE(radio.Ready());
    const std::string note = "Repeater access (RPT): not read from a radio, not compared\n";

    const ToolRun same = RunTool({"diff", image, "--port", link_});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, note + "No differences\n");

    Image changed = MakeVariedImage(1, true);
    changed.settings.chkBeep = 0;
    changed.VfoValue[RowRepeater][ColOffset] = 7.0; // not read from a radio: no difference
    const std::string other = File("other.380");
    ASSERT_EQ(WriteCloneFile(changed, other), FileResult::Ok);
    const ToolRun differs = RunTool({"diff", other, "--port", link_});
    EXPECT_EQ(differs.status, 8) << differs.err;
    // The file named on the command line stands left of the bar and the radio right: Beep is off
    // in the file and on in the radio. Status 8 means that differences were found, as against 0
    // for none.
    EXPECT_EQ(differs.out, note + "Settings  Beep: [ ] | [x]\n1 difference: 1 setting\n");
    EXPECT_TRUE(Backups().empty()); // diff saves nothing

    const ToolRun json = RunTool({"diff", other, "--port", link_, "--json"});
    EXPECT_EQ(json.status, 8);
    EXPECT_EQ(json.out, "[\n {\"kind\": \"setting\", \"index\": 11, \"column\": null, \"where\": "
                        "\"Settings\", \"field\": \"Beep\", \"control\": \"chkBeep\", \"a\": \"[ "
                        "]\", \"b\": \"[x]\"}\n]\n");
    // With --json the note moves to stderr, which leaves standard output as pure JSON.
    EXPECT_EQ(json.err, "tq380ctl: " + note);
}

TEST_F(SafetyNet, DiffWithAFailingRadioExitsWithItsStatus) {
    const std::string image = SavedImage(1, true);
    const ToolRun run = RunTool({"diff", image, "--port", File("no-such-device")});
    EXPECT_EQ(run.status, 2);
    // Nothing is printed, so a radio that could not be read is not taken for one without
    // differences.
    EXPECT_EQ(run.out, "");
}

} // namespace
} // namespace tq::test
