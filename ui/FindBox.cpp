/*
 * Asks for a text and whether to look for it in names or frequencies, starting from the last
 * query. DialogPrompts runs the box modally and reads the answer back through Query, while the
 * base Prompts shows nothing and answers as if the user had cancelled.
 */
#include "ui/FindBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace tq::ui {

FindBox::FindBox(const FindQuery& last, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Find"));
    auto* form = new QFormLayout(this);
    txtFind = new QLineEdit(last.text, this);
    txtFind->selectAll();
    form->addRow(tr("Find what:"), txtFind);
    optName = new QRadioButton(tr("Name"), this);
    optFrequency = new QRadioButton(tr("Frequency (MHz)"), this);
    (last.byFrequency ? optFrequency : optName)->setChecked(true);
    auto* by = new QHBoxLayout;
    by->addWidget(optName);
    by->addWidget(optFrequency);
    form->addRow(tr("Look in:"), by);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

FindQuery FindBox::Query() const {
    // Radio buttons with the same parent exclude each other, so asking one of them is enough.
    return {txtFind->text(), optFrequency->isChecked()};
}

std::optional<FindQuery> Prompts::AskFind(QWidget*, const FindQuery&) {
    return std::nullopt;
}

std::optional<FindQuery> DialogPrompts::AskFind(QWidget* parent, const FindQuery& last) {
    FindBox dialog(last, parent);
    // Cancel gives no query at all; OK with an empty text still gives one.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Query();
}

} // namespace tq::ui
