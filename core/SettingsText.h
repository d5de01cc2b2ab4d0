// A settings control as tq380ctl prints it: the caption it is known by and
// its value as the settings pages show it. show and diff both print these, so
// a difference reads exactly like the line show gives for it.
#pragma once

#include "core/SettingsTable.h"

#include <string>

namespace tq {

// A list is named by its label and unit; a check box that stands in a frame
// is named by the frame's question too ("Allow the access to : Key Lock").
std::string SettingsCaptionText(const SettingsControl& control);

// A list's item without its leading blanks ("(item N)" past the list), "[x]"
// or "[ ]" for a check box, a slider's position.
std::string SettingsValueText(const SettingsControl& control, int value);

} // namespace tq
