/*
 * Turns the command line into a ProgramOptions and holds the usage text that describes it. The
 * parser goes through the arguments once, left to right: those that begin with two dashes set a
 * field, and the first of the others becomes the file. Problems are neither thrown nor printed but
 * left in the error field, so a caller has to look there before using the rest.
 */
#include "ui/ProgramOptions.h"

namespace tq::ui {

// A value may follow an equals sign or be the next argument: --port=COM3 and --port COM3 both give
// portDevice COM3. An option given twice keeps its last value.
ProgramOptions ParseProgramOptions(const QStringList& arguments) {
    ProgramOptions options;
    bool optionsEnded = false;
    // Kept apart from options.file, so that an empty first argument still counts as the file.
    bool haveFile = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (!optionsEnded && argument.startsWith(QLatin1String("--"))) {
            const int equals = argument.indexOf(QLatin1Char('='));
            const QString name = equals < 0 ? argument : argument.left(equals);
            const bool inlineValue = equals >= 0;
            // Moves i past a value taken from the next argument, so the loop does not meet it
            // again as a file or option.
            auto takeValue = [&](QString& into) {
                if (inlineValue) {
                    into = argument.mid(equals + 1);
                } else if (i + 1 < arguments.size()) {
                    into = arguments.at(++i);
                } else {
                    options.error = QStringLiteral("%1 needs a value").arg(name);
                }
            };
            // Later arguments are all plain, so a file whose name starts with dashes can be
            // opened.
            if (argument == QLatin1String("--")) {
                optionsEnded = true;
            } else if (name == QLatin1String("--demo") && !inlineValue) {
                options.demo = true;
            } else if (name == QLatin1String("--port")) {
                takeValue(options.portDevice);
            } else if (name == QLatin1String("--lang")) {
                takeValue(options.language);
            } else if (name == QLatin1String("--help") && !inlineValue) {
                options.help = true;
            } else if (name == QLatin1String("--version") && !inlineValue) {
                options.version = true;
            } else {
                // A switch with a value, such as --demo=1, ends here too.
                options.error = QStringLiteral("unknown option %1").arg(argument);
            }
            // The first error ends the parse; fields set before it keep their values.
            if (!options.error.isEmpty()) {
                return options;
            }
            continue;
        }
        // Only the first plain argument names the file; any later one is ignored.
        if (!haveFile) {
            options.file = argument;
            haveFile = true;
        }
    }
    return options;
}

QString ProgramUsage() {
#ifdef Q_OS_WIN
    // No virtual radio on Windows; the radio's port is a COM port.
    return QStringLiteral(
        "Usage: tq380 [--lang en|ja] [--port COMn] [FILE.380]\n"
        "\n"
        "Opens the Korvax TQ-380 Clone Utility, with FILE.380 loaded when given.\n"
        "\n"
        "  --lang LANG    menus in English (en) or Japanese (ja) for this run;\n"
        "                 by default the language of Windows\n"
        "  --port COMn    the COM port of the radio's cable, for this run\n"
        "  --help         show this text\n"
        "  --version      show the version\n");
#endif
    return QStringLiteral(
        "Usage: tq380 [--lang en|ja] [--demo] [--port DEVICE] [FILE.380]\n"
        "\n"
        "Opens the Korvax TQ-380 Clone Utility, with FILE.380 loaded when given.\n"
        "\n"
        "  --lang LANG    menus in English (en) or Japanese (ja) for this run;\n"
        "                 by default the language of the desktop session\n"
        "  --demo         work against the built-in virtual radio\n"
        "  --port DEVICE  the serial device of the radio, for this run\n"
        "  --help         show this text\n"
        "  --version      show the version\n");
}

} // namespace tq::ui
