// The serial port as the radio dialogue needs it: open, close, write, take
// what has arrived, and wait for more until a deadline. The real port and the
// test doubles implement it; the dialogue never knows which one it drives.
#pragma once

#include "link/PortError.h"

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

namespace tq::link {

using Clock = std::chrono::steady_clock;

enum class WaitResult {
    DataArrived, // something can be read now
    TimedOut,    // the deadline passed with nothing new
    Failed,      // the port failed (device gone, line hung up, not open)
};

class Port {
public:
    virtual ~Port() = default;

    // Opens the device. On failure returns false and leaves the port closed;
    // ErrorText() then says why.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Sends the whole text; false when the port failed.
    virtual bool Write(std::string_view data) = 0;
    // Appends every character received so far to `received` and removes it
    // from the port; false when the port failed.
    virtual bool ReadAvailable(std::string& received) = 0;
    // Drops everything received and not yet read, whatever the device still
    // holds included; false when the port failed.
    virtual bool DiscardInput() {
        std::string dropped;
        return ReadAvailable(dropped);
    }
    // Blocks until a character can be read or the deadline passes. `wanted`
    // says how many characters the caller expects; a port may sleep until
    // that many are in, as long as it wakes no later than the line needs to
    // carry them, so that a shorter reply is still seen at once.
    virtual WaitResult WaitForData(Clock::time_point deadline, size_t wanted) = 0;

    // The pause between exchanges. Only a test double has reason to make
    // it shorter; the line's timing is otherwise the real port's business.
    virtual void Pause(std::chrono::milliseconds duration) {
        std::this_thread::sleep_for(duration);
    }

    // What the device is (a path), for messages and traces.
    virtual std::string DeviceName() const = 0;
    // The last failure in words, for the trace and debug log.
    virtual std::string ErrorText() const = 0;
    // The last failure as the line under "COM Port Error" tells it.
    virtual PortFailure Failure() const {
        return {PortCause::Other, DeviceName(), ErrorText(), {}};
    }
};

} // namespace tq::link
