/*
 * Keeps the cable and the DTR/RTS choice of each port number in a QSettings store, and turns port
 * numbers, command line arguments and device paths into one another. ReadPortRoutes fills a
 * PortRoutes from the store and WritePortRoutes puts one back; both apply the same name check and
 * leave defaults out. The lookups work only on the PortRoutes handed to them, so a change in the
 * store counts after the next read. A chosen cable takes the place of its number's fixed device in
 * both directions.
 */
#include "link/PortRoutes.h"

#include "link/PortNames.h"

#include <QSettings>
#include <QString>

#include <array>
#include <filesystem>
#include <memory>
#include <system_error>

namespace tq::link {

namespace {

struct LineChoice {
    LineControl lines;
    std::string_view word;
    std::string_view caption;
};

// The first entry is also the fallback for a value not in the table, so AsSystem must stay first.
// The words are what the store holds: renaming one makes choices saved under it read as unset.
constexpr std::array<LineChoice, 4> kLineChoices{{
    {LineControl::AsSystem, "system", "as the system raises them"},
    {LineControl::BothLow, "low", "both low"},
    {LineControl::RtsHighDtrLow, "rts", "RTS high, DTR low"},
    {LineControl::BothHigh, "high", "both high"},
}};

std::unique_ptr<QSettings> OpenStore(const std::string& settingsFile) {
    // The same store as the desktop program's user settings.
    return settingsFile.empty()
               ? std::make_unique<QSettings>(QStringLiteral("tq380"), QStringLiteral("tq380"))
               : std::make_unique<QSettings>(QString::fromStdString(settingsFile),
                                             QSettings::IniFormat);
}

QString CableKey(int number) {
    return QStringLiteral("Settings/PortCable%1").arg(number);
}

QString LinesKey(int number) {
    return QStringLiteral("Settings/PortLines%1").arg(number);
}

// Searching from position 0 tests the prefix alone. Refusing "/.." keeps
// /dev/serial/by-id/../../ttyUSB0 from passing off a renumbered node as a stable name.
bool IsStableName(const std::string& name) {
    return name.rfind("/dev/serial/by-id/", 0) == 0 && name.find("/..") == std::string::npos;
}

} // namespace

std::string_view LineControlWord(LineControl lines) {
    for (const LineChoice& choice : kLineChoices) {
        if (choice.lines == lines) {
            return choice.word;
        }
    }
    return kLineChoices[0].word;
}

std::optional<LineControl> ParseLineControl(std::string_view word) {
    for (const LineChoice& choice : kLineChoices) {
        if (choice.word == word) {
            return choice.lines;
        }
    }
    return std::nullopt;
}

std::string_view LineControlCaption(LineControl lines) {
    for (const LineChoice& choice : kLineChoices) {
        if (choice.lines == lines) {
            return choice.caption;
        }
    }
    return kLineChoices[0].caption;
}

LineControl PortRoutes::LinesFor(int number) const {
    const auto found = lines.find(number);
    return found == lines.end() ? LineControl::AsSystem : found->second;
}

PortRoutes ReadPortRoutes(const std::string& settingsFile) {
    PortRoutes routes;
    const auto store = OpenStore(settingsFile);
    for (int number = kFirstPortNumber; number <= kLastPortNumber; ++number) {
        // The store may have been edited by hand: only stable names count.
        const std::string cable = store->value(CableKey(number)).toString().toStdString();
        if (IsStableName(cable)) {
            routes.cables[number] = cable;
        }
        const std::string word = store->value(LinesKey(number)).toString().toStdString();
        // A missing key gives an empty word, which parses to nothing like an unknown one; the
        // number then stays out of the map and LinesFor reports AsSystem.
        if (const auto lines = ParseLineControl(word); lines && *lines != LineControl::AsSystem) {
            routes.lines[number] = *lines;
        }
    }
    return routes;
}

void WritePortRoutes(const std::string& settingsFile, const PortRoutes& routes) {
    const auto store = OpenStore(settingsFile);
    for (int number = kFirstPortNumber; number <= kLastPortNumber; ++number) {
        const auto cable = routes.cables.find(number);
        if (cable != routes.cables.end() && IsStableName(cable->second)) {
            store->setValue(CableKey(number), QString::fromStdString(cable->second));
        } else {
            // Without the removal, a withdrawn choice would come back on the next read.
            store->remove(CableKey(number));
        }
        const LineControl lines = routes.LinesFor(number);
        if (lines != LineControl::AsSystem) {
            store->setValue(
                LinesKey(number),
                QString::fromUtf8(LineControlWord(lines).data(),
                                  static_cast<qsizetype>(LineControlWord(lines).size())));
        } else {
            store->remove(LinesKey(number));
        }
    }
    store->sync();
}

std::string DeviceForPort(int number, const PortRoutes& routes, const SystemRoot& root) {
    if (const auto cable = routes.cables.find(number); cable != routes.cables.end()) {
        // Unplugged, the name is gone and the port is "not present": another
        // device that took the cable's old node is never opened in its stead.
        return root.Under(cable->second);
    }
    const std::string device = DeviceForPortNumber(number);
    // Empty is returned before the root is applied, so that a number outside 1..14 stays
    // recognizable.
    return device.empty() ? device : root.Under(device);
}

std::optional<std::string> ResolvePortArgument(std::string_view argument, const PortRoutes& routes,
                                               const SystemRoot& root) {
    // COMn: the cable chosen for n, else its fixed device (under the root);
    // a path: as given.
    const auto fixed = ResolvePortArgument(argument);
    if (!fixed) {
        return fixed;
    }
    const int number = PortNumberForDevice(*fixed);
    // A changed text shows that COMn was given: off Windows, COM1 becomes /dev/ttyUSB0 and follows
    // its cable, while /dev/ttyUSB0 typed out comes back equal and stays as given.
    if (number != 0 && *fixed != std::string(argument)) {
        return DeviceForPort(number, routes, root);
    }
    return fixed;
}

int PortNumberReaching(const std::string& device, const PortRoutes& routes,
                       const SystemRoot& root) {
    namespace fs = std::filesystem;
    // Comparing the text first needs no file system, so an unplugged cable still finds its number.
    // The map's order lets the lowest number win when two share a cable.
    for (const auto& [number, cable] : routes.cables) {
        if (root.Under(cable) == device) {
            return number;
        }
    }
    // Through a stable name of a cable chosen for a number, or the node
    // a name points at.
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(device, error);
    for (const auto& [number, cable] : routes.cables) {
        std::error_code cableError;
        const fs::path target = fs::weakly_canonical(root.Under(cable), cableError);
        if (!error && !cableError && target == resolved) {
            return number;
        }
    }
    const int number = PortNumberForDevice(root.SystemName(device));
    // A number with a cable no longer opens its fixed device: with port 1 routed to a name that
    // leads to /dev/ttyUSB3, /dev/ttyUSB0 gives 0, while /dev/ttyUSB3 has already given 1 above.
    return routes.cables.count(number) != 0 ? 0 : number;
}

} // namespace tq::link
