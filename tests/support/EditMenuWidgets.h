// The Edit menu's list commands, undo and redo by their names, for tests that
// trigger them.
#pragma once

#include "ui/frmMain.h"

// A name is enough here, since QMenu is only held by pointer; a test that calls into the menu
// needs its full header.
class QMenu;

namespace tq::ui {

// Holds plain copies of the window's pointers and owns nothing, so they serve only as long as the
// window lives.
struct EditMenuWidgets {
    // A const window is enough, because its constness does not reach the actions it points to.
    // Keep this list in the order of the fields below, which is the order C++ initialises them in.
    explicit EditMenuWidgets(const frmMain& window)
        : mnuEditBulk(window.mnuEditBulk), mnuEditUndoChange(window.mnuEditUndoChange),
          mnuEditRedoChange(window.mnuEditRedoChange), mnuEditCut(window.mnuEditCut),
          mnuEditCopy(window.mnuEditCopy), mnuEditPaste(window.mnuEditPaste),
          mnuEditDelete(window.mnuEditDelete), mnuEditSelectAll(window.mnuEditSelectAll),
          mnuEditInsertRow(window.mnuEditInsertRow), mnuEditDeleteRow(window.mnuEditDeleteRow),
          mnuEditMoveUp(window.mnuEditMoveUp), mnuEditMoveDown(window.mnuEditMoveDown),
          mnuEditSort(window.mnuEditSort), mnuSortFrequency(window.mnuSortFrequency),
          mnuSortName(window.mnuSortName), mnuSortTone(window.mnuSortTone),
          mnuEditFind(window.mnuEditFind), mnuEditFindNext(window.mnuEditFindNext) {}

    QAction* mnuEditBulk;
    QAction* mnuEditUndoChange;
    QAction* mnuEditRedoChange;
    QAction* mnuEditCut;
    QAction* mnuEditCopy;
    QAction* mnuEditPaste;
    QAction* mnuEditDelete;
    QAction* mnuEditSelectAll;
    QAction* mnuEditInsertRow;
    QAction* mnuEditDeleteRow;
    QAction* mnuEditMoveUp;
    QAction* mnuEditMoveDown;
    // A menu, unlike its neighbours: the sorts are triggered through the three actions that
    // follow.
    QMenu* mnuEditSort;
    QAction* mnuSortFrequency;
    QAction* mnuSortName;
    QAction* mnuSortTone;
    QAction* mnuEditFind;
    QAction* mnuEditFindNext;
};

} // namespace tq::ui
