// The window's one history of changes to the image, for Undo and Redo. Every
// command changes the image first and then records the change here; a step
// holds what it needs to put the image back and forward: the channel rows it
// touched, the settings record, or the whole image. DataChanged follows the
// history: it is set exactly when the history is away from its clean point
// (the last New, Open or Save).
#pragma once

#include "core/ChannelSnapshot.h"

#include <QObject>
#include <QString>
#include <vector>

class QUndoStack;

namespace tq::ui {

class EditHistory final : public QObject {
    Q_OBJECT
public:
    explicit EditHistory(Image& image, QObject* parent = nullptr);
    ~EditHistory() override;

    QUndoStack& Stack() { return *stack_; }

    // Records a change of channel rows already made: before holds the rows
    // as they were (as a ChannelEdit gives them). Rows that came out as they
    // were are left out; nothing is recorded when none changed.
    void PushRows(const QString& caption, const ChannelRows& before,
                  std::vector<int> selectionBefore, std::vector<int> selectionAfter);
    // Records a change of anything in the image, from its snapshot taken
    // before. Nothing is recorded when the image is as it was, unless always.
    void PushImage(const QString& caption, const ImageSnapshot& before, bool always = false);
    // Records a change a settings page control made to the settings record,
    // from the record as the history last left it. Changes of one control
    // that follow each other (a slider dragged, a dialer memory typed) make
    // one step.
    void PushSettings(const QString& caption, int control);

    // New and Open: a new history, at its clean point.
    void Restart();
    // Save: the image as it is now is the clean point.
    void MarkSaved();
    // While an undo or redo writes the image, the controls it sets must not
    // record their change as a new step.
    bool Restoring() const { return restoring_; }

signals:
    // After an undo or redo: the rows that changed and the rows to select.
    void rowsRestored(const std::vector<int>& rows, const std::vector<int>& selection);
    // The settings record changed.
    void settingsRestored();
    // Anything may have changed.
    void imageRestored();

private:
    friend class HistoryStep;

    void Sync();

    Image& image_;
    QUndoStack* stack_;
    SettingsControls settings_; // the settings as the history last left them
    bool restoring_ = false;
};

} // namespace tq::ui
