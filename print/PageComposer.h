// Lays a printout's tables out on pages of a given size and paints them: the
// page header (file, model, date) and the page number "1 / 3" on every page,
// a table's heading row again on each page it continues on, and never a row
// cut between two pages.
#pragma once

#include "print/PrintContent.h"

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QSizeF>

#include <vector>

class QPaintDevice;
class QPainter;

namespace tq::print {

struct PlacedText {
    QRectF box;
    QString text;
    int font = 0; // 0 normal, 1 bold, 2 the header's
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

struct ComposedPage {
    std::vector<PlacedText> texts;
    std::vector<QLineF> rules;
    std::vector<QRectF> shades; // every other row, to follow a row across
    std::vector<QRectF> frames; // the card's outline, to cut along
};

struct Composition {
    std::array<QFont, 3> fonts;
    std::vector<ComposedPage> pages;
};

// Lays content out on pages whose printable area is area, in the device
// pixels of metrics (the device it will be painted on).
Composition ComposePages(const PrintContent& content, PrintLayout layout, const PrintWords& words,
                         const QPaintDevice& metrics, QSizeF area);

// Paints one composed page with painter, which paints on the device the
// composition was laid out for.
void PaintPage(QPainter& painter, const Composition& composition, std::size_t page);

} // namespace tq::print
