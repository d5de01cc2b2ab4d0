// SIGINT and SIGTERM during a radio command: the first ends the command as
// the window's Cancel and close do (a read stops after the block in flight and
// ends its dialogue; a write goes on to its end, so the radio is not left half
// written; nothing later starts), then the program exits as usual, its port
// and lock released, with no output file, status 128 + the signal. A second
// signal ends the program at once.
#pragma once

namespace tq::cli {

// From here on the two signals are caught as above.
void CatchStopSignals();
// The signal that asked the command to stop, 0 when none did.
int StopSignal();
// Tells on stderr what stopped the command and returns its exit status.
int ReportStopped(int signal);

} // namespace tq::cli
