// The serial ports present now, with what the system knows of each: the
// device, its stable name under /dev/serial/by-id, the USB device's
// description, maker, vendor and product id and serial number, and which
// port number reaches it.
#pragma once

#include "link/SystemRoot.h"

#include <string>
#include <vector>

namespace tq::link {

struct PortRoutes;

struct PortInfo {
    std::string device;       // the node to open, under the root (/dev/ttyUSB0)
    std::string byId;         // the stable name (/dev/serial/by-id/...), may be empty
    std::string description;  // the USB product string, may be empty
    std::string manufacturer; // may be empty
    std::string vendorId;     // four hex digits, empty when not a USB device
    std::string productId;
    std::string serialNumber;
    std::string driver; // the kernel driver bound to it (ftdi_sio, cdc_acm, serial8250)
    int number = 0;     // the port number (1..14) that reaches it, 0 for none

    bool IsUsb() const { return !vendorId.empty(); }
};

// The ports the system has now, in the order of their names (on Linux from
// /sys/class/tty and /dev/serial/by-id under root; elsewhere as Qt SerialPort
// lists them). number is left 0: AssignPortNumbers fills it.
std::vector<PortInfo> ListPorts(const SystemRoot& root);

// Fills each port's number: the number chosen for its stable name, else the
// number whose fixed device it is.
void AssignPortNumbers(std::vector<PortInfo>& ports, const PortRoutes& routes,
                       const SystemRoot& root);

// "067b:2303", or empty for a port that is no USB device.
std::string UsbId(const PortInfo& port);

// One line of what is known of the port beside its device, for lists:
// "USB-Serial Controller (Prolific Technology Inc., 067b:2303, serial 1234)".
std::string PortSummary(const PortInfo& port);

} // namespace tq::link
