// tq380ctl read and write end with one summary line on stderr when it is a
// terminal; with stderr on a pipe, as scripts have it, nothing is added.
#include "tests/support/TestImage.h"

#include "files/CloneFile.h"
#include "tests/support/EmulatorProcess.h"
#include "tests/support/ToolRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tq::test {
namespace {

struct TerminalRun {
    int status = -1;
    std::string err; // what the terminal showed, its CR LF turned back to LF
};

// Runs tq380ctl with stderr on a pseudo-terminal and stdout on /dev/null.
TerminalRun RunOnTerminal(const std::vector<std::string>& args) {
    TerminalRun run;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[256] = {};
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
        ::ptsname_r(master, name, sizeof name) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return run;
    }
    std::vector<std::string> argv{TQ380CTL};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv) {
        pointers.push_back(arg.data());
    }
    pointers.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int slave = ::open(name, O_RDWR | O_NOCTTY);
        const int null = ::open("/dev/null", O_RDWR);
        if (slave < 0 || null < 0) {
            ::_exit(126);
        }
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(slave, STDERR_FILENO);
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }
    // Read all along, so that a full terminal buffer never holds the child.
    std::string shown;
    bool exited = false;
    for (;;) {
        pollfd ready{master, POLLIN, 0};
        if (::poll(&ready, 1, 100) > 0) {
            char buffer[4096];
            const ssize_t got = ::read(master, buffer, sizeof buffer);
            if (got > 0) {
                shown.append(buffer, static_cast<size_t>(got));
                continue;
            }
        }
        if (exited) {
            break;
        }
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            exited = true; // one more pass takes what is left
        }
    }
    ::close(master);
    for (const char c : shown) {
        if (c != '\r') {
            run.err += c;
        }
    }
    return run;
}

// The last line the terminal shows.
std::string LastLine(const std::string& text) {
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n') {
        trimmed.pop_back();
    }
    const size_t newline = trimmed.find_last_of('\n');
    std::string line = newline == std::string::npos ? trimmed : trimmed.substr(newline + 1);
    // What the progress line left before the summary: its erase sequence.
    const size_t erase = line.rfind("\033[K");
    return erase == std::string::npos ? line : line.substr(erase + 3);
}

class TerminalSummary : public testing::Test {
protected:
    std::string File(const char* name) const { return dir_.filePath(name).toStdString(); }
    std::string SavedImage() {
        const std::string path = File("image.380");
        Image image = MakeVariedImage(0, false);
        EXPECT_EQ(WriteCloneFile(image, path), FileResult::Ok);
        return path;
    }

    QTemporaryDir dir_;
    const std::string link_ = File("radio");
};

TEST_F(TerminalSummary, ReadAndWriteSayHowTheyEndedOnATerminalOnly) {
    // Identification is commands 1-3; a memory-only read then starts at 4,
    // two commands a channel; Read ALL's memory read starts at 20.
    struct Case {
        const char* name;
        std::vector<std::string> faults;
        std::vector<std::string> command; // after the port
        int status;
        std::string summary;
    };
    const std::string image = SavedImage();
    const Case cases[] = {
        {"read all",
         {},
         {"read", "--what", "all", "--no-backup", "-o", File("a.380")},
         0,
         "Read ALL finished: settings and 200 channels"},
        {"read memory fails at 57",
         {"--fault", "short=118"},
         {"read", "--what", "memory", "-o", File("m.380")},
         1,
         "Read Memory failed at channel 57: Communication Error; channels 0-56 were read"},
        {"read all fails in the settings",
         {"--fault", "short=5"},
         {"read", "--no-backup", "-o", File("s.380")},
         1,
         "Read ALL failed in the settings: Communication Error; 200 channels were read"},
        {"write verified",
         {},
         {"write", image, "--what", "memory", "--verify", "--no-backup"},
         0,
         "Write Memory finished and verified"},
        {"write all", {}, {"write", image, "--no-backup"}, 0, "Write ALL finished"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{c.command.front(), "--port", link_};
        args.insert(args.end(), c.command.begin() + 1, c.command.end());
        {
            testsupport::EmulatorProcess radio(QStringLiteral(TQ380CTL), link_, c.faults);
            ASSERT_TRUE(radio.Ready());
            const TerminalRun run = RunOnTerminal(args);
            EXPECT_EQ(run.status, c.status) << run.err;
            EXPECT_EQ(LastLine(run.err), c.summary) << run.err;
            if (c.status == 0) {
                // The progress counts channels 1/200 to 200/200.
                EXPECT_NE(run.err.find(" 1/200"), std::string::npos) << run.err;
                EXPECT_NE(run.err.find(" 200/200"), std::string::npos) << run.err;
                EXPECT_EQ(run.err.find(" 0/"), std::string::npos) << run.err;
            }
        }
        // On a pipe: only what the command always printed.
        testsupport::EmulatorProcess radio(QStringLiteral(TQ380CTL), link_, c.faults);
        ASSERT_TRUE(radio.Ready());
        const testsupport::ToolRun piped = testsupport::RunProgram(QStringLiteral(TQ380CTL), args);
        EXPECT_EQ(piped.status, c.status);
        EXPECT_EQ(piped.err, c.status == 0 ? "" : "Communication Error\n");
    }
}

TEST_F(TerminalSummary, AReadNamesTheBackupItLeft) {
    testsupport::EmulatorProcess radio(QStringLiteral(TQ380CTL), link_, {});
    ASSERT_TRUE(radio.Ready());
    const TerminalRun run =
        RunOnTerminal({"read", "--port", link_, "--what", "settings", "-o", File("s.380")});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string line = LastLine(run.err);
    const std::string start = "Read Settings finished: settings; backup ";
    ASSERT_EQ(line.substr(0, start.size()), start) << run.err;
    EXPECT_EQ(line.substr(line.size() - 13), "_settings.380") << line;
}

} // namespace
} // namespace tq::test
