// The "Memory" page (Frame1(2)): the memory-channel grid, the memory transfer
// buttons with their progress bar, and the list buttons Clear, Clear All, Up
// and Down (their handlers belong to the channel editing code).
#pragma once

#include <QProgressBar>
#include <QPushButton>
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
    QPushButton* cmbClear; // "Clear"
    QPushButton* cmbClAll; // "Clear All"
    QPushButton* Command5; // "Up"
    QPushButton* Command4; // "Down"
};

} // namespace tq::ui
