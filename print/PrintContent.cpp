/*
 * Turns an image into the text tables that the page composer lays out. BuildPrintContent fills the
 * header texts, then appends the PrintTables of the chosen parts, built by the helpers from the
 * image's stored texts and settings. Words go through PrintWords for the chosen language, while
 * channel names, frequencies and dialer memories are copied untranslated. Where a table has
 * headings, they and the row cells are built separately, so both have to follow the same column
 * order.
 */
#include "print/PrintContent.h"

#include "core/ModelNames.h"
#include "core/SettingsTable.h"
#include "core/Tables.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace tq::print {

namespace {

// The words the printout reuses from the window, in the contexts the window
// translates them in.
constexpr const char* kWindowContext = "tq::ui::frmMain";
constexpr const char* kDialerContext = "tq::ui::SettingsPage2";
constexpr const char* kEditContext = "tq::ui::dlgModify";
// QT_TRANSLATE_NOOP yields the plain string and marks it for Qt's lupdate, which can't follow a
// context passed in a variable. The context given here has to match the constant used at lookup,
// or Text() falls back to the source word.
[[maybe_unused]] constexpr std::array kWindowWords = {
    QT_TRANSLATE_NOOP("tq::ui::frmMain", "Settings 1"),
    QT_TRANSLATE_NOOP("tq::ui::frmMain", "Settings 2"),
    QT_TRANSLATE_NOOP("tq::ui::SettingsPage2", "Auto Dialer"),
    QT_TRANSLATE_NOOP("tq::ui::dlgModify", "Skip"),
};

// The printout's own words.
[[maybe_unused]] constexpr std::array kOwnWords = {
    QT_TRANSLATE_NOOP("Print", "not saved"),
    QT_TRANSLATE_NOOP("Print", "CH"),
    QT_TRANSLATE_NOOP("Print", "Memory channels"),
    QT_TRANSLATE_NOOP("Print", "No channels in use"),
    QT_TRANSLATE_NOOP("Print", "VFO / Call / Repeater"),
};

// The grid columns of a channel row in the order an owner reads them:
// where, what tone, then the rest.
constexpr std::array kChannelColumns = {ColName,   ColFreq,   ColShiftDir, ColOffset, ColToneMode,
                                        ColTxTone, ColRxTone, ColDcs,      ColStep,   ColPower};
constexpr std::array kVfoColumns = {ColFreq,   ColShiftDir, ColOffset, ColToneMode, ColTxTone,
                                    ColRxTone, ColDcs,      ColStep,   ColPower};
// The order matters: the position of a label is also the row index into image.VfoText.
constexpr std::array<std::string_view, 3> kVfoLabels = {"VFO", "CALL", "RPT"};

QString FromStore(const std::string& text) {
    return QString::fromStdString(text);
}

// The frequency as the grid shows it, without the skip marker (the table has
// a column of its own for it).
QString FrequencyText(const std::string& text) {
    QString frequency = FromStore(text);
    // One trailing marker goes: "145.500*" becomes "145.500", and a text without it stays as it
    // is.
    if (frequency.endsWith(QLatin1Char('*'))) {
        frequency.chop(1);
    }
    return frequency;
}

// A name is the user's own text, so it bypasses translation: one that happens to equal a grid word
// must print unchanged.
QString CellText(const std::string& text, int column, const PrintWords& words) {
    switch (column) {
    case ColFreq:
        return FrequencyText(text);
    case ColName:
        return FromStore(text);
    default:
        return words.Channel(text); // the words among them are translated
    }
}

QStringList Headings(std::span<const MemColumn> columns, const PrintWords& words) {
    QStringList headings;
    for (const MemColumn column : columns) {
        headings.append(words.Channel(GridHeader[static_cast<std::size_t>(column)]));
    }
    return headings;
}

// With details a row has 12 cells: the number, the ten of kChannelColumns and the skip mark.
// Without them it has three. A cell added to the rows needs its heading at the same position.
PrintTable ChannelTable(const Image& image, const PrintOptions& options, const PrintWords& words,
                        bool withDetails) {
    PrintTable table;
    table.title = words.Own("Memory channels");
    table.emptyNote = words.Own("No channels in use");
    table.headings.append(words.Own("CH"));
    if (withDetails) {
        table.headings.append(Headings(kChannelColumns, words));
        table.headings.append(words.Text(kEditContext, "Skip"));
    } else {
        table.headings.append(words.Channel("Name"));
        table.headings.append(words.Channel("Frequency"));
    }
    for (const int channel : PrintedChannels(image, options)) {
        const auto& texts = image.MemText[static_cast<std::size_t>(channel)];
        QStringList row = {QString::number(channel)};
        if (withDetails) {
            for (const MemColumn column : kChannelColumns) {
                row.append(CellText(texts[column], column, words));
            }
            // FrequencyText has removed the marker from the frequency, so the skip state is read
            // from the numeric value instead. A channel that isn't skipped gets an empty cell,
            // which keeps the row as long as the headings.
            const bool skipped = image.MemValue[static_cast<std::size_t>(channel)][ColSkip] == 1;
            row.append(skipped ? words.Text(kEditContext, "Skip") : QString());
        } else {
            row.append(FromStore(texts[ColName]));
            row.append(FrequencyText(texts[ColFreq]));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

PrintTable VfoTable(const Image& image, const PrintWords& words) {
    PrintTable table;
    table.title = words.Own("VFO / Call / Repeater");
    // An empty heading over the labels keeps the nine others above their own columns.
    table.headings.append(QString());
    table.headings.append(Headings(kVfoColumns, words));
    for (std::size_t row = 0; row < kVfoLabels.size(); ++row) {
        QStringList cells = {
            QString::fromLatin1(kVfoLabels[row].data(), static_cast<int>(kVfoLabels[row].size()))};
        for (const MemColumn column : kVfoColumns) {
            cells.append(CellText(image.VfoText[row][column], column, words));
        }
        table.rows.push_back(std::move(cells));
    }
    return table;
}

QString Trimmed(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size())).trimmed();
}

// A control as its page shows it: a list by its label and unit with the item
// chosen, a check box in a frame by the frame's question and its text, a
// slider by its frame and position.
QStringList SettingsRow(const SettingsControl& control, int value, const PrintWords& words) {
    QString caption;
    if (control.widget == SettingsWidget::Check && !control.frame.empty()) {
        caption = words.Settings(control.frame) + QLatin1Char(' ');
    }
    caption += words.Settings(control.caption);
    if (!control.unit.empty()) {
        caption += QLatin1Char(' ') + words.Settings(control.unit);
    }
    QString shown;
    switch (control.widget) {
    case SettingsWidget::List:
        // A value outside the list prints as its number rather than indexing past the end: with
        // three items, 2 shows the last one and 3 shows "3".
        if (value >= 0 && value < static_cast<int>(control.items.size())) {
            const std::string_view item = control.items[static_cast<std::size_t>(value)];
            // The padding has to go before the lookup, because a translation is found by the exact
            // source text.
            shown = words.Settings(Trimmed(item).toStdString());
        } else {
            shown = QString::number(value);
        }
        break;
    case SettingsWidget::Check:
        shown = words.Channel(OnOffText[value == 1 ? 1 : 0]);
        break;
    case SettingsWidget::Slider:
        shown = QString::number(value);
        break;
    }
    return {caption, shown};
}

PrintTable SettingsPageTable(const Image& image, int page, const PrintWords& words) {
    PrintTable table;
    table.title = words.Text(kWindowContext, page == 1 ? "Settings 1" : "Settings 2");
    // One table describes both pages. The member pointer in a control picks its value out of
    // image.settings, and the rows keep the table's order.
    for (const SettingsControl& control : SettingsTable) {
        if (control.page == page) {
            table.rows.push_back(SettingsRow(control, image.settings.*control.member, words));
        }
    }
    return table;
}

PrintTable DialerTable(const Image& image, const PrintWords& words) {
    PrintTable table;
    table.title = words.Text(kDialerContext, "Auto Dialer");
    for (int k = 0; k < kDialCount; ++k) {
        // The memories are numbered from 1 on paper but stored from 0, so k = 0 gives "M1".
        table.rows.push_back({QStringLiteral("M%1").arg(k + 1),
                              FromStore(image.settings.txtDial[static_cast<std::size_t>(k)])});
    }
    return table;
}

} // namespace

std::vector<int> PrintedChannels(const Image& image, const PrintOptions& options) {
    std::vector<int> channels;
    // Walking the channel numbers, not the selection, gives ascending order without duplicates and
    // ignores numbers out of range: a selection of 7, 3, 3 prints 3 and 7 if both are in use. A
    // selection that is present but empty prints no channel, unlike an absent one.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!image.MemFlag[static_cast<std::size_t>(channel)]) {
            continue;
        }
        if (options.selection && std::find(options.selection->begin(), options.selection->end(),
                                           channel) == options.selection->end()) {
            continue;
        }
        channels.push_back(channel);
    }
    return channels;
}

PrintContent BuildPrintContent(const Image& image, const PrintOptions& options,
                               const PrintWords& words) {
    PrintContent content;
    content.fileLabel = options.fileName.empty()
                            ? words.Own("not saved")
                            : QFileInfo(QString::fromStdString(options.fileName)).fileName();
    const std::string_view model = ModelCaption(image.settings.opbModel);
    content.model = QString::fromLatin1(model.data(), static_cast<int>(model.size()));
    content.date = options.date.toString(Qt::ISODate);
    // The card returns before options.parts is read, so it lists the channels even when
    // parts.channels is off.
    if (options.layout == PrintLayout::Card) {
        content.tables.push_back(ChannelTable(image, options, words, false));
        return content;
    }
    const PrintParts& parts = options.parts;
    if (parts.channels) {
        content.tables.push_back(ChannelTable(image, options, words, true));
    }
    if (parts.vfo) {
        content.tables.push_back(VfoTable(image, words));
    }
    if (parts.settings) {
        content.tables.push_back(SettingsPageTable(image, 1, words));
        content.tables.push_back(SettingsPageTable(image, 2, words));
    }
    if (parts.dialer) {
        content.tables.push_back(DialerTable(image, words));
    }
    return content;
}

} // namespace tq::print
