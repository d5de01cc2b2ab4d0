// One port, one owner. The lock is keyed on the device a name resolves to
// (the device number of a terminal, else the file system and inode), so a
// link, its full path and the device node itself are one lock; it is a
// kernel lock on a file of a shared lock folder, which stops root as well as
// any other user and ends with the process that held it, so the lock of a
// program that was killed is taken over. A second lock on the open device
// itself covers a program that keeps its lock files elsewhere.
#pragma once

#include <string>

namespace tq::link {

// Who holds a lock, as the system tells it: "tq380ctl (process 4711)", or
// "process 4711" when the name is not to be had; empty when nobody says.
std::string LockHolderOf(int fd);

class PortLock {
public:
    PortLock() = default;
    ~PortLock() { Release(); }
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;

    enum class Result {
        Taken,     // the device is ours until Release()
        InUse,     // another holds it: holder() names it when the system tells
        NoDevice,  // the name leads to nothing (the open then says why)
        Unchecked, // no lock folder: the open goes ahead unguarded
    };

    // Takes the lock of the device `device` names, without waiting.
    Result Acquire(const std::string& device);
    // The lock file goes, so that a clean exit leaves nothing behind.
    void Release();
    bool Held() const { return fd_ >= 0; }
    const std::string& holder() const { return holder_; }
    // Where the lock file is; empty when none is held.
    const std::string& path() const { return path_; }

    // The lock folder and the file a device's lock lives in (empty when the
    // device cannot be looked at or no folder is writable).
    static std::string LockPathFor(const std::string& device);

private:
    int fd_ = -1;
    std::string path_;
    std::string holder_;
};

// The second lock, on the device opened at fd: false when another open of
// the same device holds it, with holder naming who when the system tells.
bool LockOpenDevice(int fd, std::string& holder);

} // namespace tq::link
