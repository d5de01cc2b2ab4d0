#include "cli/RadioSession.h"

#include "cli/Commands.h"
#include "cli/StopSignal.h"
#include "files/CloneFile.h"
#include "link/PortNames.h"
#include "link/PortRoutes.h"

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace tq::cli {

int ExitStatusFor(link::Outcome outcome) {
    switch (outcome) {
    case link::Outcome::Success:
        return ExitOk;
    case link::Outcome::CommunicationError:
        return ExitCommunicationError;
    case link::Outcome::ComPortError:
    case link::Outcome::PortNotOpened:
    case link::Outcome::RecordRejected:
        return ExitComPortError;
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new outcome is not handled.
    return ExitComPortError;
}

int ReportOutcome(link::Outcome outcome, const link::Port& port) {
    if (outcome != link::Outcome::Success) {
        std::cerr << link::OutcomeMessage(outcome) << "\n";
    }
    const int status = ExitStatusFor(outcome);
    if (status == ExitComPortError) {
        if (const std::string detail = link::PortErrorDetail(port.Failure()); !detail.empty()) {
            std::cerr << detail << "\n";
        }
    }
    return status;
}

std::unique_ptr<RadioSession> RadioSession::Start(const Args& args, const std::string& command,
                                                  int& status) {
    const auto portArgument = args.Value("port");
    if (!portArgument || portArgument->empty()) {
        status = UsageError(command + ": the port is missing (--port PORT)");
        return nullptr;
    }
    std::optional<link::LineControl> lines;
    if (const auto word = args.Value("lines")) {
        lines = link::ParseLineControl(*word);
        if (!lines) {
            status = UsageError(command + ": --lines takes system, low, rts or high");
            return nullptr;
        }
    }
    std::unique_ptr<RadioSession> session(new RadioSession);
    if (!QCoreApplication::instance()) {
        session->app_ = std::make_unique<QCoreApplication>(session->argc_, session->argv_);
    }
    // COMn follows the cable chosen for it in the desktop program.
    const link::PortRoutes routes = link::ReadPortRoutes({});
    const link::SystemRoot root = link::DefaultSystemRoot();
    const auto device = link::ResolvePortArgument(*portArgument, routes, root);
    if (!device) {
        status = UsageError(command + ": " + *portArgument + " is no port: COM1 to COM14");
        return nullptr;
    }
    session->port_ = std::make_unique<link::SerialPort>(*device);
    const int number = link::PortNumberReaching(*device, routes, root);
    session->port_->SetLineControl(lines.value_or(routes.LinesFor(number)));
    // A port error names the number beside a stable name it reached.
    session->port_->SetPortNumber(number);
    // From the port on, a signal ends the command as its own end would, so
    // that the port and its lock are let go.
    CatchStopSignals();
    if (const auto tracePath = args.Value("trace")) {
        session->trace_ = std::make_unique<link::TraceFile>();
        if (!session->trace_->Open(*tracePath)) {
            std::cerr << FileResultMessage(FileResult::FileOpenError) << "\n";
            status = ExitFileOpenError;
            return nullptr;
        }
        if (*device != *portArgument) {
            session->trace_->OnNote(*portArgument + " opens " + *device);
        }
    }
    session->link_ = std::make_unique<link::RadioLink>(*session->port_, session->trace_.get());
    return session;
}

ProgressPrinter::ProgressPrinter(std::string title)
    : title_(std::move(title)), terminal_(::isatty(STDERR_FILENO) == 1) {}

ProgressPrinter::~ProgressPrinter() {
    Clear();
}

void ProgressPrinter::OnProgress(int value, int maximum) {
    if (!terminal_) {
        return;
    }
    // The transfer counts from 0 to its last item; the line counts the
    // item in hand out of all of them, 1/200 to 200/200.
    std::fprintf(stderr, "\r%s %d/%d", title_.c_str(), value + 1, maximum + 1);
    std::fflush(stderr);
    shown_ = true;
}

void ProgressPrinter::OnFinished(link::Outcome) {
    Clear();
}

// Does nothing unless a line is showing, so OnFinished and the destructor may both call it.
void ProgressPrinter::Clear() {
    if (shown_) {
        // Leaves the line empty, so a message after it stands alone.
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        shown_ = false;
    }
}

// "0" gives an optional that holds false, so callers must test the optional itself before its
// value.
std::optional<bool> ParseKindText(const std::string& text) {
    if (text == "0") {
        return false;
    }
    if (text == "A") {
        return true;
    }
    return std::nullopt;
}

} // namespace tq::cli
