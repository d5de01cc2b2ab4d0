// Any bytes as a clone file: opening must never crash, both ways of opening
// agree on whether the file opens, and whatever opens must save (as convert
// does) to a file that opens again and saves to the same bytes.
//
// A whole file is 419 lines, some 14 KB: far more than the short inputs that
// most runs try, and a shorter file never gets past its line count. So an
// input of fewer than 419 lines is taken as a change to a file that opens
// (the one a save writes for the start image): its first two bytes give the
// line it starts at (big-endian, modulo 419), and the rest of it takes the
// place of as many of that file's lines as it has (a last line without its
// end gets CR LF). A short input thus reaches the header and trailer checks
// and every decoder, and an input of 419 lines or more is the file itself.
#include "files/CloneFile.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

const tq::Image& BaseImage() {
    static const tq::Image base = tq::StartUpImage(2, true);
    return base;
}

// An image that is the base image whenever a decode starts. A decode that
// fails leaves its image untouched, so only one that opened needs the base
// put back, and the thousands of texts of an image are neither built nor
// freed for each input.
class BaseImageSlot {
public:
    tq::FileResult Decode(std::string_view bytes, tq::OpenMode mode) {
        if (changed_) {
            image_ = BaseImage();
        }
        const tq::FileResult result = tq::DecodeCloneFile(image_, bytes, mode);
        changed_ = result == tq::FileResult::Ok;
        return result;
    }
    tq::Image& Image() { return image_; }

private:
    tq::Image image_ = BaseImage();
    bool changed_ = false;
};

BaseImageSlot& Slot(int n) {
    static BaseImageSlot slots[3];
    return slots[n];
}

std::size_t LineCount(std::string_view bytes) {
    const auto feeds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    return feeds + (!bytes.empty() && bytes.back() != '\n');
}

// The lines of the file a save writes for the base image, each with its CR LF.
const std::vector<std::string>& BaseLines() {
    static const std::vector<std::string> lines = [] {
        tq::Image image = BaseImage();
        std::vector<std::string> ended = tq::EncodeCloneFile(image);
        for (std::string& line : ended) {
            line += "\r\n";
        }
        return ended;
    }();
    return lines;
}

// The base file with the input's lines in place of its own from the line the
// input's first two bytes give.
std::string_view Overlaid(std::string_view input, std::string& file) {
    const std::vector<std::string>& base = BaseLines();
    std::size_t first = 0;
    if (input.size() >= 2) {
        first = (static_cast<unsigned char>(input[0]) << 8 | static_cast<unsigned char>(input[1])) %
                base.size();
        input.remove_prefix(2);
    } else {
        input = {};
    }
    const std::size_t replaced = LineCount(input);
    file.clear();
    for (std::size_t line = 0; line < first; ++line) {
        file += base[line];
    }
    file += input;
    if (!input.empty() && input.back() != '\n') {
        file += "\r\n";
    }
    for (std::size_t line = first + replaced; line < base.size(); ++line) {
        file += base[line];
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static std::string file;
    if (LineCount(bytes) < static_cast<std::size_t>(tq::kCloneFileLines)) {
        bytes = Overlaid(bytes, file);
    }
    BaseImageSlot& opened = Slot(0);
    BaseImageSlot& started = Slot(1);
    BaseImageSlot& reopened = Slot(2);
    const tq::FileResult openResult = opened.Decode(bytes, tq::OpenMode::Open);
    const tq::FileResult result = started.Decode(bytes, tq::OpenMode::StartUp);
    Check(openResult == result);
    if (result != tq::FileResult::Ok) {
        return 0;
    }
    // One encoding gives both the lines a save checks and the bytes it writes.
    const std::vector<std::string> lines = tq::EncodeCloneFile(started.Image());
    Check(lines.size() == static_cast<std::size_t>(tq::kCloneFileLines));
    for (const std::string& line : lines) {
        Check(line.size() == static_cast<std::size_t>(tq::kCloneLineLength));
        Check(line.find('\n') == std::string::npos);
    }
    const std::string saved = tq::JoinCloneFileLines(lines);
    Check(reopened.Decode(saved, tq::OpenMode::StartUp) == tq::FileResult::Ok);
    Check(tq::EncodeCloneFileBytes(reopened.Image()) == saved);
    return 0;
}
