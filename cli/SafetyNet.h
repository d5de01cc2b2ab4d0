// What tq380ctl tells of the safety net around every transfer (the job runs
// it): a backup that could not be saved, and a radio of another model.
#pragma once

#include "jobs/RadioJob.h"

#include <string>

namespace tq::cli {

// A backup that was due and could not be saved: one line on stderr. It never
// changes the command's outcome.
void ReportBackup(const jobs::BackupNote& backup);

// "Model Mismatch" and the line naming both; returns the status to exit with.
int ReportModelMismatch(const std::string& detail);

} // namespace tq::cli
