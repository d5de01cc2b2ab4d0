// The line under "COM Port Error": the device and why it would not open
// (not present, permission denied, in use by another program), through real
// device paths, in the port and through tq380ctl.
#include "tests/support/TestImage.h"

#include "link/PortError.h"
#include "link/PortLock.h"
#include "link/SerialPort.h"
#include "tests/support/OtherUser.h"
#include "tests/support/ToolRun.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tq::test {
namespace {

using link::PortCause;
using link::PortFailure;

TEST(PortErrorDetail, NamesTheDeviceItsPortNumberAndTheCause) {
    const struct {
        PortFailure failure;
        std::string detail;
    } cases[] = {
        {{PortCause::NotPresent, "/dev/ttyUSB0", "", ""}, "/dev/ttyUSB0 (COM1) is not present"},
        {{PortCause::PermissionDenied, "/dev/ttyS2", "Permission denied", "dialout"},
         "/dev/ttyS2 (COM11): permission denied; add your user to the group dialout"},
        {{PortCause::PermissionDenied, "/tmp/radio", "Permission denied", ""},
         "/tmp/radio: permission denied"},
        {{PortCause::InUse, "/dev/ttyACM1", "", ""},
         "/dev/ttyACM1 (COM6) is in use by another program"},
        {{PortCause::InUse, "/dev/ttyACM1", "", "", "tq380ctl (process 4711)"},
         "/dev/ttyACM1 (COM6) is in use by another program: tq380ctl (process 4711)"},
        {{PortCause::Other, "/tmp/radio", "Input/output error", ""},
         "/tmp/radio: Input/output error"},
        // A stable name is labelled with the number that reached it; a
        // device a fixed number names keeps that number.
        {{PortCause::NotPresent, "/dev/serial/by-id/usb-cable", "", "", "", 3},
         "/dev/serial/by-id/usb-cable (COM3) is not present"},
        {{PortCause::InUse, "/dev/serial/by-id/usb-cable", "", "", "", 12},
         "/dev/serial/by-id/usb-cable (COM12) is in use by another program"},
        {{PortCause::NotPresent, "/dev/ttyUSB0", "", "", "", 5},
         "/dev/ttyUSB0 (COM1) is not present"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(link::PortErrorDetail(c.failure), c.detail);
    }
}

class PortOpenFailure : public testing::Test {
protected:
    static std::string ThisProcess() {
        return QCoreApplication::applicationName().toStdString() + " (process " +
               std::to_string(::getpid()) + ")";
    }
    static testsupport::ToolRun Identify(const std::string& port) {
        return testsupport::RunProgram(QStringLiteral(TQ380CTL), {"identify", "--port", port});
    }
    RadioOnPty radio_{emulator::NewRadioMemory(0, false)};
    QTemporaryDir dir_;
};

TEST_F(PortOpenFailure, MissingDeviceIsNotPresent) {
    const std::string missing = dir_.filePath("ttyUSB7").toStdString();
    link::SerialPort port(missing);
    ASSERT_FALSE(port.Open());
    EXPECT_EQ(port.Failure().cause, PortCause::NotPresent);
    EXPECT_EQ(port.ErrorText(), "not present");

    const auto run = Identify(missing);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "COM Port Error\n" + missing + " is not present\n");
}

TEST_F(PortOpenFailure, PortHeldByAnotherOpenerIsInUse) {
    link::SerialPort holder(radio_.Link());
    ASSERT_TRUE(holder.Open());
    link::SerialPort second(radio_.Link());
    ASSERT_FALSE(second.Open());
    EXPECT_EQ(second.Failure().cause, PortCause::InUse);
    // Not a permission problem, whatever the serial library calls it; the
    // system names the holder, this very test.
    EXPECT_EQ(second.ErrorText(), "in use by another program: " + ThisProcess());

    const auto run = Identify(radio_.Link());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "COM Port Error\n" + radio_.Link() +
                           " is in use by another program: " + ThisProcess() + "\n");
}

