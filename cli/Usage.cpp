#include "cli/Commands.h"

#include <iostream>

namespace tq::cli {

namespace {
constexpr const char* kUsage =
    R"(Usage: tq380ctl COMMAND [ARGUMENTS]
       tq380ctl --help | --version

Clone files:
  show FILE [--json]                 print the decoded image of a clone file
  new -o OUT [--model T|E|J|A] [--kind 0|A]
                                     write the clone file of a new, empty image
  convert FILE -o OUT                open FILE and save it again to OUT
  export FILE -o OUT.csv             write the channels in use as CSV (-o - for
                                     standard output)
  import FILE CSV -o OUT [--adapt [--pack [--start N]] [--report R.csv] [--dry-run]]
                                     replace the channels named in CSV, save to OUT;
                                     --adapt takes lists made for other radios

Radio (PORT is a device path or COM1..COM14)"
#ifdef _WIN32
    R"(, the cable's COM port in Device Manager)"
#endif
    R"(:
  ports [--json]                     list the serial ports and their COM numbers
  identify --port PORT [--json]      ask the radio for its variant and image kind
  read --port PORT -o OUT [--what all|settings|memory] [--base FILE]
       [--model T|E|J|A] [--kind 0|A] [--no-backup] [--trace FILE]
                                     read the radio into a clone file (and a backup)
  write --port PORT FILE [--what all|settings|memory] [--verify] [--force]
        [--no-backup] [--trace FILE] [--changes-since BASE.380]
                                     check the radio's model, back FILE up and
                                     write it to the radio (with --changes-since,
                                     only what differs from BASE, then read back)
  diff A.380 (B.380 | --port PORT) [--json]
                                     list what differs between two images, or
                                     between a file and the radio
)"
#ifdef _WIN32
    R"(
Backups go to %TQ380_BACKUP_DIR%, else to %APPDATA%\tq380\backups.
)"
#else
    R"(  emulate --link PATH [--image FILE] [--model T|E|J] [--kind 0|A]
          [--line-rate] [--dump OUT] [--fault FAULT]...
                                     run a virtual radio on a pseudo-terminal

Backups go to $TQ380_BACKUP_DIR, else to tq380/backups in the user's data
folder ($XDG_DATA_HOME or ~/.local/share).
)"
#endif
    R"(
Exit status: 0 success, 1 Communication Error, 2 COM Port Error,
3 Data Error, 4 File Open Error, 5 Verify Error, 6 Model Mismatch,
7 Base Mismatch, 8 diff found differences, 64 usage.
)";
} // namespace

int PrintUsage(bool toStdout) {
    (toStdout ? std::cout : std::cerr) << kUsage;
    return ExitUsage;
}

int UsageError(const std::string& message) {
    std::cerr << "tq380ctl: " << message << "\n"
              << "Try 'tq380ctl --help'.\n";
    return ExitUsage;
}

} // namespace tq::cli
