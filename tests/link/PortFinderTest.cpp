// Finding the cable without touching a real device: the port list from a
// fake /sys and /dev/serial/by-id, the number that follows a chosen cable
// across a replug that renumbers it, the unplug-and-replug watch, and the
// DTR/RTS choice.
#include "link/CableWatch.h"
#include "link/PortInfo.h"
#include "link/PortRoutes.h"
#include "link/SerialLines.h"
#include "tests/support/FakeSystem.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tq::test {
namespace {

using link::LineControl;

// The stable name of the Prolific cable. It stays the same while the node it links to changes from
// ttyUSB0 to ttyUSB1.
constexpr const char* kCable = "usb-Prolific_USB-Serial_Controller_A1B2-if00-port0";

TEST(PortList, TellsWhatTheSystemKnowsOfEachPortAndSkipsWhatIsNoPort) {
    FakeSystem system;
    system.AddUsbSerial("1-2", "ttyUSB0", "067b", "2303", "USB-Serial Controller",
                        "Prolific Technology Inc.", "A1B2", "pl2303", kCable);
    system.AddBuiltIn("ttyS0", 4);
    system.AddBuiltIn("ttyS1", 0);                  // reserved, no UART
    system.Write("/sys/class/tty/tty1/dev", "4:1"); // a console: no device behind it

    auto ports = link::ListPorts(system.Root());
    // Listing and numbering are two steps. With no chosen cables the numbers come from the fixed
    // table alone: ttyUSB0 is 1 and ttyS0 is 9.
    link::AssignPortNumbers(ports, {}, system.Root());
    ASSERT_EQ(ports.size(), 2u);
    // The built-in port comes first in the list although it was added after the cable, so the
    // indices here follow the list's order and not that of the setup.
    const link::PortInfo& usb = ports[1];
    EXPECT_EQ(usb.device, system.Path("/dev/ttyUSB0"));
    EXPECT_EQ(usb.byId, system.Path(std::string("/dev/serial/by-id/") + kCable));
    EXPECT_EQ(usb.description, "USB-Serial Controller");
    EXPECT_EQ(usb.manufacturer, "Prolific Technology Inc.");
    EXPECT_EQ(link::UsbId(usb), "067b:2303");
    EXPECT_EQ(usb.serialNumber, "A1B2");
    EXPECT_EQ(usb.driver, "pl2303");
    EXPECT_EQ(usb.number, 1);
    EXPECT_EQ(link::PortSummary(usb),
              "USB-Serial Controller (Prolific Technology Inc., 067b:2303, serial A1B2)");
    const link::PortInfo& builtIn = ports[0];
    EXPECT_EQ(builtIn.device, system.Path("/dev/ttyS0"));
    EXPECT_EQ(builtIn.number, 9);
    EXPECT_FALSE(builtIn.IsUsb());
    EXPECT_EQ(builtIn.description, "built-in serial port");
}

// The number belongs to the cable's stable name, not to its node. Both directions are tried: from
// a number to a device, and from a device back to the number that reaches it.
TEST(PortRoutes, ANumberFollowsItsCableAcrossARenumberingReplug) {
    FakeSystem system;
    system.AddUsbSerial("1-2", "ttyUSB0", "067b", "2303", "USB-Serial Controller", "Prolific",
                        "A1B2", "pl2303", kCable);
    system.AddUsbSerial("1-3", "ttyUSB1", "0403", "6001", "FT232R USB UART", "FTDI", "F00D",
                        "ftdi_sio", "usb-FTDI_FT232R_USB_UART_F00D-if00-port0");
    link::PortRoutes routes;
    // Stored without the fake root, as it would be in the settings; the lookups put the root in
    // front.
    routes.cables[3] = std::string("/dev/serial/by-id/") + kCable;
    const link::SystemRoot& root = system.Root();

    auto ports = link::ListPorts(root);
    link::AssignPortNumbers(ports, routes, root);
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_EQ(ports[0].number, 3); // the chosen cable
    EXPECT_EQ(ports[1].number, 2); // the fixed table for the other

    // Both replugged the other way round: the Prolific cable is ttyUSB1 now.
    system.Unplug("1-2", "ttyUSB0");
    // Both must be gone before either is added, as each takes the node the other had.
    system.Unplug("1-3", "ttyUSB1");
    system.AddUsbSerial("1-3", "ttyUSB0", "0403", "6001", "FT232R USB UART", "FTDI", "F00D",
                        "ftdi_sio", "usb-FTDI_FT232R_USB_UART_F00D-if00-port0");
    system.AddUsbSerial("1-2", "ttyUSB1", "067b", "2303", "USB-Serial Controller", "Prolific",
                        "A1B2", "pl2303", kCable);
    ports = link::ListPorts(root);
    link::AssignPortNumbers(ports, routes, root);
    EXPECT_EQ(ports[1].description, "USB-Serial Controller");
    // The chosen number 3 has moved along to ttyUSB1. The other cable has no chosen number, so it
    // takes that of its new node, from 2 to 1.
    EXPECT_EQ(ports[1].number, 3);
    EXPECT_EQ(ports[0].number, 1);

    const std::string byId = system.Path(std::string("/dev/serial/by-id/") + kCable);
    // The stable name is returned, not the node behind it, so opening it reaches the cable
    // wherever it is now.
    EXPECT_EQ(link::DeviceForPort(3, routes, root), byId);
    // The word COM is taken in either case. Number 1 has no chosen cable, so it leads to the fixed
    // table's node, and COM15 leads to no device at all.
    EXPECT_EQ(link::ResolvePortArgument("com3", routes, root), byId);
    EXPECT_EQ(link::ResolvePortArgument("COM1", routes, root), system.Path("/dev/ttyUSB0"));
    EXPECT_EQ(link::ResolvePortArgument("COM15", routes, root), std::nullopt);
    EXPECT_EQ(link::ResolvePortArgument(byId, routes, root), byId); // a path as given
    EXPECT_EQ(link::PortNumberReaching(byId, routes, root), 3);
    // Asked by node instead of by name, the answer is still 3 and not the fixed table's 2: the
    // stable name is followed to its node to find out.
    EXPECT_EQ(link::PortNumberReaching(system.Path("/dev/ttyUSB1"), routes, root), 3);
    // The node the chosen number's fixed table names is not that number's.
    EXPECT_EQ(link::PortNumberReaching(system.Path("/dev/ttyUSB2"), routes, root), 0);

    // Unplugged, the number is not present rather than some other device.
    system.Unplug("1-2", "ttyUSB1");
    // The name is still given with its link gone. Falling back to the fixed table would hand out
    // ttyUSB2, which could be some other device.
    EXPECT_EQ(link::DeviceForPort(3, routes, root), byId);
    EXPECT_FALSE(std::filesystem::exists(byId));
}

TEST(PortRoutes, KeptPerUserBesideThePortFileAndOnlyStableNamesCount) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("settings.ini").toStdString();
    link::PortRoutes routes;
    routes.cables[2] = std::string("/dev/serial/by-id/") + kCable;
    routes.lines[2] = LineControl::BothLow;
    routes.lines[5] = LineControl::RtsHighDtrLow;
    // The default choice: it reads back as AsSystem but leaves no entry in the map, as the count
    // of 0 below shows.
    routes.lines[6] = LineControl::AsSystem;
    link::WritePortRoutes(file, routes);
    const link::PortRoutes back = link::ReadPortRoutes(file);
    EXPECT_EQ(back.cables, routes.cables);
    EXPECT_EQ(back.LinesFor(2), LineControl::BothLow);
    EXPECT_EQ(back.LinesFor(5), LineControl::RtsHighDtrLow);
    EXPECT_EQ(back.LinesFor(6), LineControl::AsSystem);
    EXPECT_EQ(back.lines.count(6), 0u);

