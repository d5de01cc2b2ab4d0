#include "files/SafeRead.h"

#if defined(__unix__) || defined(__APPLE__)
#define TQ_POSIX_FILES 1
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include "files/NativePath.h"
#include <filesystem>
#include <fstream>
#endif

#include <algorithm>

namespace tq {

#ifdef TQ_POSIX_FILES

namespace {

constexpr std::size_t kChunk = 64 * 1024;

std::optional<std::string> ReadUpTo(int fd, std::size_t limit) {
    std::string bytes;
    while (bytes.size() < limit) {
        const std::size_t start = bytes.size();
        bytes.resize(start + std::min(kChunk, limit - start));
        const ssize_t got = ::read(fd, bytes.data() + start, bytes.size() - start);
        if (got < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        bytes.resize(start + static_cast<std::size_t>(got));
        if (got == 0) {
            break;
        }
    }
    return bytes;
}

bool ClearNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags != -1 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != -1;
}

} // namespace

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit) {
    // Looking before the open means a device is never opened at all (opening a
    // serial port already changes its lines); looking again at what was opened
    // catches anything swapped in between, and O_NONBLOCK keeps a FIFO swapped
    // in from holding the open until some writer comes.
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ClearNonBlocking(fd)) {
        bytes = ReadUpTo(fd, limit);
    }
    ::close(fd);
    return bytes;
}

#else

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(PathOf(path), ec)) {
        return std::nullopt;
    }
    std::ifstream in(PathOf(path), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

#endif

} // namespace tq
