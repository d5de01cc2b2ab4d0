// emulate in a build without the virtual radio (no POSIX pseudo-terminals).
#include "cli/Commands.h"

#include <iostream>

namespace tq::cli {

int CmdEmulate(const Argv&) {
    std::cerr << "tq380ctl: emulate: this build has no virtual radio\n";
    return ExitUsage;
}

} // namespace tq::cli
