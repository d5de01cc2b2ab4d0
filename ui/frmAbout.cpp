/*
 * Lays out the About box once and answers its two buttons. The controls are children of the dialog
 * and go with it, while OK merely hides it so the same object can be opened again. The
 * system-information button tries to start the system's tool on Windows and otherwise ends in a
 * message shown through the prompts object.
 */
#include "ui/frmAbout.h"

#include "ui/AccessibleNames.h"
#include "ui/Branding.h"
#include "ui/Prompts.h"
#include "ui/SystemInfo.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq::ui {

// The text is fixed and does not pass through translation, so it reads the same in every language
// of the run.
QString SysInfoUnavailableText() {
    return QString::fromUtf8("現時点ではｼｽﾃﾑ情報を使用できません");
}

// The prompts object is kept by reference and must outlive the box.
frmAbout::frmAbout(Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setWindowTitle(QCoreApplication::translate("frmAbout", "About Korvax Clone Utility"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Picture1 = new QLabel(this);
    Picture1->setPixmap(LogoPicture(64, devicePixelRatioF()));
    picIcon = new QLabel(this);
    picIcon->setPixmap(ProgramIcon().pixmap(32, 32));
    lblTitle = new QLabel(TitleText(), this);
    QFont titleFont = lblTitle->font();
    // Scales the label's own font, so the title follows the desktop setting: 10 points become 14.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = new QLabel(VersionText(), this);
    lblDescription = new QLabel(DescriptionText(), this);
    lblDescription->setWordWrap(true);
    lblDisclaimer = new QLabel(DisclaimerText(), this);
    lblDisclaimer->setWordWrap(true);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    cmdOK = new QPushButton(QCoreApplication::translate("frmAbout", "OK"), this);
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QString::fromUtf8("ｼｽﾃﾑ情報(&S)..."), this);

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addSpacing(8);
    texts->addWidget(lblDescription);
    auto* top = new QHBoxLayout;
    auto* pictures = new QVBoxLayout;
    pictures->addWidget(Picture1);
    pictures->addWidget(picIcon, 0, Qt::AlignHCenter);
    pictures->addStretch(1);
    top->addLayout(pictures);
    top->addSpacing(12);
    // The stretch gives spare width to the texts, and the pictures keep theirs.
    top->addLayout(texts, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(rule);
    layout->addLayout(bottom);
    setMinimumWidth(420);

    // cmdOK_Click hides the box; it stays for the next opening.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Not tied to accept, so the box stays open behind the message.
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    NameControls(*this);
}

void frmAbout::StartSysInfo() {
#ifdef Q_OS_WIN
    // A successful start ends here without a message. On other platforms this block is not
    // compiled and the message comes at once.
    if (StartSystemInformation()) {
        return;
    }
#endif
    prompts_.ShowMessage(this, {TitleText(), SysInfoUnavailableText(), QMessageBox::NoIcon,
                                QMessageBox::Ok, QMessageBox::Ok});
}

} // namespace tq::ui
