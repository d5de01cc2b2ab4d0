// A seam for tests of WriteNewFile: the moment right after the file is created
// and before its bytes go in, where another process sharing the folder could
// act. No program sets it; a test does, to act in that moment itself.
#pragma once

#include <string>

namespace tq::seam {

// hook runs with the new file's path after each creation (nullptr: nothing).
void SetAfterNewFileCreated(void (*hook)(const std::string& path));

} // namespace tq::seam
