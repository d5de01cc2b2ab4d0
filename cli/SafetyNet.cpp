/*
 * Prints warnings to stderr. ReportBackup stays silent when no backup was attempted and returns
 * nothing; ReportModelMismatch also supplies the exit status.
 */
#include "cli/SafetyNet.h"

#include "cli/Commands.h"

#include <iostream>

namespace tq::cli {

void ReportBackup(const jobs::BackupNote& backup) {
    if (backup.attempted && !backup.saved) {
        std::cerr << "tq380ctl: no backup saved: " << backup.error << "\n";
    }
}

int ReportModelMismatch(const std::string& detail) {
    std::cerr << jobs::ConditionMessage(jobs::Condition::ModelMismatch) << "\n" << detail << "\n";
    return ExitModelMismatch;
}

} // namespace tq::cli
