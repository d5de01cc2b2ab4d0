// The nine DTMF auto-dialer memories (one 16-byte block each) to and from txtDial.
#pragma once

#include "core/Image.h"

#include <string>
#include <string_view>

namespace tq {

// Replaces txtDial(n) with the characters of the block. The box is emptied and
// refilled, so DataChanged is set whenever it held text before or gets text now.
void UpDateDialData(Image& image, std::string_view data, int n);
// The 32-digit block for txtDial(n) (its first 16 characters).
std::string MakeDialData(const Image& image, int n);

// The dialer boxes' key filter. Returns the key to insert (0 when cancelled);
// moveFocus is true for Enter, which moves to the next box (8 wraps to 0).
struct DialKey {
    int key;
    bool moveFocus;
};
DialKey FilterDialKey(int keyCode);

} // namespace tq
