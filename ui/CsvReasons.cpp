/*
 * Translates the reasons of the CSV import by looking up the English template and only then
 * putting the values in. CsvReasonText and PrintableCsvReasonText both end in Filled and differ in
 * whether the values are escaped first. WithCsvReasonTranslated takes a finished English message
 * instead and exchanges its ending. A template without a translation comes back in English, so a
 * lookup that fails still gives a readable text.
 */
#include "ui/CsvReasons.h"

#include "core/Printable.h"

#include <QCoreApplication>
#include <iterator>

namespace tq::ui {

namespace {

// Has to equal the context written out in the QT_TRANSLATE_NOOP marks: a lookup under another
// context finds nothing and silently leaves the text English.
constexpr const char* kContext = "CsvReason";

// lupdate cannot read the constants of files/; their texts are marked here
// once more.
constexpr const char* kMarked[] = {
    QT_TRANSLATE_NOOP("CsvReason", "%1 fields, the header has %2"),
    QT_TRANSLATE_NOOP("CsvReason", "no free channel is left from channel %1 on"),
    QT_TRANSLATE_NOOP("CsvReason",
                      "is not a channel number 0 to 199 (--pack places the rows in free channels)"),
    QT_TRANSLATE_NOOP("CsvReason", "names a channel already imported from line %1"),
    QT_TRANSLATE_NOOP("CsvReason", "placed in channel %1"),
    QT_TRANSLATE_NOOP("CsvReason", "is not a channel number 0 to 199"),
    QT_TRANSLATE_NOOP("CsvReason", "names a channel already given on line %1"),
    QT_TRANSLATE_NOOP("CsvReason", "is not a tone of the radio's 39-tone list"),
    QT_TRANSLATE_NOOP("CsvReason", "is not one of the radio's 104 DCS codes"),
    QT_TRANSLATE_NOOP("CsvReason", "is not one of %1"),
    QT_TRANSLATE_NOOP("CsvReason", "a frequency is needed"),
    QT_TRANSLATE_NOOP("CsvReason", "is not a frequency in MHz"),
    QT_TRANSLATE_NOOP("CsvReason", "is outside the band %1"),
    QT_TRANSLATE_NOOP("CsvReason", "is not on the 5 kHz or 12.5 kHz raster"),
    QT_TRANSLATE_NOOP("CsvReason",
                      "is not %1, the step the channel edit dialog gives this frequency"),
    QT_TRANSLATE_NOOP("CsvReason", "replaced by %1, the step of the frequency"),
    QT_TRANSLATE_NOOP("CsvReason", "is not an offset of 0 to 99.9950 MHz"),
    QT_TRANSLATE_NOOP("CsvReason", "is not on the 12.5 kHz raster of the step"),
    QT_TRANSLATE_NOOP("CsvReason", "is not on the 5 kHz raster of the step"),
    QT_TRANSLATE_NOOP("CsvReason", "is a cross mode this radio cannot represent (only Tone->Tone)"),
    QT_TRANSLATE_NOOP("CsvReason", "differs from DtcsCode; this radio has one DCS code"),
    QT_TRANSLATE_NOOP("CsvReason", "is a polarity this radio cannot represent (only NN)"),
    QT_TRANSLATE_NOOP("CsvReason", "is longer than 6 characters"),
    QT_TRANSLATE_NOOP("CsvReason", "has a character outside the radio's name characters"),
    QT_TRANSLATE_NOOP("CsvReason", "dropped the characters the radio cannot show, leaving \"%1\""),
    QT_TRANSLATE_NOOP("CsvReason", "cut to 6 characters, \"%1\""),
    QT_TRANSLATE_NOOP("CsvReason", "taken as FM, the one FM mode of this radio"),
    QT_TRANSLATE_NOOP("CsvReason", "is a mode this radio does not have (only FM)"),
    QT_TRANSLATE_NOOP("CsvReason", "is neither a power in watts nor a power level"),
    QT_TRANSLATE_NOOP("CsvReason", "mapped to %1 by its order among the powers of the file"),
    QT_TRANSLATE_NOOP("CsvReason", "channel %1 \"%2\" %3 MHz by \"%4\" %5 MHz"),
};

// The translated template filled by the files/ rule itself, so that both
// languages put the values in the same way.
QString Filled(const CsvReason& why, const std::vector<std::string>& arguments) {
    // The key is the template with its %1 still in it. "names a channel already given on line %1"
    // can be found; the same text with 12 filled in could not.
    const std::string pattern =
        QCoreApplication::translate(kContext, why.pattern.c_str()).toStdString();
    return QString::fromStdString(FillReason(pattern, arguments));
}

} // namespace

QString CsvReasonText(const CsvReason& why) {
    return Filled(why, why.arguments);
}

QString PrintableCsvReasonText(const CsvReason& why) {
    // The values are escaped in a copy before filling, so the escaping touches what came from the
    // file and not the translated words around it.
    std::vector<std::string> arguments;
    for (const std::string& argument : why.arguments) {
        arguments.push_back(Printable(argument));
    }
    return Filled(why, arguments);
}

QString WithCsvReasonTranslated(const std::string& message, const CsvReason& why) {
    const std::string english = why.Text();
    // Every string ends with an empty one, so an empty pattern is ruled out first. A message that
    // ends in something else is returned as given.
    if (why.pattern.empty() || !message.ends_with(english)) {
        return QString::fromStdString(message);
    }
    return QString::fromStdString(message.substr(0, message.size() - english.size())) +
           CsvReasonText(why);
}

// The span only points at the static array, so it stays valid for the whole run.
std::span<const char* const> MarkedCsvReasons() {
    return {std::begin(kMarked), std::end(kMarked)};
}

} // namespace tq::ui
