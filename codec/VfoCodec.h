// VFO, Call and Repeater-access records to and from VFO rows 0..2.
#pragma once

#include "core/Image.h"

#include <string>
#include <string_view>

namespace tq {

// Returns false, leaving the rows as they were, for a step code of 19 or more,
// a tone code above 38, a DCS code above 103 or a row outside 0..7. On success
// the Repeater row's hidden texts are emptied, whatever row was decoded.
bool DecodeVFOData(Image& image, std::string_view record, int row);
// Whether DecodeVFOData takes the record (for a row inside 0..7).
bool VfoRecordDecodes(std::string_view record);
// Also sets the Repeater row's frequency number to 145.0, whatever row is encoded.
std::string MakeVFOData1(Image& image, int row);
std::string MakeVFOData2(const Image& image, int row);

} // namespace tq
