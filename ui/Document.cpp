/*
 * Keeps the edited image, its undo history and its unsaved-changes flag in step. An edit is made
 * on a draft or a copy of the settings, reduced to a delta and pushed as an ImageCommand; the push
 * runs redo, and that is what writes the image. Undo and redo both go through Apply, which writes
 * the delta, recomputes the flag and then sends the notices. A read is the exception: its pieces
 * go straight into the image between BeginRead and EndRead, and the step is made afterwards from
 * the copy taken at the start.
 */
#include "ui/Document.h"

#include "core/Piece.h"
#include "files/CloneFile.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>
#include <type_traits>
#include <variant>

namespace tq::ui {

namespace {

// DataChanged is not compared, as it is the result worked out from this.
bool SameContent(const Image& a, const Image& b) {
    return a.MemFlag == b.MemFlag && a.MemText == b.MemText && a.MemValue == b.MemValue &&
           a.VfoText == b.VfoText && a.VfoValue == b.VfoValue && a.settings == b.settings &&
           a.SettingsLine1 == b.SettingsLine1 && a.SettingsLine2 == b.SettingsLine2 &&
           a.CloneKindA == b.CloneKindA;
}

// What a save of image would write (the save rebuilds parts of what it is
// given, so it works on a copy).
std::string SavedBytes(Image image) {
    return EncodeCloneFileBytes(image);
}

} // namespace

// One step of the history: redo writes the change, undo takes it back.
class ImageCommand final : public QUndoCommand {
public:
    // Only stores the step; the image changes when the stack calls redo. A mergeId of -1 keeps the
    // step from ever merging.
    ImageCommand(Document& document, const QString& caption, ImageDelta delta,
                 std::vector<int> selectionBefore, std::vector<int> selectionAfter, int mergeId)
        : QUndoCommand(caption), document_(document), delta_(std::move(delta)),
          selectionBefore_(std::move(selectionBefore)), selectionAfter_(std::move(selectionAfter)),
          mergeId_(mergeId) {}

