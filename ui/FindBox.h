// The Find box of Edit > Find: the text to look for, and whether it is a
// channel name or a frequency.
#pragma once

#include "ui/Prompts.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace tq::ui {

class FindBox final : public QDialog {
    Q_OBJECT
public:
    // Filled with the last query, its text selected.
    explicit FindBox(const FindQuery& last, QWidget* parent = nullptr);

    FindQuery Query() const;

    QLineEdit* txtFind;
    QRadioButton* optName;
    QRadioButton* optFrequency;
};

} // namespace tq::ui
