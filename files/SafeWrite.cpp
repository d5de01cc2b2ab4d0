#include "files/SafeWrite.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace tq {

namespace fs = std::filesystem;

namespace {

// The file a save really replaces: a link is followed so that it survives.
fs::path ResolveTarget(const fs::path& path) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec) {
            return resolved;
        }
    }
    return path;
}

// Opens a new file beside target that did not exist before ("x" mode), so a
// stale or foreign file of the same name is never overwritten.
std::FILE* CreateTemporaryBeside(const fs::path& target, fs::path& tempPath) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%012llx.tmp",
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        tempPath = target;
        tempPath += suffix;
        if (std::FILE* file = std::fopen(tempPath.string().c_str(), "wbx")) {
            return file;
        }
        std::error_code ec;
        if (!fs::exists(tempPath, ec)) {
            return nullptr; // the folder is missing or not writable
        }
    }
    return nullptr;
}

} // namespace

bool WriteFileReplacing(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        return false;
    }
    const fs::path target = ResolveTarget(fs::path(path));
    std::error_code ec;
    if (fs::is_directory(target, ec)) {
        return false;
    }
    fs::path tempPath;
    std::FILE* file = CreateTemporaryBeside(target, tempPath);
    if (!file) {
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (written) {
        // Keep the permissions the user gave the previous file.
        fs::file_status previous = fs::status(target, ec);
        if (!ec && fs::exists(previous)) {
            fs::permissions(tempPath, previous.permissions(), fs::perm_options::replace, ec);
        }
        fs::rename(tempPath, target, ec);
        written = !ec;
    }
    if (!written) {
        fs::remove(tempPath, ec);
    }
    return written;
}

} // namespace tq
