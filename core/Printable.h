// Texts from a file or a user may hold any byte; this is how they reach a
// terminal.
#pragma once

#include <string>
#include <string_view>

namespace tq {

// Printable ASCII as it is, every other byte (control characters, DEL,
// anything above 0x7F) as \xNN.
std::string Printable(std::string_view text);

} // namespace tq
