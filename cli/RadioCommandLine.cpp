// ports, identify, read, write: the commands of tq380ctl that talk to the radio
// (the window's radio commands are ui/radio/RadioCommands).
#include "cli/Args.h"
#include "cli/ChangesSince.h"
#include "cli/CloneFileAccess.h"
#include "cli/Commands.h"
#include "cli/JobReport.h"
#include "cli/Json.h"
#include "cli/RadioSession.h"
#include "cli/StopSignal.h"
#include "core/ModelNames.h"
#include "core/Printable.h"
#include "files/CloneFile.h"
#include "link/PortNames.h"

#include <cstdio>
#include <iostream>

namespace tq::cli {

namespace {

// Parses argv and insists on exactly the given number of positional arguments. On failure status
// takes what UsageError returns and nothing comes back; on success status is left alone, so
// callers start it at ExitOk. The message knows only "no file" and "one file", so positionals has
// to be 0 or 1 for it to be true.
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

using jobs::Parts;

// A missing --what counts as "all", which is a default-made Parts. In the other two forms the
// settings flag comes first and the memory flag second. Any other word sets status and returns
// nothing.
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

// Identification as Auto Select, into image: the job's result, with image
// as the identification left it; failures are printed.
jobs::JobResult Identify(link::RadioLink& dialogue, Image image, int& status) {
    JobReport report(dialogue);
    jobs::JobRequest request;
    request.kind = jobs::JobKind::Identify;
    request.image = std::move(image);
    jobs::JobResult result = report.Run(std::move(request));
    // An empty modelCheck with a signal pending means there is no outcome to print, so the status
    // is built from the signal: signal 2 gives 130. Once modelCheck is filled, a signal no longer
    // matters here and the job's condition decides.
    if (const int signal = StopSignal(); signal != 0 && !result.modelCheck) {
        status = 128 + signal; // stopped before it began
    } else if (result.condition != jobs::Condition::Success) {
        status = ReportOutcome(result.modelCheck->outcome, dialogue.port());
    }
    // Success leaves status as the caller set it. Callers test status before they touch
    // modelCheck, which is empty when the job was stopped early.
    return result;
}

} // namespace

int CmdIdentify(const Argv& argv) {
    int status = ExitOk;
    const auto args =
        ParseRadioCommand("identify", argv, 0, {"port", "trace", "lines"}, {"json"}, status);
    if (!args) {
        return status;
    }
    auto session = RadioSession::Start(*args, "identify", status);
    if (!session) {
        return status;
    }
    // The start-up image only gives the job something to work on; the image in the result is not
    // used by this command.
    const jobs::JobResult identified = Identify(session->Link(), StartUpImage(), status);
    if (status != ExitOk) {
        return status;
    }
    const int variant = identified.modelCheck->radioVariant;
    const bool kindA = identified.modelCheck->radioKindA;
    const char* kind = kindA ? "A" : "0";
    if (args->Has("json")) {
        std::cout << "{\"variant\": " << variant << ", \"letter\": \"" << ModelLetter(variant)
                  << "\", \"model\": \"" << ModelCaption(variant) << "\", \"kind\": \"" << kind
                  << "\"}\n";
    } else {
        std::cout << ModelAndKindText(variant, kindA) << "\n";
    }
    return ExitOk;
}

int CmdRead(const Argv& argv) {
    int status = ExitOk;
    const auto args = ParseRadioCommand(
        "read", argv, 0, {"port", "output", "what", "base", "model", "kind", "trace", "lines"},
        {"no-backup"}, status);
    if (!args) {
        return status;
    }
    // The output, parts, model, kind and base are all settled before RadioSession::Start, so a
    // mistake in them ends the command before the port comes into play.
    const auto output = args->Value("output");
    if (!output || output->empty()) {
        return UsageError("read: the output file is missing (-o OUT)");
    }
    const auto parts = ParseWhat(*args, "read", status);
    if (!parts) {
        return status;
    }
    // Stays empty unless --model is given, and that emptiness later decides whether the radio is
    // asked. With --model but no --kind, kindA stays false, which is kind 0.
    std::optional<int> model;
    bool kindA = false;
    if (const auto letter = args->Value("model")) {
        model = VariantOfLetter(*letter);
        if (!model) {
            return UsageError("read: --model takes T, E, J or A");
        }
    }
    if (const auto kindText = args->Value("kind")) {
        const auto kind = ParseKindText(*kindText);
        // A kind without a model is refused, because identification would overwrite it. The bad
        // word is told first: "--kind B" alone gets the "0 or A" message, "--kind A" alone the
        // "needs --model" one.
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

    // Copied rather than moved, because base is tested again below to tell whether the user
    // supplied an image.
    Image image = base ? *base : StartUpImage();
    if (!model) {
        const jobs::JobResult identified = Identify(dialogue, std::move(image), status);
        if (status != ExitOk) {
            return status;
        }
        // image was moved into the identification job, so it has to be taken back from the result
        // before it is used again.
        image = identified.image;
        model = identified.modelCheck->radioVariant;
        kindA = identified.modelCheck->radioKindA;
    }
    // The start-up image depends on model and kind, which are certain only now. Without --base it
    // therefore replaces whatever identification left in image; with --base the file's contents
    // are kept.
    if (!base) {
        image = StartUpImage(*model, kindA);
    }
    // With --base these two lines override the model and kind stored in that file, so the job
    // starts from the ones given or identified.
    image.settings.opbModel = *model;
    image.CloneKindA = kindA;

    JobReport report(dialogue);
    jobs::JobRequest request;
    request.kind = jobs::JobKind::Read;
    request.parts = *parts;
    request.image = std::move(image);
    request.backup = !args->Has("no-backup");
    request.readBackup = jobs::ReadBackup::OnlyWhenAllRead;
    jobs::JobResult result = report.Run(std::move(request));
    if (report.Status() != ExitOk) {
        return report.Status();
    }
    if (StopSignal() != 0) {
        return ExitOk; // stopped: main tells it; a part read is no output
    }
    // Reached only after a read that neither failed nor was stopped, so in those cases OUT is not
    // touched.
    const int saved = SaveCloneFile(result.image, *output);
    if (saved != ExitOk && result.backup.saved) {
        // Nothing read is lost: the backup is the same clone file.
        std::cerr << "tq380ctl: what was read is kept in the backup "
                  << Printable(result.backup.path) << "\n";
    }
    return saved;
}

int CmdWrite(const Argv& argv) {
    int status = ExitOk;
    const auto args =
        ParseRadioCommand("write", argv, 1, {"port", "what", "trace", "changes-since", "lines"},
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
    // Refers into opened. OpenChangesBase needs the image intact, so it has to run before the move
    // into the request; after that move image must not be read.
    Image& image = *opened;
    const auto changesSince = args->Value("changes-since");
    // Stays a default image without --changes-since; checkBase is then false and the job kind is a
    // plain Write.
    Image base;
    if (changesSince) {
        if (const int refused = OpenChangesBase(*changesSince, image, base); refused != ExitOk) {
            return refused;
        }
    }
    auto session = RadioSession::Start(*args, "write", status);
    if (!session) {
        return status;
    }
    JobReport report(session->Link());
    jobs::JobRequest request;
    request.kind = changesSince ? jobs::JobKind::WriteChanges : jobs::JobKind::Write;
    request.parts = *parts;
    request.image = std::move(image);
    request.checkModel = !args->Has("force");
    request.backup = !args->Has("no-backup");
    request.verify = args->Has("verify") ? jobs::VerifyMode::AfterAll : jobs::VerifyMode::None;
    request.base = std::move(base);
    // --force trusts the base as it trusts the radio's model.
    request.checkBase = changesSince && !args->Has("force");
    const jobs::JobResult result = report.Run(std::move(request));
    // The base check is looked at only when the report's status is ExitOk, and a refusal then
    // replaces that status. If the job already failed, its own status stands.
    if (report.Status() == ExitOk) {
        if (const int refused = ReportBaseCheck(result, session->Link().port());
            refused != ExitOk) {
            return refused;
        }
    }
    // A result without changes ends with the report's status. Only a successful result that
    // carries changes goes on to ReportChangesWrite, whose return value becomes the exit status.
    if (report.Status() != ExitOk || !result.changes) {
        return report.Status();
    }
    return ReportChangesWrite(*result.changes, session->Link().port());
}

} // namespace tq::cli
