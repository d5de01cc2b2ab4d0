/*
 * Keeps two kinds of small "key=value" records: one beside each recovery copy of a window's data,
 * and a hidden one beside a backup while a radio write goes on. Both name the process that made
 * them, and ProcessRunning later tells work still going on from work cut short. Recovery copies
 * are written, listed, removed or set aside under an id from RecoveryId. A write record is
 * started, then ended or settled by reading it back and replacing it; one with neither mark whose
 * process is gone is listed as interrupted.
 */
#include "files/Recovery.h"

#include "files/CloneFile.h"
#include "files/SafeWrite.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace tq {

namespace fs = std::filesystem;

namespace {

// Recovery files are ID.380 with ID.info beside it; a write record adds the third ending to the
// backup's full name. The listings find files by these endings, so changing one hides the files
// already on disk.
constexpr std::string_view kCopyExtension = ".380";
constexpr std::string_view kRecordExtension = ".info";
constexpr std::string_view kWriteExtension = ".write";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool EndsWith(std::string_view text, std::string_view end) {
    // The length test comes first, because the subtraction would wrap around for a text shorter
    // than the ending.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::optional<std::string> ReadSmallFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Records are a few lines; anything far larger is not one of ours.
    std::string text(64 * 1024, '\0');
    // A file shorter than the buffer puts the stream in its fail state, which is expected here;
    // gcount tells how much arrived.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

// "key=value" lines; unknown keys are skipped, so later versions may add some.
std::vector<std::pair<std::string, std::string>> Lines(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Splitting at the first equals sign lets a value hold more of them: "file=/a=b.380" gives
        // the value "/a=b.380". A line without one is dropped.
        const size_t equals = line.find('=');
        if (equals != std::string::npos) {
            lines.emplace_back(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    return lines;
}

// The whole text has to be a number: "12x" is refused at the end check, and a number out of range
// through errno. The empty text needs its own test, since strtoll would give 0 for it with nothing
// left over.
std::optional<long long> Number(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') {
        return std::nullopt;
    }
    return value;
}

// A file name or path goes on one line: a line break in it would end the
// record's line, so it cannot be kept (such a name is refused by the record).
bool OneLine(const std::string& text) {
    return text.find_first_of("\r\n") == std::string::npos;
}

#ifndef _WIN32
// Field 22 of /proc/PID/stat: the process's start, in clock ticks after boot.
std::string ProcessStart(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(in, stat)) {
        return {};
    }
    // The command name (field 2) is in parentheses and may hold spaces.
    const size_t close = stat.rfind(')');
    // The last parenthesis was searched for because the name may itself contain one.
    if (close == std::string::npos) {
        return {};
    }
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // The first word after the parenthesis is field 3, so counting starts there and the twentieth
    // word read is the start time.
    for (int number = 3; number <= 22 && fields >> field; ++number) {
        if (number == 22) {
            return field;
        }
    }
    return {};
}

// The kernel's short name for this process, or empty where /proc does not exist.
// RecordWriteStarted uses it when its caller gives no name.
std::string ProgramName() {
    std::ifstream in("/proc/self/comm");
    std::string name;
    std::getline(in, name);
    return name;
}
#else
std::string ProgramName() {
    return {};
}
#endif

// A name in folder that is not taken: base, else base-2, base-3, ...
fs::path FreeName(const fs::path& folder, const std::string& stem, std::string_view extension) {
    // The names tried are STEM.380, STEM-2.380, STEM-3.380 and so on. The status is taken without
    // following links, so a link whose target is gone still counts as taken.
    for (int number = 1;; ++number) {
        const std::string suffix = number == 1 ? std::string() : "-" + std::to_string(number);
        fs::path path = folder / (stem + suffix + std::string(extension));
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path, ec))) {
            return path;
        }
    }
}

} // namespace

ProcessMark ThisProcess() {
#ifdef _WIN32
    // The start stays empty on Windows, so there ProcessRunning goes by the id alone.
    return {static_cast<long>(GetCurrentProcessId()), {}};
#else
    const long pid = static_cast<long>(::getpid());
    return {pid, ProcessStart(pid)};
#endif
}

