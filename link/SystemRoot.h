// Where the system's own files are looked at: the device nodes, /sys, /proc
// and the group database. Normally "/"; the tests point it at a folder that
// imitates them, so that nothing in a test looks at the machine's real ports.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tq::link {

struct SystemRoot {
    std::filesystem::path path = "/";

    // An absolute system path ("/dev/ttyUSB0") as it lies under this root.
    std::string Under(std::string_view absolute) const;
    // The other way round: a path under this root as the system names it.
    std::string SystemName(const std::string& underRoot) const;
    bool IsReal() const;
};

// "/", or the folder named by TQ380_SYSTEM_ROOT when that is set (for tests
// of the programs themselves).
SystemRoot DefaultSystemRoot();

} // namespace tq::link
