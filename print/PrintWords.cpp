#include "print/PrintWords.h"

#include <string>

namespace tq::print {

PrintWords::PrintWords(PrintLanguage language) : language_(language) {
    if (language != PrintLanguage::Japanese) {
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("tq380_ja"), QStringLiteral(":/tq380print/i18n"))) {
        translator_ = std::move(translator);
    }
}

PrintWords::~PrintWords() = default;

QString PrintWords::Text(const char* context, std::string_view source) const {
    const std::string text(source); // translate() wants the text NUL-terminated
    if (translator_ != nullptr && !text.empty()) {
        const QString translated = translator_->translate(context, text.c_str());
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromStdString(text);
}

QFont PrintWords::Font(double pointSize, bool bold) const {
    QFont font;
    // The Japanese font the package depends on has the Latin letters too;
    // the English printout keeps the window's usual sans-serif.
    if (language_ == PrintLanguage::Japanese) {
        font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                          QStringLiteral("DejaVu Sans")});
    } else {
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("IPAPGothic")});
    }
    font.setStyleHint(QFont::SansSerif);
    // No ligatures: "Off" stays three letters for whoever copies the text.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace tq::print
