// tq380: the desktop clone utility for the TQ-380.
#include "Version.h"
#include "core/CommandLine.h"
#include "link/PortNames.h"
#include "ui/Branding.h"
#include "ui/LocalPaths.h"
#include "ui/Logging.h"
#include "ui/PathText.h"
#include "ui/ProgramOptions.h"
#include "ui/Prompts.h"
#include "ui/RecoveryOffer.h"
#include "ui/StartUp.h"
#include "ui/StopSignals.h"
#include "ui/StringTable.h"
#include "ui/Translations.h"
#include "ui/edit/ChannelEditing.h"
#include "ui/frmMain.h"
#include "ui/radio/DemoRadio.h"
#include "ui/radio/RadioCommands.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>
#include <iostream>

#ifdef Q_OS_WIN
#include <cstdio>
#include <windows.h>

#include <shellapi.h> // after windows.h, which it needs
#endif

namespace {

// The arguments as given: a file name need not be UTF-8 (see LocalPaths).
QStringList RawArguments(int argc, char* argv[]) {
    QStringList arguments;
#ifdef Q_OS_WIN
    // The wide command line: the narrow argv holds only what the ANSI code
    // page can say.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    for (int i = 0; wide != nullptr && i < count; ++i) {
        arguments << QString::fromWCharArray(wide[i]);
    }
    ::LocalFree(wide);
#else
    for (int i = 0; i < argc; ++i) {
        arguments << tq::ui::PathFromLocal(QByteArray(argv[i]));
    }
#endif
    return arguments;
}

#ifdef Q_OS_WIN
// The window program has no console of its own. What it prints before any
// window (--help, --version, a wrong command line) goes where standard output
// is redirected, or else to the console of the command prompt it was started
// from.
void AttachParentConsole() {
    if (::GetFileType(::GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN) {
        return;
    }
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
        std::cout.clear();
        std::cerr.clear();
    }
}
#endif

// Answers --help, --version and a wrong command line before any window
// system is needed, so they work on a terminal without a display. Returns
// the exit status, or -1 to go on.
int AnswerWithoutWindow(const tq::ui::ProgramOptions& options) {
#ifdef Q_OS_WIN
    if (!options.error.isEmpty() || options.demo || options.help || options.version) {
        AttachParentConsole();
    }
#endif
    if (!options.error.isEmpty()) {
        std::cerr << "tq380: " << options.error.toStdString() << "\n\n"
                  << tq::ui::ProgramUsage().toStdString();
        return 2;
    }
    if (options.demo && !options.portDevice.isEmpty()) {
        std::cerr << "tq380: --demo and --port cannot be used together\n\n"
                  << tq::ui::ProgramUsage().toStdString();
        return 2;
    }
    if (options.demo && !tq::ui::DemoRadio::Available()) {
        std::cerr << "tq380: --demo: this build has no virtual radio\n";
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
    return -1;
}

// SIGINT and SIGTERM: the first closes the window as its close button does
// (so the demonstration radio's folder goes, the port and its lock are let
// go, unsaved changes are offered for saving), the second ends the program
// at once. Before the window is up there is nothing to close.
void EndOnStopSignals(tq::ui::StopSignals& stopSignals, tq::ui::StartUp& startUp,
                      const QPointer<tq::ui::RadioCommands>& radio) {
    QObject::connect(
        &stopSignals, &tq::ui::StopSignals::received, [&startUp, &radio](int signal, int count) {
            tq::ui::frmMain* window = startUp.mainWindow();
            if (count > 1 || window == nullptr || !window->isVisible()) {
                // From the event loop, which may not run yet.
                const int status = count > 1 ? 128 + signal : 0;
                QTimer::singleShot(0, qApp, [status] { QCoreApplication::exit(status); });
                return;
            }
            // A box waiting for an answer is closed as its Esc would close
            // it, so that nothing waits for nobody.
            while (QWidget* modal = QApplication::activeModalWidget()) {
                if (!modal->close()) {
                    break;
                }
            }
            // Ends the program even if some other window is up.
            QObject::connect(window, &tq::ui::frmMain::unloading, qApp, &QCoreApplication::quit,
                             Qt::QueuedConnection);
            QTimer::singleShot(0, window, [window, radio] {
                if (radio) {
                    radio->CloseOnStopSignal();
                } else {
                    window->close();
                }
            });
        });
}

} // namespace

