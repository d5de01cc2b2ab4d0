// The splash form shown while the program starts: logo, title, version and
// the notices, in one frame, with no buttons.
#pragma once

#include <QWidget>

namespace tq::ui {

class frmSplash final : public QWidget {
public:
    explicit frmSplash(QWidget* parent = nullptr);
};

} // namespace tq::ui
