/*
 * Carries out the edit and find commands on the memory channels. A command reads its rows from the
 * grid, checks that editing is not locked before it changes the window's image, and hands a
 * ChannelEdit with a caption to ApplyChannelEdit. Edits built here take a ChannelRows snapshot
 * before the first change and pass it to FinishEdit; moves, sorts and channel clipboard pastes get
 * their edit from a single call. Find keeps its last query in lastFind_ for FindNext.
 */
#include "ui/ChannelListCommands.h"

#include "codec/ChannelClipboard.h"
#include "core/ChannelList.h"
#include "core/ChannelMoves.h"
#include "files/ChannelCsv.h"
#include "files/Csv.h"
#include "files/SpreadsheetPaste.h"
#include "ui/ChannelGrids.h"
#include "ui/CsvReasons.h"
#include "ui/EditHistory.h"
#include "ui/EditRefusals.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>

namespace tq::ui {

namespace {

QString MimeType() {
    return QString::fromLatin1(kClipboardMimeType.data(),
                               static_cast<qsizetype>(kClipboardMimeType.size()));
}

std::vector<std::string> ExportColumns() {
    return {std::begin(kCsvColumns), std::end(kCsvColumns)};
}

// The importer names the line and column of the CSV made from the paste; the
// user knows the pasted rows and the channels they were going to.
QString PasteRowMessage(const std::string& error, const CsvReason& why, int startRow) {
    // The rest of the message is captured across line breaks too, so a text of several lines is
    // kept whole.
    static const QRegularExpression line(QStringLiteral("^line (\\d+)(.*)$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QString text = WithCsvReasonTranslated(error, why);
    const QRegularExpressionMatch match = line.match(text);
    if (!match.hasMatch()) {
        return text;
    }
    const int row = match.captured(1).toInt() - 1; // line 1 is the header the paste was given
    // The captured text is filled in last, so a percent sign with a digit inside it is not taken
    // for a placeholder.
    return ChannelListCommands::tr("Row %1 of the paste (channel %2)%3")
        .arg(row)
        .arg(startRow + row - 1)
        .arg(match.captured(2));
}

} // namespace

// The window is also the QObject parent, so it deletes this object and window_ stays valid for the
// commands.
ChannelListCommands::ChannelListCommands(frmMain& window) : QObject(&window), window_(window) {}

// Falls back to the current row when no whole row is selected, and is empty only when there is no
// current row either. The rows are ascending, which lets the callers use front() as the topmost
// one.
std::vector<int> ChannelListCommands::Selection() const {
    std::vector<int> rows = window_.MSFlexGrid1().SelectedRows();
    const int current = CurrentRow();
    if (rows.empty() && current >= 0) {
        rows.push_back(current);
    }
    return rows;
}

int ChannelListCommands::CurrentRow() const {
    return window_.MSFlexGrid1().CurrentRow();
}

void ChannelListCommands::Refuse(const QString& text) {
    window_.prompts().ShowMessage(&window_, ErrorMessage(text));
}

void ChannelListCommands::PutOnClipboard(const std::vector<int>& rows) {
    const Image& image = window_.image();
    // The clipboard takes ownership in setMimeData, so this is not deleted here.
    auto* data = new QMimeData;
    // The same rows go out in two forms: the program's own format, which Paste looks for first,
    // and CSV text for other programs.
    data->setData(MimeType(), QByteArray::fromStdString(EncodeChannelClipboard(image, rows)));
    data->setText(QString::fromStdString(ExportChannelsCsv(image, rows)));
    QGuiApplication::clipboard()->setMimeData(data);
}

void ChannelListCommands::Copy() {
    const std::vector<int> rows = Selection();
    if (!rows.empty()) {
        PutOnClipboard(rows);
    }
}

void ChannelListCommands::EmptyChannels(const QString& caption, const std::vector<int>& rows) {
    Image& image = window_.image();
    // The snapshot must come before the loop, because clearing overwrites the channels. The
    // callers have already checked the lock and that rows is not empty.
    const ChannelRows before = ChannelRows::Take(image, rows);
    for (const int row : rows) {
        ClearMemoryChannel(image, row);
    }
    window_.ApplyChannelEdit(caption, FinishEdit(image, before, rows));
}

void ChannelListCommands::Cut() {
    const std::vector<int> rows = Selection();
    if (rows.empty() || window_.EditingLocked()) {
        return;
    }
    // Copying comes first, since PutOnClipboard reads the channels that the next step empties.
    PutOnClipboard(rows);
    EmptyChannels(QStringLiteral("Cut"), rows);
}

void ChannelListCommands::Delete() {
    const std::vector<int> rows = Selection();
    if (rows.empty() || window_.EditingLocked()) {
        return;
    }
    MessageRequest request;
    request.title = tr("CLEAR OK");
    request.text =
        rows.size() == 1
            ? tr("Are you sure that you want to do the clear?")
            : tr("Are you sure that you want to clear the %1 selected channels?").arg(rows.size());
    request.icon = QMessageBox::Warning;
    request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    // Cancel is the default, so pressing Enter by habit clears nothing.
    request.defaultButton = QMessageBox::Cancel;
    if (window_.prompts().ShowMessage(&window_, request) != QMessageBox::Ok) {
        return;
    }
    EmptyChannels(QStringLiteral("Delete"), rows);
}

void ChannelListCommands::Paste() {
    // Pasting starts at the current row; the rest of the selection plays no part.
    const int startRow = CurrentRow();
    if (startRow < 0 || window_.EditingLocked()) {
        return;
    }
    Image& image = window_.image();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    std::string text;
    if (data != nullptr && data->hasFormat(MimeType())) {
        text = data->data(MimeType()).toStdString();
    } else if (data != nullptr && data->hasText()) {
        text = data->text().toStdString();
    }
    // The content decides, not the format it arrived in, so channel data that came as plain text
    // is also pasted as channels.
    if (IsChannelClipboard(text)) {
        window_.ApplyChannelEdit(QStringLiteral("Paste"),
                                 PasteChannelClipboard(image, text, startRow));
        return;
    }

    // Spreadsheet text, checked as an import checks a file.
    std::vector<TextRow> rows;
    if (IsTabSeparated(text)) {
        rows = SplitTsv(text);
    } else {
        std::vector<CsvRecord> records;
        std::string error;
        if (!ParseCsv(text, records, error)) {
            Refuse(tr("The channels cannot be pasted: %1").arg(QString::fromStdString(error)));
            return;
        }
        // Both branches end with the same plain rows of fields; the records are not used again, so
        // their fields are moved out.
        for (CsvRecord& record : records) {
            rows.push_back(std::move(record.fields));
        }
    }
    const ChannelPaste paste = ChannelPasteCsv(rows, startRow, ExportColumns());
    if (!paste.refusal.empty()) {
        Refuse(RefusalText(paste.refusal));
        return;
    }
    // Taken before the import writes to the image, and limited to the rows the paste is going to.
    const ChannelRows before = ChannelRows::Take(image, paste.rows);
    // Kept so that a refused import does not leave the image marked as changed.
    const bool changed = image.DataChanged;
    std::string error;
    CsvReason why;
    if (!ImportChannelsCsv(image, paste.csv, error, &why)) {
        image.DataChanged = changed;
        Refuse(tr("The channels cannot be pasted: %1").arg(PasteRowMessage(error, why, startRow)));
        return;
    }
    window_.ApplyChannelEdit(QStringLiteral("Paste"), FinishEdit(image, before, paste.rows));
}

void ChannelListCommands::InsertRows() {
    const std::vector<int> rows = Selection();
    if (rows.empty() || window_.EditingLocked()) {
        return;
    }
    // As many empty rows as are selected go in before the first of them.
    Image& image = window_.image();
    const int first = rows.front();
    const int count = static_cast<int>(rows.size());
    // An insertion shifts the channels below it, so the snapshot runs from the first selected row
    // to the end of the list.
    const ChannelRows before = ChannelRows::Take(image, RowRange(first, kChannelCount - 1));
    const bool changed = image.DataChanged;
    for (int i = 0; i < count; ++i) {
        // Each pass inserts at the same row and pushes the earlier empty rows down. Rows 5, 6 and
        // 9 selected give three empty rows, 5 to 7.
        const ChannelEdit edit = InsertChannelRow(image, first);
        if (edit.Refused()) {
            // A refusal can come after some rows have gone in, so those are undone and the changed
            // flag is put back before the refused edit is passed on. The command thus inserts all
            // the rows or none.
            before.Restore(image);
            image.DataChanged = changed;
            window_.ApplyChannelEdit({}, edit);
            return;
        }
    }
    window_.ApplyChannelEdit(QStringLiteral("Insert Row"),
                             FinishEdit(image, before, RowRange(first, first + count - 1)));
}

void ChannelListCommands::DeleteRows() {
    const std::vector<int> rows = Selection();
    if (rows.empty() || window_.EditingLocked()) {
        return;
    }
    Image& image = window_.image();
    // Deleting pulls up what lies below, so rows that were not selected change too and must be in
    // the snapshot.
    const ChannelRows before = ChannelRows::Take(image, RowRange(rows.front(), kChannelCount - 1));
    // From the last one up, so the rows still to go keep their numbers.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        DeleteChannelRow(image, *row);
    }
    window_.ApplyChannelEdit(QStringLiteral("Delete Row"),
                             FinishEdit(image, before, {rows.front()}));
}

void ChannelListCommands::MoveUp() {
    const std::vector<int> rows = Selection();
    if (rows.empty() || window_.EditingLocked() || !CanMoveUp(rows)) {
        return;
    }
    // Read before the edit, which may change the grid's current row.
    const int current = CurrentRow();
    window_.ApplyChannelEdit(QStringLiteral("Move Up"), MoveChannelsUp(window_.image(), rows));
    // The selection is read again after the edit, and the current row is shifted to follow its
    // channel: 8 becomes 7. If that row is not selected, SelectRows makes the first selected one
    // current.
    window_.MSFlexGrid1().SelectRows(window_.MSFlexGrid1().SelectedRows(), current - 1);
}

void ChannelListCommands::MoveDown() {
    const std::vector<int> rows = Selection();
    if (rows.empty() || window_.EditingLocked() || !CanMoveDown(rows)) {
        return;
    }
    const int current = CurrentRow();
    window_.ApplyChannelEdit(QStringLiteral("Move Down"), MoveChannelsDown(window_.image(), rows));
    // As in MoveUp, but the current row goes one down, from 8 to 9.
    window_.MSFlexGrid1().SelectRows(window_.MSFlexGrid1().SelectedRows(), current + 1);
}

void ChannelListCommands::Drop(const std::vector<int>& rows, int insertBefore) {
    if (rows.empty() || window_.EditingLocked()) {
        return;
    }
    // insertBefore is a gap counted in the row numbers before the move, so DropTargetRow converts
    // it to the target that MoveChannelsTo takes.
    window_.ApplyChannelEdit(
        QStringLiteral("Move"),
        MoveChannelsTo(window_.image(), rows, DropTargetRow(rows, insertBefore)));
}

void ChannelListCommands::Sort(SortKey key) {
    if (window_.EditingLocked()) {
        return;
    }
    // The selection may be empty here; unlike the other edits, Sort passes it on as it is.
    window_.ApplyChannelEdit(QStringLiteral("Sort"),
                             SortChannels(window_.image(), Selection(), key));
}

bool ChannelListCommands::FindFrom(const FindQuery& query, int startRow) {
    // Stored before the search, so a query without a match is still offered by Find and repeated
    // by FindNext.
    lastFind_ = query;
    const std::optional<int> found =
        FindChannel(window_.image(), query.text.toStdString(),
                    query.byFrequency ? FindBy::Frequency : FindBy::Name, startRow);
    if (!found) {
        MessageRequest request;
        request.title = tr("Find");
        request.text = tr("No channel matches \"%1\".").arg(query.text);
        request.icon = QMessageBox::Information;
        window_.prompts().ShowMessage(&window_, request);
        return false;
    }
    // The match becomes the current row, which is where the next FindNext continues.
    window_.MSFlexGrid1().SelectRow(*found);
    return true;
}

void ChannelListCommands::Find() {
    // The dialog starts from the last query, or a blank one the first time. No answer leaves
    // lastFind_ unchanged.
    const std::optional<FindQuery> query =
        window_.prompts().AskFind(&window_, lastFind_.value_or(FindQuery{}));
    if (query) {
        FindFrom(*query, std::max(CurrentRow(), 0));
    }
}

void ChannelListCommands::FindNext() {
    if (!lastFind_) {
        Find();
        return;
    }
    // Starts one below the current row so the same match is not found again at once. Without a
    // current row, -1 + 1 starts at 0; from the last row, 199, it passes 200, one beyond the list.
    FindFrom(*lastFind_, CurrentRow() + 1);
}

} // namespace tq::ui
