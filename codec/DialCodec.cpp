/*
 * Translates dialer texts to and from 16-byte blocks of hex digits, one code per byte.
 * DialCodeChar and DialCharCode are each other's inverse for upper-case input and must change
 * together. Bytes and characters without a counterpart are dropped, and FilterDialKey lets through
 * only keys that have a code, besides Backspace and Enter.
 */
#include "codec/DialCodec.h"

#include "codec/Hex.h"

namespace tq {

namespace {

constexpr int kDialBytes = 16;

bool IsBox(int n) {
    return n >= 0 && n < kDialCount;
}

// Codes 0x3A to 0x3D sit 7 below the letters in ASCII: 0x3A + 7 is 0x41, 'A'.
char DialCodeChar(int code) {
    static constexpr char kSymbols[] = "*#-"; // 0x3E..0x40
    if (code >= 0x30 && code <= 0x39) {
        return static_cast<char>(code);
    }
    if (code >= 0x3A && code <= 0x3D) {
        return static_cast<char>(code + 7);
    }
    if (code >= 0x3E && code <= 0x40) {
        return kSymbols[code - 0x3E];
    }
    return '\0';
}

// The code of a dialer character, or 0 when it has none.
int DialCharCode(char c) {
    if (c >= 'a' && c <= 'd') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    if (c >= '0' && c <= '9') {
        return c;
    }
    if (c >= 'A' && c <= 'D') {
        return c - 7;
    }
    switch (c) {
    case '*':
        return 0x3E;
    case '#':
        return 0x3F;
    case '-':
        return 0x40;
    default:
        return 0;
    }
}

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

void UpDateDialData(Image& image, std::string_view data, int n) {
    if (!IsBox(n)) {
        return;
    }
    std::string text;
    for (int i = 0; i < kDialBytes; ++i) {
        // A byte without a character is skipped, and the text closes up over it. Data shorter than
        // 16 bytes is fine: PairAt gives an empty pair, which reads as 0 and adds nothing.
        if (const char c = DialCodeChar(PairValue(PairAt(data, i))); c != '\0') {
            text += c;
        }
    }
    std::string& box = image.settings.txtDial[n];
    // The box is emptied and refilled, and every change of its text marks the
    // image changed: the emptying itself counts when the box held anything.
    if (!box.empty() || !text.empty()) {
        image.DataChanged = true;
    }
    box = std::move(text);
}

std::string MakeDialData(const Image& image, int n) {
    std::string block;
    if (IsBox(n)) {
        int characters = 0;
        for (const char c : image.settings.txtDial[n]) {
            if (IsUtf8Continuation(c)) {
                continue;
            }
            // Counts characters, not codes written: one without a code uses up one of the 16
            // positions yet adds no byte.
            if (++characters > kDialBytes) {
                break;
            }
            if (const int code = DialCharCode(c); code != 0) {
                block += HexPair(code);
            }
        }
    }
    // Fills up with zero bytes, which decode to nothing. "12" gives 3132 and 28 zeros, and a box
    // number out of range gives 32 zeros.
    block.resize(2 * kDialBytes, '0');
    return block;
}

DialKey FilterDialKey(int keyCode) {
    constexpr int kBackspace = 8;
    constexpr int kEnter = 13;
    if (keyCode == kBackspace) {
        return {keyCode, false};
    }
    if (keyCode == kEnter) {
        return {keyCode, true};
    }
    if (keyCode == '#' || keyCode == '*' || keyCode == '-') {
        return {keyCode, false};
    }
    if (keyCode >= 'a' && keyCode <= 'd') {
        return {keyCode - 'a' + 'A', false};
    }
    if ((keyCode >= '0' && keyCode <= '9') || (keyCode >= 'A' && keyCode <= 'D')) {
        return {keyCode, false};
    }
    return {0, false};
}

} // namespace tq