    void redo() override { document_.Apply(delta_, true, selectionAfter_); }
    void undo() override { document_.Apply(delta_, false, selectionBefore_); }
    int id() const override { return mergeId_; }
    int Channels() const { return static_cast<int>(delta_.Rows().size()); }
    // The stack calls this after other's redo has run, so the image already holds the newer value
    // and only the records are joined. A slider moved from 3 to 4 and then to 5 becomes one step
    // from 3 to 5.
    bool mergeWith(const QUndoCommand* other) override {
        if (other->id() != id() ||
            !delta_.Absorb(static_cast<const ImageCommand*>(other)->delta_)) {
            return false;
        }
        // An obsolete command is removed from the stack, so no step without effect is left to
        // undo.
        setObsolete(delta_.Empty()); // dragged back to where it started
        return true;
    }

private:
    Document& document_;
    ImageDelta delta_;
    std::vector<int> selectionBefore_;
    std::vector<int> selectionAfter_;
    int mergeId_;
};

namespace {

// The names of the steps, as the commands give them; lupdate cannot read
// them where they are given.
[[maybe_unused]] constexpr const char* kStepNames[] = {
    QT_TRANSLATE_NOOP("HistoryStep", "Modify"),
    QT_TRANSLATE_NOOP("HistoryStep", "Modify Selected"),
    QT_TRANSLATE_NOOP("HistoryStep", "Clear"),
    QT_TRANSLATE_NOOP("HistoryStep", "Clear All"),
    QT_TRANSLATE_NOOP("HistoryStep", "Cut"),
    QT_TRANSLATE_NOOP("HistoryStep", "Paste"),
    QT_TRANSLATE_NOOP("HistoryStep", "Delete"),
    QT_TRANSLATE_NOOP("HistoryStep", "Insert Row"),
    QT_TRANSLATE_NOOP("HistoryStep", "Delete Row"),
    QT_TRANSLATE_NOOP("HistoryStep", "Move Up"),
    QT_TRANSLATE_NOOP("HistoryStep", "Move Down"),
    QT_TRANSLATE_NOOP("HistoryStep", "Move"),
    QT_TRANSLATE_NOOP("HistoryStep", "Sort"),
    QT_TRANSLATE_NOOP("HistoryStep", "Import CSV"),
    QT_TRANSLATE_NOOP("HistoryStep", "Settings"),
    QT_TRANSLATE_NOOP("HistoryStep", "Read"),
};

} // namespace

QString Document::StepName(int index) const {
    // Null for an index outside the history, which gives an empty name.
    const QUndoCommand* command = stack_->command(index);
    if (command == nullptr) {
        return {};
    }
    const QByteArray source = command->text().toUtf8();
    const QString step = QCoreApplication::translate("HistoryStep", source.constData());
    const auto* change = dynamic_cast<const ImageCommand*>(command);
    const int channels = change != nullptr ? change->Channels() : 0;
    // The count is shown from two channels on: "Paste" with three rows gives "Paste of 3
    // channels", with one row just "Paste".
    return channels > 1 ? tr("%1 of %2 channels").arg(step).arg(channels) : step;
}

Document::Document(AppState& state, QObject* parent)
    : QObject(parent), state_(state), stack_(new QUndoStack(this)) {
    // The limit can only be set while the stack is empty, so it is set here before the first push.
    stack_->setUndoLimit(kHistoryLimit);
    SetCleanPoint();
}

Document::~Document() {
    // The stack clears itself as it goes, when its listeners (the window's
    // menu) are already half destroyed.
    QObject::disconnect(stack_, nullptr, nullptr, nullptr);
}

bool Document::Edit(const QString& caption, const std::function<void(Image&)>& change,
                    std::vector<int> selectionBefore, std::vector<int> selectionAfter) {
    // The change works on a copy, so state_.image still holds the old content for the comparison
    // below.
    draft_ = state_.image;
    change(draft_);
    ImageDelta delta = ImageDelta::Between(state_.image, draft_, rows_);
    if (delta.Empty()) {
        return false;
    }
    Push(caption, std::move(delta), std::move(selectionBefore), std::move(selectionAfter));
    return true;
}

ChannelEdit Document::EditChannels(const QString& caption,
                                   const std::function<ChannelEdit(Image&)>& change,
                                   std::vector<int> selectionBefore) {
    draft_ = state_.image;
    ChannelEdit edit = change(draft_);
    // A refused edit leaves before the comparison, so whatever it did to the draft is dropped.
    if (edit.Refused()) {
        return edit;
    }
    ImageDelta delta = ImageDelta::Between(state_.image, draft_, rows_);
    if (!delta.Empty()) {
        // The selection is copied, not moved, because edit is still returned to the caller.
        Push(caption, std::move(delta), std::move(selectionBefore), edit.selection);
    }
    return edit;
}

// Compares the settings alone, without a draft of the whole image. The control's number serves as
// the merge id, so successive changes of one control can join into one step.
void Document::ChangeSettings(int control, const std::function<void(SettingsControls&)>& change) {
    const SettingsPart before = SettingsPart::Of(state_.image);
    SettingsPart after = before;
    change(after.controls);
    ImageDelta delta = ImageDelta::OfSettings(before, after);
    if (!delta.Empty()) {
        Push(QStringLiteral("Settings"), std::move(delta), {}, {}, control);
    }
}

void Document::Push(const QString& caption, ImageDelta delta, std::vector<int> selectionBefore,
                    std::vector<int> selectionAfter, int mergeId) {
    // The stack takes ownership and calls redo before push returns, so the image is changed and
    // the notices are sent by then.
    stack_->push(new ImageCommand(*this, caption, std::move(delta), std::move(selectionBefore),
                                  std::move(selectionAfter), mergeId));
}

void Document::Apply(const ImageDelta& delta, bool forward, const std::vector<int>& selection) {
    delta.Apply(state_.image, forward);
    // Comes before the notices, so that a view redrawing on them reads the new DataChanged. The
    // selection goes last, once the rows have been announced.
    Recompute();
    Announce(delta);
    if (!selection.empty()) {
        emit selectionRestored(selection);
    }
}

void Document::Announce(const ImageDelta& delta) {
    if (delta.TouchesSettings()) {
        emit settingsChanged();
    }
    if (delta.TouchesVfo()) {
        emit vfoChanged();
    }
    // The model notice has the channels shown anew, so the single rows are not announced as well.
    if (delta.TouchesModel()) {
        emit modelChanged();
    } else if (const std::vector<int> rows = delta.Rows(); !rows.empty()) {
        emit rowsChanged(rows);
    }
}

void Document::Replace(const Image& image, std::string file) {
    state_.image = image;
    state_.CurrentFile = std::move(file);
    // Drops a read still under way; an EndRead that comes later then does nothing.
    readStart_.reset();
    stack_->clear();
    // Needs the new image in place, since it copies the clean point from state_.image.
    SetCleanPoint();
    emit imageReplaced();
    emit fileChanged();
}

void Document::Restore(const Image& clean, const Image& recovered, std::string file) {
    // Has to come first: it clears the history and sets the clean point the recovered work is then
    // compared with.
    Replace(clean, std::move(file));
    Edit(QStringLiteral("Restore"), [&recovered](Image& image) {
        const bool changed = image.DataChanged;
        image = recovered;
        // Keeps the recovered copy's own flag out of the edit; Recompute sets the flag by
        // comparison with the clean point.
        image.DataChanged = changed;
    });
}

FileResult Document::Save(const std::string& path, std::string* why) {
    const FileResult result = WriteCloneFile(state_.image, path, why);
    // After a failed write the current file, the clean point and the flag stay as they were.
    if (result == FileResult::Ok) {
        state_.CurrentFile = path;
        stack_->setClean();
        SetCleanPoint();
        emit fileChanged();
    }
    return result;
}

void Document::BeginRead() {
    readStart_ = std::make_shared<const Image>(state_.image);
}

void Document::ApplyPiece(const Piece& piece) {
    // Writes past the history and leaves DataChanged to EndRead. The visit below picks the notice
    // by record type, so a record for channel 7 announces row 7 alone.
    tq::ApplyPiece(state_.image, piece);
    std::visit(
        [this, &piece](const auto& record) {
            using Record = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<Record, ChannelRecord>) {
                emit rowsChanged({record.channel});
            } else if constexpr (std::is_same_v<Record, VfoRowsRead>) {
                emit vfoChanged();
            } else if constexpr (std::is_same_v<Record, ModelRecord>) {
                emit settingsChanged();
                if (piece.changed) {
                    emit modelChanged();
                }
            } else {
                emit settingsChanged();
            }
        },
        piece.record);
}

