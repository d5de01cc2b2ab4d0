#include "codec/ChannelClipboard.h"

#include "codec/MemCodec.h"
#include "core/ChannelMoves.h"

#include <algorithm>

namespace tq {

namespace {

constexpr std::size_t kBlockDigits = 32;

// The lines of text without their ends; the end after the last line is optional.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    // A clipboard may add blank lines after the text.
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

bool IsBlock(std::string_view line) {
    return line.size() == kBlockDigits && std::all_of(line.begin(), line.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

} // namespace

std::string EncodeChannelClipboard(const Image& image, const std::vector<int>& selection) {
    std::string payload(kClipboardHeader);
    payload += "\r\n";
    for (const int row : NormalSelection(selection)) {
        payload += MakeMemData1(image, row);
        payload += "\r\n";
        payload += MakeMemData2(image, row);
        payload += "\r\n";
    }
    return payload;
}

bool IsChannelClipboard(std::string_view text) {
    const std::vector<std::string_view> lines = Lines(text.substr(0, text.find('\n') + 1));
    return !lines.empty() && lines.front() == kClipboardHeader;
}

ChannelEdit PasteChannelClipboard(Image& image, std::string_view payload, int startRow) {
    const std::vector<std::string_view> lines = Lines(payload);
    const std::size_t blocks = lines.empty() ? 0 : lines.size() - 1;
    if (lines.empty() || lines.front() != kClipboardHeader || blocks == 0 || blocks % 2 != 0 ||
        !std::all_of(lines.begin() + 1, lines.end(), IsBlock)) {
        return RefuseEdit(kPasteMalformed, {});
    }
    const int count = static_cast<int>(blocks / 2);
    if (startRow < 0 || startRow >= kChannelCount || count > kChannelCount - startRow) {
        return RefuseEdit(kPastePastEnd, {});
    }
    // Decoded into a copy first, so a record the decoder refuses changes nothing.
    Image scratch = image;
    for (int i = 0; i < count; ++i) {
        const std::string record = std::string(lines[1 + 2 * i]) + std::string(lines[2 + 2 * i]);
        if (!DecodeMemData(scratch, record, startRow + i)) {
            return RefuseEdit(kPasteMalformed, {});
        }
        // An unused record pastes as an empty channel, as Clear leaves one,
        // rather than as the cells its zero bytes decode to.
        if (!scratch.MemFlag[startRow + i]) {
            ClearChannel(scratch, startRow + i);
        }
    }
    const std::vector<int> rows = RowRange(startRow, startRow + count - 1);
    const ChannelRows before = ChannelRows::Take(image, rows);
    ChannelRows::Take(scratch, rows).Restore(image);
    return FinishEdit(image, before, rows);
}

} // namespace tq
