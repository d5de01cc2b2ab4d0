// The words of core's tables as the window shows them: the captions, frames,
// units and list items of the settings table ("Settings") and the grid
// headings and channel field texts ("Channel"). core/ stays free of Qt, so
// the words are translated here, where the window shows them; lupdate finds
// them in TableTexts.cpp, which a test keeps in step with the tables.
#pragma once

#include <QString>
#include <span>
#include <string_view>

namespace tq::ui {

// The text in the language of the run; a text without a translation (the
// radio's numbers and values) is shown as it stands.
QString SettingsText(std::string_view text);
QString ChannelText(std::string_view text);

// The texts marked for translation, one list a context.
std::span<const char* const> SettingsTexts();
std::span<const char* const> ChannelTexts();

// The field texts written outside core's tables: the battery save of a
// decoded channel ("on1", "on2") and the power of the default rows ("Lo").
std::span<const std::string_view> ExtraChannelTexts();

} // namespace tq::ui
