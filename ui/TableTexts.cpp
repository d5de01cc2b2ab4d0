/*
 * Translates the words of core's tables when they are shown, through whatever translators the
 * application has installed. The arrays take no part in the lookup: QT_TRANSLATE_NOOP leaves its
 * literal unchanged and only marks it for lupdate, so a word left out of them is still looked up
 * but not collected for translation. SettingsText and ChannelText differ only in the context they
 * search, and the span functions expose the lists for comparison with the tables.
 */
#include "ui/TableTexts.h"

#include <QCoreApplication>
#include <array>
#include <string>

namespace tq::ui {

namespace {

// These must equal the contexts spelled out in the QT_TRANSLATE_NOOP entries, which need literals
// because lupdate reads the source text. If the two drift apart, lookups miss and the English
// words appear.
constexpr const char* kSettingsContext = "Settings";
constexpr const char* kChannelContext = "Channel";

// core/SettingsTable.cpp: frames, captions, units and the list items that are
// words (the numbers are the radio's values).
constexpr std::array kSettingsTexts = {
    QT_TRANSLATE_NOOP("Settings", "Time Out Timer"),
    QT_TRANSLATE_NOOP("Settings", "DTMF"),
    QT_TRANSLATE_NOOP("Settings", "Allow the access to :"),
    QT_TRANSLATE_NOOP("Settings", "Battery Type"),
    QT_TRANSLATE_NOOP("Settings", "Lamp"),
    QT_TRANSLATE_NOOP("Settings", "Scan Type"),
    QT_TRANSLATE_NOOP("Settings", "Tone Burst"),
    QT_TRANSLATE_NOOP("Settings", "TOT"),
    QT_TRANSLATE_NOOP("Settings", "Penalty Time"),
    QT_TRANSLATE_NOOP("Settings", "Wait Time"),
    QT_TRANSLATE_NOOP("Settings", "First Burst"),
    QT_TRANSLATE_NOOP("Settings", "Interval"),
    QT_TRANSLATE_NOOP("Settings", "Keylock"),
    QT_TRANSLATE_NOOP("Settings", "Auto Power Off"),
    QT_TRANSLATE_NOOP("Settings", "Beep"),
    QT_TRANSLATE_NOOP("Settings", "Repeater mode"),
    QT_TRANSLATE_NOOP("Settings", "Channel Mode"),
    QT_TRANSLATE_NOOP("Settings", "Scan Start"),
    QT_TRANSLATE_NOOP("Settings", "TX Power"),
    QT_TRANSLATE_NOOP("Settings", "Key Lock"),
    QT_TRANSLATE_NOOP("Settings", "Monitor Function"),
    QT_TRANSLATE_NOOP("Settings", "CTCSS / DCS"),
    QT_TRANSLATE_NOOP("Settings", "Tone Burst Output"),
    QT_TRANSLATE_NOOP("Settings", "Name Opration"),
    QT_TRANSLATE_NOOP("Settings", "Volume"),
    QT_TRANSLATE_NOOP("Settings", "Squelch"),
    QT_TRANSLATE_NOOP("Settings", "(Hz)"),
    QT_TRANSLATE_NOOP("Settings", "(sec)"),
    QT_TRANSLATE_NOOP("Settings", "(msec)"),
    QT_TRANSLATE_NOOP("Settings", "Ni-MH"),
    QT_TRANSLATE_NOOP("Settings", "Li-ion"),
    QT_TRANSLATE_NOOP("Settings", "5 second"),
    QT_TRANSLATE_NOOP("Settings", "Permanent on"),
    QT_TRANSLATE_NOOP("Settings", "Timer"),
    QT_TRANSLATE_NOOP("Settings", "Busy"),
    QT_TRANSLATE_NOOP("Settings", "OFF"),
};

// core/Tables.cpp: the grid headings and the texts of the channel fields
// that are words (steps, tones and DCS codes are the radio's values).
constexpr std::array kChannelTexts = {
    QT_TRANSLATE_NOOP("Channel", "Frequency"),
    QT_TRANSLATE_NOOP("Channel", "Step"),
    QT_TRANSLATE_NOOP("Channel", "Tone"),
    QT_TRANSLATE_NOOP("Channel", "TxTone"),
    QT_TRANSLATE_NOOP("Channel", "RxTone"),
    QT_TRANSLATE_NOOP("Channel", "DCS"),
    QT_TRANSLATE_NOOP("Channel", "Shift"),
    QT_TRANSLATE_NOOP("Channel", "ShiftFreq."),
    QT_TRANSLATE_NOOP("Channel", "PWR"),
    QT_TRANSLATE_NOOP("Channel", "BSV"),
    QT_TRANSLATE_NOOP("Channel", "Clock"),
    QT_TRANSLATE_NOOP("Channel", "BCLO"),
    QT_TRANSLATE_NOOP("Channel", "Name"),
    QT_TRANSLATE_NOOP("Channel", "None"),
    QT_TRANSLATE_NOOP("Channel", "TSQ"),
    QT_TRANSLATE_NOOP("Channel", "-Shift"),
    QT_TRANSLATE_NOOP("Channel", "+Shift"),
    QT_TRANSLATE_NOOP("Channel", "Low"),
    QT_TRANSLATE_NOOP("Channel", "Mid"),
    QT_TRANSLATE_NOOP("Channel", "High"),
    QT_TRANSLATE_NOOP("Channel", "Off"),
    QT_TRANSLATE_NOOP("Channel", "On1"),
    QT_TRANSLATE_NOOP("Channel", "On2"),
    QT_TRANSLATE_NOOP("Channel", "On"),
    // The memory codec writes the battery save of a decoded channel so, and
    // the default rows hold "Lo" for the power.
    QT_TRANSLATE_NOOP("Channel", "on1"),
    QT_TRANSLATE_NOOP("Channel", "on2"),
    QT_TRANSLATE_NOOP("Channel", "Lo"),
};

// These texts also stand in kChannelTexts, which is what marks them for translation, so an
// addition here needs an entry there too. Lookup respects case: "on1" and "On1" are separate
// texts.
constexpr std::array<std::string_view, 3> kExtraChannelTexts = {"on1", "on2", "Lo"};

// When no installed translator knows the text, translate() returns the source itself, which is how
// plain numbers pass through. The result is an ordinary string: a call made before the translators
// are installed gives English, and that text does not change afterwards.
QString Translate(const char* context, std::string_view text) {
    const std::string source(text); // translate() wants the text NUL-terminated
    return QCoreApplication::translate(context, source.c_str());
}

} // namespace

QString SettingsText(std::string_view text) {
    return Translate(kSettingsContext, text);
}

QString ChannelText(std::string_view text) {
    return Translate(kChannelContext, text);
}

// The span views an array that lives as long as the program, so callers may keep it. Its entries
// are the English source texts, not translations.
std::span<const char* const> SettingsTexts() {
    return kSettingsTexts;
}

std::span<const char* const> ChannelTexts() {
    return kChannelTexts;
}

std::span<const std::string_view> ExtraChannelTexts() {
    return kExtraChannelTexts;
}

} // namespace tq::ui
