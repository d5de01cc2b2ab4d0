/*
 * Carries one radio job from start to end and turns its growing result into messages and a single
 * exit status. Run hands itself to jobs::RunJob as the observer; the job calls back before a step,
 * and ReportNew then prints what has failed since the last call. Run calls ReportNew once more
 * when the job returns, which catches a failure in the last step. The flags that mark a failure as
 * printed and the first status kept are members and are not reset, so one object serves one job.
 */
#include "cli/JobReport.h"

#include "cli/SafetyNet.h"
#include "cli/StopSignal.h"
#include "jobs/JobSummary.h"

#include <iostream>

namespace tq::cli {

namespace {

// The three opening checks share one title, so they look like a single dialogue to the person
// watching.
const char* TitleOf(jobs::JobStep step) {
    switch (step) {
    case jobs::JobStep::ModelCheck:
    case jobs::JobStep::BaseCheck:
    case jobs::JobStep::Identify:
        return "Identify";
    case jobs::JobStep::ReadSettings:
        return "Read Settings";
    case jobs::JobStep::ReadMemory:
        return "Read Memory";
    case jobs::JobStep::WriteSettings:
        return "Write Settings";
    case jobs::JobStep::WriteMemory:
        return "Write Memory";
    case jobs::JobStep::Verify:
        return "Verify";
    case jobs::JobStep::WriteChanges:
        return "Write Changes";
    }
    return "";
}

} // namespace

jobs::JobResult JobReport::Run(jobs::JobRequest request) {
    // Parts and kind are taken out first because the request is moved into RunJob and must not be
    // read afterwards.
    const jobs::Parts parts = request.parts;
    const bool summarized =
        request.kind == jobs::JobKind::Read || request.kind == jobs::JobKind::Write;
    jobs::JobResult result = jobs::RunJob(link_, std::move(request), *this);
    ReportNew(result);
    // Scripts see the output they always have; a person at the terminal
    // learns how it ended once the progress line is gone.
    if (summarized && progress_.OnTerminal()) {
        std::cerr << jobs::SummaryLine(result, parts) << "\n";
    }
    return result;
}

// Earlier failures are printed before the title changes, which keeps them ahead of the new step's
// progress line. Returning false keeps the step from starting.
bool JobReport::OnStepStarting(jobs::JobStep step, const jobs::JobResult& soFar) {
    ReportNew(soFar);
    progress_.SetTitle(TitleOf(step));
    // Nothing starts after a stop signal.
    return StopSignal() == 0;
}

bool JobReport::StopRequested() {
    return StopSignal() != 0;
}

void JobReport::Keep(int status) {
    // The first failure decides the exit status: if the settings part fails and a verify error
    // follows, the settings status stays.
    if (first_ == ExitOk) {
        first_ = status;
    }
}

// Expects the whole result so far on every call, not just the news; the flags keep a failure from
// being printed twice.
void JobReport::ReportNew(const jobs::JobResult& result) {
    if (result.modelCheck && !checkReported_ && result.kind != jobs::JobKind::Identify) {
        if (result.ModelCheckFailed()) {
            checkReported_ = true;
            Keep(ReportOutcome(result.modelCheck->outcome, link_.port()));
        } else if (result.ModelMismatched()) {
            checkReported_ = true;
            Keep(ReportModelMismatch(result.modelCheck->detail));
        }
    }
    if (result.backup.attempted && !backupReported_) {
        backupReported_ = true;
        // Nothing is passed to Keep here, so a backup problem alone leaves Status() unchanged.
        ReportBackup(result.backup);
    }
    // The pairs point at the member flags, so setting one through the pointer lasts beyond this
    // call. Settings come first and therefore win the status if both parts fail.
    const std::pair<const jobs::PartResult*, bool*> parts[] = {
        {&result.settings, &settingsReported_}, {&result.memory, &memoryReported_}};
    for (const auto& [part, reported] : parts) {
        if (part->outcome != link::Outcome::Success && !*reported) {
            *reported = true;
            Keep(ReportOutcome(part->outcome, link_.port()));
        }
    }
    if (result.verify && !verifyReported_) {
        verifyReported_ = true;
        if (result.verify->outcome != link::Outcome::Success) {
            // A mismatch is only looked at when the verification itself went through; a link
            // failure is reported as that alone.
            Keep(ReportOutcome(result.verify->outcome, link_.port()));
        } else if (result.verify->mismatch) {
            std::cerr << jobs::ConditionMessage(jobs::Condition::VerifyError) << "\n";
            Keep(ExitVerifyError);
        }
    }
}

} // namespace tq::cli
