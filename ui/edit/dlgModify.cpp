/*
 * Carries a channel edit from the built controls to the stored row. The constructor creates the
 * controls, lays them out and connects them; from then on a number box corrects its own text
 * whenever it loses the focus. OK first settles the box being left, then writes the fields into
 * edited_, hands that image to the callback or copies it to the writable image, and last announces
 * the row by signal. Cancel settles the box too but commits nothing. Both rely on context_, which
 * must have been set for the row before the dialog is shown.
 */
#include "ui/edit/dlgModify.h"

#include "core/Tables.h"
#include "ui/AccessibleNames.h"
#include "ui/TableTexts.h"
#include "ui/edit/FilteredLineEdit.h"
#include "ui/edit/OptionGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tq::ui {

namespace {

// Given to the boxes that have no following box; only txtFreq and txtShift pass another value and
// have AdvanceRequested connected.
constexpr int kNoAdvance = -1;
constexpr int kFreqDecimals = 4;

// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Std(const QString& text) {
    return text.toStdString();
}

// A box just wide enough for its digits, so the frequency reads as one number.
void FitToDigits(FilteredLineEdit* box, int digits) {
    // Measures one digit more than the box holds and adds 12 pixels, so a three-digit box is as
    // wide as "0000" plus 12.
    const int width = box->fontMetrics().horizontalAdvance(QString(digits + 1, QLatin1Char('0')));
    box->setFixedWidth(width + 12);
}

// The captions are the texts the commit writes for each option, in the
// language of the run.
template <std::size_t N>
QGroupBox* MakeOptionFrame(const QString& title, std::array<QRadioButton*, N>& options,
                           const auto& captions, int columns) {
    // Starts without a parent; the dialog becomes its owner when the constructor adds it to the
    // layout.
    auto* frame = new QGroupBox(title);
    auto* grid = new QGridLayout(frame);
    // Options fill the grid row by row: with four columns, option 5 lands in row 1, column 1. The
    // button index is also the caption index, so captions needs at least N entries.
    for (std::size_t i = 0; i < N; ++i) {
        options[i] = new QRadioButton(ChannelText(captions[i]), frame);
        grid->addWidget(options[i], static_cast<int>(i) / columns, static_cast<int>(i) % columns);
    }
    return frame;
}

// No entry is put in front of the labels, so the list index is the table index itself, which
// Fields and ShowFields pass on unchanged.
QComboBox* MakeList(const auto& labels) {
    auto* list = new QComboBox;
    for (std::string_view label : labels) {
        list->addItem(Text(label));
    }
    list->setCurrentIndex(0);
    return list;
}

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets) {
        row->addWidget(w);
    }
    row->addStretch();
    return row;
}

} // namespace

// Hands on an empty callback, by which OK knows to copy into writable_ instead. The pointer is set
// after the other constructor has finished, so nothing in there may count on it.
dlgModify::dlgModify(Image& image, QWidget* parent) : dlgModify(image, Commit{}, parent) {
    writable_ = &image;
}

// Keeps a reference to the image, which must therefore outlive the dialog.
dlgModify::dlgModify(const Image& image, Commit commit, QWidget* parent)
    : QDialog(parent), image_(image), commit_(std::move(commit)) {
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Must come before the layout code, which uses the control pointers set here. In the same way
    // BuildButtons has to run before ConnectHandlers connects the two buttons.
    BuildFields();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(Row({lblMode, lblCH}));
    layout->addLayout(Row({new QLabel(tr("Frequency")), txtFreq, new QLabel(QStringLiteral(".")),
                           txtFreq2, new QLabel(QStringLiteral("MHz")), lblMHz}));
    layout->addWidget(frmStep);
    layout->addWidget(Frame3);
    layout->addWidget(Frame4);
    auto* powerAndSave = new QHBoxLayout;
    powerAndSave->addWidget(frmATT);
    powerAndSave->addWidget(frmBS);
    layout->addLayout(powerAndSave);
    layout->addLayout(Row({chkClock, chkBCLO}));
    layout->addLayout(Row({Label3, txtName, chkSkip, chkHold}));
    layout->addLayout(BuildButtons());
    // The dialog is held at the size its layout asks for, so it shrinks or grows when the memory
    // fields are hidden or shown, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ConnectHandlers();
    NameControls(*this);
    OrderTabsByLayout(*this);
}

