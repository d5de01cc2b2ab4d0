// recover: the recovery copies that windows left when they ended without
// saving, and the writes to the radio that began and never ended, for owners
// who work without a window.
#include "cli/Args.h"
#include "cli/CloneFileAccess.h"
#include "cli/Commands.h"
#include "core/ModelNames.h"
#include "files/Recovery.h"

#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>

namespace tq::cli {

namespace {

// Formats a time in the local zone, to the minute. With a four-digit year the text takes 16
// characters and a terminator, well within the buffer.
std::string TimeText(std::time_t when) {
    std::tm local{};
#ifdef _WIN32
    // The Windows function takes the destination first and the POSIX one takes it last, so the
    // arguments are swapped between the branches.
    localtime_s(&local, &when);
#else
    localtime_r(&when, &local);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// Builds one line for the list, starting with the id that --restore and --discard accept.
std::string CopyLine(const FoundCopy& copy) {
    std::string line = copy.id + "  ";
    // A copy that does not decode returns early with its time and path. Its file name, model and
    // running window are not mentioned.
    if (!copy.decodes) {
        return line + "recovery copy from " + TimeText(copy.record.when) +
               " that cannot be read: " + copy.path;
    }
    // An empty file name in the record means the work was never tied to a file, so the line speaks
    // of a new image.
    line += copy.record.file.empty() ? std::string("unsaved changes to a new image")
                                     : "unsaved changes to " + copy.record.file;
    line += ", " + TimeText(copy.record.when) + " (" +
            ModelAndKindText(copy.record.model, copy.record.kindA) + ")";
    if (copy.running) {
        line +=
            ", kept by a running window (process " + std::to_string(copy.record.process.pid) + ")";
    }
    return line;
}

std::string WriteLine(const InterruptedWrite& write) {
    return write.id + "  interrupted write (" + std::string(WrittenPartText(write.record.what)) +
           ") on " + TimeText(write.record.started) + "; the radio may hold a mixture; backup " +
           write.record.backup;
}

// Lists the folder afresh on each call and returns the first copy whose id matches exactly. The
// list is a temporary that lives until the loop ends, so the match is moved out of it, not
// referred to.
std::optional<FoundCopy> FindCopy(const std::string& id) {
    for (FoundCopy& copy : ListRecoveryCopies(RecoveryFolder())) {
        if (copy.id == id) {
            return std::move(copy);
        }
    }
    return std::nullopt;
}

// Works like FindCopy, but over the write records in the backup folder.
std::optional<InterruptedWrite> FindWrite(const std::string& id) {
    for (InterruptedWrite& write : ListInterruptedWrites(BackupFolder())) {
        if (write.id == id) {
            return std::move(write);
        }
    }
    return std::nullopt;
}

int NotFound(const std::string& id) {
    std::cerr << "File Open Error\n"
              << id << ": no recovery copy or interrupted write of that name (see tq380ctl "
              << "recover --list)\n";
    return ExitFileOpenError;
}

int List() {
    const std::vector<FoundCopy> copies = ListRecoveryCopies(RecoveryFolder());
    const std::vector<InterruptedWrite> writes = ListInterruptedWrites(BackupFolder());
    // Both lists are read before anything is printed, so "nothing to recover" appears only when
    // neither has an entry.
    if (copies.empty() && writes.empty()) {
        std::cout << "nothing to recover\n";
        return ExitOk;
    }
    for (const FoundCopy& copy : copies) {
        std::cout << CopyLine(copy) << '\n';
    }
    for (const InterruptedWrite& write : writes) {
        std::cout << WriteLine(write) << '\n';
    }
    return ExitOk;
}

// Saves the image behind an id to output. Recovery copies are searched before interrupted writes,
// so if both had the same id the copy would win; Discard keeps the same order.
int Restore(const std::string& id, const std::string& output) {
    if (const std::optional<FoundCopy> copy = FindCopy(id)) {
        int status = ExitOk;
        std::optional<Image> image = OpenCloneFile(copy->path, status);
        if (!image) {
            return status;
        }
        // Saving comes before removal: if OUT cannot be written, the function returns here and the
        // recovery copy is still in its folder.
        if (const int saved = SaveCloneFile(*image, output); saved != ExitOk) {
            return saved;
        }
        // The work is in OUT now; a running window's copy stays that window's.
        if (!copy->running) {
            RemoveRecoveryCopy(RecoveryFolder(), copy->id);
        }
        std::cerr << "restored " << id << " to " << output << '\n';
        return ExitOk;
    }
    // For an interrupted write the image comes from the backup named in its record. The record is
    // left unsettled, so the write stays listed until it is discarded.
    if (const std::optional<InterruptedWrite> write = FindWrite(id)) {
        int status = ExitOk;
        std::optional<Image> image = OpenCloneFile(write->record.backup, status);
        if (!image) {
            return status;
        }
        if (const int saved = SaveCloneFile(*image, output); saved != ExitOk) {
            return saved;
        }
        // The radio still holds a mixture until this is written again.
        std::cerr << "restored " << id << " to " << output << "; write it again with "
                  << "tq380ctl write --port PORT " << output << " --what "
                  << WrittenPartText(write->record.what) << ", then tq380ctl recover --discard "
                  << id << '\n';
        return ExitOk;
    }
    return NotFound(id);
}

int Discard(const std::string& id) {
    if (const std::optional<FoundCopy> copy = FindCopy(id)) {
        // A running window's copy is refused before any removal is tried. Restore may still read
        // such a copy, since it leaves it in place.
        if (copy->running) {
            std::cerr << "File Open Error\n"
                      << id << ": kept by a running window (process " << copy->record.process.pid
                      << "); it is that window's to keep\n";
            return ExitFileOpenError;
        }
        if (!RemoveRecoveryCopy(RecoveryFolder(), copy->id)) {
            std::cerr << "File Open Error\n" << copy->path << ": cannot be removed\n";
            return ExitFileOpenError;
        }
        return ExitOk;
    }
    if (const std::optional<InterruptedWrite> write = FindWrite(id)) {
        // The record is settled; the backup stays with the others.
        if (!SettleInterruptedWrite(write->record.backup)) {
            std::cerr << "File Open Error\n"
                      << WriteRecordPath(write->record.backup) << ": cannot be written\n";
            return ExitFileOpenError;
        }
        return ExitOk;
    }
    return NotFound(id);
}

} // namespace

int CmdRecover(const Argv& args) {
    std::string error;
    const std::optional<Args> parsed =
        Args::Parse(args, {"restore", "discard", "output"}, {"list"}, error);
    if (!parsed) {
        return UsageError("recover: " + error);
    }
    if (!parsed->Positional().empty()) {
        return UsageError("recover: unexpected argument '" + parsed->Positional()[0] + "'");
    }
    // Counts the modes asked for, so "--list --discard ID" gives 2 and is refused. No mode at all
    // gives 0 and falls through to the list.
    const int modes = (parsed->Has("list") ? 1 : 0) + (parsed->Value("restore") ? 1 : 0) +
                      (parsed->Value("discard") ? 1 : 0);
    if (modes > 1) {
        return UsageError("recover: choose one of --list, --restore ID, --discard ID");
    }
    if (const auto id = parsed->Value("restore")) {
        const auto output = parsed->Value("output");
        if (!output || output->empty()) {
            return UsageError("recover: the output file is missing (-o OUT)");
        }
        return Restore(*id, *output);
    }
    // Restore has returned by now, so an output here belongs to --discard, --list or no mode, none
    // of which writes a file. It is refused rather than ignored.
    if (parsed->Value("output")) {
        return UsageError("recover: -o goes with --restore ID");
    }
    if (const auto id = parsed->Value("discard")) {
        return Discard(*id);
    }
    return List();
}

} // namespace tq::cli
