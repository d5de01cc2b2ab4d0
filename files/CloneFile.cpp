#include "files/CloneFile.h"

#include "codec/MemCodec.h"
#include "codec/SettingsCodec.h"
#include "codec/VfoCodec.h"
#include "core/Tables.h"
#include "files/FileFailure.h"
#include "files/NativePath.h"
#include "files/SafeRead.h"
#include "files/SafeWrite.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>

namespace tq {

namespace {

constexpr int kSettingsLine = 1;      // lines 2 and 3, 0-based here
constexpr int kFirstVfoLine = 3;      // lines 4 to 9
constexpr int kFirstDialLine = 9;     // lines 10 to 18
constexpr int kFirstChannelLine = 18; // lines 19 to 418
constexpr int kTrailerLine = kCloneFileLines - 1;
constexpr int kVfoRecords = 3;

// The first 419 lines of a valid file take at most 34 bytes each (CR LF), so
// reading this much always decides the outcome exactly as reading the whole
// file would, and a huge or endless file is never held in memory.
constexpr std::size_t kReadLimit = 16 * 1024;
static_assert(kReadLimit > kCloneFileLines * (kCloneLineLength + 2));

// The next line of bytes from pos, without its LF and the CR before it.
// Returns false at the end of the bytes.
bool NextLine(std::string_view bytes, std::size_t& pos, std::string_view& line) {
    if (pos >= bytes.size()) {
        return false;
    }
    std::size_t lineFeed = bytes.find('\n', pos);
    std::size_t end = lineFeed == std::string_view::npos ? bytes.size() : lineFeed;
    line = bytes.substr(pos, end - pos);
    pos = lineFeed == std::string_view::npos ? bytes.size() : lineFeed + 1;
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return true;
}

struct HeaderMatch {
    int variant;
    bool cloneKindA;
};

std::optional<HeaderMatch> MatchHeader(std::string_view line) {
    for (int variant = 0; variant < kVariantCount; ++variant) {
        for (int kind = 0; kind < 2; ++kind) {
            if (line == FileHeader[variant][kind]) {
                return HeaderMatch{variant, kind == 1};
            }
        }
    }
    return std::nullopt;
}

using Lines = std::array<std::string_view, kCloneFileLines>;

// A record's two lines side by side, as the decoders take it.
class Record {
public:
    Record(const Lines& lines, int first) {
        std::copy(lines[first].begin(), lines[first].end(), digits_.begin());
        std::copy(lines[first + 1].begin(), lines[first + 1].end(),
                  digits_.begin() + kCloneLineLength);
    }
    std::string_view View() const { return {digits_.data(), digits_.size()}; }

private:
    std::array<char, 2 * kCloneLineLength> digits_;
};

Record VfoRecord(const Lines& lines, int row) {
    return Record(lines, kFirstVfoLine + 2 * row);
}

Record ChannelRecord(const Lines& lines, int channel) {
    return Record(lines, kFirstChannelLine + 2 * channel);
}

// Whether every VFO and channel record decodes; these are the only parts of
// a file, once its lines are whole, that can refuse it.
// why, when given, names the record that does not.
bool RecordsDecode(const Lines& lines, std::string* why) {
    const auto refuse = [why](int firstLine, const std::string& what) {
        if (why != nullptr) {
            *why = "lines " + std::to_string(firstLine + 1) + " and " +
                   std::to_string(firstLine + 2) + " (" + what + ") do not decode";
        }
        return false;
    };
    for (int row = 0; row < kVfoRecords; ++row) {
        if (!VfoRecordDecodes(VfoRecord(lines, row).View())) {
            return refuse(kFirstVfoLine + 2 * row, "VFO row " + std::to_string(row));
        }
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!MemRecordDecodes(ChannelRecord(lines, channel).View())) {
            return refuse(kFirstChannelLine + 2 * channel, "channel " + std::to_string(channel));
        }
    }
    return true;
}

FileResult Refuse(FileResult result, std::string* why, std::string cause) {
    if (why != nullptr) {
        *why = std::move(cause);
    }
    return result;
}

std::string_view DialTextOfLine(std::string_view line) {
    while (!line.empty() && line.back() == 'Z') {
        line.remove_suffix(1);
    }
    return line;
}

// A dialer text longer than a line would make a file that no open accepts;
// only its first 32 characters fit.
std::string DialLineOfText(const std::string& text) {
    std::string line = text.substr(0, kCloneLineLength);
    line.resize(kCloneLineLength, 'Z');
    return line;
}

// A line feed inside a line would split it on reading; a CR inside one is
// kept, since reading drops only the CR right before the line feed.
bool IsWritableLine(const std::string& line) {
    return line.size() == static_cast<std::size_t>(kCloneLineLength) &&
           line.find('\n') == std::string::npos;
}

} // namespace

