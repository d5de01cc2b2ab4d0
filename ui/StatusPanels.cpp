/*
 * A status bar with a stretching text panel and two panels that a one-second timer refreshes with
 * the date and time. Outcome texts are set separately and are not touched by the timer.
 */
#include "ui/StatusPanels.h"

#include <QAccessible>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

namespace tq::ui {

namespace {

QLabel* MakePanel(QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setContentsMargins(4, 0, 4, 0);
    return panel;
}

} // namespace

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(true);
    textPanel = MakePanel(this);
    datePanel = MakePanel(this);
    timePanel = MakePanel(this);
    addWidget(textPanel, 1);
    addPermanentWidget(datePanel);
    addPermanentWidget(timePanel);
    // Ticking every second keeps the time panel at most a second behind.
    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &StatusPanels::ShowNow);
    clock_->start();
    // Fills the date and time at once; the first tick comes only after a second.
    ShowNow();
}

void StatusPanels::ShowOutcome(const QString& text) {
    textPanel->setText(text);
    textPanel->setAccessibleDescription(text);
    // The panel's name is its text; an alert makes readers speak it now.
    QAccessibleEvent changed(textPanel, QAccessible::NameChanged);
    // Sent after the text is set, so that a reader asking for the panel's name gets the new one.
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(textPanel, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void StatusPanels::ShowNow() {
    // One reading serves both panels, so date and time agree even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    datePanel->setText(locale.toString(now.date(), QLocale::ShortFormat));
    timePanel->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

} // namespace tq::ui
