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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tq::Image opened = BaseImage();
    const tq::FileResult openResult = tq::DecodeCloneFile(opened, bytes, tq::OpenMode::Open);
    tq::Image image = BaseImage();
    const tq::FileResult result = tq::DecodeCloneFile(image, bytes, tq::OpenMode::StartUp);
    Check(openResult == result);
    if (result != tq::FileResult::Ok) {
        return 0;
    }
    const std::vector<std::string> lines = tq::EncodeCloneFile(image);
    Check(lines.size() == static_cast<std::size_t>(tq::kCloneFileLines));
    for (const std::string& line : lines) {
        Check(line.size() == static_cast<std::size_t>(tq::kCloneLineLength));
        Check(line.find('\n') == std::string::npos);
    }
    const std::string saved = tq::EncodeCloneFileBytes(image);
    tq::Image reopened = BaseImage();
    Check(tq::DecodeCloneFile(reopened, saved, tq::OpenMode::StartUp) == tq::FileResult::Ok);
    Check(tq::EncodeCloneFileBytes(reopened) == saved);
    return 0;
}