int main(int argc, char* argv[]) {
    if (const int status =
            AnswerWithoutWindow(tq::ui::ParseProgramOptions(RawArguments(argc, argv)));
        status >= 0) {
        return status;
    }

    tq::ui::PrintOwnWarningsAsProgramMessages();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tq380"));
    QCoreApplication::setApplicationName(QStringLiteral("tq380"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TQ_VERSION));
    QApplication::setWindowIcon(tq::ui::ProgramIcon());
    // Caught before the demonstration radio makes its folder, and until the
    // window and the radio are gone, so that a signal cannot leave litter.
    tq::ui::StopSignals stopSignals;

    // QApplication has taken its own options out of argv by now.
#ifdef _WIN32
    const tq::ui::ProgramOptions options =
        tq::ui::ParseProgramOptions(QCoreApplication::arguments());
#else
    const tq::ui::ProgramOptions options = tq::ui::ParseProgramOptions(RawArguments(argc, argv));
#endif
    if (const int status = AnswerWithoutWindow(options); status >= 0) {
        return status;
    }

    const QLocale locale =
        options.language.isEmpty() ? QLocale::system() : QLocale(options.language);
    if (!options.language.isEmpty()) {
        QLocale::setDefault(locale);
    }
    const tq::ui::Language language = tq::ui::LanguageOf(locale);
    const tq::ui::StringTable strings = tq::ui::StringTable::Builtin(language);
    // Before any window is made: each takes its texts when it is built.
    const tq::ui::Translations translations(language);

    tq::ui::AppState state;
    state.CommandFile = tq::PrepareCommandFile(tq::ui::LocalPath(options.file));
    state.demo = options.demo;
    state.portDevice = options.portDevice;
    state.programDir = tq::ui::PathOfText(QCoreApplication::applicationDirPath());
#ifdef Q_OS_WIN
    // Beside the backups: the user's roaming application data folder.
    QString userFolder = qEnvironmentVariable("APPDATA");
    if (userFolder.isEmpty()) {
        userFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }
    state.configDir = tq::ui::PathOfText(QDir(userFolder).filePath(QStringLiteral("tq380")));
#else
    state.configDir =
        QFile::encodeName(
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                .filePath(QStringLiteral("tq380")))
            .toStdString();
#endif

    // The radio of this run: the demonstration radio, the device of --port,
    // or else the port number of the COM dialog.
    tq::ui::RadioConnection radio;
    if (options.demo) {
        QString error;
        radio.demo = tq::ui::DemoRadio::Start(error);
        if (!radio.demo) {
            std::cerr << "tq380: cannot start the demonstration radio: " << error.toStdString()
                      << '\n';
            return 1;
        }
        radio.device = radio.demo->Device();
        radio.description =
            QCoreApplication::translate("main", "Demo: the built-in virtual TQ-380 on %1")
                .arg(radio.device);
    } else if (!options.portDevice.isEmpty()) {
        const auto device = tq::link::ResolvePortArgument(options.portDevice.toStdString());
        if (!device) {
            std::cerr << "tq380: " << options.portDevice.toStdString()
                      << " is no port: COM1 to COM14 or a device path\n";
            return 2;
        }
        radio.device = QString::fromStdString(*device);
        radio.description =
            QCoreApplication::translate("main", "Radio port for this run: %1").arg(radio.device);
    }

    tq::ui::DialogPrompts prompts;
    QPointer<tq::ui::RadioCommands> radioCommands;
    tq::ui::StartUp startUp(state, prompts, strings, std::chrono::seconds(2));
    EndOnStopSignals(stopSignals, startUp, radioCommands);
    // The channel edit dialog and the radio commands attach here once the
    // main window has loaded (startUp's mainWindowLoaded signal). The window
    // owns what attaches to it.
    QObject::connect(&startUp, &tq::ui::StartUp::mainWindowLoaded,
                     [&radio, &radioCommands, &prompts](tq::ui::frmMain& window) {
                         new tq::ui::ChannelEditing(window.document(), window.EditingSurface());
                         radioCommands = new tq::ui::RadioCommands(window, std::move(radio));
                         tq::ui::AttachRecovery(window, prompts);
                     });
    startUp.Run();
    return app.exec();
}
