/*
 * Records changes already made to the image as steps on a QUndoStack and writes them back on undo
 * and redo. A Push method compares the old state with the image, pushes a step holding both sides
 * and calls Sync. On undo or redo the step restores one side through Apply and emits the signal
 * that names what changed; the stack's own signals then run Sync. Callers must change the image
 * before they push, since the "after" side is read from it.
 */
#include "ui/EditHistory.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace tq::ui {

// One step. It is recorded after its change was made, so its first redo,
// which the stack runs on push, has nothing to do.
class HistoryStep : public QUndoCommand {
public:
    HistoryStep(EditHistory& history, const QString& caption)
        : QUndoCommand(caption), history_(history) {}

    void undo() final { Run(true); }
    void redo() final {
        if (pushed_) {
            Run(false);
        }
        pushed_ = true;
    }

protected:
    // Puts the old state (back) or the new one into the image and then emits the matching signal
    // of the history.
    virtual void Apply(Image& image, bool back) = 0;
    EditHistory& History() { return history_; }

private:
    void Run(bool back) {
        // The flag covers the signal as well as the write, so slots called directly from it still
        // see Restoring() as true while they set their controls.
        history_.restoring_ = true;
        Apply(history_.image_, back);
        history_.restoring_ = false;
    }

    EditHistory& history_;
    bool pushed_ = false;
};

namespace {

class RowsStep final : public HistoryStep {
public:
    RowsStep(EditHistory& history, const QString& caption, ChannelRows before, ChannelRows after,
             std::vector<int> selectionBefore, std::vector<int> selectionAfter)
        : HistoryStep(history, caption), before_(std::move(before)), after_(std::move(after)),
          selectionBefore_(std::move(selectionBefore)), selectionAfter_(std::move(selectionAfter)) {
    }

private:
    void Apply(Image& image, bool back) override {
        (back ? before_ : after_).Restore(image);
        // PushRows takes after_ from the rows of before_, so one row list serves both directions;
        // the selection differs.
        emit History().rowsRestored(before_.Rows(), back ? selectionBefore_ : selectionAfter_);
    }

    ChannelRows before_;
    ChannelRows after_;
    std::vector<int> selectionBefore_;
    std::vector<int> selectionAfter_;
};

class ImageStep final : public HistoryStep {
public:
    ImageStep(EditHistory& history, const QString& caption, ImageSnapshot before,
              ImageSnapshot after)
        : HistoryStep(history, caption), before_(std::move(before)), after_(std::move(after)) {}

private:
    void Apply(Image& image, bool back) override {
        (back ? before_ : after_).Restore(image);
        emit History().imageRestored();
    }

    ImageSnapshot before_;
    ImageSnapshot after_;
};

class SettingsStep final : public HistoryStep {
public:
    SettingsStep(EditHistory& history, const QString& caption, int control,
                 const SettingsControls& before, const SettingsControls& after)
        : HistoryStep(history, caption), control_(control), before_(before), after_(after) {}

    // The stack offers a step for merging when its id equals that of the step before and is not
    // -1, so changes of one control in a row become one step.
    int id() const override { return control_; }
    bool mergeWith(const QUndoCommand* other) override {
        if (other->id() != id()) {
            return false;
        }
        // The cast holds because the other steps here keep the default id of -1, which the stack
        // does not merge. before_ stays as it was: 3 to 5 followed by 5 to 8 becomes 3 to 8.
        after_ = static_cast<const SettingsStep*>(other)->after_;
        setObsolete(after_ == before_); // dragged back to where it started
        return true;
    }

private:
    void Apply(Image& image, bool back) override {
        image.settings = back ? before_ : after_;
        emit History().settingsRestored();
    }

    int control_;
    SettingsControls before_;
    SettingsControls after_;
};

} // namespace

EditHistory::EditHistory(Image& image, QObject* parent)
    : QObject(parent), image_(image), stack_(new QUndoStack(this)), settings_(image.settings) {
    // Both signals are needed: undo and redo move the index, while a save moves the clean point
    // and leaves the index alone.
    connect(stack_, &QUndoStack::indexChanged, this, &EditHistory::Sync);
    connect(stack_, &QUndoStack::cleanChanged, this, &EditHistory::Sync);
}

EditHistory::~EditHistory() {
    // The stack clears itself as it goes, when its listeners (this history,
    // the window's menu) are already half destroyed.
    QObject::disconnect(stack_, nullptr, nullptr, nullptr);
}

void EditHistory::Sync() {
    image_.DataChanged = !stack_->isClean();
    // This is the "before" side of the next PushSettings, so it must follow the image after every
    // step.
    settings_ = image_.settings;
}

void EditHistory::PushRows(const QString& caption, const ChannelRows& before,
                           std::vector<int> selectionBefore, std::vector<int> selectionAfter) {
    // Keeps the rows whose contents really changed: if rows 3, 4 and 5 were given and 4 alone
    // differs, the step holds row 4.
    const ChannelRows changed = before.Differing(image_);
    if (changed.Empty()) {
        return;
    }
    ChannelRows after = ChannelRows::Take(image_, changed.Rows());
    stack_->push(new RowsStep(*this, caption, changed, std::move(after), std::move(selectionBefore),
                              std::move(selectionAfter)));
    Sync();
}

void EditHistory::PushImage(const QString& caption, const ImageSnapshot& before, bool always) {
    if (!always && before.Matches(image_)) {
        return;
    }
    stack_->push(new ImageStep(*this, caption, before, ImageSnapshot::Take(image_)));
    Sync();
}

// The control has already written to image_.settings, so settings_ is the one place that still has
// the old record.
void EditHistory::PushSettings(const QString& caption, int control) {
    if (image_.settings == settings_) {
        return;
    }
    stack_->push(new SettingsStep(*this, caption, control, settings_, image_.settings));
    Sync();
}

void EditHistory::Restart() {
    stack_->clear();
    stack_->setClean();
    // On a stack that is already empty and clean, neither call above emits a signal. Without this
    // call settings_ would keep the previous image's record and the next settings step would undo
    // to it.
    Sync();
}

void EditHistory::MarkSaved() {
    stack_->setClean();
    Sync();
}

} // namespace tq::ui
