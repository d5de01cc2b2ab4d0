/*
 * Holds the help text as one constant and writes it out, or writes a short error that points to
 * it. Both functions return the usage status instead of ending the program, so a caller can pass
 * it straight up as its own result. The text is put together at compile time, so a Windows build
 * and any other build each show their own folders and commands.
 */
#include "cli/Commands.h"

#include <iostream>

namespace tq::cli {

namespace {
// The compiler joins these adjacent raw literals into one string. The preprocessor lines have to
// stand between pieces, because inside a raw literal they would be printed as text. Line breaks
// and backslashes count exactly as typed, and a closing parenthesis directly followed by a double
// quote ends a piece. Nothing ties this list to the command table in main or to the exit
// constants, so a change there needs one here too.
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
  print FILE -o OUT.pdf [--layout table|card] [--paper a4|letter] [--landscape]
        [--lang en|ja] [--parts channels,vfo,settings,dialer] [--channels LIST]
                                     print the channels in use (of LIST, such as
                                     0-9,15) and the parts asked for as a PDF (-o -
                                     for standard output); card: a pocket card

Recovery:
  recover [--list | --restore ID -o OUT.380 | --discard ID]
                                     list the unsaved work windows left when they
                                     ended, and the writes to the radio that were
                                     interrupted; save one to OUT, or discard it

Radio (PORT is a device path or COM1..COM14)"
#ifdef _WIN32
    R"(, the cable's COM port in Device Manager)"
#endif
    R"(:
  ports [--json] [--watch [--timeout S]]
                                     list the serial ports and their COM numbers;
                                     --watch finds the cable unplugged and plugged in
  identify --port PORT [--json]      ask the radio for its variant and image kind
  doctor [--port PORT]               check why a port cannot be used, with the fix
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
#ifndef _WIN32
    R"(  emulate --link PATH [--image FILE] [--model T|E|J] [--kind 0|A]
          [--line-rate] [--dump OUT] [--fault FAULT]...
                                     run a virtual radio on a pseudo-terminal
)"
#endif
    R"(
--lines system|low|rts|high (identify, read, write, diff, doctor) sets DTR and
RTS on opening: as the system raises them, both low, RTS high and DTR low, or
both high; without it, the choice made for the port in the desktop program.

)"
#ifdef _WIN32
    R"(Backups go to %TQ380_BACKUP_DIR%, else to %APPDATA%\tq380\backups. Recovery
copies are kept in %TQ380_RECOVERY_DIR%, else in %LOCALAPPDATA%\tq380\recovery.
)"
#else
    R"(Backups go to $TQ380_BACKUP_DIR, else to tq380/backups in the user's data
folder ($XDG_DATA_HOME or ~/.local/share). Recovery copies are kept in
$TQ380_RECOVERY_DIR, else in tq380/recovery in the user's state folder
($XDG_STATE_HOME or ~/.local/state).
)"
#endif
    R"(
Exit status: 0 success, 1 Communication Error, 2 COM Port Error,
3 Data Error, 4 File Open Error, 5 Verify Error, 6 Model Mismatch,
7 Base Mismatch, 8 diff found differences, 9 doctor found a fault, 64 usage.
)";
} // namespace

// Help that was asked for goes to standard output, where it can be piped; help shown because of a
// mistake goes to stderr.
int PrintUsage(bool toStdout) {
    (toStdout ? std::cout : std::cerr) << kUsage;
    // The same status for both streams: main ignores it after --help and returns ExitOk, but
    // passes it on for a missing or unknown command.
    return ExitUsage;
}

// The message comes without program name or line end, as both are added here. It goes to stderr,
// so it can't mix with a file written to standard output by -o -.
int UsageError(const std::string& message) {
    std::cerr << "tq380ctl: " << message << "\n"
              << "Try 'tq380ctl --help'.\n";
    return ExitUsage;
}

} // namespace tq::cli
