/*
 * Stores the window's outer rectangle as four decimal strings in the "Settings" group.
 */
#include "ui/WindowPlacement.h"

#include "ui/Twips.h"
#include "ui/UserSettings.h"

#include <QSettings>
#include <QWidget>

namespace tq::ui {

void SaveWindowPlacement(const QWidget& window, const QString& settingsFile) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings(settingsFile);
    // The frame includes title bar and borders, unlike geometry().
    const QRect frame = window.frameGeometry();
    settings->beginGroup(QStringLiteral("Settings"));
    // At 96 dpi a pixel is 15 twips, so a left edge at 100 is stored as "1500". The vertical
    // values use the horizontal dpi as well.
    settings->setValue(QStringLiteral("MainLeft"),
                       QString::number(PixelsToTwips(window, frame.left())));
    settings->setValue(QStringLiteral("MainTop"),
                       QString::number(PixelsToTwips(window, frame.top())));
    settings->setValue(QStringLiteral("MainWidth"),
                       QString::number(PixelsToTwips(window, frame.width())));
    settings->setValue(QStringLiteral("MainHeight"),
                       QString::number(PixelsToTwips(window, frame.height())));
    settings->endGroup();
    settings->sync();
}

} // namespace tq::ui
