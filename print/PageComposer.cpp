/*
 * Lays out tables as positioned text, rules, shades and frames on pages, and paints one such page
 * at a time. ComposePages picks a flowing table layout or a two-column card. Both settle on a type
 * size first, since the fonts fix the row height and the page's upper and lower limits, then place
 * rows downward from a shared vertical position; Finish adds headers and page numbers last.
 * PaintPage draws from the finished composition alone, so pages can be painted in any order.
 */
#include "print/PageComposer.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tq::print {

namespace {

enum FontRole { Normal = 0, Bold = 1, Header = 2 };

constexpr double kTablePoints = 9.0;
constexpr double kSmallestTablePoints = 5.5;
constexpr double kCardPoints = 7.0;
constexpr double kSmallestCardPoints = 5.0;
constexpr double kHeaderPoints = 8.0;
// A card's column holds at most this many channels, so that 200 channels
// take the two sides of one sheet, four columns of 50.
constexpr int kCardRowsPerColumn = 50;

// Good for one layout only, as Finish moves the result out. It keeps references to the content,
// words and metrics, which must outlive it. Lengths are in the metrics device's units, and mm_ is
// the number of units in a millimetre: 10 at 254 dpi.
class Composer {
public:
    Composer(const PrintContent& content, const PrintWords& words, const QPaintDevice& metrics,
             QSizeF area)
        : content_(content), words_(words), metrics_(metrics), area_(area),
          mm_(metrics.logicalDpiY() / 25.4) {}

    Composition Table() {
        double points = kTablePoints;
        // Shrinks in half-point steps from 9 until the widest table fits, stopping at 5.5; all
        // tables share the resulting size. If 5.5 is still too wide, PlaceTable squeezes the
        // columns.
        while (points > kSmallestTablePoints && WidestTable(points) > area_.width()) {
            points -= 0.5;
        }
        SetFonts(points);
        StartPage();
        for (const PrintTable& table : content_.tables) {
            PlaceTable(table);
        }
        return Finish();
    }

    Composition Card() {
        const double pad = 2 * mm_;
        // The type gets smaller on a page too low for a full column (across
        // a sheet), so that the card still takes 200 channels on two sides.
        const auto capacity = [this, pad] {
            // The two rows taken off are the title and the headings. With 100 units between the
            // limits, a pad of 2 and rows of 4, (100 - 4 - 8) / 4 gives 22 rows.
            return static_cast<int>((bottom_ - top_ - 2 * pad - 2 * rowHeight_) / rowHeight_);
        };
        double points = kCardPoints;
        SetFonts(points);
        // capacity() reads the limits and row height left by the last SetFonts, so the fonts must
        // be set again at every step.
        while (points > kSmallestCardPoints && capacity() < kCardRowsPerColumn) {
            points -= 0.25;
            SetFonts(points);
        }
        const PrintTable& table = content_.tables.front();
        const std::vector<double> widths = ColumnWidths(table, fonts_[Normal], fonts_[Bold]);
        const double columnWidth = std::accumulate(widths.begin(), widths.end(), 0.0);
        const double gap = 6 * mm_;
        const double cardWidth = std::min(area_.width(), 2 * columnWidth + gap + 2 * pad);
        // At least one row per column, or the loop below would never advance on a very low page.
        const int perColumn = std::max(1, std::min(kCardRowsPerColumn, capacity()));
        std::size_t next = 0;
        // Runs at least once, so a table without rows still gets a page with its title and note.
        // With 50 rows a column, 120 channels put 50 and 50 on the first page and 20 on the
        // second.
        do {
            StartPage();
            const double cardTop = y_;
            y_ += pad;
            Place({QRectF(pad, y_, cardWidth - 2 * pad, rowHeight_), table.title, Bold});
            y_ += rowHeight_;
            const double columnsTop = y_;
            // Leaves room for the note of an empty table; otherwise the taller column decides
            // where the frame ends.
            double cardBottom = y_ + rowHeight_;
            if (table.rows.empty()) {
                Place({QRectF(pad, y_, cardWidth - 2 * pad, rowHeight_), table.emptyNote});
            }
            for (int column = 0; column < 2 && next < table.rows.size(); ++column) {
                const double left = pad + column * (columnWidth + gap);
                y_ = columnsTop;
                PlaceRow(table.headings, widths, left, Bold);
                Rule(left, columnWidth, y_ + rowHeight_);
                y_ += rowHeight_;
                for (int row = 0; row < perColumn && next < table.rows.size(); ++row, ++next) {
                    if (row % 2 == 1) {
                        page().shades.emplace_back(left, y_, columnWidth, rowHeight_);
                    }
                    PlaceRow(table.rows[next], widths, left, Normal);
                    y_ += rowHeight_;
                }
                cardBottom = std::max(cardBottom, y_);
            }
            page().frames.emplace_back(0, cardTop, cardWidth, cardBottom + pad - cardTop);
        } while (next < table.rows.size());
        return Finish();
    }

private:
    ComposedPage& page() { return composition_.pages.back(); }

