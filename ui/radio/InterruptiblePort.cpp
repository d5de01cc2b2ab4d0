/*
 * Passes a port's calls on to a target port and guards them by two conditions, a null target and
 * an interruption flag that is only read here. Opening, writing, reading, discarding and waiting
 * fail when either condition holds, while closing still reaches the target after an interruption.
 * The error text and the failure kind follow the same flag, so a caller learns why its exchange
 * ended.
 */
#include "ui/radio/InterruptiblePort.h"

#include <algorithm>

namespace tq::ui {

namespace {
// How long a wait may go without looking at the interruption: short beside
// the reply limit, long beside the time a reply takes on the line.
constexpr auto kWaitSlice = std::chrono::milliseconds(100);
} // namespace

bool InterruptiblePort::Open() {
    return target_ != nullptr && !Interrupted() && target_->Open();
}

void InterruptiblePort::Close() {
    if (target_ != nullptr) {
        target_->Close();
    }
}

bool InterruptiblePort::IsOpen() const {
    return target_ != nullptr && target_->IsOpen();
}

bool InterruptiblePort::Write(std::string_view data) {
    return target_ != nullptr && !Interrupted() && target_->Write(data);
}

bool InterruptiblePort::ReadAvailable(std::string& received) {
    return target_ != nullptr && !Interrupted() && target_->ReadAvailable(received);
}

bool InterruptiblePort::DiscardInput() {
    return target_ != nullptr && !Interrupted() && target_->DiscardInput();
}

// Splits the wait into slices and looks at the flag before each one. With a deadline 250 ms away
// the slices end at about 100, 200 and 250 ms; a time-out of the first two goes round again, and
// that of the third is returned because its end is the deadline.
link::WaitResult InterruptiblePort::WaitForData(link::Clock::time_point deadline, size_t wanted) {
    if (target_ == nullptr) {
        return link::WaitResult::Failed;
    }
    for (;;) {
        if (Interrupted()) {
            return link::WaitResult::Failed;
        }
        const auto sliceEnd = std::min(deadline, link::Clock::now() + kWaitSlice);
        const link::WaitResult result = target_->WaitForData(sliceEnd, wanted);
        if (result != link::WaitResult::TimedOut || sliceEnd >= deadline) {
            return result;
        }
    }
}

void InterruptiblePort::Pause(std::chrono::milliseconds duration) {
    if (target_ != nullptr) {
        target_->Pause(duration);
    } else {
        Port::Pause(duration);
    }
}

std::string InterruptiblePort::DeviceName() const {
    return target_ != nullptr ? target_->DeviceName() : std::string();
}

std::string InterruptiblePort::ErrorText() const {
    if (Interrupted()) {
        return "interrupted: the program is closing";
    }
    return target_ != nullptr ? target_->ErrorText() : std::string("no port");
}

link::PortFailure InterruptiblePort::Failure() const {
    if (Interrupted() || target_ == nullptr) {
        return Port::Failure();
    }
    return target_->Failure();
}

} // namespace tq::ui
