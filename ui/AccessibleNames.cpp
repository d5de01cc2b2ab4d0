/*
 * Derives accessible names and a Tab order from widgets and layouts that already exist, so both
 * entry points must run after the window is built. For names, the widgets of one window are
 * gathered and passed one by one through a chain of rules that tries the closest caption first and
 * ends with no name at all. For the Tab order, the layout tree is flattened into a list whose
 * neighbours are then linked. Results are stored on the widgets themselves, as names, label
 * buddies and focus links. Captions pass through StripMnemonic, so '&' markers are not read out.
 */
#include "ui/AccessibleNames.h"

#include "ui/ChannelGrids.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <optional>
#include <vector>

namespace tq::ui {

namespace {

// The controls whose name Qt cannot take from a caption of their own. Scroll
// bars and headers are parts of their view, which carries the name.
bool NeedsCaptionName(const QWidget& widget) {
    // QScrollBar is a QAbstractSlider and QHeaderView a QAbstractItemView, so both must be turned
    // away before the wider casts below accept them.
    if (qobject_cast<const QScrollBar*>(&widget) || qobject_cast<const QHeaderView*>(&widget)) {
        return false;
    }
    return qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QAbstractSlider*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QAbstractItemView*>(&widget) ||
           qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget);
}

// Tells a real caption from a separator such as "." or ":". QChar::isLetter also accepts Japanese
// characters, so translated captions count.
bool HasLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The layout of `layout`'s tree that holds widget as one of its own items.
QLayout* OwnerLayout(QLayout* layout, const QWidget* widget) {
    if (layout == nullptr) {
        return nullptr;
    }
    // Nested layouts are searched, but not the layouts inside child widgets. For an item that is a
    // widget, layout() is null and the null check above ends that branch.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) {
            return layout;
        }
        if (QLayout* owner = OwnerLayout(item->layout(), widget)) {
            return owner;
        }
    }
    return nullptr;
}

// The items before widget on its line, nearest first: to its left in a row,
// or the one item above it in a column.
std::vector<QWidget*> ItemsBefore(QLayout& layout, const QWidget* widget) {
    std::vector<QWidget*> before;
    const int index = layout.indexOf(widget);
    if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // A label spanning several columns is returned for each of them and so may be listed more
        // than once, which does not change the nearest match.
        for (int c = column - 1; c >= 0; --c) {
            if (QLayoutItem* item = grid->itemAtPosition(row, c); item && item->widget()) {
                before.push_back(item->widget());
            }
        }
    } else if (auto* box = qobject_cast<QBoxLayout*>(&layout)) {
        const bool row = box->direction() == QBoxLayout::LeftToRight ||
                         box->direction() == QBoxLayout::RightToLeft;
        // With the widget at index 3, a row looks at items 2, 1 and 0, a column at item 2 alone.
        // Spacers and nested layouts have no widget and are passed over.
        for (int i = index - 1; i >= 0 && (row || i == index - 1); --i) {
            if (QWidget* item = box->itemAt(i)->widget()) {
                before.push_back(item);
            }
        }
    }
    return before;
}

struct Neighbour {
    QLabel* label;
    bool afterPoint; // a decimal point stands between the label and the field
};

// The label in front of widget: the nearest one with a word in it.
std::optional<Neighbour> NeighbourLabel(const QWidget& widget) {
    QWidget* parent = widget.parentWidget();
    QLayout* owner = parent == nullptr ? nullptr : OwnerLayout(parent->layout(), &widget);
    if (owner == nullptr) {
        return std::nullopt;
    }
    bool afterPoint = false;
    // Take a row of "Freq", a field, "." and a second field. Walking back from the second field,
    // "." has no letter and sets afterPoint, the first field is no label and is skipped, and
    // "Freq" is returned with afterPoint true.
    for (QWidget* item : ItemsBefore(*owner, &widget)) {
        auto* label = qobject_cast<QLabel*>(item);
        if (label == nullptr) {
            continue;
        }
        const QString text = StripMnemonic(label->text()).simplified();
        if (HasLetter(text)) {
            return Neighbour{label, afterPoint};
        }
        afterPoint = afterPoint || !text.isEmpty();
    }
    return std::nullopt;
}

