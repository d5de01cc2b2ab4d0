// tq380ctl recover against what a killed write leaves: the write is listed
// as interrupted, restored to a file, written again, and the radio then
// holds what the backup holds; and the command line's own refusals.
#include "tests/support/TestImage.h"

#include "files/CloneFile.h"
#include "files/Recovery.h"
#include "tests/support/ToolRun.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

namespace tq::test {
namespace {

using testsupport::ReadBytes;
using testsupport::ToolRun;

// Runs the built tq380ctl as a separate process, so each check sees what a user would: exit
// status, stdout and stderr.
ToolRun RunTool(const std::vector<std::string>& args) {
    return testsupport::RunProgram(QStringLiteral(TQ380CTL), args);
}

// Gives each test its own temporary directory for backups, recovery data and image files. dir_ has
// to stay declared before imagePath, whose initializer calls File() and so needs dir_ already
// built.
class RecoverCommand : public testing::Test {
protected:
    // Child processes inherit this environment, so both variables must be set before the tool is
    // first started; they keep its backups and recovery data inside dir_.
    RecoverCommand() {
        qputenv("TQ380_BACKUP_DIR", QByteArray::fromStdString(File("backups")));
        qputenv("TQ380_RECOVERY_DIR", QByteArray::fromStdString(File("recovery")));
        // Channels 0, 3, ... 198 get new contents, spread over the whole list so that a write cut
        // short leaves a memory unlike image. The modulo keeps names to five characters: channel
        // 102 becomes NEW2.
        for (int channel = 0; channel < 200; channel += 3) {
            image.MemText[channel][ColName] = "NEW" + std::to_string(channel % 100);
            image.MemFlag[channel] = true;
            image.MemText[channel][ColFreq] = "146.0000";
            image.MemValue[channel][ColFreq] = 146.0;
        }
        // The file is written from a copy, so image stays as built for the later comparisons with
        // the radio's memory.
        Image saved = image;
        EXPECT_EQ(WriteCloneFile(saved, imagePath), FileResult::Ok);
    }
    std::string File(const char* name) const { return dir_.filePath(name).toStdString(); }

