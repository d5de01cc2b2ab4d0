// ports and doctor: which serial port is the cable, and why it cannot be
// used. Neither sends anything to a port except the doctor's last check,
// the identification dialogue on the port it was given.
#include "cli/Args.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "link/CableWatch.h"
#include "link/PortInfo.h"
#include "link/PortRoutes.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include "link/Doctor.h"
#endif

#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

namespace tq::cli {

namespace {

// Zero stands for a port without a number and gives an empty string; 5 gives COM5. PortJson relies
// on the empty string to write null.
std::string PortName(int number) {
    return number ? "COM" + std::to_string(number) : std::string();
}

// A fresh listing with the numbers filled in. ListPorts comes first because AssignPortNumbers
// works on the list it made.
std::vector<link::PortInfo> PortsNow(const link::PortRoutes& routes, const link::SystemRoot& root) {
    auto ports = link::ListPorts(root);
    link::AssignPortNumbers(ports, routes, root);
    return ports;
}

// An empty path stays empty instead of being passed to SystemName, so callers can still recognise
// a port that has no by-id link.
std::string SystemPath(const link::SystemRoot& root, const std::string& path) {
    return path.empty() ? path : root.SystemName(path);
}

// Prints one main line per port, with a dash where there is no number, then indented lines only
// for what is known.
void PrintPortText(const link::PortInfo& port, const link::SystemRoot& root) {
    const std::string number = port.number ? PortName(port.number) : "-";
    std::printf("%-6s %-20s %s\n", number.c_str(), SystemPath(root, port.device).c_str(),
                port.description.c_str());
    if (!port.byId.empty()) {
        std::printf("       by-id: %s\n", SystemPath(root, port.byId).c_str());
    }
    std::string details;
    // Skips empty values and puts the comma before an entry only if something precedes it: a port
    // with just serial A1 and driver ftdi_sio gives "serial A1, driver ftdi_sio".
    const auto add = [&details](const std::string& label, const std::string& value) {
        if (!value.empty()) {
            details += (details.empty() ? "" : ", ") + label + value;
        }
    };
    add("maker ", port.manufacturer);
    add("USB id ", link::UsbId(port));
    add("serial ", port.serialNumber);
    add("driver ", port.driver);
    if (!details.empty()) {
        std::printf("       %s\n", details.c_str());
    }
}

// Device and description are written as strings even when empty; the other fields become null, so
// a reader can tell unknown from known. The keys are present in either case.
std::string PortJson(const link::PortInfo& port, const link::SystemRoot& root) {
    const auto text = [](const std::string& value) {
        return value.empty() ? std::string("null") : JsonString(value);
    };
    return "{\"device\": " + JsonString(SystemPath(root, port.device)) +
           ", \"port\": " + text(PortName(port.number)) +
           ", \"description\": " + JsonString(port.description) +
           ", \"by_id\": " + text(SystemPath(root, port.byId)) +
           ", \"manufacturer\": " + text(port.manufacturer) +
           ", \"vendor_id\": " + text(port.vendorId) + ", \"product_id\": " + text(port.productId) +
           ", \"serial_number\": " + text(port.serialNumber) +
           ", \"driver\": " + text(port.driver) + "}";
}

// Polls the port list until the watch reaches a verdict or the time is up. Prompts and failures go
// to standard error, so standard output carries nothing but the port that was found.
int WatchPorts(const link::PortRoutes& routes, const link::SystemRoot& root, int seconds,
               bool json) {
    // The starting list is taken before the prompt is printed, so a cable plugged in right after
    // reading it counts as a change.
    link::CableWatch watch(PortsNow(routes, root));
    std::cerr << "Unplug the cable, then plug it in again (waiting " << seconds << " s)\n";
    const auto end = link::Clock::now() + std::chrono::seconds(seconds);
    while (link::Clock::now() < end) {
        // Four polls a second. The deadline is tested before the sleep, so the last poll can fall
        // up to about a quarter of a second after it.
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const link::WatchState state = watch.Update(PortsNow(routes, root), link::Clock::now());
        if (state == link::WatchState::Found) {
            const link::PortInfo& port = watch.Appeared().front();
            if (json) {
                std::cout << PortJson(port, root) << "\n";
            } else {
                PrintPortText(port, root);
            }
            return ExitOk;
        }
        if (state == link::WatchState::SeveralAppeared) {
            std::cerr << "More than one port appeared; plug in only the radio's cable:\n";
            for (const auto& port : watch.Appeared()) {
                std::cerr << "  " << SystemPath(root, port.device) << "\n";
            }
            return ExitComPortError;
        }
        if (state == link::WatchState::VanishedAgain) {
            std::cerr << "A port appeared and was gone again at once: another program took it "
                         "(tq380ctl doctor tells which)\n";
            return ExitComPortError;
        }
    }
    std::cerr << "No port appeared: try another USB socket, or see tq380ctl doctor\n";
    return ExitComPortError;
}

} // namespace

int CmdPorts(const Argv& argv) {
    std::string error;
    const auto args = Args::Parse(argv, {"timeout"}, {"json", "watch"}, error);
    if (!args) {
        return UsageError("ports: " + error);
    }
    if (!args->Positional().empty()) {
        return UsageError("ports: expected no file, got " +
                          std::to_string(args->Positional().size()));
    }
    int seconds = 60;
    if (const auto timeout = args->Value("timeout")) {
        try {
            // stoi throws on text without a leading number and on one too large for int; both
            // become 0, which the range test below refuses with the usual message.
            seconds = std::stoi(*timeout);
        } catch (...) {
            seconds = 0;
        }
        // A timeout without --watch is refused even when it is in range, since only WatchPorts
        // uses it.
        if (seconds < 1 || seconds > 3600 || !args->Has("watch")) {
            return UsageError("ports: --timeout takes 1 to 3600 seconds, with --watch");
        }
    }
    const link::SystemRoot root = link::DefaultSystemRoot();
    const link::PortRoutes routes = link::ReadPortRoutes({});
    if (args->Has("watch")) {
        return WatchPorts(routes, root, seconds, args->Has("json"));
    }
    const auto ports = PortsNow(routes, root);
    if (args->Has("json")) {
        std::cout << "[";
        // The separator goes before every entry but the first, so no ports at all still gives a
        // valid empty array.
        for (size_t i = 0; i < ports.size(); ++i) {
            std::cout << (i ? ", " : "") << PortJson(ports[i], root);
        }
        std::cout << "]\n";
        return ExitOk;
    }
    for (const auto& port : ports) {
        PrintPortText(port, root);
    }
    return ExitOk;
}

// Collects the options, runs the checks and prints each with its finding. The usage checks run on
// every system, but the doctor itself exists only on Unix; elsewhere a correct command line also
// ends with ExitUsage.
int CmdDoctor(const Argv& argv) {
    std::string error;
    const auto args = Args::Parse(argv, {"port", "lines"}, {}, error);
    if (!args) {
        return UsageError("doctor: " + error);
    }
    if (!args->Positional().empty()) {
        return UsageError("doctor: expected no file, got " +
                          std::to_string(args->Positional().size()));
    }
#ifdef Q_OS_UNIX
    // QCoreApplication keeps referring to argc and argv for its whole life. They are declared
    // before app, so they are destroyed after it.
    int argc = 1;
    char name[] = "tq380ctl";
    char* argvQt[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    // Qt allows one application object per process, so an existing one is used and app stays
    // empty.
    if (!QCoreApplication::instance()) {
        app = std::make_unique<QCoreApplication>(argc, argvQt);
    }
    link::DoctorOptions options;
    options.root = link::DefaultSystemRoot();
    const link::PortRoutes routes = link::ReadPortRoutes({});
    if (const auto port = args->Value("port")) {
        const auto device = link::ResolvePortArgument(*port, routes, options.root);
        // An empty --port is refused here even if it resolves to something.
        if (!device || port->empty()) {
            return UsageError("doctor: " + *port + " is no port: COM1 to COM14");
        }
        options.device = *device;
        // The line control starts as the one the routes hold for the number that reaches this
        // device. This has to stay ahead of the --lines block, which overrides it.
        options.lines = routes.LinesFor(link::PortNumberReaching(*device, routes, options.root));
    }
    if (const auto word = args->Value("lines")) {
        const auto lines = link::ParseLineControl(*word);
        if (!lines) {
            return UsageError("doctor: --lines takes system, low, rts or high");
        }
        options.lines = *lines;
    }
    bool failed = false;
    for (const link::DoctorCheck& check : link::RunDoctor(options)) {
        const std::string verdict(link::VerdictWord(check.verdict));
        const std::string title(link::CheckTitle(check.name));
        std::printf("%-8s %-14s %s\n", verdict.c_str(), (title + ":").c_str(),
                    link::FillTemplate(check.finding, check.args).c_str());
        // The fix is shown for any verdict except Pass, provided the check has one. The blank
        // first column lines it up under the finding.
        if (!check.fix.empty() && check.verdict != link::Verdict::Pass) {
            std::printf("%-8s %-14s %s\n", "",
                        "fix:", link::FillTemplate(check.fix, check.args).c_str());
        }
        // A failure does not end the loop, so the later checks are still printed. Only Fail
        // changes the exit status; a milder verdict shows its fix and still ends with ExitOk.
        failed = failed || check.verdict == link::Verdict::Fail;
    }
    return failed ? ExitDoctorFound : ExitOk;
#else
    std::cerr << "doctor: the checks look at what a Linux system exposes; on this system use "
                 "identify\n";
    return ExitUsage;
#endif
}

} // namespace tq::cli
