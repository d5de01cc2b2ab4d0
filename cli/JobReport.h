// Runs a radio job for a command of tq380ctl and tells what it did as the
// commands always have: progress on a terminal under each step's title, and
// each failure's message as soon as the job moves past it (the next step
// starts, or the job ends), so that messages and progress lines come in the
// order of the dialogues. A read or a full write ends, on a terminal, with
// one line saying how it went.
#pragma once

#include "cli/Commands.h"
#include "cli/RadioSession.h"
#include "jobs/RadioJob.h"

namespace tq::cli {

class JobReport final : public jobs::JobObserver {
public:
    explicit JobReport(link::RadioLink& link) : link_(link), progress_("Identify") {}

    // Runs the job; the result's failures (but a changes write's own ending)
    // are printed by the time it returns, and on a terminal the summary of a
    // read or a full write.
    jobs::JobResult Run(jobs::JobRequest request);
    // The status of the first failure printed, ExitOk when none was.
    int Status() const { return first_; }

    void OnProgress(int value, int maximum) override { progress_.OnProgress(value, maximum); }
    void OnFinished(link::Outcome outcome) override { progress_.OnFinished(outcome); }
    bool OnStepStarting(jobs::JobStep step, const jobs::JobResult& soFar) override;
    // SIGINT or SIGTERM: a read stops after the block in flight.
    bool StopRequested() override;

private:
    // Prints what has gone wrong since the last call.
    void ReportNew(const jobs::JobResult& result);
    void Keep(int status);

    link::RadioLink& link_;
    ProgressPrinter progress_;
    int first_ = ExitOk;
    bool checkReported_ = false;
    bool backupReported_ = false;
    bool settingsReported_ = false;
    bool memoryReported_ = false;
    bool verifyReported_ = false;
};

} // namespace tq::cli
