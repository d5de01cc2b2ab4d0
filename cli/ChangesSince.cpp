/*
 * Loads the base image for a write of changed blocks only, and turns what such a write did into
 * messages and exit statuses. The base is read and held against the image first; the two reporters
 * then take the finished job's base check and the write's own result. Both return ExitOk when they
 * find nothing to report. Failures of the transfer go to ReportOutcome, while mismatches are
 * printed here with the first differing block.
 */
#include "cli/ChangesSince.h"

#include "cli/CloneFileAccess.h"
#include "cli/Commands.h"
#include "core/ModelNames.h"
#include "files/CloneFile.h"
#include "jobs/JobCondition.h"
#include "link/ModelCheck.h"
#include "link/Protocol.h"

#include <iostream>

namespace tq::cli {

namespace {

std::string Described(const Image& image) {
    return "a " + link::ModelWithKind(image.Variant(), image.CloneKindA);
}

} // namespace

int OpenChangesBase(const std::string& path, const Image& image, Image& base) {
    base = StartUpImage();
    std::string why;
    const FileResult opened = ReadCloneFile(base, path, OpenMode::StartUp, &why);
    if (opened != FileResult::Ok) {
        return ReportFileResult(opened, path, why);
    }
    // On a mismatch base stays filled with the refused file, so callers must go by the returned
    // status.
    if (!link::IsSameRadioModel(image, base)) {
        std::cerr << jobs::ConditionMessage(jobs::Condition::ModelMismatch) << "\n"
                  << "The base is for " << Described(base) << "; the image is for "
                  << Described(image) << ".\n";
        return ExitModelMismatch;
    }
    return ExitOk;
}

int ReportBaseCheck(const jobs::JobResult& result, const link::Port& port) {
    if (result.BaseCheckFailed()) {
        return ReportOutcome(result.baseCheck->outcome, port);
    }
    if (!result.BaseMismatched()) {
        return ExitOk;
    }
    // BaseMismatched() was true to get here, and both dereferences rely on it.
    const jobs::FingerprintDifference& first = *result.baseCheck->difference;
    std::cerr << jobs::ConditionMessage(jobs::Condition::BaseMismatch) << "\n"
              << "block " << link::AddressText(first.place.address) << " ("
              << link::DescribeBlock(first.place) << ") differs: the radio holds "
              << first.radioDigits << ", the base " << first.baseDigits << "\n";
    return ExitBaseMismatch;
}

int ReportChangesWrite(const link::ChangesWriteResult& result, const link::Port& port) {
    switch (result.status) {
    case link::ChangesStatus::Written:
        return ExitOk;
    // Gives the same status as a completed write, so only the line on stdout tells the two apart.
    case link::ChangesStatus::NothingToWrite:
        std::cout << "nothing to write\n";
        return ExitOk;
    // Reported as a model mismatch (6), unlike a fingerprint difference, for which ReportBaseCheck
    // returns ExitBaseMismatch (7).
    case link::ChangesStatus::BaseMismatch:
        std::cerr << jobs::ConditionMessage(jobs::Condition::ModelMismatch) << "\n";
        return ExitModelMismatch;
    case link::ChangesStatus::WriteFailed:
    case link::ChangesStatus::ReadBackFailed:
        return ReportOutcome(result.outcome, port);
    // Falls out to the code below the switch, the one path that reads result.mismatch, which must
    // be set with this status.
    case link::ChangesStatus::VerifyError:
        break;
    }
    const link::BlockMismatch& first = *result.mismatch;
    std::cerr << jobs::ConditionMessage(jobs::Condition::VerifyError) << "\n"
              << "block " << link::AddressText(first.sent.block.address) << " ("
              << link::DescribeBlock(first.sent.place) << ") was sent " << first.sent.block.digits
              << ", read back " << first.readBack << "\n";
    return ExitVerifyError;
}

} // namespace tq::cli