bool ProcessRunning(const ProcessMark& process) {
    // Beyond meaning "no process", zero and negative ids address process groups in kill, so they
    // must not get that far.
    if (process.pid <= 0) {
        return false;
    }
#ifdef _WIN32
    HANDLE handle =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process.pid));
    if (handle == nullptr) {
        // Being denied access proves that the process exists.
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    // A finished process can still be opened while someone holds a handle to it, so the exit code
    // has to decide.
    DWORD code = 0;
    const bool running = GetExitCodeProcess(handle, &code) && code == STILL_ACTIVE;
    CloseHandle(handle);
    return running;
#else
    // Signal 0 sends nothing and only checks that the process exists; EPERM means it does, under
    // another user.
    if (::kill(static_cast<pid_t>(process.pid), 0) != 0 && errno != EPERM) {
        return false;
    }
    if (process.started.empty()) {
        return true;
    }
    // The system hands out ids again. A record with id 4242 and start 100 does not match a process
    // 4242 started at 900, so its own process counts as ended.
    const std::string started = ProcessStart(process.pid);
    // Where the system does not tell, the id alone decides.
    return started.empty() || started == process.started;
#endif
}

std::string RecoveryFolder() {
    // The override is used exactly as given, without the "tq380/recovery" that is appended to the
    // folders below. With only HOME set to /home/u the result is
    // /home/u/.local/state/tq380/recovery.
    if (std::string folder = Environment("TQ380_RECOVERY_DIR"); !folder.empty()) {
        return folder;
    }
#ifdef _WIN32
    std::string state = Environment("LOCALAPPDATA");
#else
    std::string state = Environment("XDG_STATE_HOME");
    // The XDG rule: a relative value is to be ignored.
    if (state.empty() || state.front() != '/') {
        const std::string home = Environment("HOME");
        state = home.empty() ? std::string() : home + "/.local/state";
    }
#endif
    if (state.empty()) {
        // Empty means there is no place for copies: WriteRecoveryCopy reports it as an error,
        // while listing and removing treat it as nothing to do.
        return {};
    }
    return (fs::path(state) / "tq380" / "recovery").string();
}

std::string RecoveryRecordText(const RecoveryRecord& record) {
    std::string text;
    // A name with a line break is stored as empty, since its second half would be read back as a
    // line of its own.
    text += "file=" + (OneLine(record.file) ? record.file : std::string()) + "\n";
    text += "model=" + std::to_string(record.model) + "\n";
    text += std::string("kind=") + (record.kindA ? "A" : "0") + "\n";
    text += "time=" + std::to_string(static_cast<long long>(record.when)) + "\n";
    text += "pid=" + std::to_string(record.process.pid) + "\n";
    text += "process-start=" + record.process.started + "\n";
    return text;
}

// The pid line is the one that must be present. An unreadable pid, or a model outside 0 to 3,
// rejects the whole record, while an unreadable time becomes 0. A key given twice keeps its last
// value.
std::optional<RecoveryRecord> ParseRecoveryRecord(std::string_view text) {
    RecoveryRecord record;
    bool sawPid = false;
    for (const auto& [key, value] : Lines(text)) {
        if (key == "file") {
            record.file = value;
        } else if (key == "model") {
            const auto model = Number(value);
            if (!model || *model < 0 || *model > 3) {
                return std::nullopt;
            }
            record.model = static_cast<int>(*model);
        } else if (key == "kind") {
            record.kindA = value == "A";
        } else if (key == "time") {
            record.when = static_cast<std::time_t>(Number(value).value_or(0));
        } else if (key == "pid") {
            const auto pid = Number(value);
            if (!pid) {
                return std::nullopt;
            }
            record.process.pid = static_cast<long>(*pid);
            sawPid = true;
        } else if (key == "process-start") {
            record.process.started = value;
        }
    }
    if (!sawPid) {
        return std::nullopt;
    }
    return record;
}

