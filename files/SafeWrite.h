// Replacing a file without ever leaving it half written: the bytes go to a
// temporary file beside the target, which is renamed over it only when all of
// them are written and on the disk.
#pragma once

#include <string>
#include <string_view>

namespace tq {

// Writes bytes to path through a temporary file in the same folder, made with
// the previous file's permissions (and, where the system allows, its owner and
// group). Returns false, and leaves whatever is at path untouched and no
// temporary file behind, when anything fails, and refuses a target that is
// not a regular file the user may write (a device, FIFO, folder, link loop).
// A symbolic link at path is followed, so the file it points to is replaced
// and the link stays; a dangling link makes the file it points to. The file is
// replaced, not rewritten: a hard link to it keeps the old content.
bool WriteFileReplacing(const std::string& path, std::string_view bytes);

} // namespace tq
