// Replacing a file without ever leaving it half written: the bytes go to a
// temporary file beside the target, which is renamed over it only when all of
// them are written and on the disk.
#pragma once

#include <string>
#include <string_view>

namespace tq {

// Writes bytes to path through a temporary file in the same folder, made with
// the previous file's permissions (and, where the system allows, its owner and
// group). Returns false, and leaves whatever is at path untouched and no
// temporary file behind, when anything fails, and refuses a target that is
// not a regular file the user may write (a device, FIFO, folder, link loop).
// A symbolic link at path is followed, so the file it points to is replaced
// and the link stays; a dangling link makes the file it points to. The file is
// replaced, not rewritten: a hard link to it keeps the old content. After a
// failure errno tells the system's cause where there was one.
bool WriteFileReplacing(const std::string& path, std::string_view bytes);

enum class NewFileStatus {
    Written,    // path holds bytes, in the file this call created
    NameTaken,  // something (a file, a link, even a dangling one) was at path already
    NameLost,   // the created file was moved or replaced before the bytes were in
    NotMade,    // the file could not be created; error says why
    NotWritten, // created, but the bytes did not all reach the disk; it is removed again
};

struct NewFileResult {
    NewFileStatus status = NewFileStatus::NotMade;
    int error = 0; // errno for NameTaken, NotMade and NotWritten
};

// Creates path, which must not exist, and writes bytes into that very file
// through the descriptor of its creation: a link placed at the name meanwhile
// cannot redirect the write, and a file found there is never opened. Nothing
// at path is ever replaced or removed but the file this call made, which goes
// again when the write fails.
NewFileResult WriteNewFile(const std::string& path, std::string_view bytes);

} // namespace tq
