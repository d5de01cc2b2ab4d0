// tq380ctl: the clone utility's work without a window.
#include "Version.h"
#include "cli/Commands.h"
#include "cli/StopSignal.h"

#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h> // after windows.h, which it needs
#endif

namespace {

// run gets the arguments after the command's name, and its result becomes the exit status.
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

#ifdef _WIN32
// The arguments as UTF-8, from the wide command line: the narrow argv holds
// only what the ANSI code page can say, so a file named in Japanese on a
// Western system would arrive as question marks.
std::vector<std::string> Utf8Arguments() {
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    for (int i = 0; wide != nullptr && i < count; ++i) {
        const int size =
            ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string text(size > 0 ? static_cast<std::size_t>(size) : 1, '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), size, nullptr, nullptr);
        text.resize(std::strlen(text.c_str()));
        arguments.push_back(std::move(text));
    }
    ::LocalFree(wide);
    return arguments;
}
#endif

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Standard output carries files (export -o -): bytes as they are, no CR
    // added before each LF; the messages end their lines the same way.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    std::vector<std::string> utf8 = Utf8Arguments();
    std::vector<char*> utf8Pointers;
    for (std::string& argument : utf8) {
        utf8Pointers.push_back(argument.data());
    }
    utf8Pointers.push_back(nullptr);
    if (!utf8.empty()) {
        argc = static_cast<int>(utf8.size());
        argv = utf8Pointers.data();
    }
#endif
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
