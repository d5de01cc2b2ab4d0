// tq380ctl: the clone utility's work without a window.
#include "Version.h"
#include "cli/Commands.h"
#include "cli/StopSignal.h"

#include <cstring>
#include <iostream>
#include <string_view>

namespace {

struct CommandEntry {
    std::string_view name;
    int (*run)(const tq::cli::Argv&);
};

constexpr CommandEntry kCommands[] = {
    {"show", tq::cli::CmdShow},         {"new", tq::cli::CmdNew},
    {"convert", tq::cli::CmdConvert},   {"export", tq::cli::CmdExport},
    {"import", tq::cli::CmdImport},     {"ports", tq::cli::CmdPorts},
    {"identify", tq::cli::CmdIdentify}, {"read", tq::cli::CmdRead},
    {"write", tq::cli::CmdWrite},       {"diff", tq::cli::CmdDiff},
    {"emulate", tq::cli::CmdEmulate},   {"doctor", tq::cli::CmdDoctor},
    {"print", tq::cli::CmdPrint},       {"recover", tq::cli::CmdRecover},
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return tq::cli::PrintUsage();
    }
    std::string_view name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        tq::cli::PrintUsage(true);
        return tq::cli::ExitOk;
    }
    if (name == "--version") {
        std::cout << "tq380ctl " TQ_VERSION_TEXT "\n";
        return tq::cli::ExitOk;
    }
    tq::cli::Argv rest(argv + 2, argv + argc);
    for (const auto& command : kCommands) {
        if (command.name == name) {
            for (const auto& arg : rest) {
                if (arg == "--help" || arg == "-h") {
                    tq::cli::PrintUsage(true);
                    return tq::cli::ExitOk;
                }
            }
            const int status = command.run(rest);
            // A command stopped by a signal has ended its dialogue and let
            // its port go by now.
            if (const int signal = tq::cli::StopSignal(); signal != 0) {
                return tq::cli::ReportStopped(signal);
            }
            return status;
        }
    }
    std::cerr << "tq380ctl: unknown command '" << name << "'\n";
    return tq::cli::PrintUsage();
}
