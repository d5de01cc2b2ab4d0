#include "files/Backups.h"

#include "core/ModelNames.h"
#include "files/CloneFile.h"
#include "files/NativePath.h"
#include "files/SafeWrite.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <system_error>

namespace tq {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 6> kWhatTexts = {
    "settings", "memory", "all", "written-settings", "written-memory", "written-all"};

// The highest suffix tried before giving up: far more backups than a second
// can bring, and a bound on a folder full of foreign files.
constexpr int kMaxNumber = 1000;

std::string Environment(const char* name) {
    return EnvironmentValue(name);
}

struct ParsedName {
    std::string sortKey;
    std::string date;
    std::string model;
    BackupWhat what;
    int number;
};

std::optional<ParsedName> ParseBackupName(const std::string& name) {
    static const std::regex pattern(
        R"(^(\d{4}-\d{2}-\d{2})_(\d{2})(\d{2})(\d{2})_(TQ-380[TEJA])_([a-z-]+?)(?:-(\d+))?\.380$)");
    std::smatch match;
    if (!std::regex_match(name, match, pattern)) {
        return std::nullopt;
    }
    const auto what = ParseBackupWhat(match[6].str());
    if (!what) {
        return std::nullopt;
    }
    const int number = match[7].matched ? std::atoi(match[7].str().c_str()) : 1;
    const std::string date =
        match[1].str() + " " + match[2].str() + ":" + match[3].str() + ":" + match[4].str();
    return ParsedName{date, date, match[5].str(), *what, number};
}

int CountChannelsInUse(const std::string& path) {
    Image image = StartUpImage();
    if (ReadCloneFile(image, path, OpenMode::StartUp) != FileResult::Ok) {
        return -1;
    }
    return static_cast<int>(
        std::count(image.MemFlag.begin(), image.MemFlag.begin() + kChannelCount, true));
}

} // namespace

std::string_view BackupWhatText(BackupWhat what) {
    return kWhatTexts[static_cast<size_t>(what)];
}

std::optional<BackupWhat> ParseBackupWhat(std::string_view text) {
    for (size_t i = 0; i < kWhatTexts.size(); ++i) {
        if (kWhatTexts[i] == text) {
            return static_cast<BackupWhat>(i);
        }
    }
    return std::nullopt;
}

BackupWhat BackupWhatFor(bool written, bool settings, bool memory) {
    if (settings && !memory) {
        return written ? BackupWhat::WrittenSettings : BackupWhat::Settings;
    }
    if (memory && !settings) {
        return written ? BackupWhat::WrittenMemory : BackupWhat::Memory;
    }
    return written ? BackupWhat::WrittenAll : BackupWhat::All;
}

std::string BackupFolder() {
    if (std::string folder = Environment("TQ380_BACKUP_DIR"); !folder.empty()) {
        return folder;
    }
#ifdef _WIN32
    std::string data = Environment("APPDATA");
#else
    std::string data = Environment("XDG_DATA_HOME");
    // The XDG rule: a relative value is to be ignored.
    if (data.empty() || data.front() != '/') {
        const std::string home = Environment("HOME");
        data = home.empty() ? std::string() : home + "/.local/share";
    }
#endif
    if (data.empty()) {
        return {};
    }
    return BytesOf(PathOf(data) / "tq380" / "backups");
}

std::string BackupFileName(const std::tm& localTime, const Image& image, BackupWhat what,
                           int number) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H%M%S", &localTime);
    std::string name = std::string(stamp) + "_TQ-380" +
                       std::string(ModelLetter(image.settings.opbModel)) + "_" +
                       std::string(BackupWhatText(what));
    if (number > 1) {
        name += "-" + std::to_string(number);
    }
    return name + ".380";
}

BackupResult WriteBackup(Image image, BackupWhat what, const std::string& folder,
                         std::time_t when) {
    BackupResult result;
    if (folder.empty()) {
        result.error = "no folder for backups (HOME is not set)";
        return result;
    }
    std::error_code ec;
    fs::create_directories(PathOf(folder), ec);
    if (ec || !fs::is_directory(PathOf(folder))) {
        result.error = folder + ": " + (ec ? ec.message() : std::string("not a folder"));
        return result;
    }
    std::tm localTime{};
#ifdef _WIN32
    localtime_s(&localTime, &when);
#else
    localtime_r(&when, &localTime);
#endif
    const std::optional<std::string> bytes = WritableCloneFileBytes(image);
    for (int number = 1; number <= kMaxNumber; ++number) {
        const fs::path path = PathOf(folder) / BackupFileName(localTime, image, what, number);
        if (!bytes) {
            // Told as a failed write at the first free name, nothing created.
            if (fs::exists(fs::symlink_status(path, ec))) {
                continue;
            }
            result.error = BytesOf(path) + ": cannot be written";
            return result;
        }
        // Created exclusively and written through that creation, so two
        // programs saving in the same second never replace each other's file
        // and nothing put in the folder meanwhile can take the bytes elsewhere;
        // a name taken or lost that way passes to the next number.
        const NewFileResult written = WriteNewFile(BytesOf(path), *bytes);
        if (written.status == NewFileStatus::NameTaken ||
            written.status == NewFileStatus::NameLost) {
            continue;
        }
        if (written.status != NewFileStatus::Written) {
            result.error = BytesOf(path) + ": " +
                           (written.status == NewFileStatus::NotMade
                                ? std::string(std::strerror(written.error))
                                : std::string("cannot be written"));
            return result;
        }
        result.saved = true;
        result.path = BytesOf(path);
        return result;
    }
    result.error = folder + ": no free name for the backup";
    return result;
}

BackupResult WriteBackup(const Image& image, BackupWhat what) {
    return WriteBackup(image, what, BackupFolder(), std::time(nullptr));
}

std::vector<BackupEntry> ListBackups(const std::string& folder) {
    struct Found {
        ParsedName name;
        BackupEntry entry;
    };
    std::vector<Found> found;
    std::error_code ec;
    for (fs::directory_iterator it(PathOf(folder), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) {
            continue;
        }
        const std::string fileName = BytesOf(it->path().filename());
        const auto parsed = ParseBackupName(fileName);
        if (!parsed) {
            continue;
        }
        BackupEntry entry{BytesOf(it->path()), fileName,
                          parsed->date,        parsed->model,
                          parsed->what,        CountChannelsInUse(BytesOf(it->path()))};
        found.push_back({*parsed, std::move(entry)});
    }
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        if (x.name.sortKey != y.name.sortKey) {
            return x.name.sortKey > y.name.sortKey;
        }
        if (x.name.number != y.name.number) {
            return x.name.number > y.name.number;
        }
        return x.entry.fileName > y.entry.fileName;
    });
    std::vector<BackupEntry> entries;
    entries.reserve(found.size());
    for (Found& f : found) {
        entries.push_back(std::move(f.entry));
    }
    return entries;
}

} // namespace tq
