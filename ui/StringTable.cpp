/*
 * Picks the language of the run from the locale and loads the numbered captions of that one
 * language into a hash. Builtin reads the embedded resource and hands its text to Parse; Text then
 * answers lookups by number.
 */
#include "ui/StringTable.h"

#include <QFile>
#include <QStringList>

namespace tq::ui {

Language LanguageOf(const QLocale& locale) {
    const QStringList languages = locale.uiLanguages();
    const QString first = languages.isEmpty() ? locale.name() : languages.constFirst();
    return first.startsWith(QLatin1String("ja"), Qt::CaseInsensitive) ? Language::Japanese
                                                                      : Language::English;
}

StringTable StringTable::Parse(const QString& tableText, Language language) {
    StringTable table;
    table.language_ = language;
    const int column = language == Language::Japanese ? 2 : 1;
    for (const QString& line : tableText.split(QLatin1Char('\n'))) {
        QString trimmedEnd = line;
        if (trimmedEnd.endsWith(QLatin1Char('\r'))) {
            trimmedEnd.chop(1);
        }
        if (trimmedEnd.isEmpty() || trimmedEnd.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QStringList fields = trimmedEnd.split(QLatin1Char('\t'));
        bool isNumber = false;
        const int id = fields.value(0).toInt(&isNumber);
        // Splitting keeps empty fields, so a line ending in a tab after the English text still has
        // three and stores an empty Japanese text, which Text returns as an empty string, not as
        // nullopt.
        if (!isNumber || fields.size() != 3) {
            continue;
        }
        // A later line with the same number replaces the earlier one.
        table.texts_.insert(id, fields.at(column));
    }
    return table;
}

StringTable StringTable::Builtin(Language language) {
    QFile file(QStringLiteral(":/tq380/strings.tsv"));
    if (!file.open(QIODevice::ReadOnly)) {
        // Without the resource the table is empty but still knows its language.
        return Parse(QString(), language);
    }
    return Parse(QString::fromUtf8(file.readAll()), language);
}

std::optional<QString> StringTable::Text(int id) const {
    const auto found = texts_.constFind(id);
    if (found == texts_.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

} // namespace tq::ui
