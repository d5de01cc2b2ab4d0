#include "link/SerialPort.h"

#include "link/SerialLines.h"

#include <QLoggingCategory>
#include <QSerialPort>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <termios.h>
#endif

namespace tq::link {

namespace {

Q_LOGGING_CATEGORY(lcSerial, "link.serial", QtInfoMsg)

// A write of a 42-character command leaves at once on an idle line; one that
// has not gone out after this long means the device is stuck.
constexpr int kWriteLimitMs = 2000;

// 10 bits a character at 9600 bit/s, and the leeway a gathering wait gets
// beyond the time the line needs.
constexpr auto kCharacterTime = std::chrono::microseconds(1042);
constexpr auto kGatherSlack = std::chrono::milliseconds(3);

// Far more than the longest reply (46 characters), so a reply always comes in
// one read, and small, so a line that floods cannot fill the memory.
constexpr qint64 kReadBufferSize = 512;

class QtControlLines final : public ControlLines {
public:
    explicit QtControlLines(QSerialPort& port) : port_(port) {}
    bool SetDtr(bool high) override { return port_.setDataTerminalReady(high); }
    bool SetRts(bool high) override { return port_.setRequestToSend(high); }

private:
    QSerialPort& port_;
};

bool IsFailure(QSerialPort::SerialPortError error) {
    return error != QSerialPort::NoError && error != QSerialPort::TimeoutError;
}

PortReport ReportOf(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return PortReport::NotFound;
    case QSerialPort::PermissionError:
        return PortReport::Permission;
    default:
        return PortReport::Other;
    }
}

} // namespace

SerialPort::SerialPort(std::string device) : device_(std::move(device)) {}

SerialPort::~SerialPort() {
    Close();
}

bool SerialPort::RefuseInUse(const std::string& holder) {
    failure_ = {PortCause::InUse, device_, {}, {}, holder};
    error_ = PortCauseText(failure_);
    qCDebug(lcSerial) << "cannot open" << device_.c_str() << ":" << error_.c_str();
    return false;
}

bool SerialPort::Open() {
    Close();
    error_.clear();
    failure_ = {};
    // Taken before the device is opened, so that an open never disturbs the
    // line of the program that holds it.
    if (lock_.Acquire(device_) == PortLock::Result::InUse) {
        return RefuseInUse(lock_.holder());
    }
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(QString::fromStdString(device_));
    port->setBaudRate(QSerialPort::Baud9600);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    port->setReadBufferSize(kReadBufferSize);
    if (!port->open(QIODevice::ReadWrite)) {
        lock_.Release();
        // The library calls a port held by another program a permission
        // error; the cause is told from the device node.
        failure_ = ClassifyPortFailure(device_, ReportOf(port->error()),
                                       port->errorString().toStdString());
        error_ = PortCauseText(failure_);
        qCDebug(lcSerial) << "cannot open" << device_.c_str() << ":" << error_.c_str();
        return false;
    }
#ifdef Q_OS_UNIX
    std::string holder;
    if (!LockOpenDevice(static_cast<int>(port->handle()), holder)) {
        port->close();
        lock_.Release();
        return RefuseInUse(holder);
    }
#endif
    qCDebug(lcSerial) << "opened" << device_.c_str();
    QtControlLines lines(*port);
    linesTaken_ = ApplyLineControl(lines_, lines);
    // A refusal leaves an error behind that the exchanges would take for a
    // failed line.
    port->clearError();
    port_ = std::move(port);
    // What came before this program opened the line (the rest of a reply to
    // a program that was ended mid-exchange) is nobody's answer.
    DiscardInput();
    return true;
}

PortFailure SerialPort::Failure() const {
    PortFailure failure = failure_;
    if (failure.cause != PortCause::None) {
        failure.number = number_;
    }
    return failure;
}

void SerialPort::Close() {
    if (port_) {
        port_->close();
        port_.reset();
        qCDebug(lcSerial) << "closed" << device_.c_str();
    }
    lock_.Release();
}

bool SerialPort::IsOpen() const {
    return port_ && port_->isOpen();
}

