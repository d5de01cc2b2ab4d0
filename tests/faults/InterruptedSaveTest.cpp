// A save killed at any moment leaves the target either as it was or as the
// complete new file, never anything in between: the real save path (a helper
// saving by turns, and tq380ctl convert) is killed with SIGKILL at random
// moments, over and over.
#include "tests/support/TestImage.h"

#include "files/CloneFile.h"
#include "tests/support/ToolRun.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace tq::test {
namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Starts the program with its output thrown away; returns its process id.
pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

struct KillCase {
    const char* name;
    bool loop; // the helper saves by turns; convert saves once
};

void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class InterruptedSave : public testing::TestWithParam<KillCase> {};

TEST_P(InterruptedSave, LeavesTheOldOrTheNewFileWhole) {
    const KillCase& c = GetParam();
    QTemporaryDir dir;
    const std::string oldPath = dir.filePath("old.380").toStdString();
    const std::string newPath = dir.filePath("new.380").toStdString();
    const std::string target = dir.filePath("target.380").toStdString();
    Image oldImage = MakeNewImage(0);
    Image newImage = MakeVariedImage(1, true);
    ASSERT_EQ(WriteCloneFile(oldImage, oldPath), FileResult::Ok);
    ASSERT_EQ(WriteCloneFile(newImage, newPath), FileResult::Ok);
    const std::string oldBytes = ReadBytes(oldPath);
    const std::string newBytes = ReadBytes(newPath);
    ASSERT_NE(oldBytes, newBytes);

    // Kill within four times the time a whole convert takes here, so that kills land
    // both before and after a save completes however slow the build is (the
    // sanitizer build starts a process several times slower).
    WriteBytes(target, oldBytes);
    const auto started = std::chrono::steady_clock::now();
    const pid_t timed = Spawn({TQ380CTL, "convert", newPath, "-o", target});
    ASSERT_GT(timed, 0);
    int timedStatus = 0;
    ASSERT_EQ(::waitpid(timed, &timedStatus, 0), timed);
    const auto wholeRunUs = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - started)
                                .count();
    const int windowUs = static_cast<int>(std::max<long long>(40000, 4 * wholeRunUs));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", window " + std::to_string(windowUs) + " us");
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, windowUs);
    int oldSeen = 0;
    int newSeen = 0;
    for (int round = 0; round < 120; ++round) {
        WriteBytes(target, oldBytes);
        const pid_t pid = c.loop ? Spawn({SAVE_LOOP, oldPath, newPath, target})
                                 : Spawn({TQ380CTL, "convert", newPath, "-o", target});
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);

        const std::string bytes = ReadBytes(target);
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes)
            << "round " << round << ": " << bytes.size() << " bytes";
        ++(bytes == oldBytes ? oldSeen : newSeen);
    }
    // Kills came both before and after a save completed.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);

    // A save killed before its rename leaves its temporary behind: hidden,
    // never taken for a clone file, and no obstacle to the next save.
    const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (name != "old.380" && name != "new.380" && name != "target.380") {
            EXPECT_TRUE(name.startsWith('.') && !name.endsWith(".380")) << name.toStdString();
        }
    }
    WriteBytes(target, oldBytes);
    const pid_t last = Spawn({TQ380CTL, "convert", newPath, "-o", target});
    ASSERT_GT(last, 0);
    int lastStatus = 0;
    ASSERT_EQ(::waitpid(last, &lastStatus, 0), last);
    EXPECT_TRUE(WIFEXITED(lastStatus) && WEXITSTATUS(lastStatus) == 0);
    EXPECT_EQ(ReadBytes(target), newBytes);
}

INSTANTIATE_TEST_SUITE_P(Kills, InterruptedSave,
                         testing::Values(KillCase{"SavingByTurns", true},
                                         KillCase{"Convert", false}),
                         [](const testing::TestParamInfo<KillCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace tq::test
