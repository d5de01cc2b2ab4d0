// The "Memory" page (Frame1(2)): the memory-channel grid, the memory transfer
// buttons, the list buttons Clear, Clear All, Up and Down (their handlers
// belong to the channel editing code), and under them the progress bar with
// the Cancel button of a read.
#pragma once

#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace tq::ui {

class MemoryGridView;

class MemoryPage final : public QWidget {
public:
    explicit MemoryPage(QWidget* parent = nullptr);

    MemoryGridView* MSFlexGrid1;
    QPushButton* cmbRxData;    // "Read Memory"
    QPushButton* cmbTxData;    // "Write Memory"
    QPushButton* cmbTxChanges; // "Write Changes"
    QProgressBar* ProgressBar1;
    QPushButton* cmbClear;  // "Clear"
    QPushButton* cmbClAll;  // "Clear All"
    QPushButton* Command5;  // "Up"
    QPushButton* Command4;  // "Down"
    QPushButton* cmbCancel; // "Cancel": stops a read; shown while one runs
    QShortcut* cancelKey;   // Esc, on while cmbCancel is shown
};

} // namespace tq::ui
