// Tool > Compare with Radio: what differs between the window's image and the
// radio's, each settings control, VFO / Call row, dialer memory and channel
// with both values, and the counts; or "No differences".
#pragma once

#include "core/ImageDiff.h"

#include <QDialog>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QTableWidget;

namespace tq::ui {

class dlgCompare final : public QDialog {
    Q_OBJECT
public:
    explicit dlgCompare(const std::vector<Difference>& differences, QWidget* parent = nullptr);

    QLabel* lblSummary;
    QTableWidget* grdDifferences; // where, field, window, radio
    QLabel* lblRepeater;          // why the Repeater-access row is not compared
    QDialogButtonBox* cmdButtons; // Close
};

// "3 differences: 1 setting, 2 channels"; "No differences".
QString DifferenceSummary(const std::vector<Difference>& differences);
// "Settings", "Dialer", "VFO", "Channel 5".
QString DifferencePlace(const Difference& difference);

} // namespace tq::ui
