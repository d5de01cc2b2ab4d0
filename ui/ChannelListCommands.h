// The Edit menu's commands on the memory channel list: the clipboard (Cut,
// Copy, Paste, Delete), Insert Row and Delete Row, moving the selected
// channels, Sort and Find. Each works on the memory grid's selection and
// current row, and every change is a command of the document's history.
#pragma once

#include "core/ChannelSnapshot.h"
#include "core/ChannelSort.h"
#include "ui/Prompts.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace tq::ui {

class Document;
class MemoryGridView;

// What the commands need of the window besides the document.
struct ListCommandSurface {
    MemoryGridView& grid;
    Prompts& prompts;
    QWidget* parent; // of the message boxes
    // While a read fills the image, nothing may change it.
    std::function<bool()> editingLocked;
};

// Empties the channel rows as one step of the history, the one way Cut,
// Delete, Clear and Clear All do it; the selections are those to restore on
// undo and on redo.
void EmptyChannels(Document& document, const QString& caption, const std::vector<int>& rows,
                   std::vector<int> selectionBefore, std::vector<int> selectionAfter);

class ChannelListCommands final : public QObject {
    Q_OBJECT
public:
    ChannelListCommands(Document& document, ListCommandSurface surface, QObject* owner);

    void Cut();
    void Copy();
    void Paste();
    // Empties the selected channels, after the Clear prompt's question.
    void Delete();
    void InsertRows();
    void DeleteRows();
    void MoveUp();
    void MoveDown();
    // A drag of rows dropped before row insertBefore (0..200).
    void Drop(const std::vector<int>& rows, int insertBefore);
    void Sort(SortKey key);
    // Asks what to find, then finds it from the current row on.
    void Find();
    // Finds the last query again after the current row; asks when there is none.
    void FindNext();
    // Finds text from startRow on and makes the channel found current;
    // false, after saying so, when there is none.
    bool FindFrom(const FindQuery& query, int startRow);

private:
    std::vector<int> Selection() const;
    int CurrentRow() const;
    void PutOnClipboard(const std::vector<int>& rows);
    void EmptyChannels(const QString& caption, const std::vector<int>& rows);
    // Paste of text already taken from the clipboard and held to its size.
    void PasteText(const std::string& text, int startRow);
    // One edit of the channel rows as a step of the history; a refused edit
    // shows its reason and changes nothing. The edit's selection is selected.
    void Apply(const QString& caption, const std::function<ChannelEdit(Image&)>& change);
    void Refuse(const QString& text);
    bool Locked() const { return surface_.editingLocked(); }

    Document& document_;
    ListCommandSurface surface_;
    std::optional<FindQuery> lastFind_;
};

} // namespace tq::ui
