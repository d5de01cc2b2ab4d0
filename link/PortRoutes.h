// What the owner chose per port number, kept in the user's settings store
// beside the port file's number: the cable a number reaches by its stable
// name (so that a replug that renumbers /dev/ttyUSB* changes nothing), and
// how DTR and RTS are set when the port is opened.
#pragma once

#include "link/SystemRoot.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tq::link {

enum class LineControl {
    AsSystem,      // left as the system raises them on opening
    BothLow,       // DTR and RTS low
    RtsHighDtrLow, // RTS high, DTR low
    BothHigh,      // DTR and RTS high
};

// The word for a choice in the settings store and on the command line:
// "system", "low", "rts", "high".
std::string_view LineControlWord(LineControl lines);
std::optional<LineControl> ParseLineControl(std::string_view word);
// "as the system raises them", "both low", "RTS high, DTR low", "both high".
std::string_view LineControlCaption(LineControl lines);

struct PortRoutes {
    std::map<int, std::string> cables; // number -> /dev/serial/by-id/... name
    std::map<int, LineControl> lines;  // number -> choice; absent: AsSystem

    LineControl LinesFor(int number) const;
};

// settingsFile empty: the user's own settings store of the program (where the
// desktop program keeps its settings); else an INI file of that name.
PortRoutes ReadPortRoutes(const std::string& settingsFile);
void WritePortRoutes(const std::string& settingsFile, const PortRoutes& routes);

// The device a port number opens: the stable name chosen for it, else the
// fixed device of DeviceForPortNumber. Empty outside 1..14.
std::string DeviceForPort(int number, const PortRoutes& routes, const SystemRoot& root = {});

// As ResolvePortArgument, with COMn following the cable chosen for n.
std::optional<std::string> ResolvePortArgument(std::string_view argument, const PortRoutes& routes,
                                               const SystemRoot& root = {});

// The number a device is reached by (its chosen stable name, the stable name
// it is reached through, or its fixed device), 0 for none.
int PortNumberReaching(const std::string& device, const PortRoutes& routes,
                       const SystemRoot& root = {});

} // namespace tq::link
