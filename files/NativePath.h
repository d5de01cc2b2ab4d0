// File names travel through the program as byte strings. On Windows those
// bytes are UTF-8 and reach the system through its wide-character calls, so
// that any name works, not only those of the ANSI code page; elsewhere they
// are the system's own bytes, passed on unchanged.
#pragma once

#include <filesystem>
#include <string>

namespace tq {

// The path a byte string names.
std::filesystem::path PathOf(const std::string& bytes);

// The byte string of a path (the inverse of PathOf).
std::string BytesOf(const std::filesystem::path& path);

// The value of an environment variable as a byte string ("" when unset).
std::string EnvironmentValue(const char* name);

} // namespace tq
