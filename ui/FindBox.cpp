// The Find box of Edit > Find: the text to look for, and whether it is a
// channel name or a frequency.
#include "ui/Prompts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace tq::ui {

std::optional<FindQuery> Prompts::AskFind(QWidget*, const FindQuery&) {
    return std::nullopt;
}

std::optional<FindQuery> DialogPrompts::AskFind(QWidget* parent, const FindQuery& last) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Find"));
    auto* form = new QFormLayout(&dialog);
    auto* text = new QLineEdit(last.text, &dialog);
    text->selectAll();
    form->addRow(QStringLiteral("Find what:"), text);
    auto* byName = new QRadioButton(QStringLiteral("Name"), &dialog);
    auto* byFrequency = new QRadioButton(QStringLiteral("Frequency (MHz)"), &dialog);
    (last.byFrequency ? byFrequency : byName)->setChecked(true);
    auto* by = new QHBoxLayout;
    by->addWidget(byName);
    by->addWidget(byFrequency);
    form->addRow(QStringLiteral("Look in:"), by);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return FindQuery{text->text(), byFrequency->isChecked()};
}

} // namespace tq::ui