// Looks only among labels with the same parent as the widget, so a buddy label placed in another
// container is not found here.
std::optional<QString> BuddyCaption(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    if (parent == nullptr) {
        return std::nullopt;
    }
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == &widget && !label->text().isEmpty()) {
            return StripMnemonic(label->text()).simplified();
        }
    }
    return std::nullopt;
}

// The nearest titled group box wins over those further out, and untitled ones are passed over. The
// climb stops below the window, whose title is left to NameOf.
std::optional<QString> FrameTitle(const QWidget& widget) {
    for (const QWidget* up = widget.parentWidget(); up != nullptr && !up->isWindow();
         up = up->parentWidget()) {
        if (const auto* frame = qobject_cast<const QGroupBox*>(up);
            frame && !frame->title().isEmpty()) {
            return StripMnemonic(frame->title()).simplified();
        }
    }
    return std::nullopt;
}

// The order of the rules matters: the two grids have fixed names, an explicit buddy beats a guess
// from the layout, and the tooltip is the last resort. A name taken from a buddy does not get the
// frame title in front.
std::optional<QString> CaptionName(QWidget& widget) {
    if (dynamic_cast<const MemoryGridView*>(&widget)) {
        return QCoreApplication::translate("AccessibleNames", "Memory channels");
    }
    if (dynamic_cast<const VfoGridView*>(&widget)) {
        return QCoreApplication::translate("AccessibleNames", "VFO / Call / Repeater");
    }
    if (auto buddy = BuddyCaption(widget)) {
        return buddy;
    }
    const auto frame = FrameTitle(widget);
    if (const auto neighbour = NeighbourLabel(widget)) {
        // On Linux a list box is read by its value, and its label comes from
        // the label relation that a buddy gives it.
        if (!neighbour->afterPoint && neighbour->label->buddy() == nullptr) {
            // A label keeps its first buddy. If two fields share one label, the later one still
            // takes its text but not the relation.
            neighbour->label->setBuddy(&widget);
        }
        QString label = StripMnemonic(neighbour->label->text()).simplified();
        if (neighbour->afterPoint) {
            label = QCoreApplication::translate("AccessibleNames", "%1, decimals").arg(label);
        }
        // Frame "Channel" and label "Freq" after a point give "Channel, Freq, decimals". A frame
        // titled like its label is left out, so the same words are not read twice.
        return frame && *frame != label
                   ? QCoreApplication::translate("AccessibleNames", "%1, %2").arg(*frame, label)
                   : label;
    }
    if (frame) {
        return frame;
    }
    if (!widget.toolTip().isEmpty()) {
        return StripMnemonic(widget.toolTip());
    }
    return std::nullopt;
}

// A button says its caption; one that shows only a picture says its tooltip.
std::optional<QString> ButtonName(const QAbstractButton& button) {
    const auto* tool = qobject_cast<const QToolButton*>(&button);
    if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->toolTip().isEmpty()) {
        return StripMnemonic(tool->toolTip());
    }
    // Qt drops a bare '&' itself, but would read "(&S)" as "(S)".
    QString plain = button.text();
    // This mimics the name Qt makes on its own, and a name is returned only where the two differ.
    // "&Open" gives "Open" both ways and is left to Qt, while "Save(&S)" gives "Save" against
    // "Save(S)" and is named here.
    plain.remove(QLatin1Char('&'));
    const QString stripped = StripMnemonic(button.text());
    return stripped != plain ? std::optional(stripped) : std::nullopt;
}

