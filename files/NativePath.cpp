/*
 * Converts between byte strings and filesystem paths, with one set of functions for Windows and
 * one for other systems.
 */
#include "files/NativePath.h"

#include <cstdlib>

#ifdef _WIN32
#include <string_view>
#endif

namespace tq {

#ifdef _WIN32

std::filesystem::path PathOf(const std::string& bytes) {
    // The char8_t view makes the path constructor read the bytes as UTF-8; plain char would go
    // through the ANSI code page.
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(bytes.data()), bytes.size()));
}

std::string BytesOf(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

std::string EnvironmentValue(const char* name) {
    const std::string nameText(name);
    // Widening byte by byte is right for ASCII names, so callers should pass only those.
    const wchar_t* value = ::_wgetenv(std::wstring(nameText.begin(), nameText.end()).c_str());
    return value ? BytesOf(std::filesystem::path(value)) : std::string();
}

#else

std::filesystem::path PathOf(const std::string& bytes) {
    return std::filesystem::path(bytes);
}

std::string BytesOf(const std::filesystem::path& path) {
    return path.string();
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

#endif

} // namespace tq
