/*
 * Saves an image as a clone file named after the local time, and lists a folder by reading such
 * names back. WriteBackup encodes the image once, then offers BackupFileName's numbered names to
 * WriteNewFile until one is taken. ListBackupNames runs each file name through ParseBackupName and
 * sorts what passes; ListBackups then opens those files to count channels. A listing takes date,
 * model and kind from the name alone, so BackupFileName and ParseBackupName must agree on its
 * layout character by character.
 */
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
#include <system_error>

namespace tq {

namespace fs = std::filesystem;

namespace {

// In the order of BackupWhat, since index and enumerator are cast into each other: index 3 is both
// WrittenSettings and "written-settings". A word added or moved here needs the same change in the
// enum.
constexpr std::array<std::string_view, 6> kWhatTexts = {
    "settings", "memory", "all", "written-settings", "written-memory", "written-all"};

// The highest suffix tried before giving up: far more backups than a second
// can bring, and a bound on a folder full of foreign files.
constexpr int kMaxNumber = 1000;

constexpr auto npos = std::string_view::npos;

std::string Environment(const char* name) {
    return EnvironmentValue(name);
}

// sortKey and date hold the same text. Its fields have fixed widths with the largest unit first,
// so comparing it as text compares times.
struct ParsedName {
    std::string sortKey;
    std::string date;
    std::string model;
    BackupWhat what;
    int number;
};

// Empty text does not count as a number, so a name with a bare dash, as in "memory-.380", is
// refused.
bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "YYYY-MM-DD_HHMMSS_TQ-380X_WHAT[-N].380", read by position: a folder of
// thousands of backups is listed without a pattern engine's cost per name.
std::optional<ParsedName> ParseBackupName(std::string_view name) {
    constexpr std::string_view kExtension = ".380";
    constexpr std::size_t kWhatStart = 26; // after "YYYY-MM-DD_HHMMSS_TQ-380X_"
    // A name needs at least 31 characters: one or more for WHAT, and enough that the fixed indexes
    // read below, up to 25, lie inside it.
    if (name.size() <= kWhatStart + kExtension.size() ||
        name.substr(name.size() - kExtension.size()) != kExtension) {
        return std::nullopt;
    }
    const auto digitsAt = [name](std::size_t at, std::size_t count) {
        return AllDigits(name.substr(at, count));
    };
    if (!digitsAt(0, 4) || name[4] != '-' || !digitsAt(5, 2) || name[7] != '-' || !digitsAt(8, 2) ||
        name[10] != '_' || !digitsAt(11, 6) || name[17] != '_' || name.substr(18, 6) != "TQ-380" ||
        std::string_view("TEJA").find(name[24]) == npos || name[25] != '_') {
        return std::nullopt;
    }
    const std::string_view rest =
        name.substr(kWhatStart, name.size() - kWhatStart - kExtension.size());
    std::string_view whatText = rest;
    int number = 1;
    // The whole text is tried first because the words contain dashes themselves: "written-memory"
    // matches here and keeps number 1. "written-memory-3" does not, so it is split at its last
    // dash into "written-memory" and 3.
    auto what = ParseBackupWhat(whatText);
    if (const std::size_t dash = rest.rfind('-');
        !what && dash != npos && AllDigits(rest.substr(dash + 1))) {
        whatText = rest.substr(0, dash);
        what = ParseBackupWhat(whatText);
        // A number past any count of backups in one second sorts as the last.
        const std::string_view digits = rest.substr(dash + 1);
        // std::stoi throws when the value does not fit an int; nine digits always fit.
        number = digits.size() > 9 ? 999999999 : std::stoi(std::string(digits));
    }
    if (!what) {
        return std::nullopt;
    }
    // "2026-12-18_174512" becomes "2026-12-18 17:45:12".
    std::string date(name.substr(0, 10));
    date += ' ';
    date += name.substr(11, 2);
    date += ':';
    date += name.substr(13, 2);
    date += ':';
    date += name.substr(15, 2);
    return ParsedName{date, date, std::string(name.substr(18, 7)), *what, number};
}

} // namespace

// Decodes the file into a throwaway start-up image and counts the flags set in it, so a file that
// is refused gives -1, never a partial count.
int CountBackupChannels(const std::string& path) {
    Image image = StartUpImage();
    if (ReadCloneFile(image, path, OpenMode::StartUp) != FileResult::Ok) {
        return -1;
    }
    return static_cast<int>(
        std::count(image.MemFlag.begin(), image.MemFlag.begin() + kChannelCount, true));
}

// The index is not checked, so what must be one of the named enumerators.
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

// Both parts together and neither part alike give the "all" kind.
BackupWhat BackupWhatFor(bool written, bool settings, bool memory) {
    if (settings && !memory) {
        return written ? BackupWhat::WrittenSettings : BackupWhat::Settings;
    }
    if (memory && !settings) {
        return written ? BackupWhat::WrittenMemory : BackupWhat::Memory;
    }
    return written ? BackupWhat::WrittenAll : BackupWhat::All;
}

// A value in TQ380_BACKUP_DIR is used as it stands, while a data folder gets tq380/backups added.
// An empty result makes WriteBackup refuse with an error.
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
    // With an empty base the joined path would be relative, and backups would land under whatever
    // folder is current.
    if (data.empty()) {
        return {};
    }
    return BytesOf(PathOf(data) / "tq380" / "backups");
}

