// emulate: the virtual radio on a pseudo-terminal, until SIGINT or SIGTERM.
#include "cli/Args.h"
#include "cli/CloneFileAccess.h"
#include "cli/Commands.h"
#include "cli/RadioSession.h"
#include "core/ModelNames.h"
#include "emulator/VirtualRadio.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <sys/signalfd.h>
#include <unistd.h>

namespace tq::cli {

int CmdEmulate(const Argv& argv) {
    std::string error;
    const auto args = Args::Parse(argv, {"link", "image", "model", "kind", "dump", "fault"},
                                  {"line-rate"}, error);
    if (!args) {
        return UsageError("emulate: " + error);
    }
    if (!args->Positional().empty()) {
        return UsageError("emulate: unexpected " + args->Positional()[0]);
    }
    const auto linkPath = args->Value("link");
    if (!linkPath || linkPath->empty()) {
        return UsageError("emulate: the link is missing (--link PATH)");
    }
    // Both stay empty unless their option is given, so an explicit choice can later be told from
    // an absent one and the image's own values kept.
    std::optional<int> variant;
    std::optional<bool> kindA;
    if (const auto letter = args->Value("model")) {
        variant = VariantOfLetter(*letter);
        // The letter that maps to variant 3 is turned away here together with letters that map to
        // nothing.
        if (!variant || *variant == 3) {
            return UsageError("emulate: --model takes T, E or J");
        }
    }
    if (const auto kindText = args->Value("kind")) {
        kindA = ParseKindText(*kindText);
        if (!kindA) {
            return UsageError("emulate: --kind takes 0 or A");
        }
    }
    emulator::RadioOptions options;
    options.lineRate = args->Has("line-rate");
    options.dumpPath = args->Value("dump").value_or("");
    options.onDumpError = [](const std::string& why) { std::cerr << why << "\n"; };
    // --fault may be repeated: each one is parsed into the same options.faults, and the first that
    // does not parse ends the command before an image is opened.
    for (const auto& fault : args->Values("fault")) {
        if (!emulator::ParseFault(fault, options.faults, error)) {
            return UsageError("emulate: " + error);
        }
    }

    emulator::RadioMemory memory;
    if (const auto imagePath = args->Value("image")) {
        int status = ExitOk;
        const std::optional<Image> image = OpenCloneFile(*imagePath, status);
        if (!image) {
            return status;
        }
        memory = emulator::MemoryFromImage(*image);
        // The options win over what the image says, each on its own: with --kind A alone, the
        // variant still comes from the image.
        memory.SetIdentity(variant.value_or(image->Variant()), kindA.value_or(image->CloneKindA));
    } else {
        memory = emulator::NewRadioMemory(variant.value_or(0), kindA.value_or(false));
    }

    // The signals are taken as data, so the radio ends between two
    // characters, writes its dump and removes its link.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // signalfd only delivers signals that are blocked; left unblocked, SIGINT would end the
    // process by its default action before the radio could read it.
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    const int stopFd = ::signalfd(-1, &stopSignals, SFD_CLOEXEC);
    if (stopFd < 0) {
        std::perror("signalfd");
        return ExitComPortError;
    }

    emulator::VirtualRadio radio(memory, options);
    if (!radio.Open(*linkPath, error)) {
        std::cerr << error << "\n";
        ::close(stopFd);
        return ExitComPortError;
    }
    // The path goes out with a flush before Run blocks, so a script reading through a pipe learns
    // it while the radio is running.
    std::cout << radio.LinkPath() << std::endl;
    radio.Run(stopFd);
    ::close(stopFd);
    return ExitOk;
}

} // namespace tq::cli
