// The user guide in a window of the program: the Markdown guide of the
// caption language, from the installed documentation or, in a build folder,
// from the source tree.
#pragma once

#include "ui/StringTable.h"

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace tq::ui {

// The guide file for the language: <programDir>/doc on Windows, then
// <programDir>/../share/doc/tq380, then the source tree's docs/ (a program
// run from its build folder). In each folder the Japanese guide falls back to
// the English one. Empty when no guide is found.
QString FindGuide(const QString& programDir, Language language);

class GuideWindow final : public QWidget {
public:
    GuideWindow(const QString& programDir, Language language, QWidget* parent = nullptr);

    // The guide file shown, or empty when none was found.
    const QString& guidePath() const { return guidePath_; }
    QTextBrowser* txtGuide;

private:
    QString guidePath_;
};

} // namespace tq::ui