    {
        // The inner block matters: QSettings writes its changes to the file at the latest when it
        // is destroyed, which has to happen before the file is read again.
        QSettings edited(QString::fromStdString(file), QSettings::IniFormat);
        // Three values as a hand edit could leave them: a path outside the by-id directory, one
        // that starts there but climbs out through "..", and an unknown word. The first two are
        // dropped, and the word falls back to AsSystem.
        edited.setValue("Settings/PortCable4", "/etc/passwd");
        edited.setValue("Settings/PortCable7", "/dev/serial/by-id/../../../etc/shadow");
        edited.setValue("Settings/PortLines4", "sideways");
    }
    const link::PortRoutes edited = link::ReadPortRoutes(file);
    EXPECT_EQ(edited.cables.count(4), 0u);
    EXPECT_EQ(edited.cables.count(7), 0u);
    EXPECT_EQ(edited.LinesFor(4), LineControl::AsSystem);
}

// Stands in for the port and writes down each call in order. When it refuses, the call is still
// recorded, so a test can see what was tried.
struct LinesRecorder final : link::ControlLines {
    std::string calls;
    bool refuse = false;
    bool SetDtr(bool high) override {
        calls += high ? "DTR+ " : "DTR- ";
        return !refuse;
    }
    bool SetRts(bool high) override {
        calls += high ? "RTS+ " : "RTS- ";
        return !refuse;
    }
};

