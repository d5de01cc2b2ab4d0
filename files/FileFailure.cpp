/*
 * Works out, after a read or save has failed, a short cause to show to the user. Both cause
 * functions look at what the path names before they turn to an error number, so a folder is
 * reported as a folder whatever number the failure left. SystemText then words the number.
 */
#include "files/FileFailure.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace tq {

namespace {

namespace fs = std::filesystem;

std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kMegabyte = 1024 * 1024;
    // Only whole megabytes are shortened: 4194304 gives "4 MB", 1500000 stays "1500000 bytes".
    if (bytes >= kMegabyte && bytes % kMegabyte == 0) {
        return std::to_string(bytes / kMegabyte) + " MB";
    }
    return std::to_string(bytes) + " bytes";
}

// The system's text for error, lower case at the start as the other causes.
std::string SystemText(int error) {
    if (error == ENOENT) {
        return "no such file";
    }
    if (error == EACCES || error == EPERM) {
        return "permission denied";
    }
    if (error == ENOSPC) {
        return "no space left on the disk";
    }
    std::string text = std::strerror(error);
    // A second capital marks an abbreviation, which keeps its case; "Input/output error" becomes
    // "input/output error".
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' &&
        (text.size() < 2 || !(text[1] >= 'A' && text[1] <= 'Z'))) {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return text;
}

} // namespace

std::string ReadFailureCause(const std::string& path, std::size_t limit) {
    if (path.empty()) {
        return "no file name";
    }
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) {
        return SystemText(ec.value());
    }
    // Has to come before the probe below, as opening a FIFO would wait for a writer.
    if (!fs::is_regular_file(status)) {
        return fs::is_directory(status) ? "a folder, not a regular file" : "not a regular file";
    }
    if (limit > 0) {
        const auto size = fs::file_size(path, ec);
        if (!ec && size > limit) {
            return "larger than " + SizeText(limit);
        }
    }
    // An old errno would otherwise be named as the cause when the stream sets none; EIO stands in
    // for zero.
    errno = 0;
    std::ifstream probe(path, std::ios::binary);
    if (!probe) {
        return SystemText(errno != 0 ? errno : EIO);
    }
    // The file opens now, so the cause is gone or lies after opening.
    return "cannot be read";
}

std::string WriteFailureCause(const std::string& path, int error) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!ec && fs::exists(status) && !fs::is_regular_file(status)) {
        return fs::is_directory(status) ? "a folder, not a regular file" : "not a regular file";
    }
    if (error == 0) {
        return "cannot be written";
    }
    if (error == ENOENT) {
        // The file itself is made by the save: what is missing is its folder.
        return "no such folder";
    }
    return SystemText(error);
}

std::string FileFailureDetail(const std::string& path, const std::string& cause) {
    return path + ": " + cause;
}

} // namespace tq
