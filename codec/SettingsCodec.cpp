/*
 * Translates the two settings lines to and from the controls, driven by SettingsTable. ByteOwners
 * turns the table into a map from byte position to control, and both directions walk that map:
 * MakeLine encodes owned bytes and copies the fixed pair elsewhere, while DecodeLine sets a
 * control from each owned byte. Decoding can also rewrite the line it reads.
 */
#include "codec/SettingsCodec.h"

#include "codec/Hex.h"
#include "core/SettingsTable.h"

#include <string>

namespace tq {

namespace {

// What stands at each byte of a line: a control (the byte it is read from,
// or ChannelMode's second byte), or nothing, when the fixed pair is written.
struct ByteOwner {
    const SettingsControl* control = nullptr;
    bool second = false;
};
using LineMap = std::array<ByteOwner, kSettingsLineBytes>;

// Built on the first call and then shared. The map keeps pointers to the table's own elements, so
// the loop must take each control by reference; pointers to copies would dangle.
const std::array<LineMap, 2>& ByteOwners() {
    static const std::array<LineMap, 2> owners = [] {
        std::array<LineMap, 2> map{};
        for (const SettingsControl& control : SettingsTable) {
            LineMap& line = map[static_cast<size_t>(control.line - 1)];
            line[static_cast<size_t>(control.byte)] = {&control, false};
            // A negative secondByte means the control owns one byte.
            if (control.secondByte >= 0) {
                line[static_cast<size_t>(control.secondByte)] = {&control, true};
            }
        }
        return map;
    }();
    return owners;
}

std::string EncodePair(const SettingsControl& control, int value, bool second) {
    switch (control.encoding) {
    case SettingsEncoding::Index:
    case SettingsEncoding::Choice:
        return HexPair(value);
    case SettingsEncoding::Check:
        return value == 1 ? "01" : "00";
    case SettingsEncoding::Beep:
        return value != 0 ? "01" : "00";
    case SettingsEncoding::Access:
        return value == 1 ? "AA" : "00";
    case SettingsEncoding::ChannelMode:
        // The two bytes move in opposition: value 1 writes "01" and "00", value 0 writes "00" and
        // "C8".
        if (second) {
            return value == 1 ? "00" : "C8";
        }
        return value == 1 ? "01" : "00";
    }
    return "00";
}

// Sets a control and, as its change handler does, marks the image changed
// when the value really changes.
void SetControl(Image& image, int& control, int value) {
    if (control != value) {
        control = value;
        image.DataChanged = true;
    }
}

void DecodeControl(Image& image, std::string& line, const SettingsControl& control) {
    int value = PairValue(PairAt(line, control.byte));
    switch (control.encoding) {
    case SettingsEncoding::Index:
        // A byte outside the range reads as 0 and is repaired in the line, so
        // the next write sends a value the radio accepts.
        if (value > control.maximum) {
            value = 0;
            line = PutSettingsByte(line, "00", control.byte);
        }
        break;
    case SettingsEncoding::Beep:
        // Unlike the on/off kinds below, just 1 counts as on here: "02" reads as 0.
        value = value == 1 ? 1 : 0;
        break;
    case SettingsEncoding::Choice:
    case SettingsEncoding::Check:
    case SettingsEncoding::Access:
    case SettingsEncoding::ChannelMode:
        // Any nonzero byte becomes 1, but the line keeps its digits until it is rebuilt: "05" for
        // a Check is later written as "01".
        value = value != 0 ? 1 : 0;
        break;
    }
    // A repaired line alone does not set DataChanged; the control's value has to differ.
    SetControl(image, image.settings.*control.member, value);
}

std::string MakeLine(const SettingsControls& s, int line) {
    const std::string_view fixed = SettingsFixedLines[static_cast<size_t>(line - 1)];
    const LineMap& owners = ByteOwners()[static_cast<size_t>(line - 1)];
    std::string digits;
    for (int n = 0; n < kSettingsLineBytes; ++n) {
        const ByteOwner& owner = owners[static_cast<size_t>(n)];
        if (owner.control != nullptr) {
            digits += EncodePair(*owner.control, s.*owner.control->member, owner.second);
        } else {
            digits += PairAt(fixed, n);
        }
    }
    return digits;
}

void DecodeLine(Image& image, std::string& digits, int line) {
    for (const ByteOwner& owner : ByteOwners()[static_cast<size_t>(line - 1)]) {
        // The second byte is skipped so that ChannelMode is decoded once, from its first byte.
        if (owner.control != nullptr && !owner.second) {
            DecodeControl(image, digits, *owner.control);
        }
    }
}

} // namespace

void MakeSettingsData(Image& image) {
    // Both lines are built before either is stored, so an exception while building leaves the old
    // pair intact.
    std::string line1 = MakeLine(image.settings, 1);
    std::string line2 = MakeLine(image.settings, 2);
    image.SettingsLine1 = std::move(line1);
    image.SettingsLine2 = std::move(line2);
}

void DecodeSettingsData(Image& image) {
    DecodeLine(image, image.SettingsLine1, 1);
    DecodeLine(image, image.SettingsLine2, 2);
}

// The controls and DataChanged stay as they are.
void ClearSettingsData(Image& image) {
    image.SettingsLine1 = std::string(32, '0');
    image.SettingsLine2 = std::string(32, '0');
}

} // namespace tq
