// The backups folder: a clone file of every image read from the radio and of
// every image about to be written to it, named by date and time, model and
// what was transferred, e.g. "2026-12-18_174512_TQ-380E_memory.380". Nothing
// here ever replaces or deletes a backup.
//
// The folder is TQ380_BACKUP_DIR when that is set (tests use it), else
// "tq380/backups" in the user's data folder: $XDG_DATA_HOME, or
// ~/.local/share (on Windows %APPDATA%). tq380ctl and the desktop program
// both take it from BackupFolder(), so they always agree; Qt's
// AppDataLocation would name the application twice (tq380/tq380), as the
// program's organisation and application are both "tq380".
#pragma once

#include "core/Image.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

enum class BackupWhat { Settings, Memory, All, WrittenSettings, WrittenMemory, WrittenAll };

// "settings", "memory", "all", "written-settings", "written-memory", "written-all".
std::string_view BackupWhatText(BackupWhat what);
std::optional<BackupWhat> ParseBackupWhat(std::string_view text);
// What a read (written false) or a write of the given parts leaves.
BackupWhat BackupWhatFor(bool written, bool settings, bool memory);

// The folder backups go to; empty when neither the variable nor a home or
// data folder is known.
std::string BackupFolder();

// "YYYY-MM-DD_HHMMSS_TQ-380X_WHAT" plus suffix ("", "-2", "-3", ...) and ".380";
// X is the letter of the image's model variant.
std::string BackupFileName(const std::tm& localTime, const Image& image, BackupWhat what,
                           int number = 1);

struct BackupResult {
    bool saved = false;
    std::string path;  // the file written
    std::string error; // why nothing was written: the folder or file and the cause
};

// Saves image as a clone file (the bytes Save writes) under a new name in
// folder, creating the folder when needed. An existing file is never touched:
// the first free name of BackupFileName's numbering is taken. Takes the image
// by value, as a save rebuilds its settings lines.
BackupResult WriteBackup(Image image, BackupWhat what, const std::string& folder, std::time_t when);
// WriteBackup into BackupFolder() at the current time.
BackupResult WriteBackup(const Image& image, BackupWhat what);

struct BackupEntry {
    std::string path;
    std::string fileName;
    std::string date;  // "2026-12-18 17:45:12", from the name
    std::string model; // "TQ-380E", from the name
    BackupWhat what = BackupWhat::All;
    int channelsInUse = -1; // -1 when the file no longer opens as a clone file
};

// BackupEntry::channelsInUse of a backup whose file was not opened.
inline constexpr int kChannelsNotCounted = -2;

// The backups in folder, newest first; files whose names are not backup names
// are left out. Opens each file to count its channels in use.
std::vector<BackupEntry> ListBackups(const std::string& folder);
// The same list from the names alone, nothing opened: every channelsInUse is
// kChannelsNotCounted. Quick for a folder of many thousands.
std::vector<BackupEntry> ListBackupNames(const std::string& folder);
// The channels in use of the backup at path, -1 when it does not open as a
// clone file.
int CountBackupChannels(const std::string& path);

} // namespace tq
