#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace tq::ui {

namespace {

std::unique_ptr<QTranslator> Load(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    return translator;
}

} // namespace

Translations::Translations(Language language) {
    if (language != Language::Japanese) {
        return;
    }
    program_ = Load(QStringLiteral("tq380_ja"), QStringLiteral(":/tq380/i18n"));
    // Without Qt's own translation the standard buttons read "Yes", "No" and
    // "Cancel"; everything else is still Japanese.
    qt_ = Load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translations::~Translations() {
    for (const auto& translator : {program_.get(), qt_.get()}) {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
        }
    }
}

} // namespace tq::ui
