#include "link/PortLock.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace tq::link {

#ifdef Q_OS_UNIX

namespace {

// The folders every program of the machine agrees on, in order; the first
// that can be written into holds the locks. The system's temporary folder
// comes last, where neither lock folder is open to this user.
constexpr const char* kLockFolders[] = {"/run/lock", "/var/lock", P_tmpdir};

// A lock file that vanishes between our open and our lock (its holder
// removed it as it let go) is opened again; a few rounds settle any race.
constexpr int kLockRounds = 5;

std::string ProcessName(long pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

std::string DescribeProcess(long pid) {
    const std::string name = ProcessName(pid);
    const std::string process = "process " + std::to_string(pid);
    return name.empty() ? process : name + " (" + process + ")";
}

// The process the kernel's lock table names as holding a lock on the file
// of fd; 0 when it names none.
long HolderFromLockTable(int fd) {
    struct stat node {};
    if (::fstat(fd, &node) != 0) {
        return 0;
    }
    char key[64];
    std::snprintf(key, sizeof key, "%02x:%02x:%llu", ::major(node.st_dev), ::minor(node.st_dev),
                  static_cast<unsigned long long>(node.st_ino));
    std::ifstream table("/proc/locks");
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string id, type, mode, access, pid, file;
        fields >> id >> type;
        if (type == "->") {
            continue; // a process waiting for the lock, not holding it
        }
        fields >> mode >> access >> pid >> file;
        if (file == key) {
            const long number = std::strtol(pid.c_str(), nullptr, 10);
            if (number > 0) {
                return number;
            }
        }
    }
    return 0;
}

// The process number a lock file holds, when that process still runs.
long HolderFromLockFile(int fd) {
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) {
        return 0;
    }
    const long pid = std::strtol(text, nullptr, 10);
    if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)) {
        return 0;
    }
    return pid;
}

bool SameFile(int fd, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

int OpenLockFile(const std::string& path) {
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(path.c_str(), flags | O_RDWR | O_CREAT, 0644);
    if (fd < 0 && errno == EACCES) {
        // Another user's lock file: reading is all a lock needs.
        fd = ::open(path.c_str(), flags | O_RDONLY);
    }
    if (fd < 0) {
        return -1;
    }
    struct stat node {};
    if (::fstat(fd, &node) != 0 || !S_ISREG(node.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void WriteOwnNumber(int fd) {
    // The form other programs use for serial lock files: ten columns and a
    // line end.
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%10ld\n", static_cast<long>(::getpid()));
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, text, static_cast<size_t>(length), 0);
    }
}

} // namespace

std::string LockHolderOf(int fd) {
    long pid = HolderFromLockTable(fd);
    if (pid == 0) {
        pid = HolderFromLockFile(fd);
    }
    return pid == 0 ? std::string() : DescribeProcess(pid);
}

std::string PortLock::LockPathFor(const std::string& device) {
    struct stat node {};
    if (device.empty() || ::stat(device.c_str(), &node) != 0) {
        return {};
    }
    char name[96];
    if (S_ISCHR(node.st_mode)) {
        std::snprintf(name, sizeof name, "tq380-tty-%u.%u.lock", ::major(node.st_rdev),
                      ::minor(node.st_rdev));
    } else {
        std::snprintf(name, sizeof name, "tq380-file-%llx-%llu.lock",
                      static_cast<unsigned long long>(node.st_dev),
                      static_cast<unsigned long long>(node.st_ino));
    }
    for (const char* folder : kLockFolders) {
        if (::access(folder, W_OK | X_OK) == 0) {
            return std::string(folder) + "/" + name;
        }
    }
    return {};
}

PortLock::Result PortLock::Acquire(const std::string& device) {
    Release();
    holder_.clear();
    struct stat node {};
    if (::stat(device.c_str(), &node) != 0) {
        return Result::NoDevice;
    }
    const std::string path = LockPathFor(device);
    if (path.empty()) {
        return Result::Unchecked;
    }
    for (int round = 0; round < kLockRounds; ++round) {
        const int fd = OpenLockFile(path);
        if (fd < 0) {
            return Result::Unchecked;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            if (held) {
                holder_ = LockHolderOf(fd);
            }
            ::close(fd);
            return held ? Result::InUse : Result::Unchecked;
        }
        if (!SameFile(fd, path)) {
            ::close(fd); // its last holder removed it while we opened it
            continue;
        }
        WriteOwnNumber(fd);
        fd_ = fd;
        path_ = path;
        return Result::Taken;
    }
    return Result::Unchecked;
}

void PortLock::Release() {
    if (fd_ < 0) {
        return;
    }
    // Removed while still held, so that whoever opened it meanwhile finds
    // it gone once the lock is theirs, and opens the new one.
    if (SameFile(fd_, path_)) {
        ::unlink(path_.c_str());
    }
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

bool LockOpenDevice(int fd, std::string& holder) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
        return true;
    }
    holder = LockHolderOf(fd);
    return false;
}

#else

std::string LockHolderOf(int) {
    return {};
}

std::string PortLock::LockPathFor(const std::string&) {
    return {};
}

// Elsewhere the system's exclusive open already makes a port one owner's.
PortLock::Result PortLock::Acquire(const std::string&) {
    return Result::Unchecked;
}

void PortLock::Release() {}

bool LockOpenDevice(int, std::string&) {
    return true;
}

#endif

} // namespace tq::link
