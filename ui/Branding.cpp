#include "ui/Branding.h"

#include "Version.h"
#include "core/Tables.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

namespace tq::ui {

QString TitleText() {
    const QString title = QString::fromUtf8(AppTitle.data(), static_cast<int>(AppTitle.size()));
    // The same words as core's AppTitle, marked here for lupdate.
    const char* const marked = QT_TRANSLATE_NOOP("Branding", "Korvax TQ-380 Clone Utility");
    return title == QLatin1String(marked) ? QCoreApplication::translate("Branding", marked) : title;
}

QString VersionText() {
    // Only the word is translated; the number and the stage are shown as
    // they are (--version prints this before any translation is installed).
    const QString text = QStringLiteral(TQ_VERSION_TEXT);
    const QString word = QStringLiteral("Version ");
    return text.startsWith(word)
               ? QCoreApplication::translate("Branding", "Version %1").arg(text.mid(word.size()))
               : text;
}

QString DescriptionText() {
    return QCoreApplication::translate("Branding", "Copyright (C) Korvax. All rights reserved.");
}

QString DisclaimerText() {
    return QCoreApplication::translate(
        "Branding",
        "Warning: this program is protected by copyright law. Copying or distributing it, "
        "or any part of it, without authorisation is prohibited.");
}

QPixmap LogoPicture(int size, qreal devicePixelRatio) {
    // A handheld radio: antenna, body, display and keypad, drawn so that it
    // stays sharp at any scale.
    QPixmap pixmap(static_cast<int>(size * devicePixelRatio),
                   static_cast<int>(size * devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x30, 0x30, 0x30));
    painter.drawRoundedRect(QRectF(38, 2, 6, 20), 2, 2); // antenna
    painter.setBrush(QColor(0x1f, 0x4e, 0x8c));
    painter.drawRoundedRect(QRectF(16, 16, 32, 46), 6, 6); // body
    painter.setBrush(QColor(0xc8, 0xe6, 0xc9));
    painter.drawRoundedRect(QRectF(21, 22, 22, 12), 2, 2); // display
    painter.setBrush(QColor(0xe0, 0xe0, 0xe0));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            painter.drawEllipse(QRectF(22.5 + col * 7, 39 + row * 7, 5, 5));
        }
    }
    painter.setPen(QPen(QColor(0x1b, 0x5e, 0x20), 1.5));
    QPainterPath wave;
    wave.moveTo(23, 28);
    wave.cubicTo(26, 23, 28, 33, 32, 28);
    wave.cubicTo(35, 23, 37, 33, 41, 28);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wave);
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(LogoPicture(size, 1.0));
    }
    return icon;
}

} // namespace tq::ui
