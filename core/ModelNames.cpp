/*
 * Turns a variant number into its names through two parallel tables, and a letter back into its
 * number by linear search.
 */
#include "core/ModelNames.h"

#include <array>

namespace tq {

namespace {

constexpr std::array<std::string_view, 4> kCaptions = {"TQ-380 T", "TQ-380 E", "TQ-380 TFH",
                                                       "TQ-380 A / TQ-380 AH"};
// Same order as kCaptions: index 2 is "J" here and "TQ-380 TFH" there.
constexpr std::array<std::string_view, 4> kLetters = {"T", "E", "J", "A"};

// Guards the kLetters lookup too, so both tables must stay equally long.
bool IsVariant(int variant) {
    return variant >= 0 && variant < static_cast<int>(kCaptions.size());
}

} // namespace

std::string_view ModelCaption(int variant) {
    return IsVariant(variant) ? kCaptions[variant] : "?";
}

std::string_view ModelLetter(int variant) {
    return IsVariant(variant) ? kLetters[variant] : "?";
}

// The "?" ModelLetter gives for a bad variant matches no entry, so it yields nothing.
std::optional<int> VariantOfLetter(std::string_view letter) {
    for (int variant = 0; variant < static_cast<int>(kLetters.size()); ++variant) {
        if (letter == kLetters[variant]) {
            return variant;
        }
    }
    return std::nullopt;
}

// An out-of-range variant still gives text: 7 with false reads "?, image kind 0".
std::string ModelAndKindText(int variant, bool cloneKindA) {
    return std::string(ModelCaption(variant)) + ", image kind " + (cloneKindA ? "A" : "0");
}

} // namespace tq
