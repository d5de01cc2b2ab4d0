// A fresh image with the start-up defaults and one edit dialog over it, shown
// and active so that focus moves and key presses behave as for a user.
#pragma once

#include "ui/edit/FilteredLineEdit.h"
#include "ui/edit/dlgModify.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tq::ui {

class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        InitDataTables(image);
        SetVFODefault(image);
        SetMemTemplate(image);
        dialog = std::make_unique<dlgModify>(image);
    }
    ~DialogTest() override { dialog->hide(); }

    void Show() {
        dialog->ShowModal();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    void OpenMemory(int row) {
        ASSERT_TRUE(dialog->PrepareMemoryChannel(row));
        Show();
    }
    void OpenVfo(int row) {
        ASSERT_TRUE(dialog->PrepareVfoRow(row));
        Show();
    }
    // Puts a channel in use with the given frequency text, from the template.
    void StoreChannel(int row, const std::string& freqText) {
        image.MemText[row] = image.MemText[kTemplateRow];
        image.MemValue[row] = image.MemValue[kTemplateRow];
        image.MemText[row][ColFreq] = freqText;
        image.MemValue[row][ColFreq] = LeadingNumber(freqText);
        image.MemValue[row][ColSkip] = freqText.ends_with('*') ? 1 : 0;
        image.MemFlag[row] = true;
    }

    // Clicks into a box, empties it and types keys, as a user would.
    void TypeInto(FilteredLineEdit* box, const QString& keys) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->clear();
        QTest::keyClicks(box, keys);
    }
    // Sets every field of a memory channel: 145.0125 MHz, TSQ with tones 8
    // and 12, DCS code 103, +Shift of 00 MHz and the given decimals, Mid,
    // battery save On2, clock shift, the name "rpt 1" and skip.
    void FillEveryField(const QString& shiftDecimals) {
        TypeInto(dialog->txtFreq, "145");
        TypeInto(dialog->txtFreq2, "0125");
        dialog->optTone[2]->setChecked(true);
        dialog->cmbTxTone->setCurrentIndex(8);
        dialog->cmbRxTone->setCurrentIndex(12);
        dialog->cmbDCS->setCurrentIndex(103);
        dialog->optSift[2]->setChecked(true);
        TypeInto(dialog->txtShift, "00");
        TypeInto(dialog->txtShift2, shiftDecimals);
        dialog->optATT[1]->setChecked(true);
        dialog->optBs[2]->setChecked(true);
        dialog->chkClock->setChecked(true);
        TypeInto(dialog->txtName, "rpt 1");
        dialog->chkSkip->setChecked(true);
    }
    // Moves the focus to a list, so that whatever box had it is left.
    void LeaveBox() { dialog->cmbTxTone->setFocus(Qt::TabFocusReason); }
    void ClickOk() { QTest::mouseClick(dialog->OKButton, Qt::LeftButton); }
    void ClickCancel() { QTest::mouseClick(dialog->CancelButton, Qt::LeftButton); }

    int CheckedStep() const {
        for (int i = 0; i < kStepOptions; ++i) {
            if (dialog->optStep[i]->isChecked()) {
                return i;
            }
        }
        return -1;
    }

    Image image;
    std::unique_ptr<dlgModify> dialog;
};

} // namespace tq::ui
