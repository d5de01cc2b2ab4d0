// Any bytes as the program's own channel clipboard, pasted from the current
// row on: never a crash; a refused paste leaves the image as it was; an
// accepted one changes only the rows it selects, says which of them changed,
// is a payload by its first line, copies back out as a payload that pastes
// to the same records, and leaves an image that saves and opens again. The
// window's check of the pasted channels against the radio's rules runs too.
//
// The input is the payload alone; bits of its size pick the start image
// (see FuzzImages.h), and the bits above them the current row.
#include "FuzzImages.h"
#include "codec/ChannelClipboard.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using tq::fuzz::Check;

// Where the copy of a paste is pasted again: a second working copy of each
// start image, so that the first keeps what the input pasted.
tq::Image& Again(std::size_t size) {
    static tq::fuzz::StartImages again;
    return again.For(size).work;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view payload(reinterpret_cast<const char*>(data), size);
    tq::fuzz::StartImage& start = tq::fuzz::Starts().For(size);
    const int startRow = static_cast<int>((size >> 4) % tq::kChannelCount);

    tq::Image& image = start.work;
    const tq::ChannelEdit edit = tq::PasteChannelClipboard(image, payload, startRow);
    if (edit.Refused()) {
        Check(!edit.Changed() && edit.selection.empty());
        Check(tq::fuzz::SameImage(image, start.image));
        return 0;
    }
    Check(tq::IsChannelClipboard(payload));
    const std::vector<int>& rows = edit.selection;
    Check(!rows.empty() && rows.front() == startRow && rows.back() < tq::kChannelCount);
    Check(rows == tq::RowRange(startRow, rows.back()));
    Check(image.DataChanged == edit.Changed());
    for (const int channel : tq::fuzz::ChangedChannels(start.image, image)) {
        Check(std::binary_search(rows.begin(), rows.end(), channel));
    }
    for (const int row : edit.before.Rows()) {
        Check(std::binary_search(rows.begin(), rows.end(), row));
    }
    Check(edit.before.Differing(image).Rows() == edit.before.Rows());
    for (const int row : rows) {
        (void)tq::CheckMemoryChannel(image, row);
    }

    // What the paste gave, copied and pasted again, is the same records. (Not
    // always the same texts: a record's digits that are not decimal show as
    // they are, and a save writes the number they stand for.)
    tq::Image& again = Again(size);
    const tq::ChannelEdit repasted =
        tq::PasteChannelClipboard(again, tq::EncodeChannelClipboard(image, rows), startRow);
    Check(!repasted.Refused() && repasted.selection == rows);
    for (const int row : rows) {
        Check(again.MemFlag[row] == image.MemFlag[row]);
        Check(tq::fuzz::ChannelRecord(again, row) == tq::fuzz::ChannelRecord(image, row));
    }
    tq::ChannelRows::Take(start.image, rows).Restore(again);
    again.DataChanged = false;

    tq::fuzz::CheckChannelRecords(image, rows);
    tq::fuzz::CheckSavesAndReopens(image);
    start.PutBack(rows);
    return 0;
}
