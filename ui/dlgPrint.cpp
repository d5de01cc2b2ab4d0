/*
 * Builds the print dialog's controls from a given set of options and reads them back into a new
 * set on request. The constructor keeps a copy of the options it was shown, and Options() starts
 * from that copy, so a field without a control passes through unchanged. The part checkboxes
 * follow the layout choice through EnableParts(). OK and Cancel only close the dialog, so the
 * caller gets the choices by calling Options() and SelectedOnly().
 */
#include "ui/dlgPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tq::ui {

dlgPrint::dlgPrint(const print::PrintOptions& shown, int selectedRows, QWidget* parent)
    : QDialog(parent), shown_(shown) {
    setWindowTitle(tr("Print"));

    auto* layoutBox = new QGroupBox(tr("Layout"), this);
    optTable = new QRadioButton(tr("&Channel table"), layoutBox);
    optCard = new QRadioButton(tr("Pocket ca&rd (channel, name and frequency)"), layoutBox);
    auto* layoutRows = new QVBoxLayout(layoutBox);
    layoutRows->addWidget(optTable);
    layoutRows->addWidget(optCard);
    (shown.layout == print::PrintLayout::Card ? optCard : optTable)->setChecked(true);

    // Radio buttons exclude each other among siblings of one parent, so the separate group boxes
    // keep the layout choice and the channel choice independent.
    auto* channelsBox = new QGroupBox(tr("Channels"), this);
    optAll = new QRadioButton(tr("&All channels in use"), channelsBox);
    optSelected = new QRadioButton(tr("&Selected rows (%1)").arg(selectedRows), channelsBox);
    auto* channelRows = new QVBoxLayout(channelsBox);
    channelRows->addWidget(optAll);
    channelRows->addWidget(optSelected);
    // With 0 rows selected this choice is greyed and the next line checks "all channels", even if
    // the shown options carry a selection. With 3 rows and a shown selection it opens checked.
    optSelected->setEnabled(selectedRows > 0);
    (selectedRows > 0 && shown.selection ? optSelected : optAll)->setChecked(true);

    auto* partsBox = new QGroupBox(tr("Also print"), this);
    chkVfo = new QCheckBox(tr("&VFO / Call / Repeater"), partsBox);
    chkSettings = new QCheckBox(tr("S&ettings 1 and 2"), partsBox);
    chkDialer = new QCheckBox(tr("Auto &Dialer (M1-M9)"), partsBox);
    auto* partRows = new QVBoxLayout(partsBox);
    partRows->addWidget(chkVfo);
    partRows->addWidget(chkSettings);
    partRows->addWidget(chkDialer);
    chkVfo->setChecked(shown.parts.vfo);
    chkSettings->setChecked(shown.parts.settings);
    chkDialer->setChecked(shown.parts.dialer);

    cmbPaper = new QComboBox(this);
    // Options() reads the paper, orientation and language back by index, so the order of the items
    // must match the tests there: here 0 is A4 and 1 is Letter.
    cmbPaper->addItems({QStringLiteral("A4"), tr("Letter")});
    cmbPaper->setCurrentIndex(shown.paper == print::PaperSize::Letter ? 1 : 0);
    cmbOrientation = new QComboBox(this);
    cmbOrientation->addItems({tr("Portrait"), tr("Landscape")});
    cmbOrientation->setCurrentIndex(shown.landscape ? 1 : 0);
    cmbLanguage = new QComboBox(this);
    // Each language by its own name, so that either can be found in the other.
    cmbLanguage->addItems({QStringLiteral("English"), QStringLiteral("日本語")});
    cmbLanguage->setCurrentIndex(shown.language == print::PrintLanguage::Japanese ? 1 : 0);
    auto* pageRows = new QFormLayout;
    pageRows->addRow(tr("&Paper:"), cmbPaper);
    pageRows->addRow(tr("&Orientation:"), cmbOrientation);
    pageRows->addRow(tr("&Language:"), cmbLanguage);

    cmdButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(cmdButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(cmdButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* rows = new QVBoxLayout(this);
    rows->addWidget(layoutBox);
    rows->addWidget(channelsBox);
    rows->addWidget(partsBox);
    rows->addLayout(pageRows);
    rows->addWidget(cmdButtons);

    // The card holds the channels alone.
    connect(optCard, &QRadioButton::toggled, this, &dlgPrint::EnableParts);
    // The button was checked before the signal was connected, so the first state has to be applied
    // by hand.
    EnableParts();
}

void dlgPrint::EnableParts() {
    // Disabling a box keeps its check mark, so going to the card and back to the table loses no
    // choice. Options() reports the marks for the card as well.
    const bool table = !optCard->isChecked();
    for (QCheckBox* part : {chkVfo, chkSettings, chkDialer}) {
        part->setEnabled(table);
    }
}

bool dlgPrint::SelectedOnly() const {
    return optSelected->isEnabled() && optSelected->isChecked();
}

print::PrintOptions dlgPrint::Options() const {
    print::PrintOptions options = shown_;
    options.layout = optCard->isChecked() ? print::PrintLayout::Card : print::PrintLayout::Table;
    options.parts.channels = true;
    options.parts.vfo = chkVfo->isChecked();
    options.parts.settings = chkSettings->isChecked();
    options.parts.dialer = chkDialer->isChecked();
    options.paper = cmbPaper->currentIndex() == 1 ? print::PaperSize::Letter : print::PaperSize::A4;
    options.landscape = cmbOrientation->currentIndex() == 1;
    options.language = cmbLanguage->currentIndex() == 1 ? print::PrintLanguage::Japanese
                                                        : print::PrintLanguage::English;
    // A selection can only be dropped here, not made. If the dialog opened without one and the
    // user picks the selected rows, options.selection stays empty while SelectedOnly() returns
    // true, and the caller has to fill it in.
    if (!SelectedOnly()) {
        options.selection.reset();
    }
    return options;
}

} // namespace tq::ui
