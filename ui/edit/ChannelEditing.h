// Ties channel editing to the main window: a double click on a grid row or
// Edit > Modify opens the edit dialog, OK redraws the grid row, and the
// Memory page's Clear, Clear All, Up and Down work on the memory grid.
#pragma once

#include "core/ChannelList.h"

#include <QObject>

namespace tq::ui {

class dlgModify;
class frmMain;

class ChannelEditing final : public QObject {
public:
    // Creates the edit dialog; both live as long as the window.
    explicit ChannelEditing(frmMain& window);

    dlgModify& Dialog() { return *dialog_; }

    void cmbClear_Click();
    void cmbClAll_Click();
    void Command5_Click(); // Up
    void Command4_Click(); // Down

private:
    void Grid1Data(int row);
    void Grid2Data(int row);
    // Asks before a clear; true on OK.
    bool ConfirmClear(const char* question);
    int VisibleMemoryRows() const;
    void MoveSelection(GridPosition (*move)(GridPosition, int));

    frmMain& window_;
    dlgModify* dialog_;
};

} // namespace tq::ui
