// A DTMF auto-dialer box (txtDial): 16 characters in a fixed-pitch font,
// letting in only the keys the dialer accepts, whether typed, pasted or
// dropped. Text set by the program is shown as it is.
#pragma once

#include <QLineEdit>

namespace tq::ui {

class DialerBox final : public QLineEdit {
public:
    explicit DialerBox(QWidget* parent = nullptr);

    // Shows text without filtering it (a decode or a clone file fills the box).
    void SetTextUnfiltered(const QString& text);

    // Runs what the user inserted through the key filter; what stood in the
    // box before is kept as it is. Used by the box's validator.
    QString FilterInsertion(const QString& candidate, int& cursor) const;

private:
    QString accepted_; // the text as it stood after the last change
    bool filtering_ = true;
};

} // namespace tq::ui
