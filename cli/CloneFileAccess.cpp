/*
 * Loads and saves clone files, turning each failure into a message on stderr and an exit status.
 * The other reporters and both file functions end in ReportFileResult, so wording and status are
 * settled in one place.
 */
#include "cli/CloneFileAccess.h"

#include "cli/Commands.h"
#include "core/Printable.h"
#include "files/FileFailure.h"

#include <iostream>

namespace tq::cli {

int ReportFileResult(FileResult result, const std::string& path, const std::string& why) {
    std::cerr << FileResultMessage(result) << "\n";
    if (!why.empty()) {
        std::cerr << FileFailureDetail(Printable(path), why) << "\n";
    }
    // Everything but DataError becomes ExitFileOpenError, Ok included, so callers must rule out
    // success first.
    return result == FileResult::DataError ? ExitDataError : ExitFileOpenError;
}

int ReportFileOpenError(const std::string& path, const std::string& why) {
    return ReportFileResult(FileResult::FileOpenError, path, why);
}

int ReportWriteFailure(const std::string& path, int error) {
    return ReportFileOpenError(path, WriteFailureCause(path, error));
}

std::optional<Image> OpenCloneFile(const std::string& path, int& status) {
    Image image = StartUpImage();
    std::string why;
    const FileResult result = ReadCloneFile(image, path, OpenMode::StartUp, &why);
    if (result != FileResult::Ok) {
        // Written on failure only; after a successful open status keeps the caller's value.
        status = ReportFileResult(result, path, why);
        return std::nullopt;
    }
    return image;
}

int SaveCloneFile(Image& image, const std::string& path) {
    std::string why;
    const FileResult result = WriteCloneFile(image, path, &why);
    return result == FileResult::Ok ? ExitOk : ReportFileResult(result, path, why);
}

} // namespace tq::cli
