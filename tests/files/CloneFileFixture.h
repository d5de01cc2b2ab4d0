// Shared by the clone-file tests: the sample file beside the tests, temporary
// folders, and comparing whole images.
#pragma once

#include "core/Image.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tq::test {

// A file that can't be opened gives an empty string and no error, so a test sees a missing file as
// a difference in content.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces an existing file but doesn't create its folder; the bytes are flushed when the stream
// closes on return.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The sample file: every kind of field with values a save keeps exactly.
inline std::string SampleBytes() {
    return ReadBytes(std::filesystem::path(TQ_FIXTURE_DIR) / "sample.380");
}

inline std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    // An empty line in the middle is kept, but a final line end adds none: "a\r\n\r\nb\r\n" gives
    // "a", "" and "b".
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string bytes;
    for (const auto& line : lines) {
        // The last line gets its end as well, so splitting and joining restores a file whose lines
        // all end in CR LF.
        bytes += line + end;
    }
    return bytes;
}

// Replaces byte `byte` (0..15) of a 32-digit line with the pair.
inline void SetPair(std::string& line, int byte, const std::string& pair) {
    // Byte 3 covers characters 6 and 7. The pair must be two characters long, or the bytes after
    // it move.
    line.replace(static_cast<std::size_t>(2 * byte), 2, pair);
}

class TempDir {
public:
    TempDir() {
        std::random_device seed;
        // Two random numbers keep test programs that run at the same time out of each other's
        // folder.
        path_ = std::filesystem::temp_directory_path() /
                ("tq380-files-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The form with an error code doesn't throw; an exception leaving a destructor would end
        // the program.
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Folder order is unspecified, so a test that compares several names must sort them first.
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

private:
    std::filesystem::path path_;
};

// Fields are listed by hand: one added to Image goes unnoticed until it is added here. DataChanged
// counts too, so equal content with a different flag is not the same image.
inline bool SameImage(const Image& a, const Image& b) {
    return a.MemText == b.MemText && a.MemValue == b.MemValue && a.MemFlag == b.MemFlag &&
           a.VfoText == b.VfoText && a.VfoValue == b.VfoValue &&
           a.SettingsLine1 == b.SettingsLine1 && a.SettingsLine2 == b.SettingsLine2 &&
           a.settings == b.settings && a.CloneKindA == b.CloneKindA &&
           a.DataChanged == b.DataChanged;
}

} // namespace tq::test
