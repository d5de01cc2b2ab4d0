// What the desktop program keeps for the length of a run besides its
// windows: the image, the current clone file, the port number, and where the
// port file and the window placement are kept.
#pragma once

#include "core/Image.h"

#include <QString>
#include <filesystem>
#include <string>

namespace tq::ui {

struct AppState {
    Image image;
    std::string CurrentFile; // the clone file last opened or saved
    std::string CommandFile; // the clone file named on the command line
    int CommPort = 1;        // 1..14, kept in the port file between runs

    // Options for the radio commands, kept for them as given.
    bool demo = false;
    QString portDevice;

    std::filesystem::path programDir; // folder of the executable
    std::filesystem::path configDir;  // the user's configuration folder
    QString placementFile;            // empty: the user's settings store
};

} // namespace tq::ui
