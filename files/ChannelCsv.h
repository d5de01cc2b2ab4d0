// The memory channels as CSV in the column layout that multi-radio
// programming tools and spreadsheets exchange.
#pragma once

#include "core/Image.h"
#include "files/CsvReason.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

// The header row's columns, in the order export writes them: the set other
// radios' programming tools read, then this radio's own battery save, clock
// shift and busy lockout. Import ignores columns it does not know, so lists
// that carry more (D-STAR call signs, say) still import.
inline constexpr int kCsvColumnCount = 20;
extern const char* const kCsvColumns[kCsvColumnCount];

// The header row and one row per channel in use, CR LF line ends.
std::string ExportChannelsCsv(const Image& image);
// The same for the channels in use among rows (ascending; rows outside
// 0..199 and repeats left out), as Copy puts them on the clipboard.
std::string ExportChannelsCsv(const Image& image, const std::vector<int>& rows);

// Replaces the channels the CSV names, each as the channel edit dialog would
// set it up. On a refused row returns false with error naming its line and
// column, and image is left as it was. For a refused row, why (when given)
// gets its reason, the text error ends with; it is left as it was when the CSV
// as a whole cannot be read.
bool ImportChannelsCsv(Image& image, std::string_view csv, std::string& error,
                       CsvReason* why = nullptr);

// The most bytes a channel list may have: a CSV of 200 channels is a few
// kilobytes; anything near this is not one.
inline constexpr std::size_t kChannelsCsvSizeLimit = 4 * 1024 * 1024;

// The text of the channel list at path, as the import reads it: nullopt when
// it is not a regular file that can be read, or is larger than
// kChannelsCsvSizeLimit; why, when given, then holds the cause. A file in
// UTF-16 (as some spreadsheets save "Unicode text") with its byte order mark
// comes back as UTF-8.
std::optional<std::string> ReadChannelsCsvFile(const std::string& path, std::string* why = nullptr);

// bytes in UTF-8 when they start with a UTF-16 byte order mark (either byte
// order), without the mark; nullopt when they are not valid UTF-16. Bytes
// without the mark come back as they are.
std::optional<std::string> Utf16ToUtf8(std::string_view bytes);

} // namespace tq
