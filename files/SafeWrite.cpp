#include "files/SafeWrite.h"
#include "files/SafeWriteSeam.h"

#if defined(__unix__) || defined(__APPLE__)
#define TQ_POSIX_FILES 1
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(_WIN32)
#include "files/NativePath.h"
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <io.h>
#include <sys/stat.h>
#include <system_error>
#include <windows.h>
#endif

#include <cstdio>
#include <random>

namespace tq {

namespace {

// A hidden name of fixed, short length: a file name that is already as long as
// the folder allows still has room beside it, and a temporary left by a killed
// save is neither shown by the "*.380" filter nor taken for a clone file.
std::string TemporaryName(std::mt19937_64& random) {
    char name[32];
    std::snprintf(name, sizeof name, ".tq380-%08llx.tmp",
                  static_cast<unsigned long long>(random() & 0xFFFFFFFFull));
    return name;
}

void (*afterNewFileCreated)(const std::string& path) = nullptr;

void AfterNewFileCreated(const std::string& path) {
    if (afterNewFileCreated != nullptr) {
        afterNewFileCreated(path);
    }
}

} // namespace

namespace seam {

void SetAfterNewFileCreated(void (*hook)(const std::string& path)) {
    afterNewFileCreated = hook;
}

} // namespace seam

#ifdef TQ_POSIX_FILES

namespace {

// The kernel's own limit on the links one path may pass through.
constexpr int kMaxLinkHops = 40;

// The folder part of path, with its final slash ("" for the current folder).
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A file past the file-size limit would otherwise end the whole program by
// SIGXFSZ in the middle of the write, leaving the temporary behind. Ignored,
// the write fails with EFBIG and the save reports it like a full disk. Done
// here rather than in each program's start-up so that every program that
// saves (the window, tq380ctl, the virtual radio's dump) is covered, and
// process-wide rather than around the write because a signal disposition
// belongs to the process: setting and restoring it around one save would race
// with a save on another thread. A handler the program set itself is kept.
void IgnoreFileSizeSignal() {
#ifdef SIGXFSZ
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, nullptr);
    }
#endif
}

// The name a save to path really replaces or creates. Symbolic links are
// followed one by one, so that a link survives and the file it points to is
// replaced, and a dangling link leads to the name it points to, which the save
// creates (as the shell's > does). nullopt for a loop.
std::optional<std::string> FollowLinks(std::string path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path; // missing names and other failures are met by the save itself
        }
        std::string text(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= text.size()) {
            return std::nullopt;
        }
        text.resize(static_cast<std::size_t>(length));
        path = text.front() == '/' ? text : FolderOf(path) + text;
    }
    return std::nullopt;
}

// What the replaced file had, for the new one to keep.
struct Previous {
    bool exists = false;
    mode_t mode = 0666; // a new file gets what the umask leaves of this, as with >
    uid_t owner = 0;
    gid_t group = 0;
};

// Decides whether target may be saved to. Only a regular file the user may
// write is replaced: a device, FIFO, socket or folder is refused before it is
// opened at all (opening a device can act on it). Whether the user may write
// the file is the system's own answer to an open for writing, which counts
// permissions, access lists and read-only mounts alike and changes nothing
// (no O_TRUNC); O_NONBLOCK keeps a FIFO swapped in meanwhile from holding it.
std::optional<Previous> CheckTarget(const std::string& target) {
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) {
        return errno == ENOENT ? std::optional<Previous>(Previous{}) : std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    if (!regular) {
        return std::nullopt;
    }
    return Previous{true, static_cast<mode_t>(info.st_mode & 0777), info.st_uid, info.st_gid};
}

