// Clone files (*.380): 419 lines of 32 characters, header, settings, VFO
// rows, dialer texts, channels, trailer.
#pragma once

#include "core/Image.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

inline constexpr int kCloneFileLines = 419;
inline constexpr int kCloneLineLength = 32;

enum class FileResult {
    Ok,
    DataError,     // "Data Error": a line length, the header or the trailer is wrong
    FileOpenError, // "File Open Error": cannot open, read, decode or write
};

enum class OpenMode {
    Open,    // the model option and CloneKindA stay as they are
    StartUp, // the header selects the model option and the kind (File > Open,
             // the command line, tq380ctl)
};

// Reads and decodes path, changing image only when the whole file decodes; on
// failure image is untouched. On success DataChanged is cleared. Accepts CR LF
// or LF line ends; ignores anything after line 419.
// Anything but a regular file (a FIFO, a device, a folder) is a FileOpenError
// at once.
// When why is given, a failure puts its cause there ("no such file", "line
// 17 has 31 characters, not 32", ...), without the path.
FileResult ReadCloneFile(Image& image, const std::string& path, OpenMode mode,
                         std::string* why = nullptr);

// ReadCloneFile on the bytes of a file already in memory.
FileResult DecodeCloneFile(Image& image, std::string_view bytes, OpenMode mode,
                           std::string* why = nullptr);

// Rebuilds the settings lines from the controls (MakeSettingsData), encodes
// the image and writes it with CR LF line ends through a temporary file beside
// path that is renamed over it only when everything is written. On success
// DataChanged is cleared; on failure the previous file is intact and why,
// when given, holds the cause.
FileResult WriteCloneFile(Image& image, const std::string& path, std::string* why = nullptr);

// The 419 lines a save writes, without line ends (rebuilds the settings lines
// and, as every VFO encode does, sets the Repeater row's frequency number).
std::vector<std::string> EncodeCloneFile(Image& image);
// The bytes a save writes: those lines, each ended by CR LF.
std::string EncodeCloneFileBytes(Image& image);
// The bytes a save writes, or nullopt when a line would not read back (a save
// refuses such an image).
std::optional<std::string> WritableCloneFileBytes(Image& image);
// The bytes a save writes for lines EncodeCloneFile gave.
std::string JoinCloneFileLines(const std::vector<std::string>& lines);

// The header line a save writes for the image's model option and kind.
std::string_view CloneFileHeader(const Image& image);

// File > New: all-zero settings decoded, dialer boxes empty, VFO defaults,
// channels 0..199 empty; model option, CloneKindA and the template row kept.
// Clears DataChanged.
void NewImage(Image& image);

// The image as the program holds it once started: empty channels, the
// template row, all-zero settings decoded, the VFO defaults of the model
// option, and the given model option and kind. DataChanged is clear.
Image StartUpImage(int variant = 0, bool cloneKindA = false);

// The window title: AppTitle, or AppTitle " - " and the file name of path.
std::string WindowTitle(const std::string& currentFile);

// The message shown for an outcome ("Data Error", "File Open Error"), empty for Ok.
const char* FileResultMessage(FileResult result);

} // namespace tq
