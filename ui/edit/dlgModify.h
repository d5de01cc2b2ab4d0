// The channel edit dialog: one modal dialog, created once and kept for the
// life of the program, that edits a memory channel or the VFO, Call or
// Repeater-access row. Its fields keep their state from one opening to the
// next; the Hold path for empty channels relies on that.
#pragma once

#include "core/ChannelCommit.h"
#include "core/EditRules.h"
#include "core/Image.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tq::ui {

class FilteredLineEdit;

class dlgModify : public QDialog {
    Q_OBJECT
public:
    // OK writes the edited row into image.
    explicit dlgModify(Image& image, QWidget* parent = nullptr);
    // OK hands the image as the edit left it to commit, which takes the row
    // of the context from it; image itself is only read.
    using Commit = std::function<void(const EditContext& context, const Image& edited)>;
    dlgModify(const Image& image, Commit commit, QWidget* parent = nullptr);

    // The grid flows: fill the dialog for a memory channel (store row 0..199)
    // or a VFO-table row (0 VFO, 1 Call, 2 Repeater access) and show it
    // modally. They return at once; OK or Cancel ends the edit. A call while
    // the dialog is open is ignored.
    void OpenMemoryChannel(int row);
    void OpenVfoRow(int row);
    // The same without showing the dialog, for callers that show it themselves.
    bool PrepareMemoryChannel(int row);
    bool PrepareVfoRow(int row);
    void ShowModal();

    const EditContext& Context() const { return context_; }
    // The fields as OK reads them.
    DialogFields Fields() const;

    // Redraw the grid row of a memory channel or a VFO-table row from the text
    // tables; the window connects the signals to its grids.
    void Grid1Data(int row);
    void Grid2Data(int row);

    // The controls, named as the rest of the program knows them.
    FilteredLineEdit* txtFreq;
    FilteredLineEdit* txtFreq2;
    QLabel* lblMHz;
    QGroupBox* frmStep;
    std::array<QRadioButton*, kStepOptions> optStep;
    QGroupBox* Frame3;
    std::array<QRadioButton*, 4> optTone;
    QComboBox* cmbTxTone;
    QComboBox* cmbRxTone;
    QComboBox* cmbDCS;
    QGroupBox* Frame4;
    std::array<QRadioButton*, 3> optSift;
    FilteredLineEdit* txtShift;
    FilteredLineEdit* txtShift2;
    QGroupBox* frmATT;
    std::array<QRadioButton*, 3> optATT;
    QGroupBox* frmBS;
    std::array<QRadioButton*, 3> optBs;
    QCheckBox* chkClock;
    QCheckBox* chkBCLO;
    QLabel* Label3; // "Name"
    FilteredLineEdit* txtName;
    QCheckBox* chkSkip;
    QCheckBox* chkHold;
    QLabel* lblMode;
    QLabel* lblCH;
    QPushButton* OKButton;
    QPushButton* CancelButton;

signals:
    void MemoryRowWritten(int row);
    void VfoRowWritten(int row);

public slots:
    // Closing the window is Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildFields();
    QLayout* BuildButtons();
    void ConnectHandlers();

    void txtFreq_LostFocus();
    void txtFreq2_LostFocus();
    void txtShift_LostFocus();
    void txtShift2_LostFocus();
    void OKButton_Click();
    void CancelButton_Click();
    // Moves the focus onto the pressed button, so a box being left is
    // corrected before the button acts, as a mouse click would do.
    void LeaveBoxesFor(QPushButton* button);

    // The edit context and what follows from the row kind alone.
    void BeginEdit(int editGrid, int row);
    void SetMemoryFieldsVisible(bool visible);
    void SetBandLabel();
    void EnableEntryFields(bool step, bool frequency, bool powerAndSave, bool checks);
    // Fills the fields of the opened row from the store.
    void FillFields();
    void ShowFields(const DialogFields& fields);

    const Image& image_;
    Image* writable_ = nullptr;
    Commit commit_;
    // The image as the opening left it (an empty channel gets the template
    // row) and OK changes it; the image shown is not touched before OK.
    Image edited_;
    EditContext context_;
};

} // namespace tq::ui