FileResult DecodeCloneFile(Image& image, std::string_view bytes, OpenMode mode, std::string* why) {
    Lines lines;
    std::size_t pos = 0;
    for (std::size_t number = 1; auto& line : lines) {
        if (!NextLine(bytes, pos, line)) {
            return Refuse(FileResult::FileOpenError, why,
                          number == 1 ? std::string("the file is empty")
                                      : "the file ends after line " + std::to_string(number - 1) +
                                            " of " + std::to_string(kCloneFileLines));
        }
        if (line.size() != static_cast<std::size_t>(kCloneLineLength)) {
            return Refuse(FileResult::DataError, why,
                          "line " + std::to_string(number) + " has " + std::to_string(line.size()) +
                              " characters, not " + std::to_string(kCloneLineLength));
        }
        ++number;
    }
    std::optional<HeaderMatch> header = MatchHeader(lines[0]);
    if (!header) {
        return Refuse(FileResult::DataError, why,
                      "line 1 is not the header of a TQ-380 clone file");
    }
    if (lines[kTrailerLine] != FileTrailer) {
        return Refuse(FileResult::DataError, why,
                      "line " + std::to_string(kTrailerLine + 1) +
                          " is not the end line of a clone file");
    }
    // Checked whole before anything changes, so a file that fails leaves the
    // image untouched without decoding into a copy of it.
    if (!RecordsDecode(lines, why)) {
        return FileResult::FileOpenError;
    }

    if (mode == OpenMode::StartUp) {
        image.settings.opbModel = header->variant;
        image.CloneKindA = header->cloneKindA;
    }
    image.SettingsLine1 = lines[kSettingsLine];
    image.SettingsLine2 = lines[kSettingsLine + 1];
    DecodeSettingsData(image);
    for (int row = 0; row < kVfoRecords; ++row) {
        DecodeVFOData(image, VfoRecord(lines, row).View(), row);
    }
    for (int k = 0; k < kDialCount; ++k) {
        image.settings.txtDial[k] = DialTextOfLine(lines[kFirstDialLine + k]);
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        DecodeMemData(image, ChannelRecord(lines, channel).View(), channel);
    }
    image.DataChanged = false;
    return FileResult::Ok;
}

FileResult ReadCloneFile(Image& image, const std::string& path, OpenMode mode, std::string* why) {
    const std::optional<std::string> bytes = ReadRegularFile(path, kReadLimit);
    if (!bytes) {
        return Refuse(FileResult::FileOpenError, why, why ? ReadFailureCause(path) : std::string());
    }
    return DecodeCloneFile(image, *bytes, mode, why);
}

std::string_view CloneFileHeader(const Image& image) {
    // Option 3 is what is left when none of the first three is selected.
    const int option = image.settings.opbModel;
    const int variant = option >= 0 && option <= 2 ? option : 3;
    return FileHeader[variant][KindColumn(image.CloneKindA)];
}

std::vector<std::string> EncodeCloneFile(Image& image) {
    std::vector<std::string> lines;
    lines.reserve(kCloneFileLines);
    lines.emplace_back(CloneFileHeader(image));
    MakeSettingsData(image);
    lines.push_back(image.SettingsLine1);
    lines.push_back(image.SettingsLine2);
    for (int row = 0; row < kVfoRecords; ++row) {
        lines.push_back(MakeVFOData1(image, row));
        lines.push_back(MakeVFOData2(image, row));
    }
    for (const std::string& text : image.settings.txtDial) {
        lines.push_back(DialLineOfText(text));
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        lines.push_back(MakeMemData1(image, channel));
        lines.push_back(MakeMemData2(image, channel));
    }
    lines.emplace_back(FileTrailer);
    return lines;
}

std::string JoinCloneFileLines(const std::vector<std::string>& lines) {
    std::string bytes;
    bytes.reserve(lines.size() * (kCloneLineLength + 2));
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

std::string EncodeCloneFileBytes(Image& image) {
    return JoinCloneFileLines(EncodeCloneFile(image));
}

std::optional<std::string> WritableCloneFileBytes(Image& image) {
    std::vector<std::string> lines = EncodeCloneFile(image);
    // Never write a file that an open would refuse.
    for (const std::string& line : lines) {
        if (!IsWritableLine(line)) {
            return std::nullopt;
        }
    }
    return JoinCloneFileLines(lines);
}

FileResult WriteCloneFile(Image& image, const std::string& path, std::string* why) {
    const std::optional<std::string> bytes = WritableCloneFileBytes(image);
    if (!bytes) {
        return Refuse(FileResult::FileOpenError, why,
                      "the image has a line that a clone file cannot hold");
    }
    if (!WriteFileReplacing(path, *bytes)) {
        const int error = errno;
        return Refuse(FileResult::FileOpenError, why,
                      why ? WriteFailureCause(path, error) : std::string());
    }
    image.DataChanged = false;
    return FileResult::Ok;
}

void NewImage(Image& image) {
    ClearSettingsData(image);
    DecodeSettingsData(image);
    for (std::string& text : image.settings.txtDial) {
        text.clear();
    }
    SetVFODefault(image);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        ClearChannel(image, channel);
    }
    image.DataChanged = false;
}

Image StartUpImage(int variant, bool cloneKindA) {
    Image image;
    InitDataTables(image);
    image.settings.opbModel = variant;
    image.CloneKindA = cloneKindA;
    ClearSettingsData(image);
    DecodeSettingsData(image);
    SetVFODefault(image);
    SetMemTemplate(image);
    image.DataChanged = false;
    return image;
}

std::string WindowTitle(const std::string& currentFile) {
    std::string title(AppTitle);
    if (!currentFile.empty()) {
        title += " - ";
        title += BytesOf(PathOf(currentFile).filename());
    }
    return title;
}

const char* FileResultMessage(FileResult result) {
    switch (result) {
    case FileResult::DataError:
        return "Data Error";
    case FileResult::FileOpenError:
        return "File Open Error";
    case FileResult::Ok:
        break;
    }
    return "";
}

} // namespace tq
