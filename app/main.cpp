// tq380: the desktop clone utility for the TQ-380.
#include "core/CommandLine.h"
#include "ui/Branding.h"
#include "ui/ProgramOptions.h"
#include "ui/Prompts.h"
#include "ui/StartUp.h"
#include "ui/StringTable.h"
#include "ui/edit/ChannelEditing.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <chrono>
#include <iostream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tq380"));
    QCoreApplication::setApplicationName(QStringLiteral("tq380"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.43.00"));
    QApplication::setWindowIcon(tq::ui::ProgramIcon());

    const tq::ui::ProgramOptions options =
        tq::ui::ParseProgramOptions(QCoreApplication::arguments());
    if (!options.error.isEmpty()) {
        std::cerr << "tq380: " << options.error.toStdString() << "\n\n"
                  << tq::ui::ProgramUsage().toStdString();
        return 2;
    }
    if (options.help) {
        std::cout << tq::ui::ProgramUsage().toStdString();
        return 0;
    }
    if (options.version) {
        std::cout << "tq380 " << tq::ui::VersionText().toStdString() << '\n';
        return 0;
    }

    const QLocale locale =
        options.language.isEmpty() ? QLocale::system() : QLocale(options.language);
    if (!options.language.isEmpty()) {
        QLocale::setDefault(locale);
    }
    const tq::ui::StringTable strings = tq::ui::StringTable::Builtin(tq::ui::LanguageOf(locale));

    tq::ui::AppState state;
    state.CommandFile = tq::PrepareCommandFile(QFile::encodeName(options.file).toStdString());
    state.demo = options.demo;
    state.portDevice = options.portDevice;
    state.programDir = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    state.configDir =
        QFile::encodeName(
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                .filePath(QStringLiteral("tq380")))
            .toStdString();

    tq::ui::DialogPrompts prompts;
    tq::ui::StartUp startUp(state, prompts, strings, std::chrono::seconds(2));
    // The channel edit dialog and the radio commands attach here once the
    // main window has loaded (startUp's mainWindowLoaded signal). The window
    // owns what attaches to it.
    QObject::connect(&startUp, &tq::ui::StartUp::mainWindowLoaded,
                     [](tq::ui::frmMain& window) { new tq::ChannelEditing(window); });
    startUp.Run();
    return app.exec();
}
