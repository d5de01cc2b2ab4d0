// print: the channel list, and what else is asked for, as a PDF, laid out as
// the window prints it. The page is painted off screen, so no display is
// needed.
#include "cli/Args.h"
#include "cli/CloneFileAccess.h"
#include "cli/Commands.h"
#include "core/Image.h"
#include "core/Printable.h"
#include "files/SafeWrite.h"
#include "print/PrintDocument.h"

#include <QGuiApplication>

#include <filesystem>
#include <iostream>
#include <optional>

namespace tq::cli {

namespace {

// "0-9,15,20-22": channel numbers and ranges of them.
std::optional<std::vector<int>> ParseChannelList(const std::string& list) {
    // Walks the list item by item. For "0-9,15" the first comma is at 3, giving "0-9" and start 4;
    // no further comma is found, so the end, 6, is used, giving "15" and start 7, which ends the
    // loop.
    std::vector<int> channels;
    std::size_t start = 0;
    // At most three characters, all digits, so stoi can neither throw nor overflow, and signs and
    // spaces are refused. The count itself is already out of range.
    const auto number = [](const std::string& text) -> std::optional<int> {
        if (text.empty() || text.size() > 3 ||
            text.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        const int value = std::stoi(text);
        return value < kChannelCount ? std::optional<int>(value) : std::nullopt;
    };
    // The comparison includes the end so that an empty last item is seen: after "5," start equals
    // the size, the item is empty and the list is refused. An empty list fails the same way.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string item = list.substr(start, comma - start);
        const std::size_t dash = item.find('-');
        const std::optional<int> first = number(item.substr(0, dash));
        // A single number is a range of one. In "1-2-3" the part after the first dash is "2-3",
        // which is not a number, so the item is refused.
        const std::optional<int> last =
            dash == std::string::npos ? first : number(item.substr(dash + 1));
        if (!first || !last || *last < *first) {
            return std::nullopt;
        }
        // Order and repeats are kept as typed: "5,3-5" gives 5, 3, 4, 5.
        for (int channel = *first; channel <= *last; ++channel) {
            channels.push_back(channel);
        }
        start = comma + 1;
    }
    return channels;
}

// Compares the files themselves, not the spelling of their paths, so a link to the same file is
// noticed. An output that does not exist yet cannot be the input. With the error_code overloads a
// failed lookup gives false instead of an exception.
bool SameExistingFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec) &&
           std::filesystem::equivalent(a, b, ec);
}

// The options of the command line, or the usage error they make.
std::optional<print::PrintOptions> ReadOptions(const Args& parsed, std::string& error) {
    print::PrintOptions options;
    const std::string layout = parsed.Value("layout").value_or("table");
    if (layout != "table" && layout != "card") {
        error = "print: --layout is table or card";
        return std::nullopt;
    }
    options.layout = layout == "card" ? print::PrintLayout::Card : print::PrintLayout::Table;
    const std::string paper = parsed.Value("paper").value_or("a4");
    if (paper != "a4" && paper != "letter") {
        error = "print: --paper is a4 or letter";
        return std::nullopt;
    }
    options.paper = paper == "letter" ? print::PaperSize::Letter : print::PaperSize::A4;
    options.landscape = parsed.Has("landscape");
    const std::string lang = parsed.Value("lang").value_or("en");
    if (lang != "en" && lang != "ja") {
        error = "print: --lang is en or ja";
        return std::nullopt;
    }
    options.language =
        lang == "ja" ? print::PrintLanguage::Japanese : print::PrintLanguage::English;
    if (std::optional<std::string> parts = parsed.Value("parts")) {
        if (options.layout == print::PrintLayout::Card) {
            // The card holds the channels alone; saying otherwise is a mistake.
            error = "print: --parts goes with --layout table";
            return std::nullopt;
        }
        std::optional<print::PrintParts> chosen = print::ParsePrintParts(*parts);
        if (!chosen) {
            error = "print: --parts is a list of channels, vfo, settings, dialer";
            return std::nullopt;
        }
        // Set only when --parts is given; otherwise the default of PrintOptions stands.
        options.parts = *chosen;
    }
    if (std::optional<std::string> channels = parsed.Value("channels")) {
        // The selection stays unset without --channels. A list that does not parse also leaves it
        // unset, which is why it is tested right here.
        options.selection = ParseChannelList(*channels);
        if (!options.selection) {
            error = "print: --channels is a list of channels 0 to 199 and ranges (0-9,15)";
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int CmdPrint(const Argv& args) {
    std::string error;
    std::optional<Args> parsed = Args::Parse(
        args, {"output", "layout", "paper", "lang", "parts", "channels"}, {"landscape"}, error);
    if (!parsed) {
        return UsageError("print: " + error);
    }
    if (parsed->Positional().size() != 1) {
        return UsageError("print: expected 1 file, got " +
                          std::to_string(parsed->Positional().size()));
    }
    const std::optional<std::string> output = parsed->Value("output");
    if (!output || output->empty()) {
        return UsageError("print: the output file is missing (-o OUT.pdf)");
    }
    std::optional<print::PrintOptions> options = ReadOptions(*parsed, error);
    if (!options) {
        return UsageError(error);
    }
    const std::string& input = parsed->Positional()[0];
    // Checked before anything is opened, because the PDF would replace the clone file. A dash
    // means standard output and is not looked up as a file.
    if (*output != "-" && SameExistingFile(input, *output)) {
        return UsageError("print: -o names the clone file (" + Printable(*output) +
                          "); give the PDF a file of its own");
    }
    int status = ExitOk;
    std::optional<Image> image = OpenCloneFile(input, status);
    if (!image) {
        return status;
    }
    options->fileName = input;

    // Nothing is shown: the pages are painted off screen, whatever display
    // there is or is not.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tq380ctl";
    char* argv[] = {name, nullptr};
    // Painting text needs a living QGuiApplication, so it is made before RenderPdf and kept until
    // the function ends. Usage errors and unreadable files have returned by now without starting
    // Qt.
    QGuiApplication application(argc, argv);

    const QByteArray pdf = print::RenderPdf(*image, *options);
    if (pdf.isEmpty()) {
        std::cerr << "tq380ctl: print: the PDF could not be made\n";
        return ReportFileOpenError();
    }
    // Only a view into pdf, which must outlive it. The length is given because a PDF can contain
    // zero bytes.
    const std::string_view bytes(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    if (*output == "-") {
        std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushed before the stream is tested, so that a write failing on a full disk or closed
        // pipe shows in the exit status.
        std::cout.flush();
        return std::cout ? static_cast<int>(ExitOk) : ReportFileOpenError();
    }
    // The PDF is complete in memory by now, so a failed rendering never touches an existing output
    // file.
    if (!WriteFileReplacing(*output, bytes)) {
        return ReportFileOpenError();
    }
    return ExitOk;
}

} // namespace tq::cli
