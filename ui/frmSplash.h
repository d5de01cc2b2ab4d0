// The splash form shown while the program starts: the About box's pictures
// and texts, in one frame, with no buttons.
#pragma once

#include <QWidget>

class QLabel;

namespace tq::ui {

class frmSplash final : public QWidget {
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QLabel* Picture1;
    QLabel* picIcon;
};

} // namespace tq::ui
