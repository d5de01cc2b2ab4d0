// The port file "TQ-380.ini": the serial port number (1 to 14) kept between
// runs, beside the program or, where that folder cannot be written, in the
// user's configuration folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tq {

inline constexpr std::string_view PortFileName = "TQ-380.ini";
inline constexpr int DefaultPort = 1;

// The first value of the text as an integer; 1 to 14 is the port, anything
// else (nothing readable, 0, 15, a negative number) gives port 1.
int ParsePortNumber(std::string_view content);

// The file that is read: the one beside the program when it exists, else the
// one in the configuration folder (which need not exist).
std::filesystem::path PortFileToRead(const std::filesystem::path& programDir,
                                     const std::filesystem::path& configDir);

// The port stored in the file of PortFileToRead; 1 when it is missing or holds
// no valid number.
int ReadPortFile(const std::filesystem::path& programDir, const std::filesystem::path& configDir);

struct PortFileWritten {
    bool ok = false;
    std::filesystem::path path; // where it was written, or last tried
    std::string error;          // why it could not be written, when !ok
};

// Writes the number and CR LF beside the program, or in the configuration
// folder (created when missing) when the program's folder cannot be written.
PortFileWritten WritePortFile(const std::filesystem::path& programDir,
                              const std::filesystem::path& configDir, int port);

} // namespace tq
