// The two settings blocks (SettingsLine1 at 0x00E0, SettingsLine2 at 0x00F0)
// to and from the settings controls.
#pragma once

#include "core/Image.h"

namespace tq {

// Rebuilds both lines from the controls.
void MakeSettingsData(Image& image);
// Sets the controls from both lines, repairing out-of-range bytes to "00" in
// the lines. Sets DataChanged when a control's value changes.
void DecodeSettingsData(Image& image);
// Both lines become 32 "0" digits.
void ClearSettingsData(Image& image);

} // namespace tq