// Process 4242 started at 98765 gives "window-4242-98765". The start keeps a later process with
// the same id from overwriting a copy left by an earlier one.
std::string RecoveryId(const ProcessMark& process) {
    std::string id = "window-" + std::to_string(process.pid);
    if (!process.started.empty()) {
        id += "-" + process.started;
    }
    return id;
}

bool WriteRecoveryCopy(const std::string& folder, const std::string& id,
                       std::string_view cloneBytes, const RecoveryRecord& record,
                       std::string& error) {
    if (folder.empty()) {
        error = "no folder for recovery copies (HOME is not set)";
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        error = folder + ": " + (ec ? ec.message() : std::string("not a folder"));
        return false;
    }
    // The copy first: a record never names a copy that is not there.
    const fs::path base = fs::path(folder) / id;
    // The ending is appended, not swapped in, so a dot inside the id survives.
    const std::string copy = base.string() + std::string(kCopyExtension);
    const std::string info = base.string() + std::string(kRecordExtension);
    if (!WriteFileReplacing(copy, cloneBytes)) {
        error = copy + ": " + std::strerror(errno);
        return false;
    }
    // When this fails the new copy is already in place, although the result is false. The listing
    // then shows it without a record, or with the one from an earlier save.
    if (!WriteFileReplacing(info, RecoveryRecordText(record))) {
        error = info + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool RemoveRecoveryCopy(const std::string& folder, const std::string& id) {
    if (folder.empty()) {
        return true;
    }
    // The copy first: a record left alone is cleaned up by the next listing.
    const fs::path base = fs::path(folder) / id;
    std::error_code ec;
    fs::remove(base.string() + std::string(kCopyExtension), ec);
    // Must be kept before the next call, which overwrites ec. A file that was not there is no
    // error, so removing twice succeeds.
    const bool copyGone = !ec;
    fs::remove(base.string() + std::string(kRecordExtension), ec);
    return copyGone && !ec;
}

// Builds one entry for each copy in the folder, taking its details from the record and falling
// back on the file itself. It also deletes records whose copy is gone, so listing changes the
// folder. An error while walking ends the walk, and what was found up to then is returned.
std::vector<FoundCopy> ListRecoveryCopies(const std::string& folder) {
    std::vector<FoundCopy> copies;
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) {
        return copies;
    }
    std::vector<fs::path> lonelyRecords;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path path = it->path();
        const std::string name = path.filename().string();
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) {
            continue;
        }
        if (EndsWith(name, kRecordExtension)) {
            fs::path copy = path;
            copy.replace_extension(kCopyExtension);
            if (!fs::exists(copy, typeEc)) {
                // Remembered now and deleted after the loop, so that the folder does not change
                // while it is being walked.
                lonelyRecords.push_back(path);
            }
            continue;
        }
        if (!EndsWith(name, kCopyExtension) || name.front() == '.') {
            continue;
        }
        FoundCopy found;
        found.id = name.substr(0, name.size() - kCopyExtension.size());
        found.path = path.string();
        fs::path info = path;
        info.replace_extension(kRecordExtension);
        if (const auto text = ReadSmallFile(info)) {
            if (const auto record = ParseRecoveryRecord(*text)) {
                found.record = *record;
                found.hasRecord = true;
            }
        }
        // Without a usable record the file's own time stands in, so the copy still sorts sensibly.
        if (!found.hasRecord) {
            const auto written = fs::last_write_time(path, typeEc);
            if (!typeEc) {
                found.record.when = std::chrono::system_clock::to_time_t(
                    std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                        std::chrono::file_clock::to_sys(written)));
            }
        }
        // Without a record no process is known, so the copy counts as left behind.
        found.running = found.hasRecord && ProcessRunning(found.record.process);
        // Decoded into an image of its own, just to learn whether the copy can be read and, when
        // the record is missing, its model and kind.
        Image image = StartUpImage();
        found.decodes = ReadCloneFile(image, found.path, OpenMode::StartUp) == FileResult::Ok;
        if (found.decodes && !found.hasRecord) {
            found.record.model = image.settings.opbModel;
            found.record.kindA = image.CloneKindA;
        }
        copies.push_back(std::move(found));
    }
    // A record without its copy holds nothing to bring back: the program
    // ended while removing them.
    for (const fs::path& record : lonelyRecords) {
        std::error_code removeEc;
        fs::remove(record, removeEc);
    }
    // Oldest first; equal times fall back on the id, which keeps the order the same from one
    // listing to the next.
    std::sort(copies.begin(), copies.end(), [](const FoundCopy& a, const FoundCopy& b) {
        return a.record.when != b.record.when ? a.record.when < b.record.when : a.id < b.id;
    });
    return copies;
}

