// ports, identify, read, write: the commands of tq380ctl that talk to the radio
// (the window's radio commands are ui/radio/RadioCommands).
#include "cli/Args.h"
#include "cli/ChangesSince.h"
#include "cli/CloneFileAccess.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/RadioSession.h"
#include "cli/SafetyNet.h"
#include "files/CloneFile.h"
#include "link/PortNames.h"
#include "link/Protocol.h"

#include <cstdio>
#include <iostream>

namespace tq::cli {

namespace {

constexpr const char* kModelCaptions[] = {"TQ-380 T", "TQ-380 E", "TQ-380 TFH"};
// Indexed by the variant, so the order must match ParseModelLetter: J is 2 in both.
constexpr const char* kModelLetters[] = {"T", "E", "J", "A"};

// Sets status only when it returns nullopt, after the usage error is printed; on success the
// caller's value stays as it was. Commands therefore return status directly when the result is
// empty.
std::optional<Args> ParseRadioCommand(const std::string& name, const Argv& argv, size_t positionals,
                                      const std::set<std::string>& values,
                                      const std::set<std::string>& flags, int& status) {
    std::string error;
    auto args = Args::Parse(argv, values, flags, error);
    if (!args) {
        status = UsageError(name + ": " + error);
        return std::nullopt;
    }
    if (args->Positional().size() != positionals) {
        status = UsageError(name + ": expected " +
                            (positionals == 0 ? std::string("no file") : "one file") + ", got " +
                            std::to_string(args->Positional().size()));
        return std::nullopt;
    }
    return args;
}

// The defaults stand for --what all. ParseWhat never gives a Parts with both false, and the choice
// of scope in CmdWrite relies on that.
struct Parts {
    bool settings = true;
    bool memory = true;
};

// A missing --what counts as "all". An unknown word sets status and gives nullopt.
std::optional<Parts> ParseWhat(const Args& args, const std::string& name, int& status) {
    const std::string what = args.Value("what").value_or("all");
    if (what == "all") {
        return Parts{};
    }
    if (what == "settings") {
        return Parts{true, false};
    }
    if (what == "memory") {
        return Parts{false, true};
    }
    status = UsageError(name + ": --what takes all, settings or memory");
    return std::nullopt;
}

// Keeps the first failure's status, as the ALL commands report each failure
// and the first decides.
void Keep(int& first, int status) {
    if (first == ExitOk) {
        first = status;
    }
}

} // namespace

int CmdPorts(const Argv& argv) {
    int status = ExitOk;
    const auto args = ParseRadioCommand("ports", argv, 0, {}, {"json"}, status);
    if (!args) {
        return status;
    }
    const auto devices = link::ListSerialDevices();
    if (args->Has("json")) {
        // The brackets are printed outside the loop and the comma goes before each entry but the
        // first, so no devices gives "[]" and the array stays valid.
        std::cout << "[";
        for (size_t i = 0; i < devices.size(); ++i) {
            const auto& d = devices[i];
            std::cout << (i ? ", " : "") << "{\"device\": " << JsonString(d.device)
                      << ", \"port\": "
                      << (d.number ? JsonString("COM" + std::to_string(d.number)) : "null")
                      << ", \"description\": " << JsonString(d.description) << "}";
        }
        std::cout << "]\n";
        return ExitOk;
    }
    for (const auto& d : devices) {
        // A number of 0 means the device has no COM number: the table shows a dash, the JSON above
        // null.
        const std::string port = d.number ? "COM" + std::to_string(d.number) : "-";
        std::printf("%-6s %-20s %s\n", port.c_str(), d.device.c_str(), d.description.c_str());
    }
    return ExitOk;
}

int CmdIdentify(const Argv& argv) {
    int status = ExitOk;
    const auto args = ParseRadioCommand("identify", argv, 0, {"port", "trace"}, {"json"}, status);
    if (!args) {
        return status;
    }
    auto session = RadioSession::Start(*args, "identify", status);
    if (!session) {
        return status;
    }
    // The image is just a place for IdentifyModel to put the model and kind, which are read back
    // from it below; it is not saved.
    Image image = StartUpImage();
    ProgressPrinter progress("Identify");
    const link::Outcome outcome = link::IdentifyModel(session->Link(), image, progress);
    if (outcome != link::Outcome::Success) {
        return ReportOutcome(outcome, session->Link().port());
    }
    const int variant = image.settings.opbModel;
    const char* kind = image.CloneKindA ? "A" : "0";
    if (args->Has("json")) {
        std::cout << "{\"variant\": " << variant << ", \"letter\": \"" << kModelLetters[variant]
                  << "\", \"model\": \"" << kModelCaptions[variant] << "\", \"kind\": \"" << kind
                  << "\"}\n";
    } else {
        std::cout << kModelCaptions[variant] << ", image kind " << kind << "\n";
    }
    return ExitOk;
}

// Options and the base file are checked before the session starts, so a mistake there costs no
// radio traffic. The image is then prepared, filled from the radio, backed up and saved, in that
// order.
int CmdRead(const Argv& argv) {
    int status = ExitOk;
    const auto args = ParseRadioCommand(
        "read", argv, 0, {"port", "output", "what", "base", "model", "kind", "trace"},
        {"no-backup"}, status);
    if (!args) {
        return status;
    }
    const auto output = args->Value("output");
    if (!output || output->empty()) {
        return UsageError("read: the output file is missing (-o OUT)");
    }
    const auto parts = ParseWhat(*args, "read", status);
    if (!parts) {
        return status;
    }
    std::optional<int> model;
    bool kindA = false;
    if (const auto letter = args->Value("model")) {
        model = ParseModelLetter(*letter);
        if (!model) {
            return UsageError("read: --model takes T, E, J or A");
        }
    }
    if (const auto kindText = args->Value("kind")) {
        const auto kind = ParseKindText(*kindText);
        // The kind is used only together with a given model; without --model both come from the
        // radio, so a lone --kind is refused. With --model and no --kind, kindA stays false, which
        // is kind 0.
        if (!kind || !model) {
            return UsageError(!kind ? "read: --kind takes 0 or A" : "read: --kind needs --model");
        }
        kindA = *kind;
    }
    std::optional<Image> base;
    if (const auto basePath = args->Value("base")) {
        base = OpenCloneFile(*basePath, status);
        if (!base) {
            return status;
        }
    }
    auto session = RadioSession::Start(*args, "read", status);
    if (!session) {
        return status;
    }
    auto& dialogue = session->Link();
    ProgressPrinter progress("Identify");

    // With --base the parts that are not read keep the base file's contents: --what settings
    // leaves its memory part in the output.
    Image image = base ? *base : StartUpImage();
    // A given --model skips the identification altogether, and the radio is not asked what it is.
    if (!model) {
        const link::Outcome identified = link::IdentifyModel(dialogue, image, progress);
        if (identified != link::Outcome::Success) {
            return ReportOutcome(identified, dialogue.port());
        }
        model = image.settings.opbModel;
        kindA = image.CloneKindA;
    }
    // Without a base the image is made anew now that the model is known, as the first one was
    // built before that.
    if (!base) {
        image = StartUpImage(*model, kindA);
    }
    // A base file may come from another model or kind, so both are set again here, before the
    // transfers that use the image.
    image.settings.opbModel = *model;
    image.CloneKindA = kindA;

    // A failed settings read does not stop the memory read. If the first ends with status 1 and
    // the second with 2, both messages appear and the command returns 1.
    int first = ExitOk;
    if (parts->settings) {
        progress.SetTitle("Read Settings");
        Keep(first, ReportOutcome(link::ReadSettings(dialogue, image, progress), dialogue.port()));
    }
    if (parts->memory) {
        progress.SetTitle("Read Memory");
        Keep(first, ReportOutcome(link::ReadMemory(dialogue, image, progress), dialogue.port()));
    }
    // After any failure the image may be incomplete, so neither a backup nor the output file is
    // written.
    if (first != ExitOk) {
        return first;
    }
    // The backup is made before the output file, so it does not depend on that save succeeding.
    if (!args->Has("no-backup")) {
        SaveBackup(image, BackupWhatFor(false, parts->settings, parts->memory));
    }
    return SaveCloneFile(image, *output);
}

// The order matters: files are opened first, then the port, then the model is checked, then the
// backup is made, and only after that are blocks sent. A refusal at any of these steps comes
// before the settings or memory are written.
int CmdWrite(const Argv& argv) {
    int status = ExitOk;
    const auto args =
        ParseRadioCommand("write", argv, 1, {"port", "what", "trace", "changes-since"},
                          {"verify", "force", "no-backup"}, status);
    if (!args) {
        return status;
    }
    const auto parts = ParseWhat(*args, "write", status);
    if (!parts) {
        return status;
    }
    std::optional<Image> opened = OpenCloneFile(args->Positional()[0], status);
    if (!opened) {
        return status;
    }
    Image& image = *opened;
    const auto changesSince = args->Value("changes-since");
    // Stays a default image unless --changes-since is given, and is used only in that case.
    Image base;
    if (changesSince) {
        // OpenChangesBase fills base and gets the image too, so it can refuse a pair; anything but
        // ExitOk ends the command before the port is opened.
        if (const int refused = OpenChangesBase(*changesSince, image, base); refused != ExitOk) {
            return refused;
        }
    }
    auto session = RadioSession::Start(*args, "write", status);
    if (!session) {
        return status;
    }
    auto& dialogue = session->Link();
    ProgressPrinter progress("Write Settings");
    // --force skips this check, and with it the exchange with the radio that it makes.
    if (!args->Has("force")) {
        if (const int checked = CheckModelBeforeWrite(dialogue, image, progress);
            checked != ExitOk) {
            return checked;
        }
    }
    // At most one part is off, so testing memory first and settings second leaves All for the case
    // where both are on.
    const auto scope = !parts->memory     ? link::WriteScope::Settings
                       : !parts->settings ? link::WriteScope::Memory
                                          : link::WriteScope::All;
    // A changes write that finds nothing to send leaves no backup.
    const bool sends = !changesSince || !link::FindChangedBlocks(image, base, scope).empty();
    // In a full write sends is true without a comparison, because the || stops before
    // FindChangedBlocks looks at the base.
    if (!args->Has("no-backup") && sends) {
        SaveBackup(image, BackupWhatFor(true, parts->settings, parts->memory));
    }
    // The changes write does its own transfer and reporting; the steps below belong to a full
    // write.
    if (changesSince) {
        return WriteChangesSince(dialogue, image, base, scope, progress);
    }

    int first = ExitOk;
    if (parts->settings) {
        progress.SetTitle("Write Settings");
        Keep(first, ReportOutcome(link::WriteSettings(dialogue, image, progress), dialogue.port()));
    }
    if (parts->memory) {
        progress.SetTitle("Write Memory");
        Keep(first, ReportOutcome(link::WriteMemory(dialogue, image, progress), dialogue.port()));
    }
    // Verifying makes sense only after a complete write, so an earlier failure is returned as it
    // is.
    if (first != ExitOk || !args->Has("verify")) {
        return first;
    }
    progress.SetTitle("Verify");
    std::vector<link::Block> received;
    // The progress object has gathered the accepted blocks through OnBlockWritten during both
    // writes, so exactly the parts chosen by --what are read back.
    const link::Outcome read = link::ReadBackBlocks(dialogue, progress.written, received, progress);
    if (read != link::Outcome::Success) {
        return ReportOutcome(read, dialogue.port());
    }
    bool same = true;
    for (size_t i = 0; i < received.size(); ++i) {
        // Blocks are compared by position, so received must keep the order of written. The loop
        // goes on after a difference, so that each differing block gets its own note.
        if (received[i] != progress.written[i]) {
            dialogue.Note("block " + link::AddressText(received[i].address) + " sent " +
                          progress.written[i].digits + ", read back " + received[i].digits);
            same = false;
        }
    }
    if (!same) {
        std::cerr << "Verify Error\n";
        return ExitVerifyError;
    }
    return ExitOk;
}

} // namespace tq::cli
