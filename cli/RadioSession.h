// What the radio commands of tq380ctl share: the port named by --port, the
// --trace file, progress on a terminal, and outcomes turned into messages
// and exit statuses.
#pragma once

#include "cli/Args.h"
#include "link/RadioLink.h"
#include "link/SerialPort.h"
#include "link/Transfers.h"

#include <QCoreApplication>

#include <memory>
#include <optional>
#include <string>

namespace tq::cli {

// The status of an outcome: 0, 1 (Communication Error), 2 (COM Port Error).
int ExitStatusFor(link::Outcome outcome);
// Prints the outcome's message alone on a line on stderr (nothing for
// success), for a COM Port Error followed by a line naming the device and
// the cause from port, and returns its status.
int ReportOutcome(link::Outcome outcome, const link::Port& port);

// The open dialogue of one command: the Qt context the port needs, the port
// and the trace.
class RadioSession {
public:
    // Resolves --port and opens --trace; on a wrong command line or an
    // unwritable trace prints why and returns nothing, with status set.
    static std::unique_ptr<RadioSession> Start(const Args& args, const std::string& command,
                                               int& status);

    link::RadioLink& Link() { return *link_; }

private:
    RadioSession() = default;

    int argc_ = 1;
    char name_[9] = "tq380ctl";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
    std::unique_ptr<link::SerialPort> port_;
    std::unique_ptr<link::TraceFile> trace_;
    std::unique_ptr<link::RadioLink> link_;
};

// Shows a transfer's progress on stderr when it is a terminal, and keeps the
// blocks the radio accepted (for --verify).
class ProgressPrinter final : public link::TransferObserver {
public:
    explicit ProgressPrinter(std::string title);
    ~ProgressPrinter() override;

    void SetTitle(std::string title) { title_ = std::move(title); }
    // Whether stderr is a terminal, where progress (and a summary) is shown.
    bool OnTerminal() const { return terminal_; }
    void OnProgress(int value, int maximum) override;
    void OnBlockWritten(const link::Block& block) override { written.push_back(block); }
    void OnFinished(link::Outcome outcome) override;

    std::vector<link::Block> written;

private:
    void Clear();

    std::string title_;
    bool terminal_ = false;
    bool shown_ = false;
};

// "0" or "A" to CloneKindA.
std::optional<bool> ParseKindText(const std::string& text);

} // namespace tq::cli