    QTemporaryDir dir_;
    // What the radio holds before the write. image starts from the same call, so the two differ
    // just by the constructor's changes.
    const Image old = MakeVariedImage(1, true);
    Image image = MakeVariedImage(1, true);
    const std::string imagePath = File("image.380");
};

TEST_F(RecoverCommand, AKilledWriteIsListedRestoredAndWrittenAgain) {
    RadioOnPty radio(emulator::MemoryFromImage(old));
    QProcess write;
    write.start(QStringLiteral(TQ380CTL),
                testsupport::ToArguments({"write", "--port", radio.Link(), imagePath}));
    ASSERT_TRUE(write.waitForStarted());
    // Killed part way through the memory, as a pulled plug would end it.
    for (int waited = 0; radio.Commands().size() < 120 && waited < 3000; ++waited) {
        // Polls every 10 ms, for at most 3000 rounds or about 30 seconds, so a write that stalls
        // fails the assertion below instead of hanging the test.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GE(radio.Commands().size(), 120u);
    ::kill(static_cast<pid_t>(write.processId()), SIGKILL);
    // The process must be gone before the radio's memory is looked at and the recovery list is
    // read.
    ASSERT_TRUE(write.waitForFinished(10000));
    // Proves that the kill came before the end. Had the write completed, there would be no
    // interrupted write to test.
    ASSERT_NE(radio.Radio().Memory().bytes, emulator::MemoryFromImage(image).bytes);

    const ToolRun list = RunTool({"recover", "--list"});
    ASSERT_EQ(list.status, 0) << list.err;
    std::istringstream lines(list.out);
    std::string id, rest;
    // The first word of the line is the id that --restore and --discard take; the remainder is the
    // description.
    lines >> id;
    std::getline(lines, rest);
    EXPECT_TRUE(id.ends_with("_TQ-380E_written-all")) << list.out;
    EXPECT_NE(rest.find("interrupted write (all)"), std::string::npos) << list.out;
    EXPECT_NE(rest.find("the radio may hold a mixture"), std::string::npos) << list.out;
    const std::string backup = File("backups") + "/" + id + ".380";
    // The id is also the backup's file name without its extension. That backup holds the image
    // being written, not the radio's old contents.
    EXPECT_EQ(ReadBytes(backup), ReadBytes(imagePath));

    const std::string again = File("again.380");
    const ToolRun restored = RunTool({"recover", "--restore", id, "-o", again});
    ASSERT_EQ(restored.status, 0) << restored.err;
    // The interrupted write covered everything, and the message on stderr names that same scope.
    EXPECT_NE(restored.err.find("--what all"), std::string::npos) << restored.err;
    EXPECT_EQ(ReadBytes(again), ReadBytes(backup));
    // Until it is written again or discarded, it stays on the list.
    EXPECT_EQ(RunTool({"recover"}).out, list.out);

    const ToolRun rewritten = RunTool({"write", "--port", radio.Link(), again});
    ASSERT_EQ(rewritten.status, 0) << rewritten.err;
    EXPECT_EQ(radio.Radio().Memory().bytes, emulator::MemoryFromImage(image).bytes);
    // Discarding takes the entry off the list but leaves its backup file, so the count below is
    // two: one from the killed write, one from the repeat.
    EXPECT_EQ(RunTool({"recover", "--discard", id}).status, 0);
    // The write that went through ended: nothing is left to recover.
    EXPECT_EQ(RunTool({"recover", "--list"}).out, "nothing to recover\n");
    // The backups are all still there.
    EXPECT_EQ(ListBackups(File("backups")).size(), 2u);
}

TEST_F(RecoverCommand, ACopyIsRestoredToAFileAndTheLineSaysWhatEachIs) {
    Image work = image;
    const std::string bytes = EncodeCloneFileBytes(work);
    std::string error;
    // The owner is a process number far above what Linux hands out, so this copy counts as left
    // behind. The record below names this test process, which is alive while the tool runs, and
    // has an empty path, listed as a new image.
    const RecoveryRecord record{"/home/owner/club.380", 1, true, 1766178840, {999999999, "1"}};
    ASSERT_TRUE(WriteRecoveryCopy(File("recovery"), "window-5", bytes, record, error)) << error;
    const RecoveryRecord open{{}, 1, true, 1766178840, ThisProcess()};
    ASSERT_TRUE(WriteRecoveryCopy(File("recovery"), "window-6", bytes, open, error)) << error;

    const ToolRun list = RunTool({"recover", "--list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("window-5  unsaved changes to /home/owner/club.380, "),
              std::string::npos)
        << list.out;
    EXPECT_NE(list.out.find("(TQ-380 E, image kind A)"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("window-6  unsaved changes to a new image"), std::string::npos)
        << list.out;
    EXPECT_NE(list.out.find("kept by a running window"), std::string::npos) << list.out;

    // A running window's copy is that window's to keep.
    EXPECT_EQ(RunTool({"recover", "--discard", "window-6"}).status, 4);
    const ToolRun restored = RunTool({"recover", "--restore", "window-5", "-o", File("out.380")});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(ReadBytes(File("out.380")), bytes);
    // Restoring a window's copy to a file uses it up, unlike an interrupted write, which stays
    // listed after a restore. The running window's copy survives both the refused discard and this
    // restore.
    EXPECT_FALSE(std::filesystem::exists(File("recovery") + "/window-5.380"));
    EXPECT_TRUE(std::filesystem::exists(File("recovery") + "/window-6.380"));
}

// Status 64 is for a command line that makes no sense: no output file, two actions at once, no
// action, a stray word. Status 4 is for a well-formed request whose id does not exist.
TEST_F(RecoverCommand, RefusesWhatItCannotDo) {
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"recover", "--restore", "x"}, 64},
        {{"recover", "--list", "--discard", "x"}, 64},
        {{"recover", "-o", "out.380"}, 64},
        {{"recover", "extra"}, 64},
        {{"recover", "--restore", "nothing-of-that-name", "-o", "out.380"}, 4},
        {{"recover", "--discard", "nothing-of-that-name"}, 4},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back() << ": " << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(File("out.380")));
}

} // namespace
} // namespace tq::test
