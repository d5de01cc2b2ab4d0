/*
 * Maps system paths into a substitute root folder and back, so lookups can run against an
 * imitation tree; when the root is empty or "/", both directions return the path untouched.
 */
#include "link/SystemRoot.h"

#include <cstdlib>

namespace tq::link {

std::string SystemRoot::Under(std::string_view absolute) const {
    if (IsReal()) {
        return std::string(absolute);
    }
    std::string tail(absolute);
    // Joining an absolute path with / would replace the root, so leading slashes go first:
    // "/dev/x" under "/tmp/r" gives "/tmp/r/dev/x".
    while (!tail.empty() && tail.front() == '/') {
        tail.erase(tail.begin());
    }
    return (path / tail).string();
}

std::string SystemRoot::SystemName(const std::string& underRoot) const {
    if (IsReal()) {
        return underRoot;
    }
    const std::string prefix = path.string();
    if (underRoot.size() > prefix.size() && underRoot.compare(0, prefix.size(), prefix) == 0) {
        std::string rest = underRoot.substr(prefix.size());
        return rest.front() == '/' ? rest : "/" + rest;
    }
    return underRoot;
}

bool SystemRoot::IsReal() const {
    return path.empty() || path == "/";
}

SystemRoot DefaultSystemRoot() {
    SystemRoot root;
    if (const char* folder = std::getenv("TQ380_SYSTEM_ROOT"); folder && *folder) {
        root.path = folder;
    }
    return root;
}

} // namespace tq::link
