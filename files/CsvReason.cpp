/*
 * Holds the reason templates as one table and puts values into their numbered places.
 * CsvReason::Text goes through FillReason for the English line; a caller that walks the templates
 * gets a view of the static table, which stays valid for the whole run.
 */
#include "files/CsvReason.h"

#include <iterator>

namespace tq {

namespace {

// Filled by hand: a template added to the header has to be added here too, as nothing ties the two
// together.
const char* const kTemplates[] = {
    kReasonFieldCount,  kReasonNoFreeChannel, kReasonNotAChannelOrPack, kReasonChannelImported,
    kReasonPlaced,      kReasonNotAChannel,   kReasonChannelGiven,      kReasonNotATone,
    kReasonNotADcsCode, kReasonNotAChoice,    kReasonNoFrequency,       kReasonNotAFrequency,
    kReasonOutsideBand, kReasonOffTheRaster,  kReasonNotTheStep,        kReasonStepReplaced,
    kReasonNotAnOffset, kReasonOffsetOff12k5, kReasonOffsetOff5k,       kReasonCrossMode,
    kReasonTwoDcsCodes, kReasonPolarity,      kReasonNameTooLong,       kReasonNameCharacter,
    kReasonNameDropped, kReasonNameCut,       kReasonTakenAsFm,         kReasonNoSuchMode,
    kReasonNotAPower,   kReasonPowerMapped,   kReasonReplaces,
};

} // namespace

std::span<const char* const> CsvReasonTemplates() {
    return {std::begin(kTemplates), std::end(kTemplates)};
}

std::string FillReason(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const std::size_t argument = static_cast<std::size_t>(pattern[i + 1] - '1');
            // Without such an argument the percent sign is copied below and its digit on the next
            // round.
            if (argument < arguments.size()) {
                text += arguments[argument];
                // Steps onto the digit, and the loop then steps past it.
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

} // namespace tq