// Moves a copy into the subfolder "unreadable", which ListRecoveryCopies does not enter, so the
// copy is kept but no longer offered. Gives the new path, or an empty string with error set when
// the copy could not be moved.
std::string SetAsideRecoveryCopy(const std::string& folder, const std::string& id,
                                 std::string& error) {
    const fs::path aside = fs::path(folder) / "unreadable";
    std::error_code ec;
    fs::create_directories(aside, ec);
    if (ec) {
        error = aside.string() + ": " + ec.message();
        return {};
    }
    const fs::path base = fs::path(folder) / id;
    const fs::path copy = FreeName(aside, id, kCopyExtension);
    fs::rename(base.string() + std::string(kCopyExtension), copy, ec);
    if (ec) {
        error = copy.string() + ": " + ec.message();
        return {};
    }
    // The record takes the copy's new name: a copy that became ID-2.380 gets ID-2.info.
    fs::path info = copy;
    info.replace_extension(kRecordExtension);
    std::error_code infoEc;
    // A failure here is ignored, because the copy may have had no record and has already been
    // moved.
    fs::rename(base.string() + std::string(kRecordExtension), info, infoEc);
    return copy.string();
}

std::string_view WrittenPartText(BackupWhat what) {
    switch (what) {
    case BackupWhat::WrittenSettings:
    case BackupWhat::Settings:
        return "settings";
    case BackupWhat::WrittenMemory:
    case BackupWhat::Memory:
        return "memory";
    default:
        return "all";
    }
}

std::string WriteRecordPath(const std::string& backupPath) {
    // Hidden, so that listings of the backups stay listings of backups.
    const fs::path backup(backupPath);
    // "/b/one.380" gives "/b/.one.380.write". Keeping the full backup name inside lets
    // ListInterruptedWrites cut it out again.
    return (backup.parent_path() /
            ("." + backup.filename().string() + std::string(kWriteExtension)))
        .string();
}

std::string WriteRecordText(const WriteRecord& record) {
    std::string text;
    // Just the file name is written and parsing skips it; ReadWriteRecord takes the path from its
    // caller, so a folder can be moved together with its records.
    text += "backup=" + fs::path(record.backup).filename().string() + "\n";
    text += "what=" + std::string(BackupWhatText(record.what)) + "\n";
    text += "started=" + std::to_string(static_cast<long long>(record.started)) + "\n";
    text += "pid=" + std::to_string(record.process.pid) + "\n";
    text += "process-start=" + record.process.started + "\n";
    text += "program=" + record.program + "\n";
    // Zero stands for "not ended", so a record without these lines reads back as a write still
    // open.
    if (record.ended != 0) {
        text += "ended=" + std::to_string(static_cast<long long>(record.ended)) + "\n";
        text += "outcome=" + record.outcome + "\n";
    }
    if (record.settled) {
        text += "settled=yes\n";
    }
    return text;
}

// The start time must be present and readable, and a "what" that is not known rejects the record.
// A bad pid becomes 0, which ProcessRunning reports as not running.
std::optional<WriteRecord> ParseWriteRecord(std::string_view text) {
    WriteRecord record;
    bool sawStart = false;
    for (const auto& [key, value] : Lines(text)) {
        if (key == "what") {
            const auto what = ParseBackupWhat(value);
            if (!what) {
                return std::nullopt;
            }
            record.what = *what;
        } else if (key == "started") {
            const auto started = Number(value);
            if (!started) {
                return std::nullopt;
            }
            record.started = static_cast<std::time_t>(*started);
            sawStart = true;
        } else if (key == "pid") {
            record.process.pid = static_cast<long>(Number(value).value_or(0));
        } else if (key == "process-start") {
            record.process.started = value;
        } else if (key == "program") {
            record.program = value;
        } else if (key == "ended") {
            // An unreadable end time becomes 1, not 0: the line shows that the write ended, even
            // if not when.
            record.ended = static_cast<std::time_t>(Number(value).value_or(1));
        } else if (key == "outcome") {
            record.outcome = value;
        } else if (key == "settled") {
            // The key alone counts, whatever its value.
            record.settled = true;
        }
    }
    if (!sawStart) {
        return std::nullopt;
    }
    return record;
}

