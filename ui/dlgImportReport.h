// The outcome of a channel-list import, shown before it is applied: every
// cell the import adapts and every row it leaves out, the counts, and the
// choice to fill the channels from a given one on instead of taking each
// row's Location. OK applies the outcome shown; Cancel changes nothing.
#pragma once

#include "ui/CsvImport.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace tq::ui {

class dlgImportReport final : public QDialog {
    Q_OBJECT
public:
    // first is the outcome of the default choice; preview works it out
    // again when the user makes another.
    using PreviewFunction = std::function<ImportPreview(const ImportChoice&)>;
    dlgImportReport(const QString& fileName, ImportPreview first, PreviewFunction preview,
                    QWidget* parent = nullptr);

    // The outcome shown now, which OK applies.
    const ImportPreview& Preview() const { return preview_; }
    ImportChoice Choice() const;

    QLabel* lblSummary;
    QTableWidget* grdReport; // line, column, value, what happens
    QCheckBox* chkPack;      // "Fill from channel"
    QSpinBox* spnStart;
    QDialogButtonBox* cmdButtons; // OK, Cancel

private:
    void MakePreview();
    void ShowPreview();

    PreviewFunction makePreview_;
    ImportPreview preview_;
};

} // namespace tq::ui
