// The connection test and the doctor's port checks against the virtual
// radio (answering, silent, garbled, absent), the DTR/RTS choice on a real
// opening, and the same through tq380ctl: ports, doctor, identify, and COM n
// following its cable under a fake system tree.
#include "tests/support/TestImage.h"

#include "emulator/RadioMemory.h"
#include "link/ConnectionTest.h"
#include "link/Doctor.h"
#include "link/SerialPort.h"
#include "tests/support/FakeSystem.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

namespace tq::test {
namespace {

using link::ConnectionFinding;

// Builds radio options with a single fault. A fault that cannot be parsed marks the test as
// failed, but the options are still returned and the test runs on.
emulator::RadioOptions WithFault(const std::string& fault) {
    emulator::RadioOptions options;
    std::string error;
    EXPECT_TRUE(emulator::ParseFault(fault, options.faults, error)) << error;
    return options;
}

TEST(ConnectionTest, TellsTheRadioItsSilenceAGarbledAnswerAndAnAbsentPort) {
    // The % in each text stands for the port's name, which is known only once the virtual radio is
    // running.
    const struct {
        const char* name;
        emulator::RadioOptions options;
        ConnectionFinding finding;
        std::string text;
    } cases[] = {
        {"answering", {}, ConnectionFinding::Answered, "TQ-380 E, image kind A on %"},
        {"silent", WithFault("silent-after=0"), ConnectionFinding::NoAnswer,
         "no answer on %: is the radio switched on in clone mode and the cable seated fully?"},
        {"garbled", WithFault("no-ok=1"), ConnectionFinding::Garbled,
         "a garbled answer on %: a cable of another kind or wiring, or another device on this "
         "port"},
    };
    for (const auto& c : cases) {
        // Each case gets its own radio, so the faults count from its first command. The 1 is the
        // variant that the answering case must report as TQ-380 E.
        RadioOnPty radio(emulator::NewRadioMemory(1, true), c.options);
        link::SerialPort port(radio.Link());
        // Set before TestConnection, which does the opening here, so that the choice is already in
        // place when the port opens.
        port.SetLineControl(link::LineControl::BothLow);
        const link::ConnectionResult result = link::TestConnection(port);
        EXPECT_EQ(result.finding, c.finding) << c.name;
        std::string text = c.text;
        // Replaces the single % with the link's name. Each of the texts must contain one, as
        // replace throws when find comes back empty-handed.
        text.replace(text.find('%'), 1, radio.Link());
        EXPECT_EQ(link::ConnectionText(result), text) << c.name;
        // Read-only: the identification dialogue and nothing else.
        const auto commands = radio.Commands();
        // Holds for the silent radio too: it logs what it was sent even though it does not answer.
        // The assertion also guards the front() below.
        ASSERT_FALSE(commands.empty()) << c.name;
        EXPECT_EQ(commands.front(), "TQ380") << c.name;
        // A pseudo-terminal has no control lines; the port works all the same.
        EXPECT_FALSE(port.LinesTaken()) << c.name;
    }
    // A new, empty folder makes sure the port does not exist, whatever is plugged into the machine
    // running the test.
    QTemporaryDir dir;
    link::SerialPort absent(dir.filePath("ttyUSB9").toStdString());
    EXPECT_EQ(link::TestConnection(absent).finding, ConnectionFinding::NotPresent);
}

// Runs the doctor in this process against a fake system tree whose USB cable leads to the virtual
// radio.
TEST(ConnectionTest, TheDoctorOpensThePortAndAsksTheRadio) {
    RadioOnPty radio(emulator::NewRadioMemory(0, false));
    FakeSystem system;
    // The last argument joins the cable to the radio's link, so opening the by-id name under the
    // fake root reaches the virtual radio.
    system.AddUsbSerial("1-2", "ttyUSB0", "067b", "2303", "USB-Serial Controller", "Prolific",
                        "A1B2", "pl2303", "usb-cable", radio.Link());
    link::DoctorOptions options;
    options.root = system.Root();
    // The device is given with the fake root in front, yet the findings below show it without: the
    // doctor strips the root from the names it prints.
    options.device = system.Path("/dev/serial/by-id/usb-cable");
    std::vector<std::string> lines;
    for (const auto& check : link::RunDoctor(options)) {
        // Keeps the two checks that need the port itself. The others are not compared, so they can
        // change without breaking this test.
        if (check.name == link::CheckName::Opens || check.name == link::CheckName::Identifies) {
            // A finding is a template with its arguments kept apart, so the two are put together
            // here to get the sentence a user would read.
            lines.push_back(std::string(link::VerdictWord(check.verdict)) + " " +
                            link::FillTemplate(check.finding, check.args));
        }
    }
    // The order counts as well: the port has to open before the radio can be asked.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ok /dev/serial/by-id/usb-cable opens at 9600 bit/s, 8 data bits, no "
                         "parity, 1 stop bit",
                         "ok the radio answers: TQ-380 T, image kind 0 on "
                         "/dev/serial/by-id/usb-cable"}));
}

