// Which device each port number 1..14 of the COM dialog and the port file
// opens on this platform, whether it is present, and how a port given on a
// command line (COMn or a device path) is resolved.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tq::link {

inline constexpr int kFirstPortNumber = 1;
inline constexpr int kLastPortNumber = 14;

// The device opened for a port number (1..14); empty outside that range.
// On Windows COMn itself; elsewhere COM1..4 are /dev/ttyUSB0..3 (USB serial
// adapters, where programming cables appear), COM5..8 /dev/ttyACM0..3 (USB
// modem-class adapters), COM9..14 /dev/ttyS0..5 (built-in ports).
std::string DeviceForPortNumber(int number);

// The port number that opens device, or 0 when none does.
int PortNumberForDevice(std::string_view device);

struct PortChoice {
    int number = 0;
    std::string device;
    bool present = false; // the system lists it as a serial port now
};
// The 14 port numbers with their devices, for the COM dialog.
std::vector<PortChoice> ListPortChoices();

struct SerialDevice {
    std::string device;      // the path (or COMn) to open
    std::string description; // what the system says of it, may be empty
    int number = 0;          // the port number that opens it, 0 for none
};
// The serial ports the system lists now, in its order.
std::vector<SerialDevice> ListSerialDevices();

// "COMn" (any letter case, n 1..14) gives the device of port n; anything
// else is a device path taken as given. Returns nothing for COMn with n
// outside 1..14, which names no port of this program.
std::optional<std::string> ResolvePortArgument(std::string_view argument);

} // namespace tq::link