// Leaves a record without an end. Should the process die before RecordWriteEnded, that open record
// is what ListInterruptedWrites finds. The result is false when the record could not be saved.
bool RecordWriteStarted(const std::string& backupPath, BackupWhat what,
                        const std::string& program) {
    WriteRecord record;
    record.backup = backupPath;
    record.what = what;
    record.started = std::time(nullptr);
    record.process = ThisProcess();
    record.program = program.empty() ? ProgramName() : program;
    return WriteFileReplacing(WriteRecordPath(backupPath), WriteRecordText(record));
}

namespace {

std::optional<WriteRecord> ReadWriteRecord(const std::string& backupPath) {
    const auto text = ReadSmallFile(WriteRecordPath(backupPath));
    if (!text) {
        return std::nullopt;
    }
    auto record = ParseWriteRecord(*text);
    if (record) {
        record->backup = backupPath;
    }
    return record;
}

} // namespace

bool RecordWriteEnded(const std::string& backupPath, const std::string& outcome) {
    std::optional<WriteRecord> record = ReadWriteRecord(backupPath);
    if (!record) {
        return false;
    }
    // At least 1, since an end time of 0 would leave the write looking open.
    record->ended = std::max<std::time_t>(std::time(nullptr), 1);
    // An outcome with a line break is stored as empty, as it would break up the record's lines.
    record->outcome = OneLine(outcome) ? outcome : std::string();
    return WriteFileReplacing(WriteRecordPath(backupPath), WriteRecordText(*record));
}

std::vector<InterruptedWrite> ListInterruptedWrites(const std::string& folder) {
    std::vector<InterruptedWrite> writes;
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) {
        return writes;
    }
    const std::string ending = std::string(kCopyExtension) + std::string(kWriteExtension);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Besides the ending, the name needs its leading dot and at least one character between
        // them: ".a.380.write" passes, "..380.write" does not.
        if (name.size() <= ending.size() + 1 || name.front() != '.' || !EndsWith(name, ending)) {
            continue;
        }
        // Takes off the dot and the last ending: ".one.380.write" gives "one.380", and the id
        // pushed below is "one".
        const std::string backupName = name.substr(1, name.size() - 1 - kWriteExtension.size());
        const std::string backup = (fs::path(folder) / backupName).string();
        std::optional<WriteRecord> record = ReadWriteRecord(backup);
        // A write whose process is still running may yet end properly, so it is left out until
        // that process is gone.
        if (!record || record->ended != 0 || record->settled || ProcessRunning(record->process)) {
            continue;
        }
        writes.push_back(
            {backupName.substr(0, backupName.size() - kCopyExtension.size()), *record});
    }
    // Newest first, the reverse of the recovery copies, with the id deciding between equal times.
    std::sort(writes.begin(), writes.end(),
              [](const InterruptedWrite& a, const InterruptedWrite& b) {
                  return a.record.started != b.record.started ? a.record.started > b.record.started
                                                              : a.id > b.id;
              });
    return writes;
}

bool SettleInterruptedWrite(const std::string& backupPath) {
    std::optional<WriteRecord> record = ReadWriteRecord(backupPath);
    if (!record) {
        return false;
    }
    // The end time stays 0, so the record still shows that the write never finished; this mark
    // alone takes it off the list.
    record->settled = true;
    return WriteFileReplacing(WriteRecordPath(backupPath), WriteRecordText(*record));
}

} // namespace tq