void dlgModify::BuildFields() {
    lblMode = new QLabel;
    lblCH = new QLabel;
    txtFreq = new FilteredLineEdit(FilterDigitKey, 3, 2, this);
    txtFreq2 = new FilteredLineEdit(FilterDigitKey, kFreqDecimals, kNoAdvance, this);
    txtShift = new FilteredLineEdit(FilterDigitKey, 2, 1, this);
    txtShift2 = new FilteredLineEdit(FilterDigitKey, 4, kNoAdvance, this);
    txtName = new FilteredLineEdit(FilterNameKey, 6, kNoAdvance, this);
    FitToDigits(txtFreq, 3);
    FitToDigits(txtFreq2, 4);
    FitToDigits(txtShift, 2);
    FitToDigits(txtShift2, 4);
    FitToDigits(txtName, 6);
    lblMHz = new QLabel;

    frmStep = MakeOptionFrame(tr("Tuning Step"), optStep, StepName, 4);
    Frame3 = MakeOptionFrame(tr("Tone / TSQ / DCS"), optTone, ToneModeText, 4);
    cmbTxTone = MakeList(CtcssName);
    cmbRxTone = MakeList(CtcssName);
    cmbDCS = MakeList(DcsCode);
    // The cast holds because MakeOptionFrame gives its frame a grid layout. The four tone options
    // fill row 0, which leaves the rows from 1 on for the lists.
    auto* toneGrid = static_cast<QGridLayout*>(Frame3->layout());
    toneGrid->addWidget(new QLabel(tr("TX Tone")), 1, 0);
    toneGrid->addWidget(cmbTxTone, 1, 1);
    toneGrid->addWidget(new QLabel(tr("RX Tone")), 1, 2);
    toneGrid->addWidget(cmbRxTone, 1, 3);
    toneGrid->addWidget(new QLabel(tr("DCS No")), 2, 0);
    toneGrid->addWidget(cmbDCS, 2, 1);

    Frame4 = MakeOptionFrame(tr("Shift"), optSift, ShiftText, 3);
    auto* shiftGrid = static_cast<QGridLayout*>(Frame4->layout());
    // The three shift options take row 0, so the offset goes into row 1 and spans all three
    // columns.
    shiftGrid->addLayout(
        Row({new QLabel(tr("Offset Frequency")), txtShift, new QLabel(QStringLiteral(".")),
             txtShift2, new QLabel(QStringLiteral("MHz"))}),
        1, 0, 1, 3);

    frmATT = MakeOptionFrame(tr("Tx Power"), optATT, PowerText, 3);
    frmBS = MakeOptionFrame(tr("Battery Save"), optBs, BatterySaveText, 3);
    chkClock = new QCheckBox(tr("Clock Shift"));
    chkBCLO = new QCheckBox(tr("Busy Channel Lock Out"));
    Label3 = new QLabel(tr("Name"));
    chkSkip = new QCheckBox(tr("Skip"));
    chkHold = new QCheckBox(tr("Hold"));
}

