/*
 * Copies the path argument into a string of its own, unquoting it at most once.
 */
#include "core/CommandLine.h"

namespace tq {

std::string PrepareCommandFile(std::string_view argument) {
    // The size test keeps a lone quote from counting as both ends.
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"') {
        argument = argument.substr(1, argument.size() - 2);
    }
    return std::string(argument);
}

} // namespace tq
