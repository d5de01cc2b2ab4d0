// A plain command-line parser for tq380ctl: positional arguments, options
// with a value (--name VALUE or --name=VALUE, repeatable) and flags.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tq::cli {

class Args {
public:
    // valueOptions: options that take a value; flagOptions: options without
    // one. Both without the leading "--". "-o" is accepted for "--output".
    // Returns nothing and fills error when the line is wrong.
    static std::optional<Args> Parse(const std::vector<std::string>& argv,
                                     const std::set<std::string>& valueOptions,
                                     const std::set<std::string>& flagOptions, std::string& error);

    const std::vector<std::string>& Positional() const { return positional_; }
    bool Has(const std::string& name) const;
    // The last value given for an option.
    std::optional<std::string> Value(const std::string& name) const;
    std::vector<std::string> Values(const std::string& name) const;

private:
    std::vector<std::string> positional_;
    std::vector<std::pair<std::string, std::string>> options_;
};

} // namespace tq::cli
