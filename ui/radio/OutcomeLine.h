// The status bar's line after a transfer, in the window's language: the
// job's own summary (jobs/JobSummary.h) with each template translated.
#pragma once

#include "jobs/RadioJob.h"

#include <QString>

namespace tq::ui {

QString OutcomeLine(const jobs::JobResult& result, jobs::Parts parts);

} // namespace tq::ui
