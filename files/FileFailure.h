// Why a file could not be read or written, for the line under "File Open
// Error" and "Data Error": the program's message stays the same, the line
// names the cause.
#pragma once

#include <cstddef>
#include <string>

namespace tq {

// The cause of a failed read of path, looked at after the failure: "no such
// file", "not a regular file", "permission denied", "larger than 4 MB" (when
// limit is not 0 and the file is larger), else the system's text.
std::string ReadFailureCause(const std::string& path, std::size_t limit = 0);

// The cause of a failed save to path ("not a regular file", "no such
// folder", "permission denied", "no space left on the disk", ...); error is
// the errno the save left.
std::string WriteFailureCause(const std::string& path, int error);

// "path: cause", the detail line itself.
std::string FileFailureDetail(const std::string& path, const std::string& cause);

} // namespace tq
