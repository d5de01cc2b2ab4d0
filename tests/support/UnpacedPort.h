// A port that forwards everything to another but skips the pauses between
// exchanges, for tests that check what the dialogue says and how it ends,
// not when: they spend their time on checks rather than on sleeping. Tests
// of the line's pacing keep the real port.
#pragma once

#include "link/Port.h"

namespace tq::test {

class UnpacedPort final : public link::Port {
public:
    explicit UnpacedPort(link::Port& line) : line_(line) {}

    bool Open() override { return line_.Open(); }
    void Close() override { line_.Close(); }
    bool IsOpen() const override { return line_.IsOpen(); }
    bool Write(std::string_view data) override { return line_.Write(data); }
    bool ReadAvailable(std::string& received) override { return line_.ReadAvailable(received); }
    bool DiscardInput() override { return line_.DiscardInput(); }
    link::WaitResult WaitForData(link::Clock::time_point deadline, size_t wanted) override {
        return line_.WaitForData(deadline, wanted);
    }
    void Pause(std::chrono::milliseconds) override {}
    std::string DeviceName() const override { return line_.DeviceName(); }
    std::string ErrorText() const override { return line_.ErrorText(); }
    link::PortFailure Failure() const override { return line_.Failure(); }

private:
    link::Port& line_;
};

} // namespace tq::test
