// Memory channel records (32 bytes) to and from one row of the channel store.
#pragma once

#include "core/Image.h"

#include <string>
#include <string_view>

namespace tq {

// Fills MemText, MemValue and MemFlag of row from 64 hex digits. Returns
// false, leaving the row as it was, when a tone code is above 38, a DCS code
// above 103 or the row is outside 0..200. Any text is read safely: missing
// or non-hex digits read as 0.
bool DecodeMemData(Image& image, std::string_view record, int row);
// Whether DecodeMemData takes the record (for a row inside 0..200).
bool MemRecordDecodes(std::string_view record);
// The record's two blocks, always 32 digits each (32 "0" for a row outside 0..200).
std::string MakeMemData1(const Image& image, int row);
std::string MakeMemData2(const Image& image, int row);

// The name character set shared by the codec and the edit dialog.
// Code of a name character, 0 for characters outside the set.
int NameCharCode(char c);
// Character of a stored code, or '\0' when the code gives no character.
char NameCodeChar(int code);

} // namespace tq
