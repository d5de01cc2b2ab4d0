// The program's own clipboard format for memory channels: exact, so a copy
// pasted into this or another running copy of the program gives the same
// record bytes. A header line, then for each channel the two 32-digit blocks
// its clone-file record holds (MakeMemData1, MakeMemData2), one a line, CR LF
// after each line.
//
//   TQ380-CHANNELS 1
//   80...  (block 1 of the first channel)
//   4A...  (block 2 of the first channel)
//   ...
#pragma once

#include "core/ChannelMoves.h"

#include <string>
#include <string_view>
#include <vector>

namespace tq {

inline constexpr std::string_view kClipboardHeader = "TQ380-CHANNELS 1";
// The clipboard type the window offers the payload under, beside plain CSV text.
inline constexpr std::string_view kClipboardMimeType = "application/x-tq380-channels";

inline constexpr const char* kPasteMalformed =
    "The clipboard does not hold channels this program can paste.";

// The payload for the selected channels (ascending; rows outside 0..199 and
// repeats left out). Empty channels are carried too, as unused records.
std::string EncodeChannelClipboard(const Image& image, const std::vector<int>& selection);

// Whether text is a payload of this format, judged by its first line.
bool IsChannelClipboard(std::string_view text);

// Decodes the payload into the channels from startRow on, one after another.
// Refused, with nothing changed, when the payload is malformed (kPasteMalformed:
// the header, an odd or zero number of blocks, a line that is not 32
// upper-case hexadecimal digits, a record the channel decoder refuses), or
// when it would go past channel 199 (kPastePastEnd). Accepts CR LF or LF line
// ends and blank lines at the end. An unused record gives an empty channel.
// Selects the pasted rows.
ChannelEdit PasteChannelClipboard(Image& image, std::string_view payload, int startRow);

} // namespace tq
