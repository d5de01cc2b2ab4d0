// Any bytes as the CSV of import: never a crash, a refusal leaves the image
// as it was, and an accepted list saves to a clone file that opens, and
// exports to a list that imports back the same.
#include "files/ChannelCsv.h"
#include "files/CloneFile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    tq::Image image = tq::StartUpImage(size % 4, size % 2 == 1);
    std::string error;
    if (!tq::ImportChannelsCsv(image, csv, error)) {
        Check(!error.empty());
        Check(!image.DataChanged);
        return 0;
    }
    tq::Image reopened = tq::StartUpImage();
    Check(tq::DecodeCloneFile(reopened, tq::EncodeCloneFileBytes(image), tq::OpenMode::StartUp) ==
          tq::FileResult::Ok);

    const std::string exported = tq::ExportChannelsCsv(reopened);
    tq::Image again = tq::StartUpImage(reopened.settings.opbModel, reopened.CloneKindA);
    Check(tq::ImportChannelsCsv(again, exported, error));
    Check(tq::ExportChannelsCsv(again) == exported);
    return 0;
}
