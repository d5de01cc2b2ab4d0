/*
 * Filters typed keys, corrects the texts of the channel edit boxes and checks stored channels by
 * the same raster rule. Decimals count in units of 100 Hz, so 50 is 5 kHz and 125 is 12.5 kHz.
 * They are padded right to four digits, aligned down as a number, then padded left again.
 * CheckMemoryChannel runs that correction and reports a channel whose decimals it would change.
 * Images are only read here.
 */
#include "core/EditRules.h"

#include "core/Tables.h"

#include <algorithm>

namespace tq {

namespace {

// The box texts hold at most four digits, but a value is read from whatever
// text is there; capping keeps the arithmetic below in range.
long DecimalsNumber(std::string_view text) {
    return static_cast<long>(std::min(LeadingNumber(text), 9999.0));
}

// Decimals are a fraction, so missing digits belong on the right: "5" means 5000, not 0005.
std::string PadRight4(std::string_view text) {
    std::string s(text);
    while (s.size() < 4) {
        s += '0';
    }
    return s;
}

std::string PadLeft(std::string s, std::size_t width) {
    while (s.size() < width) {
        s.insert(s.begin(), '0');
    }
    return s;
}

std::string Left(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, std::min(n, text.size())));
}

std::string Right(std::string_view text, std::size_t n) {
    return std::string(text.substr(text.size() - std::min(n, text.size())));
}

} // namespace

int FilterDigitKey(int code) {
    return (code >= '0' && code <= '9') || code == kBackspace ? code : 0;
}

int FilterNameKey(int code) {
    switch (code) {
    case kBackspace:
    case ' ':
    case '#':
    case '$':
    case '(':
    case ')':
    case '*':
    case '+':
    case '-':
    case '/':
        return code;
    default:
        break;
    }
    // The punctuation kept below '0' has already returned, so the rest, such as '%', is dropped.
    if (code < '0') {
        return 0;
    }
    if ((code >= '0' && code <= '9') || code == '=') {
        return code;
    }
    if (code < 'A') {
        return 0;
    }
    if ((code >= 'A' && code <= 'Z') || code == '\\' || code == '_') {
        return code;
    }
    if (code >= 'a' && code <= 'z') {
        return code - 'a' + 'A';
    }
    return 0;
}

std::string CheckBand(std::string_view mhzText, const Image& image, const EditContext& context) {
    const int variant = VariantRow(image.Variant());
    if (IsInBand(variant, image.CloneKindA, LeadingNumber(mhzText))) {
        return std::string(mhzText);
    }
    if (context.IsMemory()) {
        // The clamp ends at 199, so the template row 200 is not read here.
        const int row = std::clamp(context.EditRow, 0, kChannelCount - 1);
        if (image.MemFlag[row]) {
            return FreqMhzPart(image.MemText[row][ColFreq]);
        }
        return variant == 3 ? "155" : "145";
    }
    const int row = std::clamp(context.EditRow, 0, kVfoRows - 1);
    return FreqMhzPart(image.VfoText[row][ColFreq]);
}

StepAlignment FreqStepCheck(std::string_view decimals) {
    long n = DecimalsNumber(decimals);
    n -= n % 5;
    // Stops at 0 at the latest. 5130 steps down to 5125 (41 x 125) and selects 12.5 kHz; 5120 runs
    // on to 5100 and selects 5 kHz.
    for (;;) {
        if (n % 50 == 0) {
            return {std::to_string(n), kStep5k};
        }
        if (n % 125 == 0) {
            return {std::to_string(n), kStep12k5};
        }
        n -= 5;
    }
}

std::string ShiftStepCheck(std::string_view decimals, int selectedStep) {
    long n = DecimalsNumber(decimals);
    n -= n % 5;
    const long unit = selectedStep == kStep12k5 || selectedStep == kStep25k ? 125 : 50;
    // Both units are multiples of 5, so steps of 5 cannot jump over one. 6050 stays for a unit of
    // 50 but drops to 6000 for 125.
    while (n % unit != 0) {
        n -= 5;
    }
    return std::to_string(n);
}

StepAlignment CorrectFreqDecimals(std::string_view text) {
    StepAlignment aligned = FreqStepCheck(PadRight4(text));
    // Restores the zeros lost in the number: "025" is padded to 0250, aligned as 250 and returned
    // as "0250".
    aligned.text = PadLeft(aligned.text, 4);
    return aligned;
}

std::string PadShiftMhz(std::string_view text) {
    return PadLeft(std::string(text), 2);
}

std::string CorrectShiftDecimals(std::string_view text, int selectedStep) {
    return PadLeft(ShiftStepCheck(PadRight4(text), selectedStep), 4);
}

ChannelRuleBreak CheckMemoryChannel(const Image& image, int row) {
    if (row < 0 || row >= kChannelCount || !image.MemFlag[row]) {
        return ChannelRuleBreak::None;
    }
    const std::string& freq = image.MemText[row][ColFreq];
    const std::string mhz = FreqMhzPart(freq);
    // The digit test must come before std::stoi, which throws on text without a number.
    if (mhz.size() != 3 || mhz.find_first_not_of("0123456789") != std::string::npos ||
        !IsInBand(image.Variant(), image.CloneKindA, std::stoi(mhz))) {
        return ChannelRuleBreak::OutsideBand;
    }
    const std::string decimals = MemFreqDecimals(freq);
    // Short decimals fail too, because the correction pads them: "52" becomes "5200".
    if (CorrectFreqDecimals(decimals).text != decimals) {
        return ChannelRuleBreak::FrequencyOffRaster;
    }
    return ChannelRuleBreak::None;
}

std::string FreqMhzPart(std::string_view freqText) {
    return Left(freqText, 3);
}

std::string MemFreqDecimals(std::string_view freqText) {
    return freqText.size() > 4 ? Left(freqText.substr(4), 4) : std::string();
}

std::string VfoFreqDecimals(std::string_view freqText) {
    return Right(freqText, 4);
}

std::string OffsetMhzPart(std::string_view offsetText) {
    std::string mhz = Left(offsetText, 2);
    // With a single MHz digit the point is the second character: "5.0000" gives "5.", then "05".
    if (mhz.size() == 2 && mhz[1] == '.') {
        mhz = std::string("0") + mhz[0];
    }
    return mhz;
}

std::string OffsetDecimals(std::string_view offsetText) {
    return Right(offsetText, 4);
}

} // namespace tq
