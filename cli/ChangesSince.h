// write --changes-since BASE: only the blocks that differ from the image last
// read from or written to the radio, then read back.
#pragma once

#include "cli/RadioSession.h"
#include "core/Image.h"
#include "link/ChangesWrite.h"

#include <string>

namespace tq::cli {

// Opens BASE as show opens a file and refuses one of another model or kind
// than image, as the model check refuses a radio ("Model Mismatch", 6).
// Prints why and returns the status; ExitOk with base filled.
int OpenChangesBase(const std::string& path, const Image& image, Image& base);

// What a changes write that got past the model check did: "nothing to write"
// when nothing differed, else each failure as write tells it ("Verify Error"
// with a line naming the first block that came back otherwise); returns the
// status.
int ReportChangesWrite(const link::ChangesWriteResult& result, const link::Port& port);

} // namespace tq::cli
