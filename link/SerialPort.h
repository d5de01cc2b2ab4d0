// The real serial port behind the port interface: Qt SerialPort at 9600 bit/s,
// 8 data bits, no parity, 1 stop bit, no flow control. The QSerialPort object
// is created by Open(), so it lives on the thread that runs the transfer;
// open, use, close and destroy it on that one thread.
#pragma once

#include "link/Port.h"
#include "link/PortLock.h"
#include "link/PortRoutes.h"

#include <memory>
#include <string>

class QSerialPort;

namespace tq::link {

class SerialPort final : public Port {
public:
    // device: a path (/dev/ttyUSB0, a link made by the virtual radio) or a
    // platform port name (COM3 on Windows).
    explicit SerialPort(std::string device);
    ~SerialPort() override;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    bool Open() override;
    void Close() override;
    bool IsOpen() const override;
    bool Write(std::string_view data) override;
    bool ReadAvailable(std::string& received) override;
    bool DiscardInput() override;
    WaitResult WaitForData(Clock::time_point deadline, size_t wanted) override;
    // How DTR and RTS are set on the next opening; the default leaves them as
    // the system raises them.
    void SetLineControl(LineControl lines) { lines_ = lines; }
    LineControl LineControlChoice() const { return lines_; }
    // Whether the port took the levels at the last opening (a
    // pseudo-terminal has no control lines).
    bool LinesTaken() const { return linesTaken_; }
    std::string DeviceName() const override { return device_; }
    std::string ErrorText() const override { return error_; }
    PortFailure Failure() const override;
    // The port number this device is opened for (a number following its
    // cable), which the failure names beside the device; 0 for none.
    void SetPortNumber(int number) { number_ = number; }

private:
    bool Fail();
    // Moves what the device holds into the port's buffer without blocking.
    bool PullPending();
    WaitResult WaitUntil(Clock::time_point deadline);
    // How many characters the terminal gathers before it wakes a wait.
    void SetWakeCount(size_t count);

    // Refuses the open when another holds the device; false then.
    bool RefuseInUse(const std::string& holder);

    std::string device_;
    PortLock lock_;
    std::unique_ptr<QSerialPort> port_;
    std::string error_;
    PortFailure failure_;
    size_t wakeCount_ = 1;
    LineControl lines_ = LineControl::AsSystem;
    bool linesTaken_ = true;
    int number_ = 0;
};

} // namespace tq::link
