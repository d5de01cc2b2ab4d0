/*
 * Writes the channels in use as CSV rows and reads such rows back into an image. Export turns each
 * channel's stored codes into text cells, placed by position under kCsvColumns. Import looks cells
 * up by column name, applies the rows to a copy of the image and hands the copy over only when
 * every row was accepted. ReadChannelsCsvFile supplies the text of a file, with its size checked
 * and UTF-16 converted, before any CSV is parsed.
 */
#include "files/ChannelCsv.h"

#include "core/EditRules.h"
#include "core/Tables.h"
#include "files/Csv.h"
#include "files/CsvChannelFields.h"
#include "files/CsvRow.h"
#include "files/FileFailure.h"
#include "files/SafeRead.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace tq {

// ExportRow returns its cells in exactly this order; a column moved or added here must be moved or
// added there as well.
const char* const kCsvColumns[kCsvColumnCount] = {
    "Location",  "Name",     "Frequency",    "Duplex",      "Offset",     "Tone",       "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode",  "CrossMode",  "Mode",       "TStep",
    "Skip",      "Power",    "Comment",      "BatterySave", "ClockShift", "BusyLockout"};

namespace {

// Text longer than 63 characters is cut, not written past the buffer.
std::string Format(const char* pattern, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

// The image stores codes as doubles. Rounding keeps one that sits just below a whole number from
// dropping to the code before it.
int Code(double value) {
    return static_cast<int>(std::lround(value));
}

// The unit is dropped, so a label "88.5Hz" gives "88.5". A code outside the tone table gives an
// empty cell.
std::string ToneColumn(int code) {
    std::string_view label = IsToneCode(code) ? CtcssName[code] : "";
    if (label.size() > 2 && label.substr(label.size() - 2) == "Hz") {
        label.remove_suffix(2);
    }
    return std::string(label);
}

// A stored code above the dialog's options is written as "On" and the code,
// which import takes back as that code.
std::string OnCode(int code, int firstNumbered) {
    // Battery save passes 1, so code 1 is written "On1"; busy lockout passes 2, so code 1 is "On"
    // and code 2 is "On2".
    return code == 0 ? "Off" : code < firstNumbered ? "On" : "On" + std::to_string(code);
}

// The offset on the raster of the step export writes, aligned down as the
// dialog aligns it, so that import takes it back with that step.
std::string OffsetColumn(double mhz, int step) {
    // Counts in units of 0.0001 MHz: 5.0625 becomes 50625, whose remainder 625 is padded to "0625"
    // so that it still reads as four decimals. The aligned decimals are then added back to the
    // whole 5 MHz.
    const long tenThousandths = std::lround(mhz * 10000);
    std::string decimals = std::to_string(tenThousandths % 10000);
    decimals.insert(0, 4 - decimals.size(), '0');
    const long aligned = std::stol(CorrectShiftDecimals(decimals, step));
    return Format("%.6f", static_cast<double>(tenThousandths / 10000) + aligned / 10000.0);
}

std::vector<std::string> ExportRow(const Image& image, int channel) {
    const auto& value = image.MemValue[channel];
    const auto& text = image.MemText[channel];
    const int tx = Code(value[ColTxTone]);
    const int rx = Code(value[ColRxTone]);
    const int dcs = Code(value[ColDcs]);
    const int power = Code(value[ColPower]);

    std::string tone;
    std::string crossMode;
    // Mode 3 covers two cases: equal transmit and receive tones are "TSQL" with no cross mode,
    // different ones "Cross" with kCrossToneToTone. Modes not listed leave both cells empty.
    switch (Code(value[ColToneMode])) {
    case 1:
        tone = "Tone";
        break;
    case 3:
        tone = tx == rx ? "TSQL" : "Cross";
        crossMode = tx == rx ? "" : std::string(kCrossToneToTone);
        break;
    case 12:
        tone = "DTCS";
        break;
    default:
        break;
    }
    static constexpr const char* kDuplex[] = {"", "-", "+"};
    const int shift = Code(value[ColShiftDir]);
    // The one stored code fills both DtcsCode and RxDtcsCode; the check keeps a code outside the
    // table from being used as an index.
    const std::string dcsText = IsDcsCode(dcs) ? std::string(DcsCode[dcs]) : "";
    // The step a memory channel can carry is the one its frequency gives in
    // the dialog, whatever a radio stored.
    const int step = CorrectFreqDecimals(MemFreqDecimals(text[ColFreq])).step;
    // A shift outside 0 to 2 gives an empty Duplex cell, and a power other than 0 or 1 is written
    // "High". DtcsPolarity, Mode and Comment are the same for every channel.
    return {
        std::to_string(channel),
        NameLooksLikeFormula(text[ColName]) ? kTextMark + text[ColName] : text[ColName],
        Format("%.6f", value[ColFreq]),
        shift >= 0 && shift <= 2 ? kDuplex[shift] : "",
        OffsetColumn(value[ColOffset], step),
        tone,
        ToneColumn(tx),
        ToneColumn(rx),
        dcsText,
        "NN",
        dcsText,
        crossMode,
        "FM",
        step == kStep12k5 ? "12.50" : "5.00",
        Code(value[ColSkip]) == 1 ? "S" : "",
        power == 0   ? "Low"
        : power == 1 ? "Mid"
                     : "High",
        "",
        OnCode(Code(value[ColBatterySave]), 1),
        Code(value[ColClock]) == 1 ? "On" : "Off",
        OnCode(Code(value[ColLockout]), 2),
    };
}

// Both refusals count on RefuseValue not returning, as the code after them would go on with the
// bad channel.
int ParseLocation(const Row& row, std::map<int, int>& seen) {
    const long channel = WholeNumber(row.Cell("Location"));
    if (channel < 0 || channel >= kChannelCount) {
        row.RefuseValue("Location", {kReasonNotAChannel});
    }
    if (auto [it, inserted] = seen.emplace(channel, row.Line()); !inserted) {
        row.RefuseValue("Location", {kReasonChannelGiven, {std::to_string(it->second)}});
    }
    return static_cast<int>(channel);
}

} // namespace

// With no channel in use the result is the header row alone.
std::string ExportChannelsCsv(const Image& image) {
    std::string csv =
        CsvLine(std::vector<std::string>(std::begin(kCsvColumns), std::end(kCsvColumns)));
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (image.MemFlag[channel]) {
            csv += CsvLine(ExportRow(image, channel));
        }
    }
    return csv;
}

