// Small builders shared by the two settings pages: selection-only lists and
// the binding of a control to its field of the settings record.
#pragma once

#include "core/Image.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStringList>

namespace tq::ui {

// A drop-down list from which the user can only pick an item.
QComboBox* MakeList(const QStringList& items, QWidget* parent);

// Sets the widget from its field without raising its change handler.
void ShowValue(QComboBox& list, int value);
void ShowValue(QCheckBox& box, int value);

// The change handler: the field follows the widget and the image is marked
// changed.
void BindList(QComboBox& list, Image& image, int SettingsControls::*field);
void BindCheck(QCheckBox& box, Image& image, int SettingsControls::*field);

} // namespace tq::ui