std::optional<QString> NameOf(QWidget& widget, QWidget& window, int controls) {
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        return ButtonName(*button);
    }
    if (!NeedsCaptionName(widget)) {
        return std::nullopt;
    }
    if (auto name = CaptionName(widget)) {
        return name;
    }
    // A view alone in its window, such as the guide, is what the window is.
    if (controls == 1 && !window.windowTitle().isEmpty()) {
        return window.windowTitle();
    }
    return std::nullopt;
}

// Tests the Tab bit, which strong and wheel focus policies contain too; a click-only control fails
// it.
bool TakesTabFocus(const QWidget& widget) {
    return (widget.focusPolicy() & Qt::TabFocus) != 0;
}

void CollectTabStops(QLayout* layout, std::vector<QWidget*>& stops) {
    if (layout == nullptr) {
        return;
    }
    std::vector<int> order(static_cast<std::size_t>(layout->count()));
    for (int i = 0; i < layout->count(); ++i) {
        order[static_cast<std::size_t>(i)] = i;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        // A grid numbers its items in the order they were added, which need not match their
        // places. An item added first at row 1, column 0 must still come after one at row 0,
        // column 1, so the indexes are sorted by row and then column.
        const auto place = [grid](int index) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            return std::pair(row, column);
        };
        std::stable_sort(order.begin(), order.end(),
                         [&place](int a, int b) { return place(a) < place(b); });
    }
    for (int index : order) {
        QLayoutItem* item = layout->itemAt(index);
        if (QWidget* widget = item->widget()) {
            // setTabOrder needs both widgets in the same window, so a separate window must not
            // enter the list.
            if (widget->isWindow()) {
                continue;
            }
            // A widget that takes Tab is a single stop and is not searched further. Any other
            // widget is treated as a container, and its contents follow at its own place in the
            // order.
            if (TakesTabFocus(*widget)) {
                stops.push_back(widget);
            } else {
                CollectTabStops(widget->layout(), stops);
            }
        } else {
            CollectTabStops(item->layout(), stops);
        }
    }
}

} // namespace

QString StripMnemonic(const QString& caption) {
    // Removes the whole "(&S)" group, brackets included. "(&&)" does not match, so it reaches the
    // loop below and becomes "(&)".
    static const QRegularExpression japaneseStyle(QStringLiteral("\\(&([^&])\\)"));
    QString text = caption;
    text.remove(japaneseStyle);
    QString stripped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            // Of a pair, one ampersand is kept and the second skipped, so "A && B" becomes "A &
            // B". A single marker is dropped, also at the end of the text.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                stripped.append(QLatin1Char('&'));
                ++i;
            }
            continue;
        }
        stripped.append(text.at(i));
    }
    return stripped;
}

void NameControls(QWidget& root) {
    QWidget& window = *root.window();
    std::vector<QWidget*> widgets;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        // Popups and other windows of their own are named where they are built.
        if (widget->window() == &window) {
            widgets.push_back(widget);
        }
    }
    // Counted before naming starts, because NameOf uses the window title only when this is the
    // sole control of its kind. Controls that already have a name count too.
    const int controls = static_cast<int>(std::count_if(
        widgets.begin(), widgets.end(), [](QWidget* w) { return NeedsCaptionName(*w); }));
    for (QWidget* widget : widgets) {
        // A name set by hand is kept. So is one from an earlier run, which means that running this
        // again after a change of language does not rename anything.
        if (!widget->accessibleName().isEmpty()) {
            continue;
        }
        if (const auto name = NameOf(*widget, window, controls)) {
            widget->setAccessibleName(*name);
        }
    }
}

void OrderTabsByLayout(QWidget& root) {
    std::vector<QWidget*> stops;
    CollectTabStops(root.layout(), stops);
    // Each call puts the second widget right after the first, so the pairs must be linked from
    // front to back: A to B, then B to C. With no stop or just one, the loop does nothing.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    }
}

} // namespace tq::ui
