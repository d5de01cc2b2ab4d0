// What poppler's tools (poppler-utils) read from a PDF: its text page by
// page, its page count and size, and the fonts it embeds. The print tests
// check the printout through them, as a reader of the file would see it.
#pragma once

#include "tests/support/ToolRun.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace tq::testsupport {

// The path of a poppler tool; a failure naming the install script when the
// tool is missing.
inline QString PopplerTool(const char* name) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    EXPECT_FALSE(path.isEmpty()) << name << " is missing; scripts/install-deps.sh installs it";
    return path;
}

// The text of each page, in the order it was painted (pdftotext -raw), each
// page's lines with single blanks between words.
inline std::vector<std::string> PdfPageTexts(const std::string& pdf) {
    const ToolRun run = RunProgram(PopplerTool("pdftotext"), {"-raw", "-enc", "UTF-8", pdf, "-"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> pages;
    std::string page;
    for (const char c : run.out) {
        if (c == '\f') {
            pages.push_back(std::regex_replace(page, std::regex("[ \t]+"), " "));
            page.clear();
        } else {
            page += c;
        }
    }
    return pages;
}

// A field of pdfinfo ("Pages", "Page size"), as it prints it.
inline std::string PdfInfo(const std::string& pdf, const std::string& field) {
    const ToolRun run = RunProgram(PopplerTool("pdfinfo"), {pdf});
    EXPECT_EQ(run.status, 0) << run.err;
    std::smatch match;
    const std::regex line("(?:^|\n)" + field + ":[ ]*([^\n]*)");
    return std::regex_search(run.out, match, line) ? match[1].str() : std::string();
}

inline int PdfPageCount(const std::string& pdf) {
    const std::string pages = PdfInfo(pdf, "Pages");
    return pages.empty() ? -1 : std::stoi(pages);
}

// The fonts the PDF uses, as pdffonts lists them.
inline std::string PdfFonts(const std::string& pdf) {
    return RunProgram(PopplerTool("pdffonts"), {pdf}).out;
}

} // namespace tq::testsupport
