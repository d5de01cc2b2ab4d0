// What tq380ctl does around every transfer so that a mistake can be undone:
// a backup of each image read or about to be written, and the model check
// before a write.
#pragma once

#include "cli/RadioSession.h"
#include "core/Image.h"
#include "files/Backups.h"

namespace tq::cli {

// Saves a backup of image; a failure is reported once on stderr and never
// changes the command's outcome.
void SaveBackup(const Image& image, BackupWhat what);

// Identifies the radio and compares it with image. Returns ExitOk when they
// match; otherwise prints why (the identification's failure, or "Model
// Mismatch" and a line naming both) and returns the status to exit with.
int CheckModelBeforeWrite(link::RadioLink& dialogue, const Image& image, ProgressPrinter& progress);

} // namespace tq::cli
