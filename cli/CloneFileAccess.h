// Opening and saving clone files for every command of tq380ctl, each failure
// printed as the program's message ("Data Error", "File Open Error") with the
// exit status that goes with it.
#pragma once

#include "core/Image.h"
#include "files/CloneFile.h"

#include <optional>
#include <string>

namespace tq::cli {

// Prints the message of a failed open or save and returns its exit status;
// when why is not empty, a line under it names the file and the cause.
int ReportFileResult(FileResult result, const std::string& path = {}, const std::string& why = {});
int ReportFileOpenError(const std::string& path = {}, const std::string& why = {});
// ReportFileOpenError for a failed write of path; error is the errno it left.
int ReportWriteFailure(const std::string& path, int error);

// Opens a clone file as the desktop program opens the one on its command
// line: the header selects the model variant and the image kind. On failure
// the message is printed and status set.
std::optional<Image> OpenCloneFile(const std::string& path, int& status);

// Saves as the desktop program's Save does; returns the exit status.
int SaveCloneFile(Image& image, const std::string& path);

} // namespace tq::cli
