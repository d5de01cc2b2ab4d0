// The status bar sbStatusBar: an always empty text panel, then the current
// date and the current time, kept up to date while the program runs.
#pragma once

#include <QStatusBar>

class QLabel;
class QTimer;

namespace tq::ui {

class StatusPanels final : public QStatusBar {
public:
    explicit StatusPanels(QWidget* parent = nullptr);

    QLabel* textPanel;
    QLabel* datePanel;
    QLabel* timePanel;

    void ShowNow();
    // The text panel shows how a transfer ended; a screen reader hears it at
    // once, wherever the focus is.
    void ShowOutcome(const QString& text);

private:
    QTimer* clock_;
};

} // namespace tq::ui