    void SetFonts(double points) {
        // The order must match FontRole, whose values index this array. The header type follows
        // the body size down but never exceeds 8 points.
        composition_.fonts = {words_.Font(points), words_.Font(points, true),
                              words_.Font(std::min(points, kHeaderPoints))};
        rowHeight_ = QFontMetricsF(composition_.fonts[Normal], &metrics_).height() * 1.3;
        fonts_ = composition_.fonts;
        const double headerLine = QFontMetricsF(fonts_[Header], &metrics_).height() * 1.3;
        // The body lies between the header with its rule and the page number at the foot; Finish
        // draws both in these margins, using the same line height.
        top_ = headerLine + 3 * mm_;
        bottom_ = area_.height() - headerLine - 2 * mm_;
    }

    double TextWidth(const QString& text, const QFont& font) const {
        return QFontMetricsF(font, &metrics_).horizontalAdvance(text);
    }

    std::vector<double> ColumnWidths(const PrintTable& table, const QFont& normal,
                                     const QFont& bold) const {
        // Rows may be longer than the heading list, so the longest sets the number of columns;
        // otherwise widths[c] below would run past the end.
        std::size_t columns = static_cast<std::size_t>(table.headings.size());
        for (const QStringList& row : table.rows) {
            columns = std::max(columns, static_cast<std::size_t>(row.size()));
        }
        std::vector<double> widths(columns, 0.0);
        for (std::size_t c = 0; c < static_cast<std::size_t>(table.headings.size()); ++c) {
            widths[c] = TextWidth(table.headings[static_cast<int>(c)], bold);
        }
        for (const QStringList& row : table.rows) {
            for (std::size_t c = 0; c < static_cast<std::size_t>(row.size()); ++c) {
                widths[c] = std::max(widths[c], TextWidth(row[static_cast<int>(c)], normal));
            }
        }
        for (double& width : widths) {
            width += 2.5 * mm_; // the space between two columns
        }
        return widths;
    }

    // Measures with trial fonts and leaves the composer's own fonts and limits alone, so Table can
    // try sizes before settling on one.
    double WidestTable(double points) const {
        const QFont normal = words_.Font(points);
        const QFont bold = words_.Font(points, true);
        double widest = 0;
        for (const PrintTable& table : content_.tables) {
            const std::vector<double> widths = ColumnWidths(table, normal, bold);
            widest = std::max(widest, std::accumulate(widths.begin(), widths.end(), 0.0));
        }
        return widest;
    }

    void StartPage() {
        composition_.pages.emplace_back();
        y_ = top_;
    }

    void Place(PlacedText text) { page().texts.push_back(std::move(text)); }

    void Rule(double left, double width, double y) {
        page().rules.emplace_back(left, y, left + width, y);
    }

    // Leaves y_ where it is; the caller moves on to the next row. Cells missing at the end of a
    // short row stay blank.
    void PlaceRow(const QStringList& cells, const std::vector<double>& widths, double left,
                  int font) {
        double x = left;
        for (std::size_t c = 0; c < widths.size() && c < static_cast<std::size_t>(cells.size());
             ++c) {
            Place({QRectF(x, y_, widths[c], rowHeight_), cells[static_cast<int>(c)], font});
            x += widths[c];
        }
    }

    void PlaceHeadings(const PrintTable& table, const std::vector<double>& widths, double width) {
        if (table.headings.isEmpty()) {
            return;
        }
        PlaceRow(table.headings, widths, 0, Bold);
        Rule(0, width, y_ + rowHeight_);
        y_ += rowHeight_;
    }

