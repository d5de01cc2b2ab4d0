// diff: what differs between two clone files, or between a clone file and
// the radio.
#include "cli/Args.h"
#include "cli/CloneFileAccess.h"
#include "cli/Commands.h"
#include "cli/JobReport.h"
#include "cli/Json.h"
#include "cli/RadioSession.h"
#include "core/ImageDiff.h"
#include "core/SettingsTable.h"
#include "files/CloneFile.h"

#include <iostream>

namespace tq::cli {

namespace {

constexpr const char* kRepeaterNote = "Repeater access (RPT): not read from a radio, not compared";

// Both callers pass in a fresh StartUpImage(), the same start OpenCloneFile gives its image.
int OpenImage(Image& image, const std::string& path) {
    std::string why;
    const FileResult opened = ReadCloneFile(image, path, OpenMode::StartUp, &why);
    return opened == FileResult::Ok ? ExitOk : ReportFileResult(opened, path, why);
}

// As read without --model and --base: identify, then both read dialogues
// (the second whatever the first did; the first failure decides) into a new
// image of the identified model. Nothing is saved.
int ReadRadio(const Args& args, Image& image) {
    int status = ExitOk;
    // Without a session, status carries the reason and becomes the exit status of the command.
    auto session = RadioSession::Start(args, "diff", status);
    if (!session) {
        return status;
    }
    JobReport report(session->Link());
    jobs::JobRequest request;
    request.kind = jobs::JobKind::Compare;
    request.image = StartUpImage();
    request.backup = false;
    jobs::JobResult result = report.Run(std::move(request));
    // Checked before the image is moved out, so a failed read never reaches the comparison and the
    // caller's image stays untouched.
    if (report.Status() != ExitOk) {
        return report.Status();
    }
    image = std::move(result.image);
    return ExitOk;
}

// Model and Setting share one caption, so the field name has to tell them apart. A channel's index
// is printed as it stands: index 12 gives "Channel 12".
std::string Where(const Difference& d) {
    switch (d.kind) {
    case DiffKind::Model:
    case DiffKind::Setting:
        return "Settings";
    case DiffKind::Dialer:
        return "Dialer";
    case DiffKind::VfoRow:
        return VfoRowCaption(d.index);
    case DiffKind::Channel:
        return "Channel " + std::to_string(d.index);
    }
    return {};
}

// These words go into the JSON output, so changing one breaks scripts that match on it.
const char* KindName(DiffKind kind) {
    switch (kind) {
    case DiffKind::Model:
        return "model";
    case DiffKind::Setting:
        return "setting";
    case DiffKind::Dialer:
        return "dialer";
    case DiffKind::VfoRow:
        return "vfo";
    case DiffKind::Channel:
        return "channel";
    }
    return "";
}

// The control a settings difference is about, as show --json names it.
std::string ControlName(const Difference& d) {
    // For a model difference the index picks the control: 0 is opbModel, anything else CloneKindA.
    if (d.kind == DiffKind::Model) {
        return d.index == 0 ? "opbModel" : "CloneKindA";
    }
    if (d.kind == DiffKind::Setting) {
        // The index must be a valid position in SettingsTable, as it is used directly as the
        // subscript.
        return std::string(SettingsTable[static_cast<size_t>(d.index)].name);
    }
    // Empty for dialer, VFO and channel differences, which makes PrintJson leave out the "control"
    // key.
    return {};
}

// Used for the text output only; the JSON keeps an empty value as an empty string.
std::string Shown(const std::string& value) {
    return value.empty() ? "(empty)" : value;
}

std::string Counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

void PrintText(const std::vector<Difference>& differences, bool repeaterCompared) {
    // Printed ahead of the result, so that "No differences" is not taken to cover the repeater
    // settings.
    if (!repeaterCompared) {
        std::cout << kRepeaterNote << "\n";
    }
    for (const Difference& d : differences) {
        std::cout << Where(d) << "  " << d.field << ": " << Shown(d.a) << " | " << Shown(d.b)
                  << "\n";
    }
    if (differences.empty()) {
        std::cout << "No differences\n";
        return;
    }
    // The number that opens the last line is the length of the list, one for each line printed
    // above; the groups after it come from CountDifferences.
    const DiffCounts counts = CountDifferences(differences);
    std::string summary;
    // Groups with a count of zero are skipped, and the comma is added only once something stands
    // before it: 1 setting and 3 channels give "1 setting, 3 channels".
    auto add = [&summary](int count, const char* one, const char* many) {
        if (count > 0) {
            summary += (summary.empty() ? "" : ", ") + Counted(count, one, many);
        }
    };
    add(counts.settings, "setting", "settings");
    add(counts.dialer, "dialer memory", "dialer memories");
    add(counts.vfoRows, "VFO / Call row", "VFO / Call rows");
    add(counts.channels, "channel", "channels");
    std::cout << Counted(static_cast<int>(differences.size()), "difference", "differences") << ": "
              << summary << "\n";
}

void PrintJson(const std::vector<Difference>& differences) {
    std::cout << "[";
    for (size_t i = 0; i < differences.size(); ++i) {
        const Difference& d = differences[i];
        const std::string control = ControlName(d);
        // The comma goes before each object but the first, so none trails the last one. A negative
        // column means the difference has none and is written as null.
        std::cout << (i ? ",\n " : "\n ") << "{\"kind\": \"" << KindName(d.kind)
                  << "\", \"index\": " << d.index << ", \"column\": "
                  << (d.column < 0 ? std::string("null") : std::to_string(d.column))
                  << ", \"where\": " << JsonString(Where(d))
                  << ", \"field\": " << JsonString(d.field);
        if (!control.empty()) {
            std::cout << ", \"control\": " << JsonString(control);
        }
        std::cout << ", \"a\": " << JsonString(d.a) << ", \"b\": " << JsonString(d.b) << "}";
    }
    // An empty list closes on the same line and prints "[]", which is still a valid array.
    std::cout << (differences.empty() ? "]\n" : "\n]\n");
}

} // namespace

int CmdDiff(const Argv& argv) {
    std::string error;
    const auto args = Args::Parse(argv, {"port", "lines"}, {"json"}, error);
    if (!args) {
        return UsageError("diff: " + error);
    }
    const bool radio = args->Has("port");
    const size_t files = args->Positional().size();
    // --port takes the place of the second file, so two files together with a port are refused as
    // a usage error.
    if (files != (radio ? 1u : 2u)) {
        return UsageError("diff: expected A.380 and B.380, or A.380 and --port PORT");
    }
    Image a = StartUpImage();
    // The file is opened before the radio is contacted, so an unreadable one ends the command
    // without waiting for a transfer.
    if (const int status = OpenImage(a, args->Positional()[0]); status != ExitOk) {
        return status;
    }
    Image b = StartUpImage();
    const int status = radio ? ReadRadio(*args, b) : OpenImage(b, args->Positional()[1]);
    if (status != ExitOk) {
        return status;
    }
    DiffOptions options;
    // A radio read does not fill the repeater row, so comparing it would report differences
    // against values the radio never sent.
    options.compareRepeaterRow = !radio;
    const auto differences = DiffImages(a, b, options);
    if (args->Has("json")) {
        if (radio) {
            // Sent to stderr because stdout must hold nothing but the JSON array.
            std::cerr << "tq380ctl: " << kRepeaterNote << "\n";
        }
        PrintJson(differences);
    } else {
        PrintText(differences, options.compareRepeaterRow);
    }
    // ExitDifferent (8) is separate from the failure statuses, so a script can tell differing
    // images from a comparison that could not be made.
    return differences.empty() ? ExitOk : ExitDifferent;
}

} // namespace tq::cli
