// Channel editing in the window: a double click on a grid row or Edit >
// Modify opens the edit dialog, and OK makes the edit a step of the
// document's history; Modify Selected, and the Memory page's Clear, Clear
// All, Up and Down work on the memory grid.
#pragma once

#include "core/CellEdit.h"
#include "core/ChannelList.h"
#include "core/EditRules.h"
#include "ui/EditSurface.h"

#include <QObject>
#include <vector>

namespace tq::ui {

class Document;
class dlgBulkEdit;
class dlgModify;

class ChannelEditing final : public QObject {
public:
    // Creates the edit dialogs; they live as long as the window, which owns
    // the editing.
    ChannelEditing(Document& document, EditSurface surface);

    dlgModify& Dialog() { return *dialog_; }
    dlgBulkEdit& BulkDialog() { return *bulkDialog_; }

    void cmbClear_Click();
    void cmbClAll_Click();
    void Command5_Click(); // Up
    void Command4_Click(); // Down
    // Edit > Modify Selected: the bulk edit dialog for the selected channels.
    void mnuEditBulk_Click();

    // A cell edited in place in the memory grid (editGrid 1) or the VFO grid
    // (0): the dialog's rules, one step of the history; a refusal is shown
    // once the editor has closed, and changes nothing.
    void CommitCell(int editGrid, int row, int column, const CellInput& input);

private:
    void Commit(const EditContext& context, const Image& edited);
    void ApplyBulkEdit();
    // Asks before a clear; true on OK.
    bool ConfirmClear(const char* question);
    int VisibleMemoryRows() const;
    void MoveSelection(GridPosition (*move)(GridPosition, int));
    bool Locked() const { return surface_.editingLocked(); }

    Document& document_;
    EditSurface surface_;
    dlgModify* dialog_;
    dlgBulkEdit* bulkDialog_;
    std::vector<int> bulkRows_; // the selection Modify Selected works on
};

} // namespace tq::ui
