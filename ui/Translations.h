// The translations of the window's own texts (pages, frames, buttons, dialogs,
// messages) for the language of the run. English is the source language of
// every text, so English installs nothing; Japanese installs the program's
// translation, built into it, and Qt's own (message box buttons, the file
// dialog) where the system has them.
#pragma once

#include "ui/StringTable.h"

#include <QTranslator>
#include <memory>
#include <vector>

namespace tq::ui {

class Translations {
public:
    // Installs them into the application; the windows made afterwards show
    // their texts in the language.
    explicit Translations(Language language);
    // Removes them again.
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether the program's own translation was installed.
    bool Installed() const { return program_ != nullptr; }

private:
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};

} // namespace tq::ui
