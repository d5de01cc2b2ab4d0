// Preparing the clone-file path given on the command line.
#pragma once

#include <string>
#include <string_view>

namespace tq {

// The operating system has already split the command line and removed the
// quotes, so the path is the argument as given; only a surrounding pair of
// double quotes (both present) is removed.
std::string PrepareCommandFile(std::string_view argument);

} // namespace tq