#ifdef TQ380CTL
// tq380ctl run with a fake system tree and a settings store of its own.
class ToolUnderFakeSystem : public testing::Test {
protected:
    // The tool runs as a separate program and takes its environment from this process, so both
    // variables must be set before Run is called.
    void SetUp() override {
        qputenv("TQ380_SYSTEM_ROOT", QByteArray::fromStdString(system_.Root().path.string()));
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }
    // The variables belong to the whole test process; left set, they would point later tests at
    // folders that no longer exist.
    void TearDown() override {
        qunsetenv("TQ380_SYSTEM_ROOT");
        qunsetenv("XDG_CONFIG_HOME");
    }
    // Gives a COM number to a cable by its by-id name. The file must sit at tq380/tq380.conf under
    // the folder XDG_CONFIG_HOME names, as that is where the tool looks for it.
    void ChooseCable(int number, const std::string& byId) {
        const std::string store = config_.filePath("tq380/tq380.conf").toStdString();
        link::PortRoutes routes;
        routes.cables[number] = byId;
        // The store of the desktop program's user settings, as QSettings
        // keeps it under XDG_CONFIG_HOME.
        link::WritePortRoutes(store, routes);
    }
    static testsupport::ToolRun Run(const std::vector<std::string>& args) {
        return testsupport::RunProgram(QStringLiteral(TQ380CTL), args);
    }

    // Both are made anew for each test, so a cable or a chosen number does not carry over to the
    // next.
    FakeSystem system_;
    QTemporaryDir config_;
};

