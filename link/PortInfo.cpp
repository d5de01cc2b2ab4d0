/*
 * Lists the serial ports present now, gives each its port number and words it for display. On
 * Linux, each tty with a device behind it is joined with the attributes of the USB device above it
 * and its by-id name; elsewhere QSerialPortInfo supplies the data. Listing leaves the numbers at
 * 0, so AssignPortNumbers runs on the finished list, with the same root, because it compares
 * stable names as paths under that root. Missing attributes stay empty, and an empty vendor id
 * marks a port as not USB.
 */
#include "link/PortInfo.h"

#include "link/PortNames.h"
#include "link/PortRoutes.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <fstream>
#include <map>
#include <system_error>

namespace tq::link {

namespace fs = std::filesystem;

namespace {

// The first line of a small attribute file, without its line end.
[[maybe_unused]] std::string ReadAttribute(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    // A missing, unreadable or empty file gives an empty string, which callers treat as not known.
    if (!in || !std::getline(in, line)) {
        return {};
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) {
        line.pop_back();
    }
    return line;
}

#ifdef Q_OS_LINUX
// The USB device above a tty's device: the first folder upwards that has an
// idVendor, at most a few levels up (interface, then device).
std::optional<fs::path> UsbDeviceAbove(const fs::path& device, const fs::path& sysRoot) {
    std::error_code error;
    // The links are resolved first, so that parent_path climbs the real device tree and not the
    // folders of /sys/class/tty.
    fs::path at = fs::weakly_canonical(device, error);
    if (error) {
        return std::nullopt;
    }
    // Four folders are tried, the starting one included. From .../1-1/1-1:1.0/ttyUSB0 the third,
    // 1-1, holds idVendor.
    for (int level = 0; level < 4 && at.has_parent_path(); ++level) {
        if (fs::exists(at / "idVendor", error)) {
            return at;
        }
        if (at == sysRoot) {
            break;
        }
        at = at.parent_path();
    }
    return std::nullopt;
}

// The tty names that /dev/serial/by-id names, to those names.
std::map<std::string, std::string> StableNames(const SystemRoot& root) {
    std::map<std::string, std::string> names;
    std::error_code error;
    const fs::path folder = root.Under("/dev/serial/by-id");
    // A missing folder sets error, so the loop body never runs and the map stays empty; the error
    // overloads keep this from throwing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code linkError;
        const fs::path target = fs::read_symlink(it->path(), linkError);
        if (linkError) {
            continue;
        }
        // The link's target is a path such as ../../ttyUSB0; its last part alone is the key that
        // ListFromSys looks up.
        const std::string tty = target.filename().string();
        const std::string name = "/dev/serial/by-id/" + it->path().filename().string();
        // Two names for one device (rare): the first in name order is kept.
        auto found = names.find(tty);
        if (found == names.end() || name < found->second) {
            names[tty] = name;
        }
    }
    return names;
}

std::vector<PortInfo> ListFromSys(const SystemRoot& root) {
    std::vector<PortInfo> ports;
    const auto stable = StableNames(root);
    const fs::path sysRoot = root.Under("/sys");
    std::error_code error;
    for (fs::directory_iterator it(root.Under("/sys/class/tty"), error), end; !error && it != end;
         it.increment(error)) {
        const fs::path tty = it->path();
        const std::string name = tty.filename().string();
        std::error_code linkError;
        // Consoles and pseudo-terminals have no device behind them.
        if (!fs::exists(tty / "device", linkError)) {
            continue;
        }
        PortInfo port;
        port.device = root.Under("/dev/" + name);
        // The driver link resolves to the driver's own folder, whose last part is its name.
        port.driver =
            fs::weakly_canonical(tty / "device" / "driver", linkError).filename().string();
        // weakly_canonical also accepts a path that does not exist, and would then yield the word
        // "driver" itself as the name, so the link's existence is checked separately.
        if (linkError || !fs::exists(tty / "device" / "driver", linkError)) {
            port.driver.clear();
        }
        // Built-in ports the chip set reserves but has no UART for say type 0.
        if (const std::string type = ReadAttribute(tty / "type"); type == "0") {
            continue;
        }
        if (const auto usb = UsbDeviceAbove(tty / "device", sysRoot)) {
            port.vendorId = ReadAttribute(*usb / "idVendor");
            port.productId = ReadAttribute(*usb / "idProduct");
            port.description = ReadAttribute(*usb / "product");
            port.manufacturer = ReadAttribute(*usb / "manufacturer");
            port.serialNumber = ReadAttribute(*usb / "serial");
        }
        // With position 0, rfind tests only whether the name starts with ttyS.
        if (!port.IsUsb() && name.rfind("ttyS", 0) == 0) {
            port.description = "built-in serial port";
        }
        if (const auto found = stable.find(name); found != stable.end()) {
            // Stored under root, the form in which AssignPortNumbers compares it.
            port.byId = root.Under(found->second);
        }
        ports.push_back(std::move(port));
    }
    return ports;
}
#endif

std::string Hex4(quint16 value) {
    static const char digits[] = "0123456789abcdef";
    std::string text(4, '0');
    // Filled from the last digit backwards, so short values keep their leading zeros: 0x67b gives
    // b, 7, 6, then 0, hence "067b".
    for (int i = 3; i >= 0; --i) {
        text[static_cast<size_t>(i)] = digits[value & 0xF];
        value = static_cast<quint16>(value >> 4);
    }
    return text;
}

[[maybe_unused]] std::vector<PortInfo> ListFromQt() {
    std::vector<PortInfo> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortInfo port;
#ifdef Q_OS_WIN
        port.device = info.portName().toStdString();
#else
        port.device = info.systemLocation().toStdString();
#endif
        port.description = info.description().toStdString();
        port.manufacturer = info.manufacturer().toStdString();
        port.serialNumber = info.serialNumber().toStdString();
        // Without an identifier the field stays empty rather than "0000", which IsUsb would take
        // for a USB device.
        if (info.hasVendorIdentifier()) {
            port.vendorId = Hex4(info.vendorIdentifier());
        }
        if (info.hasProductIdentifier()) {
            port.productId = Hex4(info.productIdentifier());
        }
        ports.push_back(std::move(port));
    }
    return ports;
}

