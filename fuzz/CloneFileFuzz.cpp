// Any bytes as a clone file: opening must never crash, both ways of opening
// agree on whether the file opens, and whatever opens must save (as convert
// does) to a file that opens again and saves to the same bytes.
#include "files/CloneFile.h"

#include <cstdint>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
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
