/*
 * Compares the radio's identified variant and image kind with those of an image and words the
 * mismatch. CheckRadioModel runs the identification on a copy, reads the radio's values back from
 * that copy, and passes them to CompareModel; a failed dialogue leaves check untouched.
 */
#include "link/ModelCheck.h"

#include "core/ModelNames.h"

namespace tq::link {

namespace {

constexpr int kVariantA = 3;
constexpr int kVariantT = 0;

// Puts the values into %1, %2, ... of a template.
std::string Filled(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text(pattern);
    int place = 1;
    for (const std::string& value : values) {
        const std::string mark = "%" + std::to_string(place++);
        // Each search starts at the beginning of the text, so an inserted value must not contain a
        // later mark; a value whose mark is absent is dropped.
        if (const size_t at = text.find(mark); at != std::string::npos) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

} // namespace

std::string ModelWithKind(int variant, bool kindA) {
    return Filled(kModelWithKind, {std::string(ModelCaption(variant)), kindA ? "A" : "0"});
}

ModelCheck CompareModel(const Image& image, int radioVariant, bool radioKindA) {
    const int imageVariant = image.settings.opbModel;
    const int compared = imageVariant == kVariantA ? kVariantT : imageVariant;
    if (compared == radioVariant && image.CloneKindA == radioKindA) {
        return {true, {}, radioVariant, radioKindA};
    }
    // The sentence uses the image's own variant, not the compared one, so a variant 3 image is
    // still named as such.
    return {false,
            Filled(kMismatchSentence, {ModelWithKind(radioVariant, radioKindA),
                                       ModelWithKind(imageVariant, image.CloneKindA)}),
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
