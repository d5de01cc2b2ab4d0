#include "link/ModelCheck.h"

#include "core/ModelNames.h"

namespace tq::link {

namespace {

constexpr int kVariantA = 3;
constexpr int kVariantT = 0;

std::string Described(int variant, bool kindA) {
    return "a " + std::string(ModelCaption(variant)) + " with image kind " + (kindA ? "A" : "0");
}

} // namespace

ModelCheck CompareModel(const Image& image, int radioVariant, bool radioKindA) {
    const int imageVariant = image.settings.opbModel;
    const int compared = imageVariant == kVariantA ? kVariantT : imageVariant;
    if (compared == radioVariant && image.CloneKindA == radioKindA) {
        return {true, {}, radioVariant, radioKindA};
    }
    return {false,
            "The radio is " + Described(radioVariant, radioKindA) + "; the image is for " +
                Described(imageVariant, image.CloneKindA) +
                ". Its channels may lie outside the radio's band.",
            radioVariant, radioKindA};
}

Outcome CheckRadioModel(RadioLink& link, const Image& image, TransferObserver& observer,
                        ModelCheck& check) {
    Image scratch = image;
    const Outcome outcome = IdentifyModel(link, scratch, observer);
    if (outcome == Outcome::Success) {
        check = CompareModel(image, scratch.settings.opbModel, scratch.CloneKindA);
    }
    return outcome;
}

} // namespace tq::link