// Creates a file in folder that did not exist before (O_EXCL), so a stale or
// foreign file is never written into, with the previous file's permissions
// from the first moment, so a private file is never readable by others.
int CreateTemporary(const std::string& folder, const Previous& previous, std::string& tempPath) {
    std::random_device seed;
    std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        tempPath = folder + TemporaryName(random);
        const int fd = ::open(tempPath.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, previous.mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// The owner and group stay where the system lets this user keep them (always
// for root, the group when the user belongs to it); the permissions then lose
// what the umask took from them. Changing the owner first matters: it clears
// permission bits on some systems.
void KeepOwnerAndMode(int fd, const Previous& previous) {
    if (!previous.exists) {
        return;
    }
    struct stat now {};
    if (::fstat(fd, &now) == 0 && (now.st_uid != previous.owner || now.st_gid != previous.group)) {
        if (::fchown(fd, previous.owner, previous.group) != 0) {
            [[maybe_unused]] const int ignored =
                ::fchown(fd, static_cast<uid_t>(-1), previous.group);
        }
    }
    ::fchmod(fd, previous.mode);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false; // EFBIG past the size limit, ENOSPC, EIO
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself survive a power cut. A folder that cannot be synced
// (some file systems refuse) leaves the save done all the same: the new file
// is in place, and reporting a failure now would tell the user the old one is.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool WriteFileReplacing(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/') {
        return false;
    }
    IgnoreFileSizeSignal();
    const std::optional<std::string> target = FollowLinks(path);
    if (!target) {
        return false;
    }
    const std::optional<Previous> previous = CheckTarget(*target);
    if (!previous) {
        return false;
    }
    const std::string folder = FolderOf(*target);
    std::string tempPath;
    const int fd = CreateTemporary(folder, *previous, tempPath);
    if (fd < 0) {
        return false;
    }
    KeepOwnerAndMode(fd, *previous);
    // The data reaches the disk before the rename makes it the target's, so
    // after a power cut the target is the old file or the whole new one.
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    written = written && ::rename(tempPath.c_str(), target->c_str()) == 0;
    if (!written) {
        const int error = errno; // the cause, for the caller's message
        ::unlink(tempPath.c_str());
        errno = error;
        return false;
    }
    SyncFolder(folder);
    return true;
}

NewFileResult WriteNewFile(const std::string& path, std::string_view bytes) {
    IgnoreFileSizeSignal();
    // O_EXCL with O_CREAT fails on any name already there, a link included,
    // and O_NOFOLLOW says so for systems that would otherwise follow one.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        const bool taken = error == EEXIST || error == ELOOP; // ELOOP: a link, on some systems
        return {taken ? NewFileStatus::NameTaken : NewFileStatus::NotMade, error};
    }
    AfterNewFileCreated(path);
    struct stat created {};
    const bool statted = ::fstat(fd, &created) == 0;
    // Whether the name still leads to the file made here, not to whatever
    // someone who can write into the folder put in its place.
    const auto stillOurs = [&] {
        struct stat now {};
        return statted && ::lstat(path.c_str(), &now) == 0 && now.st_dev == created.st_dev &&
               now.st_ino == created.st_ino;
    };
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int error = written ? 0 : errno;
    written = ::close(fd) == 0 && written;
    if (!stillOurs()) {
        return {NewFileStatus::NameLost, 0};
    }
    if (!written) {
        ::unlink(path.c_str());
        return {NewFileStatus::NotWritten, error != 0 ? error : EIO};
    }
    SyncFolder(FolderOf(path));
    return {NewFileStatus::Written, 0};
}

#elif defined(_WIN32)

namespace {

// The data reaches the disk before the file takes the target's name, so that
// after a power cut the target is the old file or the whole new one.
// A file that did not exist before, opened for writing. The C library's "x"
// mode is not known to every Windows C runtime (the one mingw links ignores
// it and truncates), so the exclusive creation is asked of the system.
std::FILE* CreateNewFile(const std::filesystem::path& path) {
    const int fd =
        ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* file = ::_fdopen(fd, "wb");
    if (file == nullptr) {
        const int error = errno;
        ::_close(fd);
        errno = error;
    }
    return file;
}

bool WriteAndFlush(std::FILE* file, std::string_view bytes) {
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fflush(file) == 0 && written;
    return ::_commit(::_fileno(file)) == 0 && written;
}

} // namespace

NewFileResult WriteNewFile(const std::string& path, std::string_view bytes) {
    // "x" creates exclusively; the file is written through the handle of its
    // creation, and a failed write removes only what was made here.
    std::FILE* file = CreateNewFile(PathOf(path));
    if (file == nullptr) {
        const int error = errno;
        return {error == EEXIST ? NewFileStatus::NameTaken : NewFileStatus::NotMade, error};
    }
    AfterNewFileCreated(path);
    bool written = WriteAndFlush(file, bytes);
    const int error = written ? 0 : errno;
    written = std::fclose(file) == 0 && written;
    if (!written) {
        std::error_code ec;
        std::filesystem::remove(PathOf(path), ec);
        return {NewFileStatus::NotWritten, error != 0 ? error : EIO};
    }
    return {NewFileStatus::Written, 0};
}

bool WriteFileReplacing(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    if (path.empty()) {
        return false;
    }
    std::error_code ec;
    fs::path target = PathOf(path);
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target = fs::weakly_canonical(target, ec);
        if (ec) {
            return false;
        }
    }
    // ReplaceFile makes its own scratch name in the target's folder, which a
    // bare file name does not give on every system.
    target = fs::absolute(target, ec);
    if (ec) {
        return false;
    }
    // Only a regular file the user may write is replaced: a folder, a device
    // or a read-only file is refused before anything is made beside it.
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE |
                                 FILE_ATTRIBUTE_READONLY)) != 0) {
        return false;
    }
    if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND) {
        return false;
    }
    std::random_device seed;
    std::mt19937_64 random(seed());
    fs::path tempPath;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 16 && !file; ++attempt) {
        tempPath = target.parent_path() / TemporaryName(random);
        file = CreateNewFile(tempPath);
    }
    if (!file) {
        return false;
    }
    bool written = WriteAndFlush(file, bytes);
    written = std::fclose(file) == 0 && written;
    // ReplaceFile keeps what the target had: its attributes, its access list,
    // its creation time. A target that is not there yet is only moved to, and
    // never over a file that appeared meanwhile.
    if (written) {
        written =
            exists ? ::ReplaceFileW(target.c_str(), tempPath.c_str(), nullptr,
                                    REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                   : ::MoveFileExW(tempPath.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    }
    if (!written) {
        fs::remove(tempPath, ec);
    }
    return written;
}

#else
#error "the safe writer knows POSIX and Windows only"
#endif

} // namespace tq
