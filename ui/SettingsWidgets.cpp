/*
 * Turns rows of the settings table into widgets and ties each widget to one integer field of the
 * settings record. The Bind functions carry user changes to the document, and the ShowValue
 * functions carry record values to the widgets with signals blocked.
 */
#include "ui/SettingsWidgets.h"

#include "ui/TableTexts.h"

#include <QLabel>
#include <QSignalBlocker>

namespace tq::ui {

QString FromView(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QComboBox* MakeList(const SettingsControl& control, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    // An item's position is the value stored in the record, so the order of the table's items
    // matters.
    for (std::string_view item : control.items) {
        list->addItem(SettingsText(item));
    }
    return list;
}

QCheckBox* MakeCheck(const SettingsControl& control, QWidget* parent) {
    return new QCheckBox(SettingsText(control.caption), parent);
}

void AddListRow(QGridLayout& grid, int row, const SettingsControl& control, QComboBox* list) {
    QWidget* parent = grid.parentWidget();
    grid.addWidget(new QLabel(SettingsText(control.caption), parent), row, 0);
    grid.addWidget(list, row, 1);
    if (!control.unit.empty()) {
        grid.addWidget(new QLabel(SettingsText(control.unit), parent), row, 2);
    }
}

void ShowValue(QComboBox& list, int value) {
    const QSignalBlocker blocker(list);
    // A value with no matching item clears the selection: in a list of five, 4 selects the last
    // item and 5 gives -1.
    list.setCurrentIndex(value >= 0 && value < list.count() ? value : -1);
}

void ShowValue(QCheckBox& box, int value) {
    const QSignalBlocker blocker(box);
    box.setChecked(value != 0);
}

int SettingsControlId(int SettingsControls::*field) {
    // The row's index in the table, found by pointer subtraction; SettingsControlFor must
    // therefore return a reference into SettingsTable itself.
    return static_cast<int>(&SettingsControlFor(field) - SettingsTable.data());
}

int DialerControlId(int memory) {
    return kSettingsControlCount + memory;
}

int ModelControlId() {
    // The first number after the dialer memories, which take kDialCount numbers from
    // kSettingsControlCount on.
    return kSettingsControlCount + kDialCount;
}

void BindList(QComboBox& list, Document& document, int SettingsControls::*field) {
    // The handler keeps a reference to the document, which must outlive the list.
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list, [&document, field](int index) {
        document.ChangeSettings(SettingsControlId(field),
                                [field, index](SettingsControls& s) { s.*field = index; });
    });
}

void BindCheck(QCheckBox& box, Document& document, int SettingsControls::*field) {
    QObject::connect(&box, &QCheckBox::toggled, &box, [&document, field](bool checked) {
        document.ChangeSettings(SettingsControlId(field), [field, checked](SettingsControls& s) {
            s.*field = checked ? 1 : 0;
        });
    });
}

} // namespace tq::ui
