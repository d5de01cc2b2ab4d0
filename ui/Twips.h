// Window geometry is given in twips (1/1440 inch); these convert it to and
// from the device-independent pixels of a widget's screen.
#pragma once

#include <QWidget>
#include <cmath>

namespace tq::ui {

inline double LogicalDpi(const QWidget& widget) {
    const int dpi = widget.logicalDpiX();
    return dpi > 0 ? dpi : 96.0;
}

inline int TwipsToPixels(const QWidget& widget, int twips) {
    return static_cast<int>(std::lround(twips * LogicalDpi(widget) / 1440.0));
}

inline int PixelsToTwips(const QWidget& widget, int pixels) {
    return static_cast<int>(std::lround(pixels * 1440.0 / LogicalDpi(widget)));
}

} // namespace tq::ui
