// The texts and pictures that identify the program on the splash form and in
// the About box.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tq::ui {

QString TitleText();       // lblTitle
QString VersionText();     // lblVersion
QString DescriptionText(); // lblDescription: who owns the program
QString DisclaimerText();  // lblDisclaimer: the warning against copying

// Picture1: the logo, `size` device-independent pixels square.
QPixmap LogoPicture(int size, qreal devicePixelRatio);
// picIcon and the window icon.
QIcon ProgramIcon();

} // namespace tq::ui
