#include "ui/edit/FilteredLineEdit.h"

#include "core/EditRules.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

namespace tq::ui {

namespace {

constexpr int kNoCharacter = -1;
constexpr int kDelete = 127;

// The character code a key delivers to the box, the way a key handler sees
// it: Backspace, Enter, Escape and Ctrl with a letter deliver control codes,
// which the filters discard; navigation and editing keys deliver none and are
// left to the box.
int KeyCode(const QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Backspace:
        return control ? kDelete : kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return '\r';
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    if (control && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        return event->key() - Qt::Key_A + 1;
    }
    const QString text = event->text();
    if (text.isEmpty() || control) {
        return kNoCharacter;
    }
    return text.front().unicode();
}

} // namespace

InsertionFilter::InsertionFilter(KeyFilter filter, int maxLength, QObject* parent)
    : QValidator(parent), filter_(filter), maxLength_(maxLength) {}

QValidator::State InsertionFilter::validate(QString& input, int& pos) const {
    // The inserted part is what lies between the longest common prefix and
    // suffix of the old and the new text; where that is ambiguous the
    // candidates are equal characters, so the result is the same.
    const qsizetype common = std::min(current_.size(), input.size());
    qsizetype prefix = 0;
    while (prefix < common && current_[prefix] == input[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < common - prefix &&
           current_[current_.size() - 1 - suffix] == input[input.size() - 1 - suffix]) {
        ++suffix;
    }
    const qsizetype insertedEnd = input.size() - suffix;
    QString kept;
    for (qsizetype i = prefix; i < insertedEnd; ++i) {
        const int code = filter_(input[i].unicode());
        if (code != 0 && code != kBackspace) {
            kept += QChar(code);
        }
    }
    const qsizetype room = maxLength_ - (input.size() - (insertedEnd - prefix));
    kept.truncate(std::max<qsizetype>(room, 0));
    if (kept != input.mid(prefix, insertedEnd - prefix)) {
        const qsizetype dropped = insertedEnd - prefix - kept.size();
        input = input.left(prefix) + kept + input.mid(insertedEnd);
        if (pos >= insertedEnd) {
            pos -= static_cast<int>(dropped);
        } else if (pos > prefix) {
            pos = static_cast<int>(std::min(qsizetype(pos), prefix + kept.size()));
        }
    }
    return Acceptable;
}

FilteredLineEdit::FilteredLineEdit(KeyFilter filter, int maxLength, int advanceLength,
                                   QWidget* parent)
    : QLineEdit(parent), filter_(filter), limit_(maxLength), advanceLength_(advanceLength),
      validator_(new InsertionFilter(filter, maxLength, this)) {
    // The limit is kept by the filter rather than by the box, which would cut
    // a paste to length before the filter could drop what is not allowed.
    setValidator(validator_);
    connect(this, &QLineEdit::textChanged, validator_, &InsertionFilter::SetCurrent);
}

void FilteredLineEdit::SetBoxText(const QString& text) {
    validator_->SetCurrent(text);
    setText(text);
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
    const int code = KeyCode(event);
    if (code == kNoCharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const qsizetype lengthBefore = text().size();
    const int filtered = filter_(code);
    if (filtered == kBackspace) {
        QLineEdit::keyPressEvent(event);
    } else if (filtered != 0) {
        insert(QString(QChar(filtered)));
    }
    // A discarded key is consumed here too, so Enter and Escape never reach
    // the dialog.
    event->accept();
    if (advanceLength_ >= 0 && lengthBefore == advanceLength_) {
        emit AdvanceRequested();
    }
}

void FilteredLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening the context menu is not leaving
    // the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        emit LostFocus();
    }
}

} // namespace tq::ui
