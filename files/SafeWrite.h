// Replacing a file without ever leaving it half written: the bytes go to a
// temporary file beside the target, which is renamed over it only when all of
// them are written and the file is closed.
#pragma once

#include <string>
#include <string_view>

namespace tq {

// Writes bytes to path through a temporary file in the same folder. Returns
// false (and leaves any previous file at path untouched, and no temporary
// file behind) when anything fails. A symbolic link at path is followed, so
// the file it points to is replaced and the link stays.
bool WriteFileReplacing(const std::string& path, std::string_view bytes);

} // namespace tq
