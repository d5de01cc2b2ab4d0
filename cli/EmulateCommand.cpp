// emulate: the virtual radio.
#include "cli/Commands.h"

namespace tq::cli {

int CmdEmulate(const Argv&) { return UsageError("emulate: not built yet"); }

} // namespace tq::cli
