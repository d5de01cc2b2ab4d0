/*
 * Replaces numeric ids in menu and toolbar texts by strings from a StringTable. LoadResStrings
 * builds the window font from DesignFont and two table entries, then walks the menus recursively
 * and the toolbar once, sending texts and tips through Lookup.
 */
#include "ui/CaptionLoader.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace tq::ui {

namespace {

constexpr int kFontNameId = 20;
constexpr int kFontSizeId = 21;

// "12" gives entry 12; "Open" or an empty text fails toInt and gives nullopt, so the caller keeps
// what it has.
std::optional<QString> Lookup(const StringTable& table, const QString& idText) {
    bool isNumber = false;
    const int id = idText.toInt(&isNumber);
    if (!isNumber) {
        return std::nullopt;
    }
    return table.Text(id);
}

void LoadMenuCaptions(const QList<QAction*>& actions, const StringTable& table) {
    for (QAction* action : actions) {
        if (action->isSeparator()) {
            continue;
        }
        if (const auto text = Lookup(table, action->text())) {
            action->setText(*text);
        }
        if (QMenu* submenu = action->menu()) {
            LoadMenuCaptions(submenu->actions(), table);
        }
    }
}

} // namespace

QFont DesignFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    return font;
}

void LoadResStrings(QMainWindow& window, QToolBar& toolbar, const StringTable& table) {
    QFont font = DesignFont();
    if (const auto name = table.Text(kFontNameId)) {
        font.setFamily(*name);
    }
    if (const auto size = table.Text(kFontSizeId)) {
        bool isNumber = false;
        const double points = size->toDouble(&isNumber);
        // A size that is no number, zero or negative keeps the 8.25 points of DesignFont.
        if (isNumber && points > 0) {
            font.setPointSizeF(points);
        }
    }
    // Qt hands the window's font down to every child that has not set one of
    // its own, which leaves the dialer boxes' fixed-pitch font alone.
    window.setFont(font);

    LoadMenuCaptions(window.menuBar()->actions(), table);
    for (QAction* action : toolbar.actions()) {
        if (action->isSeparator()) {
            continue;
        }
        // An action without a tip of its own reports its caption here, which the menu pass may
        // already have replaced.
        if (const auto tip = Lookup(table, action->toolTip())) {
            action->setToolTip(*tip);
        }
    }
}

} // namespace tq::ui
