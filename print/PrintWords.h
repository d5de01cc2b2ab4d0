// The words of a printout in the language chosen for it, whatever the
// language of the program's run: the window prints in Japanese from an
// English session and tq380ctl, which installs no translation, in either.
#pragma once

#include "print/PrintOptions.h"

#include <QFont>
#include <QString>
#include <QTranslator>

#include <memory>
#include <string_view>

namespace tq::print {

class PrintWords {
public:
    explicit PrintWords(PrintLanguage language);
    ~PrintWords();
    PrintWords(const PrintWords&) = delete;
    PrintWords& operator=(const PrintWords&) = delete;

    PrintLanguage Language() const { return language_; }
    // Whether the Japanese words could be loaded (always true for English).
    bool Loaded() const { return language_ == PrintLanguage::English || translator_ != nullptr; }

    // The text of context in the language; the text itself where it has no
    // translation (the radio's values, the user's names).
    QString Text(const char* context, std::string_view source) const;
    // The printout's own words (context "Print").
    QString Own(std::string_view source) const { return Text("Print", source); }
    // The grid words (context "Channel"), the settings captions ("Settings").
    QString Channel(std::string_view source) const { return Text("Channel", source); }
    QString Settings(std::string_view source) const { return Text("Settings", source); }

    // A font of pointSize with the glyphs of the language.
    QFont Font(double pointSize, bool bold = false) const;

private:
    PrintLanguage language_;
    std::unique_ptr<QTranslator> translator_;
};

} // namespace tq::print
