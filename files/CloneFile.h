// Clone files (*.380): 419 lines of 32 characters, header, settings, VFO
// rows, dialer texts, channels, trailer.
#pragma once

#include "core/Image.h"

#include <string>

namespace tq {

enum class FileResult {
    Ok,
    DataError,     // "Data Error": a line length, the header or the trailer is wrong
    FileOpenError, // "File Open Error": cannot open, read, decode or write
};

enum class OpenMode {
    Open,    // File > Open: the model option and CloneKindA stay as they are
    StartUp, // LoadCloneFile: the header selects the model option and the kind
};

// Reads and decodes path into a scratch image and replaces image only when the
// whole file decoded; on failure image is untouched. On success DataChanged is
// cleared. Accepts CR LF or LF line ends; ignores anything after line 419.
FileResult ReadCloneFile(Image& image, const std::string& path, OpenMode mode);

// Rebuilds the settings lines from the controls (MakeSettingsData), encodes
// the image and writes it with CR LF line ends through a temporary file beside
// path that is renamed over it only when everything is written. On success
// DataChanged is cleared; on failure the previous file is intact.
FileResult WriteCloneFile(Image& image, const std::string& path);

// The 419 lines a save writes, without line ends (rebuilds the settings lines).
std::string EncodeCloneFile(Image& image);

// File > New: all-zero settings decoded, dialer boxes empty, VFO defaults,
// channels 0..199 empty; model option, CloneKindA and the template row kept.
// Clears DataChanged.
void NewImage(Image& image);

// The window title: AppTitle, or AppTitle " - " and the file name of path.
std::string WindowTitle(const std::string& currentFile);

// The message shown for an outcome ("Data Error", "File Open Error"), empty for Ok.
const char* FileResultMessage(FileResult result);

} // namespace tq
