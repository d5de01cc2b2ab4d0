// The File commands on clone files: New, Open, Save, Save As, Recent Files
// and Backups, with the save prompt before anything that would drop unsaved
// changes. Every file opened or saved goes on the recent-files list; the
// file dialogs start where the last one was left.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace tq::ui {

class Document;
class Prompts;

// What the file commands need of the window besides the document.
struct FileSurface {
    Prompts& prompts;
    QWidget* window; // the parent of the dialogs and message boxes
    // While a read fills the image, nothing may replace it.
    std::function<bool()> editingLocked;
    QString settingsFile; // the user's settings store (empty: the default one)
};

class FileCommands final : public QObject {
    Q_OBJECT
public:
    FileCommands(Document& document, FileSurface surface, QObject* owner);

    void New();
    void Open();
    // False when it was cancelled or failed.
    bool Save();
    void SaveAs();
    // File > Backups: the backups folder listed; the chosen backup opens as
    // Open does, save prompt first, as an untitled copy.
    void Backups();
    // File > Recent Files: opens path as Open does, save prompt first; a
    // file that is no longer there is taken off the list.
    void OpenRecent(const QString& path);
    // A clone file dropped on the window: the save prompt, then as Open.
    void OpenDropped(const QString& path);

    // Opens a clone file, for File > Open and the command line alike: its
    // header selects the model option and the image kind. Reports failures
    // itself. A copy leaves the window untitled and the recent files as they
    // were.
    enum class OpenedAs { TheFile, ACopy };
    bool Load(const QString& path, OpenedAs as = OpenedAs::TheFile);
    // The save prompt; false when the command that asked must stop: the user
    // cancelled, or answered Yes and the save was cancelled or failed.
    bool QuerySaveChanges();

    // The recent files, newest first, and the folder the dialogs start in.
    QStringList RecentFiles() const;
    QString LastFolder() const;
    void RememberFolder(const QString& path);

signals:
    // The recent-files list changed; the menu is built again.
    void recentFilesChanged();

private:
    bool WriteTo(const QString& path);
    void RememberFile(const QString& path);
    bool Locked() const { return surface_.editingLocked(); }

    Document& document_;
    FileSurface surface_;
};

// The clone-file filter of the file dialogs.
QString CloneFileFilter();

// The line under "File Open Error" or "Data Error": the file and why (as
// the files layer tells it); empty when why is.
QString FailureDetail(const QString& path, const std::string& why);

} // namespace tq::ui
