// The main window's widgets by their names, for tests (and the latency
// benchmark) that press and read them. The program itself reaches the window
// only through frmMain's operations.
#pragma once

#include "ui/frmMain.h"

namespace tq::ui {

// A snapshot of the window's pointers, taken when it is built and owning none of them. Tests can
// make one inside a single expression, such as triggering an action, because the widgets belong
// elsewhere and outlive the temporary. A pointer taken out of it is good until the window goes.
struct WindowWidgets {
    // Only reads the window, yet the widgets can still be clicked and triggered, as const stops at
    // the pointers. A new widget needs both a field and an entry here, in the same order.
    explicit WindowWidgets(const frmMain& window)
        : TabStrip1(window.TabStrip1), Frame1Settings1(window.Frame1Settings1),
          Frame1Settings2(window.Frame1Settings2), Frame1Memory(window.Frame1Memory),
          tbToolBar(window.tbToolBar), sbStatusBar(window.sbStatusBar),
          mnuFileNew(window.mnuFileNew), mnuFileOpen(window.mnuFileOpen),
          mnuFileSave(window.mnuFileSave), mnuFileSaveAs(window.mnuFileSaveAs),
          mnuFileImportCsv(window.mnuFileImportCsv), mnuFileExportCsv(window.mnuFileExportCsv),
          mnuFileRecent(window.mnuFileRecent), mnuFileBackups(window.mnuFileBackups),
          mnuFileExit(window.mnuFileExit), mnuEditUndo(window.mnuEditUndo),
          mnuViewToolbar(window.mnuViewToolbar), mnuStatusBar(window.mnuStatusBar),
          mnuReSet(window.mnuReSet), mnuReMem(window.mnuReMem), mnuReAll(window.mnuReAll),
          mnuWrSet(window.mnuWrSet), mnuWrMem(window.mnuWrMem), mnuWrAll(window.mnuWrAll),
          mnuWrChanges(window.mnuWrChanges), mnuToolsVerify(window.mnuToolsVerify),
          mnuToolsCompare(window.mnuToolsCompare), mnuToolsOptions(window.mnuToolsOptions),
          mnuHelpGuide(window.mnuHelpGuide), mnuHelpAbout(window.mnuHelpAbout) {}

    QTabWidget* TabStrip1;
    SettingsPage1* Frame1Settings1;
    SettingsPage2* Frame1Settings2;
    // Its cmbTxChanges button starts the same command as mnuWrChanges, so a test can take either
    // way in.
    MemoryPage* Frame1Memory;
    QToolBar* tbToolBar;
    StatusPanels* sbStatusBar;
    QAction* mnuFileNew;
    QAction* mnuFileOpen;
    QAction* mnuFileSave;
    QAction* mnuFileSaveAs;
    QAction* mnuFileImportCsv;
    QAction* mnuFileExportCsv;
    QMenu* mnuFileRecent;
    QAction* mnuFileBackups;
    QAction* mnuFileExit;
    QAction* mnuEditUndo;
    QAction* mnuViewToolbar;
    QAction* mnuStatusBar;
    QAction* mnuReSet;
    QAction* mnuReMem;
    // Runs as two transfers: a test has to wait for transferEnded twice before it goes on to edit
    // or write.
    QAction* mnuReAll;
    QAction* mnuWrSet;
    QAction* mnuWrMem;
    QAction* mnuWrAll;
    QAction* mnuWrChanges;
    QAction* mnuToolsVerify;
    QAction* mnuToolsCompare;
    QAction* mnuToolsOptions;
    QAction* mnuHelpGuide;
    QAction* mnuHelpAbout;
};

} // namespace tq::ui
