// The check before every write: the radio's model variant and image kind
// must be the image's, or the channels may lie outside the radio's band and
// the blocks mean something else to it.
#pragma once

#include "core/Image.h"
#include "link/RadioLink.h"
#include "link/Transfers.h"

#include <string>
#include <string_view>

namespace tq::link {

// The sentence a mismatch says, of the radio and the image each described
// as a model with its image kind ("a TQ-380 E with image kind A"). The
// window translates these very templates; tq380ctl prints them filled.
inline constexpr std::string_view kMismatchSentence =
    "The radio is a %1; the image is for a %2. Its channels may lie outside the radio's band.";
inline constexpr std::string_view kModelWithKind = "%1 with image kind %2";
// A model and its kind as kModelWithKind says it: "TQ-380 E with image kind A".
std::string ModelWithKind(int variant, bool kindA);

struct ModelCheck {
    bool match = true;
    // On a mismatch, one line naming both, e.g. "The radio is a TQ-380 E with
    // image kind A; the image is for a TQ-380 T with image kind 0. Its
    // channels may lie outside the radio's band."
    std::string detail;
    // The identified radio: variant 0..2 and its image kind.
    int radioVariant = 0;
    bool radioKindA = false;
};

// Compares the identified radio (variant 0..2, as identification reports
// it, and its kind) with the image. A variant-A image counts as T, since
// identification never reports A.
ModelCheck CompareModel(const Image& image, int radioVariant, bool radioKindA);

// Runs the identification dialogue on a scratch copy of image (so the image
// to be written keeps its model option and DataChanged) and compares. The
// outcome is the identification's; `check` is filled only on success.
Outcome CheckRadioModel(RadioLink& link, const Image& image, TransferObserver& observer,
                        ModelCheck& check);

} // namespace tq::link
