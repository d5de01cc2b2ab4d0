#include "ui/ChannelListCommands.h"

#include "codec/ChannelClipboard.h"
#include "core/ChannelList.h"
#include "core/ChannelMoves.h"
#include "core/EditRules.h"
#include "core/Tables.h"
#include "files/ChannelCsv.h"
#include "files/Csv.h"
#include "files/CsvReason.h"
#include "files/CsvRow.h"
#include "files/SpreadsheetPaste.h"
#include "ui/ChannelGrids.h"
#include "ui/CsvReasons.h"
#include "ui/Document.h"
#include "ui/EditRefusals.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>
#include <new>
#include <optional>

namespace tq::ui {

namespace {

QString MimeType() {
    return QString::fromLatin1(kClipboardMimeType.data(),
                               static_cast<qsizetype>(kClipboardMimeType.size()));
}

// What a paste takes from the clipboard, held to the size an import reads:
// nullopt when there is more. Text is measured before it is converted, as
// UTF-8 needs at least one byte for each UTF-16 unit, so a huge clipboard is
// refused without a second copy of it being made.
std::optional<std::string> ClipboardText(const QMimeData* data) {
    constexpr qsizetype kLimit = static_cast<qsizetype>(kChannelsCsvSizeLimit);
    if (data != nullptr && data->hasFormat(MimeType())) {
        const QByteArray bytes = data->data(MimeType());
        if (bytes.size() > kLimit) {
            return std::nullopt;
        }
        return bytes.toStdString();
    }
    if (data != nullptr && data->hasText()) {
        const QString text = data->text();
        if (text.size() > kLimit) {
            return std::nullopt;
        }
        const QByteArray utf8 = text.toUtf8();
        if (utf8.size() > kLimit) {
            return std::nullopt;
        }
        return utf8.toStdString();
    }
    return std::string();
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

// A channel of our own format that the open image's model may not hold,
// told as the CSV paste of the same row tells it: the row of the paste, the
// channel, the Frequency column of the CSV the copy carries, the cell and the
// reason.
struct PastedChannelFault {
    std::string error;
    CsvReason why;
};

std::optional<PastedChannelFault> CheckPastedChannels(const Image& image,
                                                      const std::vector<int>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChannelRuleBreak broken = CheckMemoryChannel(image, rows[i]);
        if (broken == ChannelRuleBreak::None) {
            continue;
        }
        constexpr int column = 2; // Frequency in kCsvColumns
        const CsvReason why =
            broken == ChannelRuleBreak::OutsideBand
                ? CsvReason{kReasonOutsideBand,
                            {std::string(BandLabelFor(image.Variant(), image.CloneKindA))}}
                : CsvReason{kReasonOffTheRaster};
        // The cell as the CSV copy of the channel writes it.
        std::vector<CsvRecord> records;
        std::string unused;
        std::string cell;
        if (ParseCsv(ExportChannelsCsv(image, {rows[i]}), records, unused) && records.size() == 2 &&
            records[1].fields.size() > column) {
            cell = records[1].fields[column];
        }
        const std::string error = "line " + std::to_string(i + 2) + ", column " +
                                  std::to_string(column + 1) + " (" + kCsvColumns[column] +
                                  "): \"" + ShownCell(cell) + "\" " + why.Text();
        return PastedChannelFault{error, why};
    }
    return std::nullopt;
}

} // namespace

ChannelListCommands::ChannelListCommands(Document& document, ListCommandSurface surface,
                                         QObject* owner)
    : QObject(owner), document_(document), surface_(std::move(surface)) {}

std::vector<int> ChannelListCommands::Selection() const {
    std::vector<int> rows = surface_.grid.SelectedRows();
    const int current = CurrentRow();
    if (rows.empty() && current >= 0) {
        rows.push_back(current);
    }
    return rows;
}

int ChannelListCommands::CurrentRow() const {
    return surface_.grid.CurrentRow();
}

void ChannelListCommands::Refuse(const QString& text) {
    surface_.prompts.ShowMessage(surface_.parent, ErrorMessage(text));
}

void ChannelListCommands::Apply(const QString& caption,
                                const std::function<ChannelEdit(Image&)>& change) {
    const ChannelEdit edit = document_.EditChannels(caption, change, surface_.grid.SelectedRows());
    if (edit.Refused()) {
        Refuse(RefusalText(edit.refusal));
        return;
    }
    if (!edit.selection.empty()) {
        surface_.grid.SelectRows(edit.selection, surface_.grid.CurrentRow());
    }
}

void ChannelListCommands::PutOnClipboard(const std::vector<int>& rows) {
    const Image& image = document_.image();
    auto* data = new QMimeData;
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

void EmptyChannels(Document& document, const QString& caption, const std::vector<int>& rows,
                   std::vector<int> selectionBefore, std::vector<int> selectionAfter) {
    document.Edit(
        caption,
        [&rows](Image& image) {
            for (const int row : rows) {
                ClearMemoryChannel(image, row);
            }
        },
        std::move(selectionBefore), std::move(selectionAfter));
}

void ChannelListCommands::EmptyChannels(const QString& caption, const std::vector<int>& rows) {
    tq::ui::EmptyChannels(document_, caption, rows, surface_.grid.SelectedRows(), rows);
    surface_.grid.SelectRows(rows, surface_.grid.CurrentRow());
}

void ChannelListCommands::Cut() {
    const std::vector<int> rows = Selection();
    if (rows.empty() || Locked()) {
        return;
    }
    PutOnClipboard(rows);
    EmptyChannels(QStringLiteral("Cut"), rows);
}

void ChannelListCommands::Delete() {
    const std::vector<int> rows = Selection();
    if (rows.empty() || Locked()) {
        return;
    }
    MessageRequest request;
    request.title = tr("CLEAR OK");
    // The same questions as Clear and Clear All on the Memory page.
    // Clear's question for one channel; for several, Clear All's, of the
    // channels it empties (not "all memory", which it leaves).
    request.text =
        rows.size() == 1
            ? tr("Are you sure that you want to do the clear?")
            : tr("Are you sure that you want to clear the %1 selected channels?").arg(rows.size());
    request.icon = QMessageBox::Warning;
    request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Cancel;
    if (surface_.prompts.ShowMessage(surface_.parent, request) != QMessageBox::Ok) {
        return;
    }
    EmptyChannels(QStringLiteral("Delete"), rows);
}

void ChannelListCommands::Paste() {
    const int startRow = CurrentRow();
    if (startRow < 0 || Locked()) {
        return;
    }
    std::optional<std::string> text;
    try {
        text = ClipboardText(QGuiApplication::clipboard()->mimeData());
    } catch (const std::bad_alloc&) {
        text.reset();
    }
    if (!text) {
        Refuse(tr("The clipboard holds more than %1 MB, more than a list of channels can be; "
                  "nothing was pasted.")
                   .arg(static_cast<int>(kChannelsCsvSizeLimit / (1024 * 1024))));
        return;
    }
    // Within that size a paste still makes several copies of the text; a
    // system short of memory refuses it rather than ending the program with
    // the unsaved edits. The image changes only once all is checked.
    try {
        PasteText(*text, startRow);
    } catch (const std::bad_alloc&) {
        Refuse(tr("There is not enough memory to paste the clipboard; nothing was pasted."));
    }
}

void ChannelListCommands::PasteText(const std::string& text, int startRow) {
    if (IsChannelClipboard(text)) {
        // Exact records from any image: held to the rules of this one's model
        // as the CSV rows are, and refused as a whole, before anything changes.
        std::optional<PastedChannelFault> fault;
        const ChannelEdit edit = document_.EditChannels(
            QStringLiteral("Paste"),
            [&text, &fault, startRow](Image& image) {
                ChannelEdit pasted = PasteChannelClipboard(image, text, startRow);
                if (!pasted.Refused()) {
                    fault = CheckPastedChannels(image, pasted.selection);
                }
                return fault ? RefuseEdit(fault->error, {}) : pasted;
            },
            surface_.grid.SelectedRows());
        if (fault) {
            Refuse(tr("The channels cannot be pasted: %1")
                       .arg(PasteRowMessage(fault->error, fault->why, startRow)));
        } else if (edit.Refused()) {
            Refuse(RefusalText(edit.refusal));
        } else if (!edit.selection.empty()) {
            surface_.grid.SelectRows(edit.selection, surface_.grid.CurrentRow());
        }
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
        for (CsvRecord& record : records) {
            rows.push_back(std::move(record.fields));
        }
    }
    const ChannelPaste paste = ChannelPasteCsv(rows, startRow, ExportColumns());
    if (!paste.refusal.empty()) {
        Refuse(RefusalText(paste.refusal));
        return;
    }
    std::string error;
    CsvReason why;
    bool imported = false;
    // A refused import leaves its draft behind, so the image is as it was.
    document_.EditChannels(
        QStringLiteral("Paste"),
        [&](Image& image) {
            const ChannelRows before = ChannelRows::Take(image, paste.rows);
            imported = ImportChannelsCsv(image, paste.csv, error, &why);
            return imported ? FinishEdit(image, before, paste.rows)
                            : RefuseEdit(error.empty() ? "refused" : error, {});
        },
        surface_.grid.SelectedRows());
    if (!imported) {
        QString text =
            tr("The channels cannot be pasted: %1").arg(PasteRowMessage(error, why, startRow));
        // Cells without a header were taken in the export's order: say which.
        if (paste.inExportOrder) {
            text += QStringLiteral("\n\n") + RefusalText(kPasteColumnOrder);
        }
        Refuse(text);
        return;
    }
    surface_.grid.SelectRows(paste.rows, surface_.grid.CurrentRow());
}

void ChannelListCommands::InsertRows() {
    const std::vector<int> rows = Selection();
    if (rows.empty() || Locked()) {
        return;
    }
    // As many empty rows as are selected go in before the first of them.
    const int first = rows.front();
    const int count = static_cast<int>(rows.size());
    Apply(QStringLiteral("Insert Row"), [first, count](Image& image) {
        const ChannelRows before = ChannelRows::Take(image, RowRange(first, kChannelCount - 1));
        for (int i = 0; i < count; ++i) {
            if (ChannelEdit edit = InsertChannelRow(image, first); edit.Refused()) {
                return edit;
            }
        }
        return FinishEdit(image, before, RowRange(first, first + count - 1));
    });
}

void ChannelListCommands::DeleteRows() {
    const std::vector<int> rows = Selection();
    if (rows.empty() || Locked()) {
        return;
    }
    Apply(QStringLiteral("Delete Row"), [&rows](Image& image) {
        const ChannelRows before =
            ChannelRows::Take(image, RowRange(rows.front(), kChannelCount - 1));
        // From the last one up, so the rows still to go keep their numbers.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            DeleteChannelRow(image, *row);
        }
        return FinishEdit(image, before, {rows.front()});
    });
}

void ChannelListCommands::MoveUp() {
    const std::vector<int> rows = Selection();
    if (rows.empty() || Locked() || !CanMoveUp(rows)) {
        return;
    }
    const int current = CurrentRow();
    Apply(QStringLiteral("Move Up"), [&rows](Image& image) { return MoveChannelsUp(image, rows); });
    surface_.grid.SelectRows(surface_.grid.SelectedRows(), current - 1);
}

void ChannelListCommands::MoveDown() {
    const std::vector<int> rows = Selection();
    if (rows.empty() || Locked() || !CanMoveDown(rows)) {
        return;
    }
    const int current = CurrentRow();
    Apply(QStringLiteral("Move Down"),
          [&rows](Image& image) { return MoveChannelsDown(image, rows); });
    surface_.grid.SelectRows(surface_.grid.SelectedRows(), current + 1);
}

void ChannelListCommands::Drop(const std::vector<int>& rows, int insertBefore) {
    if (rows.empty() || Locked()) {
        return;
    }
    Apply(QStringLiteral("Move"), [&](Image& image) {
        return MoveChannelsTo(image, rows, DropTargetRow(rows, insertBefore));
    });
}

void ChannelListCommands::Sort(SortKey key) {
    if (Locked()) {
        return;
    }
    const std::vector<int> rows = Selection();
    const int current = CurrentRow();
    // Afterwards the same channels are selected, where the sort took them.
    SortMoves moved{};
    const ChannelEdit edit = document_.EditChannels(
        QStringLiteral("Sort"),
        [&rows, &moved, key](Image& image) {
            ChannelEdit sorted = SortChannels(image, rows, key, moved);
            sorted.selection = RowsAfterSort(rows, moved);
            return sorted;
        },
        surface_.grid.SelectedRows());
    if (edit.Refused()) {
        Refuse(RefusalText(edit.refusal));
        return;
    }
    if (edit.Changed() && !edit.selection.empty()) {
        surface_.grid.SelectRows(edit.selection,
                                 current >= 0 ? moved[static_cast<std::size_t>(current)] : -1);
    }
}

bool ChannelListCommands::FindFrom(const FindQuery& query, int startRow) {
    lastFind_ = query;
    const std::optional<int> found =
        FindChannel(document_.image(), query.text.toStdString(),
                    query.byFrequency ? FindBy::Frequency : FindBy::Name, startRow);
    if (!found) {
        MessageRequest request;
        request.title = tr("Find");
        request.text = tr("No channel matches \"%1\".").arg(query.text);
        request.icon = QMessageBox::Information;
        surface_.prompts.ShowMessage(surface_.parent, request);
        return false;
    }
    surface_.grid.SelectRow(*found);
    return true;
}

void ChannelListCommands::Find() {
    const std::optional<FindQuery> query =
        surface_.prompts.AskFind(surface_.parent, lastFind_.value_or(FindQuery{}));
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
