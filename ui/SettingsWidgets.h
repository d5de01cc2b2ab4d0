// Small builders shared by the two settings pages: selection-only lists and
// check boxes made from their row of the settings table, and the binding of a
// control to its field of the settings record.
#pragma once

#include "core/Image.h"
#include "core/SettingsTable.h"
#include "ui/Document.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QString>

namespace tq::ui {

QString FromView(std::string_view text);

// A drop-down list of the control's items, from which the user can only pick.
QComboBox* MakeList(const SettingsControl& control, QWidget* parent);
QCheckBox* MakeCheck(const SettingsControl& control, QWidget* parent);
// The list's caption in column 0, the list in column 1 and its unit label,
// if it has one, in column 2.
void AddListRow(QGridLayout& grid, int row, const SettingsControl& control, QComboBox* list);

// Sets the widget from its field without raising its change handler.
void ShowValue(QComboBox& list, int value);
void ShowValue(QCheckBox& box, int value);

// The control's number in the document's history: changes of one control
// that follow each other are one step. The dialer memories and the model
// option come after the settings table's controls.
int SettingsControlId(int SettingsControls::*field);
int DialerControlId(int memory);
int ModelControlId();

// The change handler: the widget's value goes into the document's settings.
void BindList(QComboBox& list, Document& document, int SettingsControls::*field);
void BindCheck(QCheckBox& box, Document& document, int SettingsControls::*field);

} // namespace tq::ui
