// write --changes-since BASE: only the blocks that differ from the image last
// read from or written to the radio, then read back.
#pragma once

#include "cli/RadioSession.h"
#include "core/Image.h"
#include "jobs/RadioJob.h"
#include "link/ChangesWrite.h"

#include <string>

namespace tq::cli {

// Opens BASE as show opens a file and refuses one of another model or kind
// than image, as the model check refuses a radio ("Model Mismatch", 6).
// Prints why and returns the status; ExitOk with base filled.
int OpenChangesBase(const std::string& path, const Image& image, Image& base);

// The fingerprint check before the write, when it stopped the job: the
// failure of its read as write tells one, or "Base Mismatch" and a line
// naming the first block where the radio differs from BASE. ExitOk when it
// passed or did not run.
int ReportBaseCheck(const jobs::JobResult& result, const link::Port& port);

// What a changes write that got past the model check did: "nothing to write"
// when nothing differed, else each failure as write tells it ("Verify Error"
// with a line naming the first block that came back otherwise); returns the
// status.
int ReportChangesWrite(const link::ChangesWriteResult& result, const link::Port& port);

} // namespace tq::cli
