/*
 * Turns the argument list into positional words and a list of name and value pairs in the order
 * they were typed. The caller's two name sets decide whether an option consumes a value, takes
 * none or is refused. The first bad argument ends the parse with a message, so no half-filled Args
 * gets out. The lookups scan the whole pair list, so a repeated option keeps all its values.
 */
#include "cli/Args.h"

namespace tq::cli {

std::optional<Args> Args::Parse(const std::vector<std::string>& argv,
                                const std::set<std::string>& valueOptions,
                                const std::set<std::string>& flagOptions, std::string& error) {
    Args args;
    bool onlyPositional = false;
    for (size_t i = 0; i < argv.size(); ++i) {
        std::string arg = argv[i];
        // A lone "-" and an empty string are shorter than two characters and count as positional.
        // An argument such as -5 is refused below unless it comes after "--" or as an option's
        // value.
        if (onlyPositional || arg.size() < 2 || arg[0] != '-') {
            args.positional_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            onlyPositional = true;
            continue;
        }
        std::string name;
        std::optional<std::string> inlineValue;
        if (arg == "-o") {
            name = "output";
        } else if (arg.rfind("--", 0) == 0) {
            name = arg.substr(2);
            // Only the first equals sign splits: --name=a=b gives the value a=b, and --name= gives
            // an empty value that still counts as given.
            if (auto eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name = name.substr(0, eq);
            }
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (valueOptions.count(name)) {
            if (!inlineValue) {
                if (i + 1 >= argv.size()) {
                    error = "option --" + name + " needs a value";
                    return std::nullopt;
                }
                // The next argument is taken whatever it looks like, so a value may begin with a
                // dash; the increment keeps the loop from parsing it again.
                inlineValue = argv[++i];
            }
            args.options_.emplace_back(name, *inlineValue);
        } else if (flagOptions.count(name)) {
            if (inlineValue) {
                error = "option --" + name + " takes no value";
                return std::nullopt;
            }
            args.options_.emplace_back(name, std::string());
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return args;
}

bool Args::Has(const std::string& name) const {
    for (const auto& [key, value] : options_) {
        if (key == name) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> Args::Value(const std::string& name) const {
    std::optional<std::string> result;
    for (const auto& [key, value] : options_) {
        if (key == name) {
            result = value;
        }
    }
    return result;
}

std::vector<std::string> Args::Values(const std::string& name) const {
    std::vector<std::string> result;
    for (const auto& [key, value] : options_) {
        if (key == name) {
            result.push_back(value);
        }
    }
    return result;
}

} // namespace tq::cli
