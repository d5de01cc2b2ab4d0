/*
 * Translates between port numbers and device names through one fixed mapping per platform, and
 * matches it with the serial ports Qt lists. DeviceForPortNumber holds the forward mapping;
 * elsewhere than on Windows the reverse lookup searches it, so the two directions cannot disagree.
 * The listings and the command-line resolver build on these two lookups, and no state is kept
 * between calls.
 */
#include "link/PortNames.h"

#include <QSerialPortInfo>

#include <cctype>
#include <charconv>

namespace tq::link {

namespace {

struct DeviceRange {
    int firstNumber;
    int count;
    const char* prefix;
};

#ifndef Q_OS_WIN
// The ranges must stay adjacent and cover 1 to 14 without overlap: a gap would leave a number
// without a device, and in an overlap the first row would win.
constexpr DeviceRange kRanges[] = {
    {1, 4, "/dev/ttyUSB"},
    {5, 4, "/dev/ttyACM"},
    {9, 6, "/dev/ttyS"},
};
#endif

// n of "COMn" in any letter case, or nothing when text is not of that form.
std::optional<int> ComNumber(std::string_view text) {
    // Four characters are the least a match can have, which also keeps the indexing and the substr
    // below in bounds.
    if (text.size() < 4) {
        return std::nullopt;
    }
    for (int i = 0; i < 3; ++i) {
        // The cast matters because toupper is undefined for negative char values, which non-ASCII
        // bytes can have.
        if (std::toupper(static_cast<unsigned char>(text[i])) != "COM"[i]) {
            return std::nullopt;
        }
    }
    int number = 0;
    const auto digits = text.substr(3);
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Both tests are needed: "COM5x" parses as 5 but stops before the end, and a number too large
    // for int sets ec.
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::string DeviceForPortNumber(int number) {
    if (number < kFirstPortNumber || number > kLastPortNumber) {
        return {};
    }
#ifdef Q_OS_WIN
    return "COM" + std::to_string(number);
#else
    for (const auto& range : kRanges) {
        if (number >= range.firstNumber && number < range.firstNumber + range.count) {
            // Suffixes count from 0 within each range: 6 falls in the range starting at 5, so it
            // gives "/dev/ttyACM1".
            return range.prefix + std::to_string(number - range.firstNumber);
        }
    }
    return {};
#endif
}

int PortNumberForDevice(std::string_view device) {
    for (int number = kFirstPortNumber; number <= kLastPortNumber; ++number) {
#ifdef Q_OS_WIN
        if (ComNumber(device) == number) {
            return number;
        }
#else
        if (DeviceForPortNumber(number) == device) {
            return number;
        }
#endif
    }
    return 0;
}

std::vector<SerialDevice> ListSerialDevices() {
    std::vector<SerialDevice> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialDevice device;
#ifdef Q_OS_WIN
        device.device = info.portName().toStdString();
#else
        device.device = info.systemLocation().toStdString();
#endif
        device.description = info.description().toStdString();
        device.number = PortNumberForDevice(device.device);
        devices.push_back(std::move(device));
    }
    return devices;
}

std::vector<PortChoice> ListPortChoices() {
    const auto devices = ListSerialDevices();
    std::vector<PortChoice> choices;
    for (int number = kFirstPortNumber; number <= kLastPortNumber; ++number) {
        PortChoice choice{number, DeviceForPortNumber(number), false};
        for (const auto& device : devices) {
            // Devices outside the mapping carry number 0 and so mark no choice as present.
            choice.present = choice.present || device.number == number;
        }
        choices.push_back(std::move(choice));
    }
    return choices;
}

std::optional<std::string> ResolvePortArgument(std::string_view argument) {
    if (const auto number = ComNumber(argument)) {
#ifdef Q_OS_WIN
        // Windows has ports above 14 too; they are opened by their own name.
        if (*number > kLastPortNumber) {
            return std::string(argument);
        }
#endif
        const std::string device = DeviceForPortNumber(*number);
        if (device.empty()) {
            return std::nullopt;
        }
        return device;
    }
    // Text that ComNumber refuses, such as "COM" or "COM5x", also ends up here and is passed on as
    // a device path.
    return std::string(argument);
}

} // namespace tq::link
