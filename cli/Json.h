// The few JSON pieces tq380ctl prints: strings and numbers.
#pragma once

#include <string>
#include <string_view>

namespace tq::cli {

// A quoted JSON string. Bytes outside printable ASCII are written as \u00XX
// (read as Latin-1), so any text from a file gives valid JSON.
std::string JsonString(std::string_view text);
// The shortest text that reads back as the same double (145.5125, 12, 0.6);
// null for a value JSON cannot hold.
std::string JsonNumber(double value);

} // namespace tq::cli
