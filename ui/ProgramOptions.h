// The desktop program's command line: an optional clone file to open at
// start, and options of our own that never become that path.
#pragma once

#include <QString>
#include <QStringList>

namespace tq::ui {

struct ProgramOptions {
    QString file;       // the first argument that is not an option, as given
    bool demo = false;  // --demo: work against the built-in virtual radio
    QString portDevice; // --port DEVICE: the device of the radio
    QString language;   // --lang LANG: the caption language for this run
    bool help = false;
    bool version = false;
    QString error; // not empty when the command line could not be used
};

// arguments as QCoreApplication::arguments() gives them (program first).
ProgramOptions ParseProgramOptions(const QStringList& arguments);

QString ProgramUsage();

} // namespace tq::ui