// Follows one cable through the tool: listed with its number, reached by that number, and then
// named in the error once it is gone.
TEST_F(ToolUnderFakeSystem, PortsListsNamesAndNumbersAndComFollowsTheChosenCable) {
    RadioOnPty radio(emulator::NewRadioMemory(2, false));
    system_.AddUsbSerial("1-2", "ttyUSB1", "067b", "2303", "USB-Serial Controller", "Prolific",
                         "A1B2", "pl2303", "usb-Prolific_A1B2-if00-port0", radio.Link());
    system_.AddBuiltIn("ttyS0", 4);
    // The radio's cable sits at ttyUSB1, so COM1 can lead there only through this stored choice.
    ChooseCable(1, "/dev/serial/by-id/usb-Prolific_A1B2-if00-port0");

    const auto json = Run({"ports", "--json"});
    EXPECT_EQ(json.status, 0);
    // The output is compared whole, which fixes the order of ports and keys. A value the system
    // does not know is written as null, not left out.
    EXPECT_EQ(json.out,
              "[{\"device\": \"/dev/ttyS0\", \"port\": \"COM9\", \"description\": \"built-in "
              "serial port\", \"by_id\": null, \"manufacturer\": null, \"vendor_id\": null, "
              "\"product_id\": null, \"serial_number\": null, \"driver\": \"serial8250\"}, "
              "{\"device\": \"/dev/ttyUSB1\", \"port\": \"COM1\", \"description\": "
              "\"USB-Serial Controller\", \"by_id\": "
              "\"/dev/serial/by-id/usb-Prolific_A1B2-if00-port0\", \"manufacturer\": "
              "\"Prolific\", \"vendor_id\": \"067b\", \"product_id\": \"2303\", "
              "\"serial_number\": \"A1B2\", \"driver\": \"pl2303\"}]\n");
    // In the plain listing, what is unknown is left out instead: the built-in port has no by-id
    // line and shows only its driver.
    const auto text = Run({"ports"});
    EXPECT_EQ(text.out, "COM9   /dev/ttyS0           built-in serial port\n"
                        "       driver serial8250\n"
                        "COM1   /dev/ttyUSB1         USB-Serial Controller\n"
                        "       by-id: /dev/serial/by-id/usb-Prolific_A1B2-if00-port0\n"
                        "       maker Prolific, USB id 067b:2303, serial A1B2, driver pl2303\n");

    // COM1 is the cable, at ttyUSB1 now; the fixed ttyUSB0 is not opened.
    const auto identified = Run({"identify", "--port", "COM1", "--lines", "low"});
    EXPECT_EQ(identified.status, 0) << identified.err;
    EXPECT_EQ(identified.out, "TQ-380 TFH, image kind 0\n");
    // An unknown value for --lines is a usage error with a status of its own, 64, not the 2 that a
    // missing port gives below.
    EXPECT_EQ(Run({"identify", "--port", "COM1", "--lines", "sideways"}).status, 64);

    // Unplugged: the error names the cable's stable name and the number
    // that was to reach it.
    system_.Unplug("1-2", "ttyUSB1");
    // The stored choice outlives the cable, so the tool still knows which name COM1 stood for.
    const auto unplugged = Run({"identify", "--port", "COM1"});
    EXPECT_EQ(unplugged.status, 2);
    // Unlike the listings above, this message shows the path with the fake root in front, hence
    // system_.Path.
    EXPECT_EQ(unplugged.err,
              "COM Port Error\n" +
                  system_.Path("/dev/serial/by-id/usb-Prolific_A1B2-if00-port0").string() +
                  " (COM1) is not present\n");
}

TEST_F(ToolUnderFakeSystem, DoctorPrintsEachCheckWithItsFixAndTellsSilenceFromGarble) {
    // Silent from the first command on: the port opens, but the radio never answers, which must be
    // reported as no answer and not as a garbled one.
    RadioOnPty radio(emulator::NewRadioMemory(0, false), WithFault("silent-after=0"));
    system_.AddUsbSerial("1-2", "ttyUSB0", "067b", "2303", "USB-Serial Controller", "Prolific",
                         "A1B2", "pl2303", "usb-cable", radio.Link());
    // Puts a process into the fake tree, so the braille warning does not depend on what runs on
    // the test machine.
    system_.AddProcess(812, "brltty");

    // No cable has been chosen here, so COM1 falls back to its fixed device, /dev/ttyUSB0.
    const auto doctor = Run({"doctor", "--port", "COM1"});
    EXPECT_EQ(doctor.status, 9);
    // Only pieces of the output are looked for, as the doctor prints other checks too. The column
    // spacing is part of each piece.
    EXPECT_NE(doctor.out.find("ok       device:        /dev/ttyUSB0 exists\n"), std::string::npos)
        << doctor.out;
    EXPECT_NE(doctor.out.find("warning  braille:       a braille display daemon is running "
                              "(process 812)"),
              std::string::npos);
    EXPECT_NE(doctor.out.find("         fix:           If you use no braille display:"),
              std::string::npos);
    // The finding and its fix are searched for as one string, so the advice has to come directly
    // under the check it belongs to.
    EXPECT_NE(doctor.out.find("FAILED   identify:      no answer on /dev/ttyUSB0\n"
                              "         fix:           Switch the radio on in clone mode"),
              std::string::npos)
        << doctor.out;
}
#endif

} // namespace
} // namespace tq::test
