/*
 * Wraps the reading and writing of clone files so that a failure is printed to stderr and becomes
 * an exit status in one place.
 */
#include "cli/CloneFileAccess.h"

#include "cli/Commands.h"

#include <iostream>

namespace tq::cli {

int ReportFileResult(FileResult result) {
    std::cerr << FileResultMessage(result) << "\n";
    // Every result other than DataError ends as the file open status, so callers test for Ok
    // before coming here.
    return result == FileResult::DataError ? ExitDataError : ExitFileOpenError;
}

int ReportFileOpenError() {
    return ReportFileResult(FileResult::FileOpenError);
}

std::optional<Image> OpenCloneFile(const std::string& path, int& status) {
    Image image = StartUpImage();
    const FileResult result = ReadCloneFile(image, path, OpenMode::StartUp);
    if (result != FileResult::Ok) {
        status = ReportFileResult(result);
        return std::nullopt;
    }
    return image;
}

int SaveCloneFile(Image& image, const std::string& path) {
    const FileResult result = WriteCloneFile(image, path);
    return result == FileResult::Ok ? ExitOk : ReportFileResult(result);
}

} // namespace tq::cli
