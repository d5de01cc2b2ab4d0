/*
 * Sorts memory channels by a key and finds them by name or frequency. SortChannels orders row
 * numbers rather than channels, then copies whole rows into place and records in movedTo where
 * each went; RowsAfterSort uses that map to carry other row lists along. FindChannel walks the
 * channels and leaves each test to ChannelMatches, which compares names without case or
 * frequencies to the precision typed.
 */
#include "core/ChannelSort.h"

#include "core/ChannelMoves.h"
#include "core/Tables.h"
#include "core/Trim.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tq {

namespace {

int Code(double value) {
    // The range test comes before lround, whose result is unspecified for values a long cannot
    // hold; NaN fails both comparisons and gives -1 as well.
    return value > -1000 && value < 1000 ? static_cast<int>(std::lround(value)) : -1;
}

// Tone modes in their list order; an odd code after DCS.
std::tuple<int, int, int> ToneOrder(const Image& image, int row) {
    const auto& value = image.MemValue[row];
    const int mode = ToneModeIndex(Code(value[ColToneMode]));
    // The first number ranks the mode and the others order channels within it: mode 1 with
    // transmit tone 5 gives {1, 5, 0}, ahead of any {2, ...}. Codes the mode does not use stay 0,
    // so channels differing only in those compare equal and keep their order.
    switch (mode) {
    case 0:
        return {0, 0, 0};
    case 1:
        return {1, Code(value[ColTxTone]), 0};
    case 2:
        return {2, Code(value[ColTxTone]), Code(value[ColRxTone])};
    case 3:
        return {3, Code(value[ColDcs]), 0};
    default:
        return {4, Code(value[ColToneMode]), 0};
    }
}

bool Before(const Image& image, int a, int b, SortKey key) {
    switch (key) {
    case SortKey::Frequency:
        return image.MemValue[a][ColFreq] < image.MemValue[b][ColFreq];
    case SortKey::Name: {
        const std::string& nameA = image.MemText[a][ColName];
        const std::string& nameB = image.MemText[b][ColName];
        // Unnamed channels go after named ones; a plain string comparison would put them first.
        if (nameA.empty() != nameB.empty()) {
            return nameB.empty();
        }
        return nameA < nameB;
    }
    case SortKey::Tone:
        return ToneOrder(image, a) < ToneOrder(image, b);
    }
    return false;
}

char Lower(char c) {
    // Folds ASCII letters only, whatever the locale.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                       [](char a, char b) { return Lower(a) == Lower(b); }) != haystack.end();
}

// The typed frequency as a count of units of 10^-decimals MHz.
struct TypedFrequency {
    // "146.52" becomes 14652 units with 2 decimals. Whole numbers avoid comparing binary
    // fractions.
    long long units;
    int decimals;
};

std::optional<TypedFrequency> ParseTypedFrequency(std::string_view text) {
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    auto digits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Six whole digits and four decimals make at most ten digits, which long long holds easily.
    // "146." is accepted with 0 decimals; a second point fails the digit test.
    if (whole.empty() || whole.size() > 6 || !digits(whole) || !digits(fraction) ||
        fraction.size() > 4) {
        return std::nullopt;
    }
    TypedFrequency typed{0, static_cast<int>(fraction.size())};
    for (const char c : whole) {
        typed.units = typed.units * 10 + (c - '0');
    }
    for (const char c : fraction) {
        typed.units = typed.units * 10 + (c - '0');
    }
    return typed;
}

bool FrequencyMatches(double mhz, const TypedFrequency& typed) {
    if (!(mhz >= 0 && mhz < 1e6)) {
        return false;
    }
    // Rounds because the product can land just below the whole number, and cutting it off would
    // lose a unit.
    long long units = std::llround(mhz * 10000); // the four decimals the grid shows
    // Drops the decimals that were not typed: 146.52 is 1465200 units, and for "146.5" three
    // digits go, leaving 1465, a match. The whole MHz must be equal, so "14" does not find 146.
    for (int d = 4; d > typed.decimals; --d) {
        units /= 10;
    }
    return units == typed.units;
}

} // namespace

ChannelEdit SortChannels(Image& image, const std::vector<int>& selection, SortKey key) {
    SortMoves movedTo{};
    return SortChannels(image, selection, key, movedTo);
}

std::vector<int> RowsAfterSort(const std::vector<int>& rows, const SortMoves& movedTo) {
    std::vector<int> moved;
    for (const int row : rows) {
        if (row >= 0 && row < kChannelCount) {
            moved.push_back(movedTo[static_cast<std::size_t>(row)]);
        }
    }
    // The new positions come out in the order of the old rows, so they are sorted again.
    std::sort(moved.begin(), moved.end());
    moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
    return moved;
}

ChannelEdit SortChannels(Image& image, const std::vector<int>& selection, SortKey key,
                         SortMoves& movedTo) {
    // Rows that take no part in the sort have to map to themselves, so the map starts as the
    // identity.
    for (int r = 0; r < kChannelCount; ++r) {
        movedTo[static_cast<std::size_t>(r)] = r;
    }
    std::vector<int> rows = NormalSelection(selection);
    // A selection of one row or none sorts the whole list.
    if (rows.size() <= 1) {
        rows = RowRange(0, kChannelCount - 1);
    }
    std::vector<int> sorted = rows;
    // Channels in use come before empty ones. Two empty channels compare equal, and the stable
    // sort keeps equal channels in their present order.
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        if (image.MemFlag[a] != image.MemFlag[b]) {
            return image.MemFlag[a];
        }
        return image.MemFlag[a] && Before(image, a, b, key);
    });
    const ChannelRows before = ChannelRows::Take(image, rows);
    // The loop overwrites rows it may still have to read, so it reads from copies.
    const auto text = image.MemText;
    const auto value = image.MemValue;
    const auto flag = image.MemFlag;
    // Only the selected rows are filled, gaps included: with rows 3, 7, 9 and sorted order 9, 3,
    // 7, channel 9 goes to row 3 and movedTo[9] becomes 3.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        image.MemText[rows[i]] = text[sorted[i]];
        image.MemValue[rows[i]] = value[sorted[i]];
        image.MemFlag[rows[i]] = flag[sorted[i]];
        movedTo[static_cast<std::size_t>(sorted[i])] = rows[i];
    }
    return FinishEdit(image, before, rows);
}

bool ChannelMatches(const Image& image, int row, std::string_view text, FindBy by) {
    // Empty channels never match, even if their row still holds text.
    if (row < 0 || row >= kChannelCount || !image.MemFlag[row]) {
        return false;
    }
    const std::string_view typed = Trim(text);
    if (by == FindBy::Name) {
        // An empty search text would be found in every non-empty name, so it is ruled out first.
        return !typed.empty() && ContainsIgnoringCase(image.MemText[row][ColName], typed);
    }
    const std::optional<TypedFrequency> frequency = ParseTypedFrequency(typed);
    return frequency && FrequencyMatches(image.MemValue[row][ColFreq], *frequency);
}

std::optional<int> FindChannel(const Image& image, std::string_view text, FindBy by, int startRow) {
    const int start = startRow >= 0 && startRow < kChannelCount ? startRow : 0;
    for (int i = 0; i < kChannelCount; ++i) {
        // The search includes the start row and wraps once: from 198 it tries 198, 199, 0 and on
        // to 197. To continue after a hit, pass the row after it; 200 starts again at 0.
        const int row = (start + i) % kChannelCount;
        if (ChannelMatches(image, row, text, by)) {
            return row;
        }
    }
    return std::nullopt;
}

} // namespace tq