// Marking the rows in a table of flags both sorts them and drops repeats: {7, 3, 7, 250} exports
// channels 3 and 7, if they are in use.
std::string ExportChannelsCsv(const Image& image, const std::vector<int>& rows) {
    std::vector<bool> wanted(kChannelCount, false);
    for (const int row : rows) {
        if (row >= 0 && row < kChannelCount) {
            wanted[row] = true;
        }
    }
    std::string csv =
        CsvLine(std::vector<std::string>(std::begin(kCsvColumns), std::end(kCsvColumns)));
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (wanted[channel] && image.MemFlag[channel]) {
            csv += CsvLine(ExportRow(image, channel));
        }
    }
    return csv;
}

bool ImportChannelsCsv(Image& image, std::string_view csv, std::string& error, CsvReason* why) {
    CsvTable table;
    if (!table.Read(csv, error) || !table.Requires("Location", error) ||
        !table.Requires("Frequency", error)) {
        return false;
    }
    // Rows change this copy, so a refusal at a late row discards the earlier ones too. Channels
    // the CSV does not name keep their values.
    Image scratch = image;
    std::map<int, int> seen; // channel -> line
    try {
        // Record 0 is the header. The field count is checked before a Row is built on the record,
        // and ParseLocation runs before ApplyChannelRow, so a repeated channel is refused before
        // it changes anything.
        for (std::size_t r = 1; r < table.records.size(); ++r) {
            CheckFieldCount(table.records[r], table.FieldCount());
            const Row row(table.records[r], table.columns);
            ApplyChannelRow(scratch, row, ParseLocation(row, seen), nullptr);
        }
    } catch (const Refusal& refusal) {
        error = refusal.Message();
        if (why != nullptr) {
            *why = refusal.why;
        }
        return false;
    }
    image = std::move(scratch);
    return true;
}

std::optional<std::string> Utf16ToUtf8(std::string_view bytes) {
    // The casts to unsigned char matter where char is signed: a byte of 0x80 or more would
    // otherwise spread ones through the upper bits.
    const auto unit = [&bytes](std::size_t at, bool bigEndian) {
        const auto high = static_cast<unsigned char>(bytes[bigEndian ? at : at + 1]);
        const auto low = static_cast<unsigned char>(bytes[bigEndian ? at + 1 : at]);
        return static_cast<char32_t>(high << 8 | low);
    };
    if (bytes.size() < 2) {
        return std::string(bytes);
    }
    const bool little = bytes.substr(0, 2) == "\xFF\xFE";
    const bool big = bytes.substr(0, 2) == "\xFE\xFF";
    if (!little && !big) {
        return std::string(bytes);
    }
    // An even size also guarantees that unit finds both bytes at each step of the loop.
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 2; at < bytes.size(); at += 2) {
        char32_t code = unit(at, big);
        if (code >= 0xDC00 && code <= 0xDFFF) {
            return std::nullopt; // a second half without its first
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (at + 3 >= bytes.size()) {
                return std::nullopt;
            }
            const char32_t second = unit(at + 2, big);
            if (second < 0xDC00 || second > 0xDFFF) {
                return std::nullopt;
            }
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The extra step of 2 skips the second half.
            code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
            at += 2;
        }
        // One to four bytes by size, six bits in each byte after the first: 0xE9 becomes C3 A9,
        // and 0x20AC becomes E2 82 AC.
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

std::optional<std::string> ReadChannelsCsvFile(const std::string& path, std::string* why) {
    const auto refuse = [why](std::string cause) {
        if (why != nullptr) {
            *why = std::move(cause);
        }
        return std::nullopt;
    };
    // One byte more than the limit tells a file that just fits from one that is too large: 4194304
    // bytes pass, 4194305 are refused, and no more than that is asked for.
    std::optional<std::string> text = ReadRegularFile(path, kChannelsCsvSizeLimit + 1);
    if (!text) {
        return refuse(ReadFailureCause(path, kChannelsCsvSizeLimit));
    }
    if (text->size() > kChannelsCsvSizeLimit) {
        return refuse("larger than 4 MB");
    }
    // The limit applies to the bytes in the file. The converted text can be longer, as a two-byte
    // unit may take three bytes in UTF-8.
    std::optional<std::string> utf8 = Utf16ToUtf8(*text);
    if (!utf8) {
        return refuse("UTF-16: save it as UTF-8");
    }
    return utf8;
}

} // namespace tq
