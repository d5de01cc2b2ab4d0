// The doctor's checks over fake system trees: each finding with the fix it
// names. The checks that open the port are left out here; they are tried
// against the virtual radio in ConnectionCheckTest.
#include "link/Doctor.h"
#include "tests/support/FakeSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace tq::test {
namespace {

using link::CheckName;
using link::Verdict;

// The user the checks are told is asking. It is neither root nor, unless the test itself runs
// under this number, the owner of the fake node, so the answer of the MayOpen check has to come
// from the node's group.
constexpr uid_t kSomeoneElse = 4242;

// One check as the user would read it. RunDoctor gives texts with places to fill and the arguments
// apart; here both are joined, so that a case can compare whole sentences.
struct Finding {
    Verdict verdict;
    std::string finding;
    std::string fix;
};

// Picks the first check of that name. An empty result means the doctor did not list the check at
// all, which is not the same as a check listed with the verdict Skip; the last test tells the two
// apart.
std::optional<Finding> Find(const std::vector<link::DoctorCheck>& checks, CheckName name) {
    for (const auto& check : checks) {
        if (check.name == name) {
            // The finding and the fix draw on one list of arguments, so a process number or device
            // named in the one is the same in the other.
            return Finding{check.verdict, link::FillTemplate(check.finding, check.args),
                           link::FillTemplate(check.fix, check.args)};
        }
    }
    return std::nullopt;
}

// Each case spoils a healthy tree in one way, runs the doctor over the whole of it and compares
// just the one check it names. What the other checks say about that tree is not looked at.
TEST(Doctor, EachCheckNamesWhatStandsInTheWayAndItsFix) {
    // The node's group: the test's own, or one of its choosing where the
    // test runs as root (group 0 is no group to advise joining).
    const gid_t nodeGroup = ::getgid() == 0 ? 4343 : ::getgid();
    // The group as text, for the lines the cases write to /etc/group. It has to match the node's
    // real group number, since that is how the name dialout in the findings is reached.
    const std::string group = std::to_string(nodeGroup);
    // A case keeps two sources of membership apart: what arrange writes to /etc/group, and the
    // groups the session already has. Sam listed in the file with no session groups is the "joined
    // after logging in" case; a session group with nobody listed in the file still passes.
    const struct {
        const char* name;
        std::function<void(FakeSystem&)> arrange;
        std::vector<gid_t> groups; // the session's
        CheckName check;
        Verdict verdict;
        std::string finding;
        // Empty where the verdict is Pass, as there is nothing to do.
        std::string fix;
    } cases[] = {
        {"missing device",
         [](FakeSystem& s) { s.Remove("/dev/ttyUSB0"); },
         {},
         CheckName::DeviceExists,
         Verdict::Fail,
         "/dev/ttyUSB0 does not exist",
         "Plug the cable in, then choose its port from the list of ports present"},
        {"the group's, not joined",
         [&](FakeSystem& s) { s.Write("/etc/group", "root:x:0:\ndialout:x:" + group + ":kim\n"); },
         {},
         CheckName::MayOpen,
         Verdict::Fail,
         "/dev/ttyUSB0 may be opened by the group dialout, and you are not in it",
         "Run: sudo usermod -aG dialout sam ; then log out and in again (a new login is needed)"},
        {"the group's, joined after logging in",
         [&](FakeSystem& s) { s.Write("/etc/group", "dialout:x:" + group + ":kim,sam\n"); },
         {},
         CheckName::MayOpen,
         Verdict::Fail,
         "/dev/ttyUSB0 may be opened by the group dialout, which you joined after this login "
         "began",
         "Log out and in again (or restart), so that the group dialout takes effect"},
        {"in the group",
         [&](FakeSystem& s) { s.Write("/etc/group", "dialout:x:" + group + ":\n"); },
         {nodeGroup},
         CheckName::MayOpen,
         Verdict::Pass,
         "you may open /dev/ttyUSB0",
         ""},
        {"held by another process",
         [](FakeSystem& s) {
             s.AddProcess(377, "minicom");
             // The open descriptor is what makes the process a holder: the finding takes 377 from
             // the directory and minicom from the process's name. A process without such a link,
             // as bash in "nobody holds it", does not count.
             s.Link("/proc/377/fd/3", "/dev/ttyUSB0");
         },
         {},
         CheckName::NotHeld,
         Verdict::Fail,
         "/dev/ttyUSB0 is held by minicom (process 377)",
         "Close minicom, or end it: kill 377"},
        {"a lock of a process that ended",
         [](FakeSystem& s) { s.Write("/var/lock/LCK..ttyUSB0", "      9999"); },
         {},
         CheckName::NotHeld,
         Verdict::Warn,
         "the lock file /var/lock/LCK..ttyUSB0 names process 9999, which has ended",
         "Remove the stale lock: rm /var/lock/LCK..ttyUSB0"},
        {"nobody holds it",
         [](FakeSystem& s) { s.AddProcess(10, "bash"); },
         {},
         CheckName::NotHeld,
         Verdict::Pass,
         "no other program holds /dev/ttyUSB0",
         ""},
        {"braille daemon running",
         [](FakeSystem& s) { s.AddProcess(812, "brltty"); },
         {},
         CheckName::BrailleDaemon,
         Verdict::Warn,
         "a braille display daemon is running (process 812); it claims common USB-serial chips "
         "and takes the cable seconds after it is plugged in",
         "If you use no braille display: sudo systemctl mask --now brltty-udev.service "
         "brltty.service (or remove the package brltty), then plug the cable in again"},
        {"braille rule installed",
         [](FakeSystem& s) { s.Write("/usr/lib/udev/rules.d/85-brltty.rules", "ENV{...}"); },
         {},
         CheckName::BrailleDaemon,
         Verdict::Warn,
         "the rule /usr/lib/udev/rules.d/85-brltty.rules starts a braille display daemon when a "
         "common USB-serial chip is plugged in",
         "If you use no braille display: remove the package brltty, or mask the rule: sudo ln -s "
         "/dev/null /etc/udev/rules.d/85-brltty.rules"},
        {"braille rule masked",
         [](FakeSystem& s) {
             // The installed rule stays where it is, just as in the case before, which warns. The
             // mask alone must turn the verdict to Pass.
             s.Write("/usr/lib/udev/rules.d/85-brltty.rules", "ENV{...}");
             // In udev a file in /etc/udev/rules.d replaces one of the same name in
             // /usr/lib/udev/rules.d, and a link to /dev/null switches the rule off. The file name
             // must therefore be the same in both places.
             s.Link("/etc/udev/rules.d/85-brltty.rules", "/dev/null");
         },
         {},
         CheckName::BrailleDaemon,
         Verdict::Pass,
         "no braille display daemon is running",
         ""},
        {"modem manager",
         [](FakeSystem& s) { s.AddProcess(640, "ModemManager"); },
         {},
         CheckName::ModemManager,
         Verdict::Warn,
         "a modem manager is running (process 640); it probes new serial ports for some seconds "
         "after they appear",
         "Wait half a minute after plugging in, or stop it: sudo systemctl stop ModemManager"},
        {"unbound USB device of a known chip maker",
         [](FakeSystem& s) {
             // The vendor 0403 is enough to name the driver ftdi_sio in the fix, though the
             // product number f0e1 is not one the driver has to know: the fix hands the pair to
             // the driver's new_id.
             s.Write("/sys/bus/usb/devices/1-4/idVendor", "0403");
             s.Write("/sys/bus/usb/devices/1-4/idProduct", "f0e1");
             s.Write("/sys/bus/usb/devices/1-4/product", "Radio Cable");
             // An interface directory with a class but no driver link is what an unbound device
             // looks like. Class ff is the one USB leaves to the vendor, as USB-serial chips
             // commonly use.
             s.Write("/sys/bus/usb/devices/1-4/1-4:1.0/bInterfaceClass", "ff");
         },
         {},
         CheckName::UnboundUsb,
         Verdict::Fail,
         "the USB device 0403:f0e1 (Radio Cable) is attached, but no serial driver is bound to it",
         "Bind the driver ftdi_sio to it: sudo modprobe ftdi_sio && echo 0403 f0e1 | sudo tee "
         "/sys/bus/usb-serial/drivers/ftdi_sio/new_id ; to keep it, a udev rule for "
         "ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"f0e1\" that does the same"},
        {"unbound USB device of another maker",
         [](FakeSystem& s) {
             // Nothing is written to the product file here, so the finding falls back to the
             // device's directory name, 1-4, in the brackets. With a vendor the doctor has no
             // driver for, the fix tells how to find the chip instead of naming a module.
             s.Write("/sys/bus/usb/devices/1-4/idVendor", "abcd");
             s.Write("/sys/bus/usb/devices/1-4/idProduct", "0001");
             s.Write("/sys/bus/usb/devices/1-4/1-4:1.0/bInterfaceClass", "ff");
         },
         {},
         CheckName::UnboundUsb,
         Verdict::Fail,
         "the USB device abcd:0001 (1-4) is attached, but no serial driver is bound to it",
         "Find the cable's chip (lsusb -v -d abcd:0001) and bind its USB-serial driver with a "
         "udev rule for ATTRS{idVendor}==\"abcd\", ATTRS{idProduct}==\"0001\" that writes \"abcd "
         "0001\" to the driver's new_id"},
        {"every device bound",
         [](FakeSystem&) {},
         {},
         CheckName::UnboundUsb,
         Verdict::Pass,
         "no USB device is waiting for a serial driver",
         ""},
    };
    for (const auto& c : cases) {
        // A fresh tree for each case, so that a process or rule arranged for one cannot show up in
        // the next.
        FakeSystem system;
        // The healthy start: one cable bound to pl2303. It is why the case "every device bound"
        // arranges nothing and still has a USB device to pass over.
        system.AddUsbSerial("1-2", "ttyUSB0", "067b", "2303", "USB-Serial Controller", "Prolific",
                            "A1B2", "pl2303");
        // The node as udev leaves it: the owner root, the group dialout.
        ::chmod(system.Path("/dev/ttyUSB0").c_str(), 0660);
        // Needed just where the test's own group is 0; otherwise the node is expected to carry the
        // test's group from its creation. Giving a file to another group needs root, and the test
        // stops here if it is refused, as the group cases would mean nothing.
        if (nodeGroup != ::getgid()) {
            ASSERT_EQ(::chown(system.Path("/dev/ttyUSB0").c_str(), 0, nodeGroup), 0);
        }
        // Runs after the cable and its mode are in place, because a case may take away what was
        // set up: "missing device" removes the node.
        c.arrange(system);
        link::DoctorOptions options;
        options.root = system.Root();
        options.identity = {kSomeoneElse, "sam", c.groups};
        // The device is given by its full path inside the fake tree, yet the expected texts say
        // /dev/ttyUSB0: the doctor names devices as seen from its root.
        options.device = system.Path("/dev/ttyUSB0");
        options.usePort = false;
        const auto found = Find(link::RunDoctor(options), c.check);
        // Stops the test when the check is absent, since the lines below read through the result.
        // The comparisons themselves let the remaining cases run on.
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(found->verdict, c.verdict) << c.name;
        EXPECT_EQ(found->finding, c.finding) << c.name;
        EXPECT_EQ(found->fix, c.fix) << c.name;
    }
}

// With no device chosen, DeviceExists is still listed, as skipped, while the checks that need a
// device are left out of the list. The braille daemon is found all the same, as it depends on the
// processes alone.
TEST(Doctor, WithoutAPortOnlyTheSystemIsChecked) {
    FakeSystem system;
    system.AddProcess(812, "brltty");
    link::DoctorOptions options;
    options.root = system.Root();
    const auto checks = link::RunDoctor(options);
    EXPECT_EQ(Find(checks, CheckName::DeviceExists)->verdict, Verdict::Skip);
    EXPECT_FALSE(Find(checks, CheckName::MayOpen));
    EXPECT_FALSE(Find(checks, CheckName::Opens));
    EXPECT_EQ(Find(checks, CheckName::BrailleDaemon)->verdict, Verdict::Warn);
    // Every text a check gives is one the window can translate.
    const auto templates = link::DoctorTemplates();
    // The raw finding is compared, before its arguments are filled in: with process 812 put in,
    // the text would match no template.
    for (const auto& check : checks) {
        EXPECT_NE(std::find(templates.begin(), templates.end(), check.finding), templates.end());
    }
}

} // namespace
} // namespace tq::test
