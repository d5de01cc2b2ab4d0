#include "ui/MemoryPage.h"

#include "ui/ChannelGrids.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShortcut>

namespace tq::ui {

namespace {
constexpr int kProgressBarMinimumTwips = 3000;
} // namespace

MemoryPage::MemoryPage(QWidget* parent) : QWidget(parent) {
    auto* layout = new QGridLayout(this);
    MSFlexGrid1 = new MemoryGridView(this);
    layout->addWidget(MSFlexGrid1, 0, 0, 1, 2);

    cmbRxData = new QPushButton(QCoreApplication::translate("MemoryPage", "Read Memory"), this);
    cmbTxData = new QPushButton(QCoreApplication::translate("MemoryPage", "Write Memory"), this);
    cmbTxChanges =
        new QPushButton(QCoreApplication::translate("MemoryPage", "Write Changes"), this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 199);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    // Shown only while a memory transfer runs; the space stays reserved so
    // that the buttons do not jump.
    QSizePolicy keepSpace = ProgressBar1->sizePolicy();
    keepSpace.setRetainSizeWhenHidden(true);
    ProgressBar1->setSizePolicy(keepSpace);
    ProgressBar1->setVisible(false);
    // The bar has a row of its own; this only keeps a narrowed window from
    // squeezing it to nothing.
    ProgressBar1->setMinimumWidth(TwipsToPixels(*this, kProgressBarMinimumTwips));
    cmbCancel = new QPushButton(QCoreApplication::translate("MemoryPage", "&Cancel"), this);
    QSizePolicy cancelSpace = cmbCancel->sizePolicy();
    cancelSpace.setRetainSizeWhenHidden(true);
    cmbCancel->setSizePolicy(cancelSpace);
    cmbCancel->setVisible(false);
    // Esc anywhere on the page while a read runs; off otherwise, so that the
    // grid and the buttons keep the key.
    cancelKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancelKey->setContext(Qt::WidgetWithChildrenShortcut);
    cancelKey->setEnabled(false);
    connect(cancelKey, &QShortcut::activated, cmbCancel, [button = cmbCancel] {
        if (button->isVisible() && button->isEnabled()) {
            button->click();
        }
    });

    auto* transfer = new QHBoxLayout;
    transfer->addWidget(cmbRxData);
    transfer->addWidget(cmbTxData);
    transfer->addWidget(cmbTxChanges);
    transfer->addStretch(1);
    layout->addLayout(transfer, 1, 0);

    cmbClear = new QPushButton(QCoreApplication::translate("MemoryPage", "Clear"), this);
    cmbClAll = new QPushButton(QCoreApplication::translate("MemoryPage", "Clear All"), this);
    Command5 = new QPushButton(QCoreApplication::translate("MemoryPage", "Up"), this);
    Command4 = new QPushButton(QCoreApplication::translate("MemoryPage", "Down"), this);
    auto* list = new QHBoxLayout;
    list->addStretch(1);
    list->addWidget(cmbClear);
    list->addWidget(cmbClAll);
    list->addWidget(Command5);
    list->addWidget(Command4);
    layout->addLayout(list, 1, 1);

    // A row of its own, so that no button takes the bar's room in either
    // language; Cancel comes last in the tab order.
    auto* progress = new QHBoxLayout;
    progress->addWidget(ProgressBar1, 1);
    progress->addWidget(cmbCancel);
    layout->addLayout(progress, 2, 0, 1, 2);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
}

} // namespace tq::ui
