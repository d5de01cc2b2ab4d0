// What a printout of the image holds and how it is laid out: the choices of
// File > Print, Print Preview and Export PDF, and of tq380ctl print.
#pragma once

#include <QDate>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tq::print {

enum class PrintLayout {
    Table, // the channel table and the other parts, in normal type
    Card,  // a pocket card: small type, two columns of channel, name and frequency
};

enum class PaperSize { A4, Letter };

enum class PrintLanguage { English, Japanese };

// The parts of a table printout. The card always holds the channels alone.
struct PrintParts {
    bool channels = true;
    bool vfo = false;      // the VFO / Call / Repeater rows
    bool settings = false; // the two settings pages
    bool dialer = false;   // the dialer memories M1-M9

    bool operator==(const PrintParts&) const = default;
};

struct PrintOptions {
    PrintLayout layout = PrintLayout::Table;
    PaperSize paper = PaperSize::A4;
    bool landscape = false;
    PrintLanguage language = PrintLanguage::English;
    PrintParts parts;
    // The channels to print, by number; only those in use are printed.
    // Nothing: every channel in use.
    std::optional<std::vector<int>> selection;
    // The clone file's name as the page header shows it; empty: not saved.
    std::string fileName;
    QDate date = QDate::currentDate();
};

// "channels,vfo,settings,dialer" in any order and any subset; nothing for an
// empty list or an unknown word.
std::optional<PrintParts> ParsePrintParts(std::string_view list);

} // namespace tq::print
