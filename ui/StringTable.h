// The caption string table: numbered texts in English and Japanese, of which
// one language is picked for the run.
#pragma once

#include <QHash>
#include <QLocale>
#include <QString>
#include <optional>

namespace tq::ui {

enum class Language { English, Japanese };

// Japanese when the first interface language of the locale is Japanese,
// English for every other.
Language LanguageOf(const QLocale& locale);

class StringTable {
public:
    // Parses the table text: lines "id<TAB>English<TAB>Japanese"; blank lines
    // and lines starting with '#' are skipped, as is any malformed line.
    static StringTable Parse(const QString& tableText, Language language);
    // The table built into the program.
    static StringTable Builtin(Language language);

    std::optional<QString> Text(int id) const;
    Language language() const { return language_; }

private:
    QHash<int, QString> texts_;
    Language language_ = Language::English;
};

} // namespace tq::ui