void Document::EndRead() {
    if (!readStart_) {
        return;
    }
    ImageDelta delta = ImageDelta::Between(*readStart_, state_.image, rows_);
    readStart_.reset();
    if (delta.Empty()) {
        // No push follows here to bring the flag up to date, so it is done directly.
        Recompute();
        return;
    }
    // The image already holds the pieces; the redo run by the push applies the delta over them,
    // recomputes the flag and sends the notices.
    Push(QStringLiteral("Read"), std::move(delta), {}, {});
}

void Document::SetCleanPoint() {
    // Set before Recompute, which dereferences clean_; the constructor comes through here, so it
    // is never null afterwards.
    clean_ = std::make_shared<const Image>(state_.image);
    cleanBytes_ = SavedBytes(state_.image);
    Recompute();
}

void Document::Recompute() {
    // Equal content settles it without encoding. Only when the fields differ are the bytes
    // compared, and a difference that a save would not write does not count as a change.
    const bool changed =
        !SameContent(state_.image, *clean_) && SavedBytes(state_.image) != cleanBytes_;
    if (changed != state_.image.DataChanged) {
        // Stored before the signal, so a slot that asks DataChanged() gets the new value.
        state_.image.DataChanged = changed;
        emit dataChangedChanged(changed);
    }
}

} // namespace tq::ui