    void PlaceTable(const PrintTable& table) {
        std::vector<double> widths = ColumnWidths(table, fonts_[Normal], fonts_[Bold]);
        double width = std::accumulate(widths.begin(), widths.end(), 0.0);
        if (width > area_.width()) { // even the smallest type is too wide: squeeze
            // Every column shrinks by the same factor: with a width of 300 on an area of 200, a
            // column of 90 becomes 60. The factor needs the old total, so width changes only after
            // the loop.
            for (double& column : widths) {
                column *= area_.width() / width;
            }
            width = area_.width();
        }
        const double titleHeight = rowHeight_ * 1.4;
        const double headingHeight = table.headings.isEmpty() ? 0 : rowHeight_;
        // The title stays with the heading row and the first row; a table
        // that fits on one page is not split across two.
        const double rowsHeight = std::max<std::size_t>(table.rows.size(), 1) * rowHeight_;
        const double whole = titleHeight + headingHeight + rowsHeight;
        const bool fitsOnAPage = whole <= bottom_ - top_;
        // A page with nothing on it yet is kept, as a new one would leave it blank. Example: with
        // limits 10 and 110 and rows of 5, a table of 12 rows takes 7 + 5 + 60 = 72. At y_ 50 it
        // would end at 122, past 110, and since 72 fits in 100 it moves to a new page.
        if (y_ > top_ && (y_ + titleHeight + headingHeight + rowHeight_ > bottom_ ||
                          (fitsOnAPage && y_ + whole > bottom_))) {
            StartPage();
        }
        Place({QRectF(0, y_, area_.width(), titleHeight), table.title, Bold,
               Qt::AlignLeft | Qt::AlignBottom});
        y_ += titleHeight;
        if (table.rows.empty()) {
            Place({QRectF(0, y_, area_.width(), rowHeight_), table.emptyNote});
            y_ += rowHeight_ * 2;
            return;
        }
        PlaceHeadings(table, widths, width);
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            // The headings are repeated on each further page, while the shading follows the
            // table's row index and so carries on across the break.
            if (y_ + rowHeight_ > bottom_) {
                StartPage();
                PlaceHeadings(table, widths, width);
            }
            if (row % 2 == 1) {
                page().shades.emplace_back(0, y_, width, rowHeight_);
            }
            PlaceRow(table.rows[row], widths, 0, Normal);
            y_ += rowHeight_;
        }
        y_ += rowHeight_;
    }

    // The header and the page number, once the number of pages is known.
    Composition Finish() {
        const std::size_t count = composition_.pages.size();
        const double line = QFontMetricsF(fonts_[Header], &metrics_).height() * 1.3;
        for (std::size_t n = 0; n < count; ++n) {
            ComposedPage& sheet = composition_.pages[n];
            // Three boxes side by side, so that a long file name is cut short
            // rather than run over the model.
            const double w = area_.width();
            sheet.texts.push_back({QRectF(0, 0, 0.45 * w, line), content_.fileLabel, Header});
            sheet.texts.push_back(
                {QRectF(0.45 * w, 0, 0.3 * w, line), content_.model, Header, Qt::AlignCenter});
            sheet.texts.push_back({QRectF(0.75 * w, 0, 0.25 * w, line), content_.date, Header,
                                   Qt::AlignRight | Qt::AlignVCenter});
            sheet.rules.emplace_back(0, line + mm_, area_.width(), line + mm_);
            sheet.texts.push_back({QRectF(0, area_.height() - line, area_.width(), line),
                                   QStringLiteral("%1 / %2").arg(n + 1).arg(count), Header,
                                   Qt::AlignCenter});
        }
        // Fonts and pages leave together, because each placed text names its font by index.
        return std::move(composition_);
    }

    const PrintContent& content_;
    const PrintWords& words_;
    const QPaintDevice& metrics_;
    QSizeF area_;
    double mm_;
    std::array<QFont, 3> fonts_;
    double rowHeight_ = 0;
    double top_ = 0;
    double bottom_ = 0;
    double y_ = 0;
    Composition composition_;
};

} // namespace

Composition ComposePages(const PrintContent& content, PrintLayout layout, const PrintWords& words,
                         const QPaintDevice& metrics, QSizeF area) {
    Composer composer(content, words, metrics, area);
    // Card reads the first table, so content without tables takes the other layout, which then
    // gives one page with only the header and page number.
    if (layout == PrintLayout::Card && !content.tables.empty()) {
        return composer.Card();
    }
    return composer.Table();
}

// Boxes are used without scaling, so the painter's device should have the resolution of the
// metrics the pages were composed with. A page index out of range makes at() throw.
void PaintPage(QPainter& painter, const Composition& composition, std::size_t page) {
    const ComposedPage& sheet = composition.pages.at(page);
    const double mm = painter.device()->logicalDpiY() / 25.4;
    painter.save();
    // Shades go first, so that rules and text lie on top of them.
    for (const QRectF& shade : sheet.shades) {
        painter.fillRect(shade, QColor(0xee, 0xee, 0xee));
    }
    painter.setPen(QPen(Qt::black, 0.2 * mm));
    for (const QLineF& rule : sheet.rules) {
        painter.drawLine(rule);
    }
    painter.setPen(QPen(Qt::gray, 0.2 * mm, Qt::DashLine));
    for (const QRectF& frame : sheet.frames) {
        painter.drawRect(frame);
    }
    painter.setPen(Qt::black);
    for (const PlacedText& text : sheet.texts) {
        const QFont& font = composition.fonts.at(static_cast<std::size_t>(text.font));
        painter.setFont(font);
        // Text wider than its box ends in an ellipsis; the half unit of slack keeps rounding from
        // cutting text that just fits.
        const QString shown = QFontMetricsF(font, painter.device())
                                  .elidedText(text.text, Qt::ElideRight, text.box.width() + 0.5);
        painter.drawText(text.box, static_cast<int>(text.align) | Qt::TextSingleLine, shown);
    }
    painter.restore();
}

} // namespace tq::print
