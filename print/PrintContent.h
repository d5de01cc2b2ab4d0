// The texts of a printout, taken from the image: the page header, and each
// part as a table of rows in the words of the chosen language, as the
// window's grids and pages show them.
#pragma once

#include "core/Image.h"
#include "print/PrintOptions.h"
#include "print/PrintWords.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tq::print {

struct PrintTable {
    QString title;
    QStringList headings; // empty: the table has no heading row
    std::vector<QStringList> rows;
    QString emptyNote; // printed under the title when there are no rows
};

struct PrintContent {
    QString fileLabel; // the file name, or "not saved"
    QString model;
    QString date;
    // The parts in order (table layout), or the channels alone (card).
    std::vector<PrintTable> tables;
};

// The channels printed: those in use, of the selection when there is one, in
// channel order.
std::vector<int> PrintedChannels(const Image& image, const PrintOptions& options);

PrintContent BuildPrintContent(const Image& image, const PrintOptions& options,
                               const PrintWords& words);

} // namespace tq::print
