// Names for screen readers and the Tab key's path, made once for a whole
// window from what it shows, so that each window needs one call and no
// control has to be named by hand.
#pragma once

#include <QString>

class QWidget;

namespace tq::ui {

// Gives each control of root's window that has no accessible name of its own
// one made from the captions around it: the label whose buddy it is, else
// the label beside it (with the title of its frame in front) or the frame's
// title alone, else its tooltip. Buttons keep the name their caption gives
// them. Run it once the captions are in the language of the run, so that
// the names are in it too.
void NameControls(QWidget& root);

// Tab visits root's controls in the order of its layouts: a box layout from
// its first item to its last, a grid row by row and each row from left to
// right, a frame's controls where the frame stands.
void OrderTabsByLayout(QWidget& root);

// A caption without its mnemonic: "&Open" and "開く(&O)" both lose the marker,
// "&&" stays one ampersand.
QString StripMnemonic(const QString& caption);

} // namespace tq::ui
