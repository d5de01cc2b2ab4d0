#include "ui/SettingsWidgets.h"

#include <QSignalBlocker>

namespace tq::ui {

QComboBox* MakeList(const QStringList& items, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    list->addItems(items);
    return list;
}

void ShowValue(QComboBox& list, int value) {
    const QSignalBlocker blocker(list);
    list.setCurrentIndex(value >= 0 && value < list.count() ? value : -1);
}

void ShowValue(QCheckBox& box, int value) {
    const QSignalBlocker blocker(box);
    box.setChecked(value != 0);
}

void BindList(QComboBox& list, Image& image, int SettingsControls::*field) {
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list, [&image, field](int index) {
        image.settings.*field = index;
        image.DataChanged = true;
    });
}

void BindCheck(QCheckBox& box, Image& image, int SettingsControls::*field) {
    QObject::connect(&box, &QCheckBox::toggled, &box, [&image, field](bool checked) {
        image.settings.*field = checked ? 1 : 0;
        image.DataChanged = true;
    });
}

} // namespace tq::ui
