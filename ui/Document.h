// The image being edited as one object: the image itself, the clone file it
// belongs to, the state it was last opened, saved or made new in (its clean
// point), and the undo history. Every change to the image goes through here
// as an undo command whose redo() makes it; the pages and grids redraw from
// the notices it sends. DataChanged is computed here and nowhere else: the
// image differs from the one at the clean point in what a save would write.
#pragma once

#include "core/ChannelSnapshot.h"
#include "core/ImageDelta.h"
#include "files/CloneFile.h"
#include "ui/AppState.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QUndoStack;

namespace tq {
struct Piece;
} // namespace tq

namespace tq::ui {

class Document final : public QObject {
    Q_OBJECT
public:
    // The history keeps this many steps, far more than an evening's work.
    static constexpr int kHistoryLimit = 2000;

    explicit Document(AppState& state, QObject* parent = nullptr);
    ~Document() override;

    const Image& image() const { return state_.image; }
    const std::string& CurrentFile() const { return state_.CurrentFile; }
    bool DataChanged() const { return state_.image.DataChanged; }
    QUndoStack& History() { return *stack_; }
    // The step at index of the history as Undo and Redo name it, in the
    // language of the run: "Modify", "Paste of 3 channels".
    QString StepName(int index) const;

    // One edit: change works on a draft of the image, and whatever came out
    // otherwise becomes one step of the history, whose redo writes it into
    // the image. Nothing is recorded when nothing changed; false then. The
    // selections are the channel rows to select after an undo and a redo.
    bool Edit(const QString& caption, const std::function<void(Image&)>& change,
              std::vector<int> selectionBefore = {}, std::vector<int> selectionAfter = {});
    // An edit by one of the channel list operations, which may refuse: a
    // refused edit changes nothing. The rows to select afterwards are the
    // operation's.
    ChannelEdit EditChannels(const QString& caption,
                             const std::function<ChannelEdit(Image&)>& change,
                             std::vector<int> selectionBefore);
    // A settings page control changed the settings. Changes of one control
    // that follow each other (a slider dragged, a dialer memory typed) are
    // one step, and none when they end where they started.
    void ChangeSettings(int control, const std::function<void(SettingsControls&)>& change);

    // New and Open: the image becomes image, file the current file (empty:
    // none), with a new history whose clean point this is.
    void Replace(const Image& image, std::string file);
    // Work brought back from a recovery copy: clean (the file as it stands,
    // or a new image) is the clean point, and recovered one step of the
    // history on top of it, so the work shows as unsaved changes to file
    // and Undo takes it back.
    void Restore(const Image& clean, const Image& recovered, std::string file);
    // Save: writes the image as a clone file at path; once written, the
    // image as it now stands is the clean point and path the current file.
    // (A save rebuilds the settings lines it encodes; the clean point has
    // them.)
    FileResult Save(const std::string& path, std::string* why = nullptr);

    // A read: editing is locked while the pieces come into the image one by
    // one; what they changed becomes one step of the history at the end.
    void BeginRead();
    void ApplyPiece(const Piece& piece);
    void EndRead();

signals:
    // What changed in the image; the views redraw it.
    void rowsChanged(const std::vector<int>& rows);
    void vfoChanged();
    void settingsChanged();
    // The model option or the image kind changed: the channels are shown anew.
    void modelChanged();
    // Everything may have changed (New, Open).
    void imageReplaced();
    // An undo or redo asks for these channel rows to be selected.
    void selectionRestored(const std::vector<int>& rows);
    void dataChangedChanged(bool changed);
    void fileChanged();

private:
    friend class ImageCommand;

    // Writes a step forward or back and tells the views.
    void Apply(const ImageDelta& delta, bool forward, const std::vector<int>& selection);
    void Push(const QString& caption, ImageDelta delta, std::vector<int> selectionBefore,
              std::vector<int> selectionAfter, int mergeId = -1);
    void Announce(const ImageDelta& delta);
    void SetCleanPoint();
    void Recompute();

    AppState& state_;
    QUndoStack* stack_;
    RowPool rows_;
    Image draft_;
    std::shared_ptr<const Image> clean_;
    std::string cleanBytes_;
    std::shared_ptr<const Image> readStart_;
};

} // namespace tq::ui
