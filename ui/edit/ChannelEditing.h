// Ties channel editing to the main window: a double click on a grid row or
// Edit > Modify opens the edit dialog, OK redraws the grid row, and the
// Memory page's Clear, Clear All, Up and Down work on the memory grid.
#pragma once

#include "core/ChannelList.h"
#include "core/ChannelSnapshot.h"

#include <QObject>

namespace tq::ui {

class dlgBulkEdit;
class dlgModify;
class frmMain;

class ChannelEditing final : public QObject {
public:
    // Creates the edit dialog; both live as long as the window.
    explicit ChannelEditing(frmMain& window);

    dlgModify& Dialog() { return *dialog_; }
    dlgBulkEdit& BulkDialog() { return *bulkDialog_; }

    void cmbClear_Click();
    void cmbClAll_Click();
    void Command5_Click(); // Up
    void Command4_Click(); // Down
    // Edit > Modify Selected: the bulk edit dialog for the selected channels.
    void mnuEditBulk_Click();

private:
    void Grid1Data(int row);
    void Grid2Data(int row);
    // What an opening finds, so OK can record the change in the history.
    void RememberMemoryRow(int row);
    void RememberVfoRow(int row);
    void ApplyBulkEdit();
    // Asks before a clear; true on OK. firstLine, when given, comes before
    // the question on a line of its own.
    bool ConfirmClear(const char* firstLine, const char* question);
    int VisibleMemoryRows() const;
    void MoveSelection(GridPosition (*move)(GridPosition, int));

    frmMain& window_;
    dlgModify* dialog_;
    dlgBulkEdit* bulkDialog_;
    ChannelRows openedRow_;     // the memory channel as its opening found it
    ImageSnapshot openedImage_; // the image as a VFO-table opening found it
    std::vector<int> bulkRows_; // the selection Modify Selected works on
};

} // namespace tq::ui
