#include "ui/DialerBox.h"

#include "codec/DialCodec.h"

#include <QFontDatabase>
#include <QValidator>
#include <algorithm>

namespace tq::ui {

namespace {

constexpr int kDialLength = 16;

class DialValidator final : public QValidator {
public:
    explicit DialValidator(DialerBox& box) : QValidator(&box), box_(box) {}

    State validate(QString& input, int& pos) const override {
        input = box_.FilterInsertion(input, pos);
        return Acceptable;
    }

private:
    DialerBox& box_;
};

QString FilterTyped(const QString& typed) {
    QString kept;
    for (const QChar c : typed) {
        const int code = c.unicode() < 0x80 ? c.unicode() : 0;
        // Enter and Backspace are editing keys, never characters of the box.
        if (code == '\r' || code == '\b' || code == 0) {
            continue;
        }
        const DialKey key = FilterDialKey(code);
        if (key.key != 0 && !key.moveFocus) {
            kept.append(QChar(key.key));
        }
    }
    return kept;
}

} // namespace

DialerBox::DialerBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kDialLength);
    // The dialer memories are read digit by digit, so they line up in columns.
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setValidator(new DialValidator(*this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
}

void DialerBox::SetTextUnfiltered(const QString& text) {
    filtering_ = false;
    setText(text.left(kDialLength));
    filtering_ = true;
    accepted_ = text.left(kDialLength);
}

QString DialerBox::FilterInsertion(const QString& candidate, int& cursor) const {
    if (!filtering_) {
        return candidate;
    }
    // What the user inserted is what lies between the part that still matches
    // the old text at the front and the part that matches it at the back.
    const int limit = static_cast<int>(std::min(candidate.size(), accepted_.size()));
    int prefix = 0;
    while (prefix < limit && candidate.at(prefix) == accepted_.at(prefix)) {
        ++prefix;
    }
    int suffix = 0;
    while (suffix < limit - prefix && candidate.at(candidate.size() - 1 - suffix) ==
                                          accepted_.at(accepted_.size() - 1 - suffix)) {
        ++suffix;
    }
    const int insertedLength = static_cast<int>(candidate.size()) - prefix - suffix;
    if (insertedLength <= 0) {
        return candidate;
    }
    const QString inserted = candidate.mid(prefix, insertedLength);
    const QString kept = FilterTyped(inserted);
    if (cursor >= prefix + insertedLength) {
        cursor -= static_cast<int>(inserted.size() - kept.size());
    } else if (cursor > prefix) {
        cursor = prefix + static_cast<int>(FilterTyped(inserted.left(cursor - prefix)).size());
    }
    return candidate.left(prefix) + kept + candidate.right(suffix);
}

} // namespace tq::ui