TEST(LineControl, EachChoiceSetsItsLevelsAndAsTheSystemTouchesNothing) {
    const struct {
        LineControl lines;
        const char* word;
        const char* calls;
    } cases[] = {
        {LineControl::AsSystem, "system", ""},
        {LineControl::BothLow, "low", "DTR- RTS- "},
        {LineControl::RtsHighDtrLow, "rts", "DTR- RTS+ "},
        {LineControl::BothHigh, "high", "DTR+ RTS+ "},
    };
    for (const auto& c : cases) {
        LinesRecorder port;
        EXPECT_TRUE(link::ApplyLineControl(c.lines, port));
        // The order is compared as well as the levels: DTR is set before RTS.
        EXPECT_EQ(port.calls, c.calls) << c.word;
        EXPECT_EQ(link::LineControlWord(c.lines), c.word);
        // The word and the choice must lead back to each other. Words are taken in lower case
        // only, unlike the COM names above.
        EXPECT_EQ(link::ParseLineControl(c.word), c.lines);
    }
    EXPECT_EQ(link::ParseLineControl("LOW"), std::nullopt);
    LinesRecorder refusing;
    refusing.refuse = true;
    EXPECT_FALSE(link::ApplyLineControl(LineControl::BothLow, refusing));
    EXPECT_EQ(refusing.calls, "DTR- RTS- "); // the second is tried all the same
}

link::PortInfo Port(const std::string& device, const std::string& byId = {}) {
    link::PortInfo port;
    port.device = device;
    port.byId = byId;
    return port;
}

// The watch is handed each look along with its time, so the settle time passes by arithmetic and
// the test never sleeps.
TEST(CableWatch, ThePortThatAppearedAndStayedIsTheCable) {
    using namespace std::chrono_literals;
    const auto t0 = link::Clock::now();
    const auto settle = link::CableWatch::kSettleTime;
    const link::PortInfo builtIn = Port("/dev/ttyS0");
    const link::PortInfo cable = Port("/dev/ttyUSB0", "/dev/serial/by-id/cable");
    // The same stable name under a new node: the cable after a replug that renumbered it.
    const link::PortInfo renumbered = Port("/dev/ttyUSB1", "/dev/serial/by-id/cable");
    const link::PortInfo other = Port("/dev/ttyACM0");
    using Looks = std::vector<std::vector<link::PortInfo>>;
    const struct {
        const char* name;
        // The ports present when the watch begins. One of them counts as appeared only after a
        // look without it, which is why the same-node case has an empty look between; a port that
        // merely goes away leaves the state at Watching.
        std::vector<link::PortInfo> before;
        Looks looks; // one a second... then one after the settle time
        link::WatchState state;
        std::vector<std::string> appeared;
    } cases[] = {
        {"plugged in",
         {builtIn},
         {{builtIn}, {builtIn, cable}},
         link::WatchState::Found,
         {"/dev/ttyUSB0"}},
        {"unplugged and in again, renumbered",
         {builtIn, cable},
         {{builtIn}, {builtIn, renumbered}},
         link::WatchState::Found,
         {"/dev/ttyUSB1"}},
        {"unplugged and in again under the same node",
         {cable},
         {{}, {cable}},
         link::WatchState::Found,
         {"/dev/ttyUSB0"}},
        {"two appeared",
         {builtIn},
         {{builtIn, cable}, {builtIn, cable, other}},
         link::WatchState::SeveralAppeared,
         {"/dev/ttyUSB0", "/dev/ttyACM0"}},
        {"taken again at once",
         {builtIn},
         {{builtIn, cable}, {builtIn}},
         link::WatchState::VanishedAgain,
         {}},
        {"nothing yet",
         {builtIn, cable},
         {{builtIn, cable}, {builtIn}},
         link::WatchState::Watching,
         {}},
    };
    for (const auto& c : cases) {
        link::CableWatch watch(c.before);
        auto at = t0;
        for (const auto& look : c.looks) {
            at += 1ms;
            // However many ports have come, a few milliseconds are too short for the watch to
            // settle on one.
            EXPECT_NE(watch.Update(look, at), link::WatchState::Found) << c.name;
        }
        // The last look once more, exactly one settle time later. A cable first seen in the second
        // look, at 2 ms, has then been there for just the settle time, and that is enough for
        // Found.
        const link::WatchState state = watch.Update(c.looks.back(), at + settle);
        EXPECT_EQ(state, c.state) << c.name;
        std::vector<std::string> appeared;
        for (const auto& port : watch.Appeared()) {
            appeared.push_back(port.device);
        }
        // Both lists are sorted, so the order in which Appeared gives the ports is left open.
        std::sort(appeared.begin(), appeared.end());
        auto expected = c.appeared;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(appeared, expected) << c.name;
    }
}

} // namespace
} // namespace tq::test
