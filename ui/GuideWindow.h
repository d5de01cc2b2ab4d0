// The user guide in a window of the program: the Markdown guide of the
// caption language, from the installed documentation or, for a program run
// from its build folder, from the source tree.
#pragma once

#include "ui/StringTable.h"

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <functional>

namespace tq::ui {

// The file a build folder keeps beside its programs: one line, the source
// tree's docs folder. An installed program has none, so it reads its guide
// only from where it was installed.
inline constexpr const char* kBuildTreeMarker = "tq380-build-tree.txt";

// The folders searched for the guide, in order: <programDir>/doc on Windows
// (the flat folder of the zip and the installer), <programDir>/../share/doc/tq380,
// then the docs folder the build-tree file beside the program names, when
// there is one.
QStringList GuideFolders(const QString& programDir);

// The guide file for the language from the first of GuideFolders that holds
// one; in each folder the Japanese guide falls back to the English one.
// Empty when no guide is found.
QString FindGuide(const QString& programDir, Language language);

// What a click on a link of the guide does.
enum class GuideLink {
    Follow,        // a page or anchor of the guide itself: shown in the window
    OpenInBrowser, // a web page: handed to the desktop's browser
    Refuse,        // anything else (a file outside the guide's folder, mail, ...)
};

// The action for url, relative ones resolved against the guide shown
// (guideFile); only files inside guideFile's folder, links resolved, are
// followed.
GuideLink GuideLinkAction(const QUrl& url, const QString& guideFile);

// The guide's browser: shows and loads only what lies in the guide's folder.
class GuideBrowser final : public QTextBrowser {
public:
    explicit GuideBrowser(QWidget* parent = nullptr);

    // The guide file whose folder bounds what is shown.
    void SetGuide(const QString& guideFile);
    // What opens a web link; the desktop's browser unless replaced (tests).
    std::function<void(const QUrl&)> openInBrowser;

    // Only what lies in the guide's folder loads; anything else is empty.
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    void Activate(const QUrl& url);
    QString guideFile_;
};

class GuideWindow final : public QWidget {
public:
    GuideWindow(const QString& programDir, Language language, QWidget* parent = nullptr);

    // The guide file shown, or empty when none was found.
    const QString& guidePath() const { return guidePath_; }
    GuideBrowser* txtGuide;

private:
    QString guidePath_;
};

} // namespace tq::ui
