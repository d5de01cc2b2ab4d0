// The About box: the program's title, version and notices, with OK and the
// system-information button.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tq::ui {

class Prompts;

class frmAbout final : public QDialog {
public:
    frmAbout(Prompts& prompts, QWidget* parent = nullptr);

    // There is no system-information tool on this platform, so the button
    // says so at once.
    void StartSysInfo();

    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QLabel* Picture1;
    QLabel* picIcon;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

private:
    Prompts& prompts_;
};

// The message shown when system information cannot be started.
QString SysInfoUnavailableText();

} // namespace tq::ui
