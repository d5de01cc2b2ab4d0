// The line under "COM Port Error": the device and why it would not open
// (not present, permission denied, in use by another program), through real
// device paths, in the port and through tq380ctl.
#include "tests/support/TestImage.h"

#include "link/PortError.h"
#include "link/SerialPort.h"
#include "tests/support/OtherUser.h"
#include "tests/support/ToolRun.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <grp.h>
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
        {{PortCause::Other, "/tmp/radio", "Input/output error", ""},
         "/tmp/radio: Input/output error"},
        // A stable name is labelled with the number that reached it; a
        // device a fixed number names keeps that number.
        {{PortCause::NotPresent, "/dev/serial/by-id/usb-cable", "", "", 3},
         "/dev/serial/by-id/usb-cable (COM3) is not present"},
        {{PortCause::InUse, "/dev/serial/by-id/usb-cable", "", "", 12},
         "/dev/serial/by-id/usb-cable (COM12) is in use by another program"},
        {{PortCause::NotPresent, "/dev/ttyUSB0", "", "", 5}, "/dev/ttyUSB0 (COM1) is not present"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(link::PortErrorDetail(c.failure), c.detail);
    }
}

class PortOpenFailure : public testing::Test {
protected:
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
    // Not a permission problem, whatever the serial library calls it.
    EXPECT_EQ(second.ErrorText(), "in use by another program");

    const auto run = Identify(radio_.Link());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "COM Port Error\n" + radio_.Link() + " is in use by another program\n");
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
