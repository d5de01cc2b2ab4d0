// show, new, convert, export, import: the clone-file commands, which need no radio.
#include "cli/Args.h"
#include "cli/CloneFileAccess.h"
#include "cli/Commands.h"
#include "cli/ShowJson.h"
#include "cli/ShowText.h"
#include "core/Printable.h"
#include "files/ChannelCsv.h"
#include "files/CloneFile.h"
#include "files/CsvAdapt.h"
#include "files/NativePath.h"
#include "files/SafeRead.h"
#include "files/SafeWrite.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

namespace tq::cli {

namespace {

// Parses args for command name, expecting exactly positionals positional
// arguments; prints the usage error itself.
std::optional<Args> ParseCommand(const std::string& name, const Argv& args, std::size_t positionals,
                                 const std::set<std::string>& values,
                                 const std::set<std::string>& flags = {}) {
    // The caller gets nullopt after the message is printed, so it has just the exit status left to
    // return.
    std::string error;
    std::optional<Args> parsed = Args::Parse(args, values, flags, error);
    if (!parsed) {
        UsageError(name + ": " + error);
        return std::nullopt;
    }
    if (parsed->Positional().size() != positionals) {
        UsageError(name + ": expected " + std::to_string(positionals) +
                   (positionals == 1 ? " file" : " files") + ", got " +
                   std::to_string(parsed->Positional().size()));
        return std::nullopt;
    }
    // Listing "output" among the values is what makes -o mandatory. Commands that pass this check
    // may dereference Value("output") without testing it again; show does not list it and so needs
    // no output.
    if (values.count("output") && (!parsed->Value("output") || parsed->Value("output")->empty())) {
        UsageError(name + ": the output file is missing (-o OUT)");
        return std::nullopt;
    }
    return parsed;
}

// The position in the table is the variant, so the order is fixed: "J" is found at index 2 and
// returns 2. The match is exact, and "j" or an empty text gives nullopt.
std::optional<int> ParseModel(const std::string& letter) {
    static const std::string kLetters[] = {"T", "E", "J", "A"};
    for (int variant = 0; variant < 4; ++variant) {
        if (letter == kLetters[variant]) {
            return variant;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReadTextFile(const std::string& path, std::string& why) {
    return ReadChannelsCsvFile(path, &why);
}

// Parses the command line, opens its first file as show does and runs work
// on the image; the failures of both are reported here.
int RunOnCloneFile(const std::string& name, const Argv& args, std::size_t positionals,
                   const std::set<std::string>& values, const std::set<std::string>& flags,
                   const std::function<int(const Args&, Image&)>& work) {
    // Parsing comes first, so a wrong command line is refused before a file is touched.
    std::optional<Args> parsed = ParseCommand(name, args, positionals, values, flags);
    if (!parsed) {
        return ExitUsage;
    }
    int status = ExitOk;
    // Index 0 exists because ParseCommand has checked the count, so callers must ask for at least
    // one positional.
    std::optional<Image> image = OpenCloneFile(parsed->Positional()[0], status);
    if (!image) {
        return status;
    }
    // The work gets the image by mutable reference and may change it freely: it is this call's own
    // copy in memory, and the file changes only if the work saves it. Its return value becomes the
    // exit status.
    return work(*parsed, *image);
}

} // namespace

int CmdShow(const Argv& args) {
    return RunOnCloneFile("show", args, 1, {}, {"json"}, [](const Args& parsed, Image& image) {
        std::cout << (parsed.Has("json") ? ImageToJson(image) : ImageToText(image));
        return ExitOk;
    });
}

// There is no input file, so this command does not go through RunOnCloneFile and repeats its steps
// up to the image. Without options it makes model T, kind 0.
int CmdNew(const Argv& args) {
    std::optional<Args> parsed = ParseCommand("new", args, 0, {"output", "model", "kind"});
    if (!parsed) {
        return ExitUsage;
    }
    std::optional<int> variant = ParseModel(parsed->Value("model").value_or("T"));
    if (!variant) {
        return UsageError("new: --model is one of T, E, J, A");
    }
    const std::string kind = parsed->Value("kind").value_or("0");
    if (kind != "0" && kind != "A") {
        return UsageError("new: --kind is 0 or A");
    }
    // The model and kind go in first, because NewImage then works in place on an image that
    // already has them.
    Image image = StartUpImage(*variant, kind == "A");
    NewImage(image);
    return SaveCloneFile(image, *parsed->Value("output"));
}

// Nothing is changed between opening and saving, so any difference between the two files comes
// from how OpenCloneFile reads and SaveCloneFile writes.
int CmdConvert(const Argv& args) {
    return RunOnCloneFile("convert", args, 1, {"output"}, {}, [](const Args& parsed, Image& image) {
        return SaveCloneFile(image, *parsed.Value("output"));
    });
}

int CmdExport(const Argv& args) {
    return RunOnCloneFile("export", args, 1, {"output"}, {}, [](const Args& parsed, Image& image) {
        const std::string output = *parsed.Value("output");
        const std::string csv = ExportChannelsCsv(image);
        if (output == "-") {
            std::cout << csv << std::flush;
            return std::cout ? static_cast<int>(ExitOk) : ReportFileOpenError();
        }
        if (!WriteFileReplacing(output, csv)) {
            return ReportWriteFailure(output, errno);
        }
        return static_cast<int>(ExitOk);
    });
}

namespace {

// The options that only the adapting import takes.
constexpr const char* kAdaptOnly[] = {"pack", "start", "report", "dry-run"};

// import --adapt: imports what fits, reports the rest; the report goes to
// standard error or, as CSV, to --report (with --dry-run too: the report is
// what a dry run is for; only the clone file is not written).
int AdaptingImport(const Args& parsed, const Image& image, const std::string& csvPath,
                   const std::string& csv) {
    CsvAdaptOptions options;
    options.pack = parsed.Has("pack");
    if (std::optional<std::string> start = parsed.Value("start")) {
        const bool digits = !start->empty() && start->size() <= 3 &&
                            start->find_first_not_of("0123456789") == std::string::npos;
        options.start = digits ? std::stoi(*start) : -1;
        if (options.start < 0 || options.start >= kChannelCount) {
            return UsageError("import: --start is a channel number 0 to 199");
        }
    }
    CsvAdaptResult result = AdaptChannelsCsv(image, csv, options);
    const std::string shownPath = Printable(csvPath);
    if (!result.readable) {
        std::cerr << "tq380ctl: " << shownPath << ": " << result.error << "\n";
        return ReportFileOpenError();
    }
    if (std::optional<std::string> reportPath = parsed.Value("report")) {
        if (!WriteFileReplacing(*reportPath, CsvReportCsv(result.report))) {
            return ReportWriteFailure(*reportPath, errno);
        }
    } else {
        for (const CsvReportLine& entry : result.report) {
            std::cerr << "tq380ctl: " << shownPath << ": " << CsvReportLineText(entry) << "\n";
        }
    }
    std::cerr << "tq380ctl: " << shownPath << ": " << CsvAdaptSummary(result) << "\n";
    if (result.imported == 0) {
        return ReportFileOpenError();
    }
    if (parsed.Has("dry-run")) {
        return ExitOk;
    }
    return SaveCloneFile(result.image, *parsed.Value("output"));
}

namespace fs = std::filesystem;

// Where path leads once every link on it is followed, a dangling link to the
// name it would make; a loop or unreadable link ends where it stands.
fs::path Resolved(fs::path path) {
    std::error_code ec;
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++hop) {
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) {
            break;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

// Whether a and b name one file: by device and inode when both exist, and
// when one does not yet, by its folder and name, so that a report that would
// be created as the output file is caught before either is written.
bool SameFile(const std::string& a, const std::string& b) {
    const fs::path first = Resolved(PathOf(a));
    const fs::path second = Resolved(PathOf(b));
    std::error_code ec;
    const bool firstExists = fs::exists(first, ec);
    const bool secondExists = fs::exists(second, ec);
    if (firstExists || secondExists) {
        return firstExists && secondExists && fs::equivalent(first, second, ec);
    }
    const auto folder = [](const fs::path& path) {
        return path.has_parent_path() ? path.parent_path() : fs::path(".");
    };
    return first.filename() == second.filename() &&
           fs::equivalent(folder(first), folder(second), ec);
}

// The report replaces what its path names; naming an input or the output
// would destroy the one or lose the other.
std::optional<std::string> ReportClash(const Args& parsed) {
    const std::optional<std::string> report = parsed.Value("report");
    if (!report) {
        return std::nullopt;
    }
    const std::pair<std::string, std::string> others[] = {
        {parsed.Positional()[0], "the clone file"},
        {parsed.Positional()[1], "the CSV"},
        {*parsed.Value("output"), "the output file"},
    };
    for (const auto& [path, what] : others) {
        if (SameFile(*report, path)) {
            return "import: --report names " + what + " (" + Printable(path) +
                   "); give the report a file of its own";
        }
    }
    return std::nullopt;
}

} // namespace

int CmdImport(const Argv& args) {
    std::optional<Args> parsed = ParseCommand("import", args, 2, {"output", "start", "report"},
                                              {"adapt", "pack", "dry-run"});
    if (!parsed) {
        return ExitUsage;
    }
    if (!parsed->Has("adapt")) {
        for (const char* option : kAdaptOnly) {
            if (parsed->Has(option)) {
                return UsageError("import: --" + std::string(option) + " goes with --adapt");
            }
        }
    }
    if (parsed->Has("start") && !parsed->Has("pack")) {
        return UsageError("import: --start goes with --pack");
    }
    if (std::optional<std::string> clash = ReportClash(*parsed)) {
        return UsageError(*clash);
    }
    int status = ExitOk;
    std::optional<Image> image = OpenCloneFile(parsed->Positional()[0], status);
    if (!image) {
        return status;
    }
    const std::string& csvPath = parsed->Positional()[1];
    std::string why;
    std::optional<std::string> csv = ReadTextFile(csvPath, why);
    if (!csv) {
        return ReportFileOpenError(csvPath, why);
    }
    if (parsed->Has("adapt")) {
        return AdaptingImport(*parsed, *image, csvPath, *csv);
    }
    std::string error;
    if (!ImportChannelsCsv(*image, *csv, error)) {
        std::cerr << "tq380ctl: " << Printable(csvPath) << ": " << error << "\n";
        return ReportFileOpenError();
    }
    return SaveCloneFile(*image, *parsed->Value("output"));
}

} // namespace tq::cli
