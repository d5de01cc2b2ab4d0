// The Edit menu's commands on the memory channel list: the clipboard (Cut,
// Copy, Paste, Delete), Insert Row and Delete Row, moving the selected
// channels, Sort and Find. Each works on the memory grid's selection and
// current row and records what it changed in the window's history.
#pragma once

#include "core/ChannelSort.h"
#include "ui/Prompts.h"

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

namespace tq::ui {

class frmMain;

class ChannelListCommands final : public QObject {
    Q_OBJECT
public:
    explicit ChannelListCommands(frmMain& window);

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
    void Refuse(const QString& text);

    frmMain& window_;
    std::optional<FindQuery> lastFind_;
};

} // namespace tq::ui
