/*
 * Checks the two JSON writers on fixed samples: a number's text must match exactly and read back
 * through strtod as the identical double, and a string comes out quoted.
 */
#include "cli/Json.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tq::cli {
namespace {

TEST(Json, NumbersReadBackAsTheSameDouble) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {145.5125, "145.5125"},
        {145.0 + 125 / 10000.0, "145.0125"},
        {0.6, "0.6"},
        {12, "12"},
        {0, "0"},
        {173.995, "173.995"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonNumber(c.value), c.text);
        EXPECT_EQ(std::strtod(JsonNumber(c.value).c_str(), nullptr), c.value);
    }
    // JSON has no literal for NaN, so null stands in for it.
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
}

TEST(Json, StringsEscapeEverythingOutsidePrintableAscii) {
    EXPECT_EQ(JsonString("12A*#-"), "\"12A*#-\"");
    EXPECT_EQ(JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(JsonString(std::string("\x1B[2J\r\x7F\xE9", 7)),
              "\"\\u001B[2J\\u000D\\u007F\\u00E9\"");
}

} // namespace
} // namespace tq::cli