QLayout* dlgModify::BuildButtons() {
    OKButton = new QPushButton(tr("OK"));
    CancelButton = new QPushButton(tr("Cancel"));
    // Enter and Escape must not press either button, so neither may become
    // the dialog's default.
    for (QPushButton* button : {OKButton, CancelButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    return buttons;
}

void dlgModify::ConnectHandlers() {
    // Selecting the decimals lets the next digit typed replace them rather than add to them.
    connect(txtFreq, &FilteredLineEdit::AdvanceRequested, this, [this] {
        txtFreq2->setFocus(Qt::OtherFocusReason);
        txtFreq2->selectAll();
    });
    connect(txtShift, &FilteredLineEdit::AdvanceRequested, this, [this] {
        txtShift2->setFocus(Qt::OtherFocusReason);
        txtShift2->selectAll();
    });
    connect(txtFreq, &FilteredLineEdit::LostFocus, this, &dlgModify::txtFreq_LostFocus);
    connect(txtFreq2, &FilteredLineEdit::LostFocus, this, &dlgModify::txtFreq2_LostFocus);
    connect(txtShift, &FilteredLineEdit::LostFocus, this, &dlgModify::txtShift_LostFocus);
    connect(txtShift2, &FilteredLineEdit::LostFocus, this, &dlgModify::txtShift2_LostFocus);
    connect(OKButton, &QPushButton::clicked, this, &dlgModify::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &dlgModify::CancelButton_Click);
}

void dlgModify::txtFreq_LostFocus() {
    txtFreq->SetBoxText(Text(CheckBand(Std(txtFreq->text()), image_, context_)));
}

// The decimals decide the step: the option is checked from the alignment result even while the
// step group is disabled for a memory channel. The step is used as an index at once, so it must
// lie within optStep.
void dlgModify::txtFreq2_LostFocus() {
    const StepAlignment aligned = CorrectFreqDecimals(Std(txtFreq2->text()));
    optStep[aligned.step]->setChecked(true);
    txtFreq2->SetBoxText(Text(aligned.text));
}

void dlgModify::txtShift_LostFocus() {
    txtShift->SetBoxText(Text(PadShiftMhz(Std(txtShift->text()))));
}

// Corrects against the step selected at this moment, or -1 when none is.
void dlgModify::txtShift2_LostFocus() {
    txtShift2->SetBoxText(
        Text(CorrectShiftDecimals(Std(txtShift2->text()), SelectedOption(optStep))));
}

// A group without a selection is read as -1, which ShowFields turns back into no selection.
// chkHold is left out because it steers the opening and is not part of the channel's fields.
DialogFields dlgModify::Fields() const {
    DialogFields f;
    f.txtFreq = Std(txtFreq->text());
    f.txtFreq2 = Std(txtFreq2->text());
    f.optStep = SelectedOption(optStep);
    f.optTone = SelectedOption(optTone);
    f.cmbTxTone = cmbTxTone->currentIndex();
    f.cmbRxTone = cmbRxTone->currentIndex();
    f.cmbDCS = cmbDCS->currentIndex();
    f.optSift = SelectedOption(optSift);
    f.txtShift = Std(txtShift->text());
    f.txtShift2 = Std(txtShift2->text());
    f.optATT = SelectedOption(optATT);
    f.optBs = SelectedOption(optBs);
    f.chkClock = chkClock->checkState() == Qt::Checked;
    f.chkBCLO = chkBCLO->checkState() == Qt::Checked;
    f.txtName = Std(txtName->text());
    f.chkSkip = chkSkip->checkState() == Qt::Checked;
    return f;
}

void dlgModify::LeaveBoxesFor(QPushButton* button) {
    // Read before the focus moves; afterwards it would be the button and the box being left would
    // be unknown.
    QWidget* left = focusWidget();
    button->setFocus(Qt::MouseFocusReason);
    // In an active window the focus change has already run the box's LostFocus handler, so calling
    // it here would correct the text twice.
    if (isActiveWindow() || left == button) {
        return;
    }
    // Without an active window no focus event arrives; correct the box directly.
    if (left == txtFreq) {
        txtFreq_LostFocus();
    } else if (left == txtFreq2) {
        txtFreq2_LostFocus();
    } else if (left == txtShift) {
        txtShift_LostFocus();
    } else if (left == txtShift2) {
        txtShift2_LostFocus();
    }
}

void dlgModify::OKButton_Click() {
    LeaveBoxesFor(OKButton);
    // A box never visited keeps what the flow put there; after a Repeater
    // edit that is an empty decimals box, which a Hold opening takes over.
    // OK completes it as leaving the box would, so the committed frequency
    // is always whole.
    if (!context_.IsRepeater() && txtFreq2->text().size() < kFreqDecimals) {
        txtFreq2_LostFocus();
    }
    // Writes into the working copy only; the image the dialog was given changes through the
    // callback or the writable pointer below.
    CommitEdit(edited_, context_, Fields());
    if (commit_) {
        commit_(context_, edited_);
    } else if (writable_ != nullptr) {
        *writable_ = edited_;
    }
    // Announced only after the edited image has been handed on, so that a listener redrawing the
    // row does not read the old values.
    if (context_.IsMemory()) {
        Grid1Data(context_.EditRow);
    } else {
        Grid2Data(context_.EditRow);
    }
    accept();
}

void dlgModify::CancelButton_Click() {
    LeaveBoxesFor(CancelButton);
    // Names the base class on purpose: a plain reject() would reach the override below, which
    // calls this method again without end.
    QDialog::reject();
}

// QDialog calls this when the window is closed, so the title bar's button also settles the box
// being left.
void dlgModify::reject() {
    CancelButton_Click();
}

void dlgModify::Grid1Data(int row) {
    emit MemoryRowWritten(row);
}

void dlgModify::Grid2Data(int row) {
    emit VfoRowWritten(row);
}

void dlgModify::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The frequency boxes are disabled for the Repeater row and could not take the focus.
    if (!context_.IsRepeater()) {
        txtFreq->setFocus(Qt::ActiveWindowFocusReason);
        txtFreq->selectAll();
    }
}

void dlgModify::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Returning here keeps the key from QDialog, which would otherwise cancel on Escape and
        // look for a default button on Enter.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace tq::ui
