// show, new, convert, export, import.
#include "cli/Commands.h"

namespace tq::cli {

int CmdShow(const Argv&) { return UsageError("show: not built yet"); }
int CmdNew(const Argv&) { return UsageError("new: not built yet"); }
int CmdConvert(const Argv&) { return UsageError("convert: not built yet"); }
int CmdExport(const Argv&) { return UsageError("export: not built yet"); }
int CmdImport(const Argv&) { return UsageError("import: not built yet"); }

} // namespace tq::cli
