/*
 * Runs the backup and the model check and reports their failures on stderr. A failed backup stops
 * there, while the model check hands its caller an exit status.
 */
#include "cli/SafetyNet.h"

#include "cli/Commands.h"
#include "link/ModelCheck.h"

#include <iostream>

namespace tq::cli {

void SaveBackup(const Image& image, BackupWhat what) {
    const BackupResult result = WriteBackup(image, what);
    if (!result.saved) {
        std::cerr << "tq380ctl: no backup saved: " << result.error << "\n";
    }
}

int CheckModelBeforeWrite(link::RadioLink& dialogue, const Image& image,
                          ProgressPrinter& progress) {
    progress.SetTitle("Identify");
    link::ModelCheck check;
    const link::Outcome outcome = link::CheckRadioModel(dialogue, image, progress, check);
    // A failed exchange keeps its own status; check.match is read only after Success.
    if (outcome != link::Outcome::Success) {
        return ReportOutcome(outcome, dialogue.port());
    }
    if (!check.match) {
        std::cerr << "Model Mismatch\n" << check.detail << "\n";
        return ExitModelMismatch;
    }
    return ExitOk;
}

} // namespace tq::cli