bool SerialPort::Fail() {
    if (port_) {
        error_ = port_->errorString().toStdString();
        // A terminal that hangs up ends the read without an error number, so
        // the library's text is whatever an earlier call left behind.
        const auto error = port_->error();
        const bool lost = error == QSerialPort::ReadError || error == QSerialPort::ResourceError;
        failure_ = ClassifyPortFailure(device_, ReportOf(error),
                                       lost ? std::string("the line hung up") : error_);
    } else if (error_.empty()) {
        error_ = "port not open";
        failure_ = {PortCause::Other, device_, error_, {}};
    }
    qCDebug(lcSerial) << "port failed:" << error_.c_str();
    return false;
}

bool SerialPort::Write(std::string_view data) {
    if (!IsOpen()) {
        return Fail();
    }
    if (port_->write(data.data(), static_cast<qint64>(data.size())) !=
        static_cast<qint64>(data.size())) {
        return Fail();
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWriteLimitMs);
    while (port_->bytesToWrite() > 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || !port_->waitForBytesWritten(static_cast<int>(left.count()))) {
            if (port_->bytesToWrite() == 0) {
                break;
            }
            return Fail();
        }
    }
    if (IsFailure(port_->error())) {
        return Fail();
    }
    return true;
}

bool SerialPort::PullPending() {
    // Without an event loop the port reads from the device only inside its
    // waits; a zero wait takes what is there without blocking.
    SetWakeCount(1);
    port_->waitForReadyRead(0);
    if (IsFailure(port_->error())) {
        return Fail();
    }
    port_->clearError();
    return true;
}

bool SerialPort::ReadAvailable(std::string& received) {
    if (!IsOpen()) {
        return Fail();
    }
    if (!PullPending()) {
        return false;
    }
    const QByteArray data = port_->readAll();
    received.append(data.constData(), static_cast<size_t>(data.size()));
    return true;
}

bool SerialPort::DiscardInput() {
    if (!IsOpen()) {
        return Fail();
    }
    if (!PullPending()) {
        return false;
    }
    // Also empties the terminal's own input queue.
    port_->clear(QSerialPort::Input);
    port_->readAll();
    return true;
}

void SerialPort::SetWakeCount(size_t count) {
#ifdef Q_OS_UNIX
    // A terminal in raw mode reports itself readable only once VMIN
    // characters are in (with VTIME 0). Gathering a reply this way wakes the
    // program once per reply rather than once per character.
    count = std::clamp<size_t>(count, 1, 255);
    if (count == wakeCount_) {
        return;
    }
    termios settings{};
    if (::tcgetattr(static_cast<int>(port_->handle()), &settings) != 0) {
        return;
    }
    settings.c_cc[VMIN] = static_cast<cc_t>(count);
    settings.c_cc[VTIME] = 0;
    if (::tcsetattr(static_cast<int>(port_->handle()), TCSANOW, &settings) == 0) {
        wakeCount_ = count;
    }
#else
    (void)count;
#endif
}

WaitResult SerialPort::WaitUntil(Clock::time_point deadline) {
    for (;;) {
        if (port_->bytesAvailable() > 0) {
            return WaitResult::DataArrived;
        }
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) {
            if (!PullPending()) {
                return WaitResult::Failed;
            }
            return port_->bytesAvailable() > 0 ? WaitResult::DataArrived : WaitResult::TimedOut;
        }
        // Round up so that the wait never ends before the deadline.
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        const bool ready =
            port_->waitForReadyRead(static_cast<int>(std::min<long long>(ms, 60000)));
        if (IsFailure(port_->error())) {
            Fail();
            return WaitResult::Failed;
        }
        port_->clearError();
        if (ready) {
            return WaitResult::DataArrived;
        }
    }
}

WaitResult SerialPort::WaitForData(Clock::time_point deadline, size_t wanted) {
    if (!IsOpen()) {
        Fail();
        return WaitResult::Failed;
    }
    if (wanted > 1 && port_->bytesAvailable() == 0) {
        SetWakeCount(wanted);
        const auto gathered = std::min(
            deadline, Clock::now() +
                          static_cast<int>(std::min<size_t>(wanted, 255)) * kCharacterTime +
                          kGatherSlack);
        const WaitResult result = WaitUntil(gathered);
        if (result != WaitResult::TimedOut || gathered == deadline) {
            return result;
        }
    }
    return WaitUntil(deadline);
}

} // namespace tq::link