// Natural order, so that ttyS2 comes before ttyS10.
bool NameBefore(const std::string& a, const std::string& b) {
    // Splits a name into its stem and trailing number: ttyS10 becomes {"ttyS", 10} and sorts after
    // {"ttyS", 2}. A name without trailing digits gets -1 and so precedes the same stem with 0. At
    // most nine digits are converted, which keeps stol within a 32-bit long.
    const auto split = [](const std::string& s) {
        size_t end = s.size();
        while (end > 0 && std::isdigit(static_cast<unsigned char>(s[end - 1]))) {
            --end;
        }
        const std::string digits = s.substr(end);
        return std::pair{s.substr(0, end), digits.empty() ? -1L : std::stol(digits.substr(0, 9))};
    };
    return split(a) < split(b);
}

} // namespace

std::vector<PortInfo> ListPorts(const SystemRoot& root) {
#ifdef Q_OS_LINUX
    std::vector<PortInfo> ports = ListFromSys(root);
#else
    (void)root;
    std::vector<PortInfo> ports = ListFromQt();
#endif
    // Directory iteration promises no order, so the list is sorted here.
    std::sort(ports.begin(), ports.end(),
              [](const PortInfo& a, const PortInfo& b) { return NameBefore(a.device, b.device); });
    return ports;
}

void AssignPortNumbers(std::vector<PortInfo>& ports, const PortRoutes& routes,
                       const SystemRoot& root) {
    for (PortInfo& port : ports) {
        // Cleared first, because the second pass takes any nonzero number as already chosen.
        port.number = 0;
    }
    // A chosen stable name claims its number first; the fixed table gives
    // the numbers nobody chose.
    for (PortInfo& port : ports) {
        if (port.byId.empty()) {
            continue;
        }
        // The loop runs on after a match, so if several numbers name this cable, the last one
        // visited stays.
        for (const auto& [number, name] : routes.cables) {
            if (root.Under(name) == port.byId) {
                port.number = number;
            }
        }
    }
    for (PortInfo& port : ports) {
        if (port.number != 0) {
            continue;
        }
        const int number = PortNumberForDevice(root.SystemName(port.device));
        // A number with a cable chosen for it is withheld from its fixed device even while that
        // cable is unplugged, so the number cannot silently reach another device. If 1 is chosen
        // for a cable, the device that 1 normally names keeps 0 unless it is that cable.
        if (number != 0 && routes.cables.count(number) == 0) {
            port.number = number;
        }
    }
}

std::string UsbId(const PortInfo& port) {
    return port.IsUsb() ? port.vendorId + ":" + port.productId : std::string();
}

std::string PortSummary(const PortInfo& port) {
    std::vector<std::string> details;
    if (!port.manufacturer.empty()) {
        details.push_back(port.manufacturer);
    }
    if (port.IsUsb()) {
        details.push_back(UsbId(port));
    }
    if (!port.serialNumber.empty()) {
        details.push_back("serial " + port.serialNumber);
    }
    // The driver is named only for ports that have no USB id to show.
    if (!port.IsUsb() && !port.driver.empty()) {
        details.push_back(port.driver);
    }
    std::string text = port.description;
    if (!details.empty()) {
        std::string joined;
        for (const std::string& detail : details) {
            joined += (joined.empty() ? "" : ", ") + detail;
        }
        // Parentheses appear only after a description: "built-in serial port (serial8250)", but
        // plain "serial8250" without one. With nothing known the result is empty.
        text += text.empty() ? joined : " (" + joined + ")";
    }
    return text;
}

} // namespace tq::link