// The date and time take 17 characters for a four-digit year. Number 1 adds no suffix, which
// ParseBackupName reads back as 1; number 2 gives "-2".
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
    // create_directories also returns false for a folder that was already there, so its result is
    // ignored; ec and the folder check decide.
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
    // Encoded before the loop, as the bytes are the same whichever number the name ends up with.
    const std::optional<std::string> bytes = WritableCloneFileBytes(image);
    for (int number = 1; number <= kMaxNumber; ++number) {
        const fs::path path = PathOf(folder) / BackupFileName(localTime, image, what, number);
        // symlink_status looks at a link itself rather than its target, so a dangling link counts
        // as a taken name too.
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
        // Any other failure ends the search instead of moving on to the next number. Only NotMade
        // has its error code put into words.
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

std::vector<BackupEntry> ListBackupNames(const std::string& folder) {
    struct Found {
        ParsedName name;
        BackupEntry entry;
    };
    std::vector<Found> found;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error on the way ends it with the
    // entries found so far. An error from is_regular_file skips just that entry, since increment
    // sets ec anew.
    for (fs::directory_iterator it(PathOf(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string fileName = BytesOf(it->path().filename());
        // The name first: the folder's entries are mostly backups, but the
        // type of one costs a look at the disk when the listing did not tell.
        auto parsed = ParseBackupName(fileName);
        if (!parsed || !it->is_regular_file(ec)) {
            continue;
        }
        // Filled by position, so the order must follow BackupEntry's fields. It copies from parsed
        // before the next statement moves parsed away.
        BackupEntry entry{BytesOf(it->path()), fileName,     parsed->date,
                          parsed->model,       parsed->what, kChannelsNotCounted};
        found.push_back({std::move(*parsed), std::move(entry)});
    }
    // Numbers are compared as numbers: in one second "-10" comes before "-9", which text order
    // would reverse. The file name settles ties, such as two kinds saved in the same second, so
    // the result does not depend on the order the folder is read in.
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

// Keeps the order of ListBackupNames. A file that no longer opens stays in the list with -1.
std::vector<BackupEntry> ListBackups(const std::string& folder) {
    std::vector<BackupEntry> entries = ListBackupNames(folder);
    for (BackupEntry& entry : entries) {
        entry.channelsInUse = CountBackupChannels(entry.path);
    }
    return entries;
}

} // namespace tq
