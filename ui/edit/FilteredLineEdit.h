// A text box of the channel edit dialog that takes only the characters its key
// filter lets through, however they arrive (typed, pasted, dropped, composed),
// and reports when the focus leaves it and when it wants to hand the focus on.
#pragma once

#include <QLineEdit>
#include <QValidator>

namespace tq::ui {

// A character code in, the code to insert (possibly another) or 0 out.
using KeyFilter = int (*)(int code);

// Filters what an edit inserts into the box and leaves the text that was
// already there alone, so a stored name holding a character that cannot be
// typed survives editing around it. It also holds the box to its length
// limit, after filtering, so a paste keeps the characters that are allowed.
class InsertionFilter : public QValidator {
public:
    InsertionFilter(KeyFilter filter, int maxLength, QObject* parent);
    State validate(QString& input, int& pos) const override;
    // The box's text as it stands, the base the next edit is compared with.
    void SetCurrent(const QString& text) { current_ = text; }

private:
    KeyFilter filter_;
    int maxLength_;
    QString current_;
};

class FilteredLineEdit : public QLineEdit {
    Q_OBJECT
public:
    // advanceLength: text length at which a key press hands the focus on, or -1.
    FilteredLineEdit(KeyFilter filter, int maxLength, int advanceLength, QWidget* parent);

    // The most characters an edit can leave in the box.
    int Limit() const { return limit_; }
    // Puts text into the box as the program does, without filtering it.
    void SetBoxText(const QString& text);

signals:
    // A key press found the text at the advance length (after the key took effect).
    void AdvanceRequested();
    // The focus moved to another control of the dialog.
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    KeyFilter filter_;
    int limit_;
    int advanceLength_;
    InsertionFilter* validator_;
};

} // namespace tq::ui
