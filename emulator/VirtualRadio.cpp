#include "emulator/VirtualRadio.h"

#include <QLoggingCategory>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace tq::emulator {

namespace {

// What the radio hears and does ("emulator.debug=true" in QT_LOGGING_RULES).
Q_LOGGING_CATEGORY(lcEmulator, "emulator", QtInfoMsg)

// 10 bits a character at 9600 bit/s.
constexpr auto kCharacterTime = std::chrono::nanoseconds(10'000'000'000LL / 9600);
// A flood is queued this much at a time: as much as the terminal takes at
// once, or 10 ms of the line when it is paced.
constexpr size_t kFloodChunk = 4096;
constexpr size_t kPacedFloodChunk = 96;
// Digits, and never the LF that would end a reply.
constexpr std::string_view kFloodText = "0123456789ABCDEF";

std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

} // namespace

VirtualRadio::VirtualRadio(RadioMemory memory, RadioOptions options)
    : memory_(memory), options_(std::move(options)), protocol_(memory_, options_.faults) {}

VirtualRadio::~VirtualRadio() {
    Stop();
    CloseLine();
    for (const int fd : {stopRead_, stopWrite_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // Only our own link is removed; someone may have replaced it meanwhile.
    if (!linkPath_.empty() && OwnsLink()) {
        ::unlink(linkPath_.c_str());
    }
}

bool VirtualRadio::Open(const std::string& linkPath, std::string& error) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = SystemError("pipe");
        return false;
    }
    stopRead_ = pipeFds[0];
    stopWrite_ = pipeFds[1];

    if (!OpenLine(error)) {
        return false;
    }
    struct stat existing {};
    if (::lstat(linkPath.c_str(), &existing) == 0) {
        if (!S_ISLNK(existing.st_mode)) {
            error = linkPath + " exists and is not a symbolic link";
            return false;
        }
        ::unlink(linkPath.c_str());
    }
    if (::symlink(devicePath_.c_str(), linkPath.c_str()) != 0) {
        error = SystemError(linkPath);
        return false;
    }
    linkPath_ = linkPath;
    return true;
}

bool VirtualRadio::OpenLine(std::string& error) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        error = SystemError("pseudo-terminal");
        return false;
    }
    char name[256];
    if (::ptsname_r(master_, name, sizeof name) != 0) {
        error = SystemError("pseudo-terminal name");
        return false;
    }
    devicePath_ = name;
    // Holding the other end open ourselves keeps the terminal in one piece
    // while no program has it open, so the radio never sees a hang-up then.
    holder_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (holder_ < 0) {
        error = SystemError(devicePath_);
        return false;
    }
    termios raw{};
    if (::tcgetattr(holder_, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::cfsetspeed(&raw, B9600);
        ::tcsetattr(holder_, TCSANOW, &raw);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    qCDebug(lcEmulator) << "line on" << devicePath_.c_str();
    return true;
}

bool VirtualRadio::OwnsLink() const {
    char target[4096];
    const ssize_t n = ::readlink(linkPath_.c_str(), target, sizeof target - 1);
    return n > 0 && std::string(target, static_cast<size_t>(n)) == devicePath_;
}

bool VirtualRadio::ReplaceLine() {
    // A closed pseudo-terminal cannot be opened again, so the radio comes
    // back on a new one, as a cable plugged in again. The link points to it
    // before the old line closes: whoever sees the hang-up and opens the
    // link again finds the new line.
    const int oldMaster = master_;
    const int oldHolder = holder_;
    const std::string oldDevice = devicePath_;
    const bool ownsLink = OwnsLink();
    master_ = -1;
    holder_ = -1;
    std::string error;
    if (!OpenLine(error)) {
        CloseLine();
        master_ = oldMaster;
        holder_ = oldHolder;
        devicePath_ = oldDevice;
        CloseLine();
        return false;
    }
    if (ownsLink) {
        ::unlink(linkPath_.c_str());
        [[maybe_unused]] const int linked = ::symlink(devicePath_.c_str(), linkPath_.c_str());
    }
    ::close(oldMaster);
    ::close(oldHolder);
    queue_.clear();
    queueHead_ = 0;
    wireFree_ = {};
    closing_ = false;
    return true;
}

void VirtualRadio::CloseLine() {
    for (int* fd : {&master_, &holder_}) {
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    }
}

void VirtualRadio::QueueFlood() {
    auto at = Clock::now();
    const size_t count = options_.lineRate ? kPacedFloodChunk : kFloodChunk;
    for (size_t i = 0; i < count; ++i) {
        if (options_.lineRate) {
            wireFree_ = std::max(at, wireFree_) + kCharacterTime;
            at = wireFree_;
        }
        queue_.push_back({at, kFloodText[i % kFloodText.size()], false});
    }
    floodQueued_ = true;
}

// Whatever the computer sends ends a flood; flood characters not yet sent
// are never sent.
void VirtualRadio::StopFlood() {
    flooding_ = false;
    if (floodQueued_) {
        queue_.resize(queueHead_);
        wireFree_ = std::min(wireFree_, Clock::now());
        floodQueued_ = false;
    }
}

void VirtualRadio::Receive(const char* data, size_t size) {
    std::lock_guard lock(mutex_);
    const auto now = Clock::now();
    for (size_t i = 0; i < size && !closing_; ++i) {
        if (flooding_) {
            StopFlood();
        }
        Clock::time_point arrival = now;
        if (options_.lineRate) {
            arrival = std::max(now, wireFree_) + kCharacterTime;
            wireFree_ = arrival;
        }
        queue_.push_back({arrival, data[i], false});
        const auto reaction = protocol_.Receive(data[i]);
        if (!reaction) {
            continue;
        }
        commands_.push_back({protocol_.LastCommand(), now});
        const char* fault = reaction->hangUp ? " (hangs up)" : reaction->flood ? " (floods)" : "";
        qCDebug(lcEmulator).nospace()
            << "command " << commands_.size() << ": " << protocol_.LastCommand().c_str() << fault;
        if (reaction->hangUp) {
            queue_.push_back({arrival, 0, true});
            closing_ = true;
            break;
        }
        for (const char c : reaction->answer) {
            Clock::time_point at = now;
            if (options_.lineRate) {
                wireFree_ += kCharacterTime;
                at = wireFree_;
            }
            queue_.push_back({at, c, false});
        }
        if (reaction->ended) {
            WriteDump();
        }
        flooding_ = reaction->flood;
    }
}

void VirtualRadio::WriteDump() {
    if (options_.dumpPath.empty()) {
        return;
    }
    std::string error;
    if (WriteCloneFileLines(CloneFileLines(memory_), options_.dumpPath, error)) {
        qCDebug(lcEmulator) << "dump written to" << options_.dumpPath.c_str();
    } else if (options_.onDumpError) {
        options_.onDumpError(error);
    }
}

void VirtualRadio::Run(int stopFd) {
    char buffer[4096];
    std::string due;
    for (;;) {
        // Send what is due; a character nobody reads is lost, as on a wire.
        const auto now = Clock::now();
        due.clear();
        bool hangUpNow = false;
        while (queueHead_ < queue_.size() && queue_[queueHead_].at <= now) {
            if (queue_[queueHead_].hangUp) {
                hangUpNow = true;
                break;
            }
            due += queue_[queueHead_++].c;
        }
        if (queueHead_ == queue_.size()) {
            queue_.clear();
            queueHead_ = 0;
            floodQueued_ = false;
        }
        if (!due.empty()) {
            [[maybe_unused]] const ssize_t written = ::write(master_, due.data(), due.size());
        }
        if (hangUpNow) {
            std::lock_guard lock(mutex_);
            hungUp_ = true;
            if (!ReplaceLine()) {
                break;
            }
            continue;
        }

        // A flood goes on as fast as the terminal takes it, or as the paced
        // line carries it.
        const bool floodNext = flooding_ && queueHead_ == queue_.size();
        if (floodNext && options_.lineRate) {
            QueueFlood();
        }

        timespec timeout{};
        timespec* wait = nullptr;
        if (queueHead_ < queue_.size()) {
            const auto left =
                std::max(queue_[queueHead_].at - Clock::now(), Clock::duration::zero());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            timeout.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
            timeout.tv_nsec = static_cast<long>(ns % 1'000'000'000);
            wait = &timeout;
        }
        const short lineEvents = static_cast<short>(
            (closing_ ? 0 : POLLIN) | (floodNext && !options_.lineRate ? POLLOUT : 0));
        pollfd fds[3] = {{master_, lineEvents, 0}, {stopRead_, POLLIN, 0}, {stopFd, POLLIN, 0}};
        const int ready = ::ppoll(fds, stopFd >= 0 ? 3 : 2, wait, nullptr);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (fds[1].revents || (stopFd >= 0 && fds[2].revents)) {
            break;
        }
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0) {
                Receive(buffer, static_cast<size_t>(n));
            }
        } else if (fds[0].revents & POLLOUT) {
            QueueFlood();
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            break; // the terminal is gone; nothing more will come
        }
    }
    std::lock_guard lock(mutex_);
    WriteDump();
}

void VirtualRadio::Start() {
    thread_ = std::thread([this] { Run(); });
}

void VirtualRadio::Stop() {
    if (stopWrite_ >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(stopWrite_, "x", 1);
    }
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) {
        thread_.join();
    }
}

void VirtualRadio::SetFaults(FaultPlan faults) {
    std::lock_guard lock(mutex_);
    protocol_.SetFaults(std::move(faults));
}

bool VirtualRadio::HungUp() const {
    std::lock_guard lock(mutex_);
    return hungUp_;
}

std::vector<ReceivedCommand> VirtualRadio::Commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

RadioMemory VirtualRadio::Memory() const {
    std::lock_guard lock(mutex_);
    return memory_;
}

} // namespace tq::emulator
