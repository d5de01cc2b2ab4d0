#include "files/PortFile.h"

#include "files/NativePath.h"
#include "files/SafeRead.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace tq {

namespace {

constexpr int kLowestPort = 1;
constexpr int kHighestPort = 14;

bool WriteFile(const std::filesystem::path& path, int port, std::string& error) {
    // Opening a FIFO for writing waits for a reader, which would hold the
    // closing window; a device or folder is no port file either.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = "not a regular file";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    out << port << "\r\n";
    out.close();
    if (!out) {
        error = "write failed";
        return false;
    }
    return true;
}

} // namespace

int ParsePortNumber(std::string_view content) {
    size_t i = 0;
    while (i < content.size() && std::isspace(static_cast<unsigned char>(content[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < content.size() && (content[i] == '-' || content[i] == '+')) {
        negative = content[i] == '-';
        ++i;
    }
    const size_t digitsStart = i;
    long value = 0;
    // Past four digits the number is out of range whatever follows.
    while (i < content.size() && std::isdigit(static_cast<unsigned char>(content[i])) &&
           i - digitsStart < 4) {
        value = value * 10 + (content[i] - '0');
        ++i;
    }
    if (i == digitsStart || negative) {
        return DefaultPort;
    }
    if (i < content.size() && std::isdigit(static_cast<unsigned char>(content[i]))) {
        return DefaultPort;
    }
    return value >= kLowestPort && value <= kHighestPort ? static_cast<int>(value) : DefaultPort;
}

std::filesystem::path PortFileToRead(const std::filesystem::path& programDir,
                                     const std::filesystem::path& configDir) {
    const std::filesystem::path beside = programDir / PortFileName;
    std::error_code ec;
    if (std::filesystem::is_regular_file(beside, ec)) {
        return beside;
    }
    return configDir / PortFileName;
}

int ReadPortFile(const std::filesystem::path& programDir, const std::filesystem::path& configDir) {
    // A port file is one short line; reading a little is enough and keeps a
    // stray large file from being loaded whole. A FIFO or a device under the
    // name would hold the start of the program: it counts as no port file.
    const std::optional<std::string> content =
        ReadRegularFile(BytesOf(PortFileToRead(programDir, configDir)), 63);
    return content ? ParsePortNumber(*content) : DefaultPort;
}

PortFileWritten WritePortFile(const std::filesystem::path& programDir,
                              const std::filesystem::path& configDir, int port) {
    PortFileWritten result;
    result.path = programDir / PortFileName;
    if (!programDir.empty() && WriteFile(result.path, port, result.error)) {
        result.ok = true;
        return result;
    }
    std::error_code ec;
    std::filesystem::create_directories(configDir, ec);
    result.path = configDir / PortFileName;
    std::string error;
    if (WriteFile(result.path, port, error)) {
        result.ok = true;
        result.error.clear();
        return result;
    }
    result.error = error;
    return result;
}

} // namespace tq
