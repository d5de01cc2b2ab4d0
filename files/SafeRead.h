// Reading a file the user named (a clone file, a CSV) without letting a
// FIFO, a device or a folder under that name hold or confuse the program.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tq {

// The first limit bytes of the regular file at path (all of it when it is
// shorter), following symbolic links. Anything that is not a regular file is
// refused (nullopt) without waiting for a writer or touching a device, as is a
// file that cannot be opened or read.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit);

} // namespace tq
