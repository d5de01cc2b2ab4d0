// ports, identify, read, write.
#include "cli/Commands.h"

namespace tq::cli {

// None of these four looks at its arguments; each returns what UsageError gives for a fixed
// message.
int CmdPorts(const Argv&) { return UsageError("ports: not built yet"); }
int CmdIdentify(const Argv&) { return UsageError("identify: not built yet"); }
int CmdRead(const Argv&) { return UsageError("read: not built yet"); }
int CmdWrite(const Argv&) { return UsageError("write: not built yet"); }

} // namespace tq::cli