// However the device is named, its lock is one: through a link, a link to
// the link and the terminal's own node, each name finds the device held.
TEST_F(PortOpenFailure, EveryNameOfOneDeviceIsOneLock) {
    const std::string second = dir_.filePath("another-name").toStdString();
    ASSERT_EQ(::symlink(radio_.Link().c_str(), second.c_str()), 0);
    const std::string names[] = {radio_.Link(), second, radio_.Radio().DevicePath()};
    for (const std::string& held : names) {
        link::SerialPort holder(held);
        ASSERT_TRUE(holder.Open()) << held;
        for (const std::string& other : names) {
            link::SerialPort port(other);
            EXPECT_FALSE(port.Open()) << held << " then " << other;
            EXPECT_EQ(port.Failure().cause, PortCause::InUse);
            EXPECT_EQ(port.Failure().holder, ThisProcess());
        }
    }
    // Each holder let go as it closed, and took its lock file along.
    link::SerialPort last(radio_.Radio().DevicePath());
    EXPECT_TRUE(last.Open());
    const std::string lockFile = link::PortLock::LockPathFor(radio_.Link());
    ASSERT_FALSE(lockFile.empty());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(lockFile)));
    last.Close();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(lockFile)));
}

// A program that keeps its lock elsewhere but locks the device itself, as
// this program does too, is seen through the open device.
TEST_F(PortOpenFailure, DeviceLockedByItsOpenerIsInUse) {
    const int fd = ::open(radio_.Radio().DevicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    link::SerialPort port(radio_.Link());
    EXPECT_FALSE(port.Open());
    EXPECT_EQ(port.Failure().cause, PortCause::InUse);
    EXPECT_EQ(port.Failure().holder, ThisProcess());
    // Refused after the open: its own lock is released again.
    EXPECT_FALSE(
        QFileInfo::exists(QString::fromStdString(link::PortLock::LockPathFor(radio_.Link()))));
    ::close(fd);
    EXPECT_TRUE(port.Open());
}

TEST_F(PortOpenFailure, DeviceTheUserMayNotOpenNamesItsGroup) {
    // The terminal's own node, as a serial device: owned by root and a group
    // the user is not in. Root may open anything, so it runs tq380ctl as
    // nobody; any other user is kept out by the mode alone.
    const std::string device = radio_.Radio().DevicePath();
    const bool root = ::geteuid() == 0;
    const std::optional<testsupport::Account> nobody = testsupport::Nobody();
    if (root) {
        if (!nobody) {
            GTEST_SKIP() << "running as root and there is no user nobody to run tq380ctl as";
        }
        if (const std::string why = testsupport::UnreachableReason(*nobody, TQ380CTL, X_OK);
            !why.empty()) {
            GTEST_SKIP() << why;
        }
        const group* dialout = ::getgrnam("dialout");
        ASSERT_EQ(::chown(device.c_str(), 0, dialout ? dialout->gr_gid : 5), 0);
        ASSERT_EQ(::chmod(device.c_str(), 0660), 0);
    } else {
        ASSERT_EQ(::chmod(device.c_str(), 0), 0);
    }
    struct stat node {};
    ASSERT_EQ(::stat(device.c_str(), &node), 0);
    const group* owner = ::getgrgid(node.st_gid);
    ASSERT_NE(owner, nullptr);
    const std::string groupName = owner->gr_name;

    QProcess process;
    if (root) {
        process.setChildProcessModifier([account = *nobody] {
            if (!testsupport::BecomeAccount(account)) {
                ::_exit(77);
            }
        });
    }
    process.start(QStringLiteral(TQ380CTL), {"identify", "--port", QString::fromStdString(device)});
    ASSERT_TRUE(process.waitForFinished(30000));
    if (process.exitCode() == 77) {
        GTEST_SKIP() << "cannot drop privileges to nobody";
    }
    EXPECT_EQ(process.exitCode(), 2);
    const std::string expected = "COM Port Error\n" + device +
                                 ": permission denied; add your user to the group " + groupName +
                                 "\n";
    EXPECT_EQ(process.readAllStandardError().toStdString(), expected);
}

} // namespace
} // namespace tq::test
