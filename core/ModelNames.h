// The names a model variant goes by: the caption of its model option and its
// letter (T, E, J, A), for messages, listings and file names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tq {

// The model option's caption ("TQ-380 T", "TQ-380 E", "TQ-380 TFH",
// "TQ-380 A / TQ-380 AH"); "?" outside 0..3.
std::string_view ModelCaption(int variant);
// "T", "E", "J", "A"; "?" outside 0..3.
std::string_view ModelLetter(int variant);
// The variant 0..3 of a letter ("T", "E", "J", "A", exactly), or nothing.
std::optional<int> VariantOfLetter(std::string_view letter);
// "TQ-380 E, image kind A", as identify prints it.
std::string ModelAndKindText(int variant, bool cloneKindA);

} // namespace tq
