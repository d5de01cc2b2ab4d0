// Several tq380ctl at once on one radio, and tq380ctl ended from outside:
// one program owns the port whatever name it is given, a killed program's
// lock and the rest of its dialogue hold up nobody, and SIGINT or SIGTERM
// end a read as Cancel does. The radio runs in this process at the pace of
// the real line, so that the programs meet in the middle of a dialogue.
#include "tests/support/TestImage.h"

#include "link/PortLock.h"
#include "tests/support/ToolRun.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace tq::test {
namespace {

using testsupport::ReadBytes;

class PortOwnership : public testing::Test {
protected:
    static emulator::RadioOptions AtLineRate() {
        emulator::RadioOptions options;
        options.lineRate = true;
        return options;
    }
    std::string File(const std::string& name) const {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }
    // tq380ctl read of the settings (about a second at the line's pace).
    std::unique_ptr<QProcess> StartRead(const std::string& port, const std::string& output,
                                        const std::vector<std::string>& extra = {}) {
        auto process = std::make_unique<QProcess>();
        // The radio's folder, where "./radio" is its link.
        process->setWorkingDirectory(QFileInfo(QString::fromStdString(radio_.Link())).path());
        std::vector<std::string> args = {"read", "--port", port,       "-o",
                                         output, "--what", "settings", "--no-backup"};
        args.insert(args.end(), extra.begin(), extra.end());
        process->start(QStringLiteral(TQ380CTL), testsupport::ToArguments(args));
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }
    static int Finish(QProcess& process) {
        EXPECT_TRUE(process.waitForFinished(60000));
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    // What a read alone brings from this radio.
    std::string ReadAlone() {
        auto process = StartRead(radio_.Link(), File("alone.380"));
        EXPECT_EQ(Finish(*process), 0) << process->readAllStandardError().toStdString();
        return ReadBytes(File("alone.380"));
    }
    // Waits until the trace shows the dialogue under way.
    static bool AwaitReading(const std::string& trace) {
        for (int i = 0; i < 1000; ++i) {
            if (ReadBytes(trace).find("AL~F0") != std::string::npos) {
                return true;
            }
            QThread::msleep(5);
        }
        return false;
    }

    QTemporaryDir dir_;
    RadioOnPty radio_{emulator::NewRadioMemory(1, true), AtLineRate()};
};

// Three names of one terminal (the link, the link relative to the working
// folder, the terminal's own node), as root too: one program reads, the
// others are refused before they send anything and name the one that reads.
TEST_F(PortOwnership, ProgramsOnThreeNamesOfOneTerminalNeverShareIt) {
    const std::string names[] = {radio_.Link(), "./radio", radio_.Radio().DevicePath()};
    const std::string alone = ReadAlone();
    const size_t aloneCommands = radio_.Commands().size();
    ASSERT_FALSE(alone.empty());
    for (int round = 0; round < 3; ++round) {
        const size_t before = radio_.Commands().size();
        std::vector<std::unique_ptr<QProcess>> programs;
        for (int i = 0; i < 3; ++i) {
            programs.push_back(
                StartRead(names[(i + round) % 3], File("out" + std::to_string(i) + ".380")));
        }
        int read = 0;
        for (int i = 0; i < 3; ++i) {
            const int status = Finish(*programs[i]);
            const std::string err = programs[i]->readAllStandardError().toStdString();
            const std::string output = File("out" + std::to_string(i) + ".380");
            if (status == 0) {
                ++read;
                EXPECT_EQ(ReadBytes(output), alone) << "round " << round;
            } else {
                EXPECT_EQ(status, 2) << err;
                EXPECT_NE(err.find("is in use by another program: tq380ctl (process "),
                          std::string::npos)
                    << err;
                EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(output)));
            }
            QFile::remove(QString::fromStdString(output));
        }
        EXPECT_EQ(read, 1) << "round " << round;
        // The radio heard one dialogue: the refused programs sent nothing.
        EXPECT_EQ(radio_.Commands().size() - before, aloneCommands) << "round " << round;
    }
}

// Killed in the middle of its dialogue, a program leaves its lock files and
// the rest of the radio's answer on the line; the next program takes the
// locks over, reads all the same, and leaves no lock file behind.
TEST_F(PortOwnership, KilledReadHoldsUpNobody) {
    const std::string alone = ReadAlone();
    const std::string lockFile = link::PortLock::LockPathFor(radio_.Link());
    ASSERT_FALSE(lockFile.empty());
    for (int round = 0; round < 3; ++round) {
        const std::string trace = File("trace" + std::to_string(round) + ".txt");
        auto killed = StartRead(radio_.Link(), File("killed.380"), {"--trace", trace});
        ASSERT_TRUE(AwaitReading(trace));
        QThread::msleep(static_cast<unsigned long>(7 * round));
        ::kill(static_cast<pid_t>(killed->processId()), SIGKILL);
        EXPECT_EQ(Finish(*killed), -1);
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(lockFile)));

        auto next = StartRead(radio_.Link(), File("next.380"));
        EXPECT_EQ(Finish(*next), 0) << next->readAllStandardError().toStdString();
        EXPECT_EQ(ReadBytes(File("next.380")), alone) << "round " << round;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(lockFile)));
    }
    // Nor the serial library's own lock file, named after the link's path.
    const QString radioFolder =
        QFileInfo(QFileInfo(QString::fromStdString(radio_.Link())).path()).fileName();
    const QStringList left =
        QDir(QFileInfo(QString::fromStdString(lockFile)).path())
            .entryList({QStringLiteral("*") + radioFolder + QStringLiteral("*")}, QDir::Files);
    EXPECT_EQ(left, QStringList());
}

// SIGINT or SIGTERM in the middle of a read: the read stops after the block
// in flight and ends its dialogue with the end command, nothing is written,
// the lock is gone, and the status tells the signal.
TEST_F(PortOwnership, SignalEndsAReadAsCancelDoes) {
    const struct {
        int signal;
        const char* name;
    } cases[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}};
    const std::string lockFile = link::PortLock::LockPathFor(radio_.Link());
    for (const auto& c : cases) {
        const std::string trace = File(std::string(c.name) + ".txt");
        const std::string output = File(std::string(c.name) + ".380");
        auto process = StartRead(radio_.Link(), output, {"--trace", trace});
        ASSERT_TRUE(AwaitReading(trace));
        ::kill(static_cast<pid_t>(process->processId()), c.signal);
        EXPECT_EQ(Finish(*process), 128 + c.signal) << c.name;
        EXPECT_EQ(process->readAllStandardError().toStdString(),
                  std::string("tq380ctl: stopped by ") + c.name + "\n");
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(output))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(lockFile))) << c.name;
        const std::vector<std::string> heard = radio_.Commands();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), "AL~E") << c.name;
    }
    // And the radio is free for the next program at once.
    auto next = StartRead(radio_.Link(), File("next.380"));
    EXPECT_EQ(Finish(*next), 0) << next->readAllStandardError().toStdString();
}

} // namespace
} // namespace tq::test
