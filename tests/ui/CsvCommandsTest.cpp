// File > Import CSV and Export CSV from the window, and files dropped on it:
// the import shows its outcome first and applies it only on OK, a list that
// cannot be imported changes nothing, and export writes what tq380ctl writes.
#include "ui/CsvCommands.h"
#include "WindowFixture.h"
#include "files/ChannelCsv.h"
#include "ui/ChannelGrids.h"
#include "ui/dlgImportReport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QUrl>

namespace tq::ui::test {
namespace {

using Button = QMessageBox::StandardButton;

// Tests queue their answers in prompts before a command runs and read afterwards what it recorded
// there; the helpers here write a list to import and script the answer to the report dialog.
class CsvCommandsTest : public WindowFixture {
protected:
    // Binary mode keeps the \r\n of a list as written on every platform. The stream is a
    // temporary, so the file is complete and closed before the path is returned; a file already
    // there under that name is overwritten.
    QString WriteCsv(const QString& name, const std::string& text) {
        std::ofstream(QFile::encodeName(PathOf(name)).toStdString(), std::ios::binary) << text;
        return PathOf(name);
    }

    // Answers the import report: records what it showed, then presses OK or
    // Cancel.
    void AnswerReport(bool ok, std::function<void(dlgImportReport&)> look = {}) {
        // Queued here and run later, when the command shows the dialog. By then AnswerReport has
        // returned, so ok and look are captured by value.
        prompts.dialogAnswers.push_back([ok, look](QDialog& dialog) {
            // A dialog of another type fails the test but still gets its answer. EXPECT is used
            // because ASSERT cannot return from a lambda that has a result.
            auto* report = dynamic_cast<dlgImportReport*>(&dialog);
            EXPECT_NE(report, nullptr);
            if (report != nullptr && look) {
                look(*report);
            }
            return ok ? QDialog::Accepted : QDialog::Rejected;
        });
    }

    // The channels and their grid rows as they stand, to see that nothing moved.
    std::pair<decltype(Image::MemText), decltype(Image::MemFlag)> Channels() const {
        // The pair holds copies, so an import that follows cannot change what the test compares
        // against.
        return {state.image.MemText, state.image.MemFlag};
    }
};

// Both rows can be taken as they stand. The gap between 3 and 7 shows that a row goes to its own
// Location, and the second row shows that an empty name is no obstacle.
const std::string kTwoRows = "Location,Name,Frequency\r\n3,SIMPLX,146.5\r\n7,,145.25\r\n";

TEST_F(CsvCommandsTest, ImportShowsItsOutcomeAndOnlyOkAppliesIt) {
    // Cancel goes first, so the round that does fill channels comes last.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        frmMain& window = Load();
        const auto before = Channels();
        prompts.openNames = {WriteCsv("two.csv", kTwoRows)};
        AnswerReport(ok, [](dlgImportReport& report) {
            EXPECT_EQ(report.Preview().imported, 2);
            EXPECT_EQ(report.lblSummary->text(), "2 rows imported (0 adapted), 0 left out");
            // Rows taken over unchanged get no line in the grid; they count in the summary alone.
            EXPECT_EQ(report.grdReport->rowCount(), 0);
            EXPECT_TRUE(report.cmdButtons->button(QDialogButtonBox::Ok)->isEnabled());
            EXPECT_FALSE(report.chkPack->isChecked());
            // The start channel has a meaning only while the rows are packed, so it stays disabled
            // until chkPack is checked.
            EXPECT_FALSE(report.spnStart->isEnabled());
        });
        window.mnuFileImportCsv_Click();
        EXPECT_EQ(prompts.dialogsRun, 1);
        EXPECT_TRUE(prompts.shown.empty());
        // value(0) gives an empty string when no dialog was asked for, so that case fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(prompts.filters.value(0), CsvFileFilter());
        if (ok) {
            EXPECT_TRUE(state.image.MemFlag[3]);
            EXPECT_EQ(state.image.MemText[3][ColName], "SIMPLX");
            // Read through the grid's model, to see that the window shows the new channel and not
            // merely that the image holds it. The expected text comes from the image, since the
            // import may write 146.5 in another form.
            EXPECT_EQ(window.MSFlexGrid1().Model().index(3, ColFreq).data().toString(),
                      QString::fromStdString(state.image.MemText[3][ColFreq]));
            EXPECT_TRUE(state.image.MemFlag[7]);
            EXPECT_TRUE(state.image.DataChanged);
        } else {
            EXPECT_EQ(Channels(), before);
            EXPECT_FALSE(state.image.DataChanged);
        }
        // Drops the recorded calls too, so that dialogsRun counts from zero in the next round.
        prompts = {};
    }
}

TEST_F(CsvCommandsTest, ListsThatCannotBeImportedChangeNothing) {
    const struct {
        const char* what;
        std::string csv;
        const char* detail; // after "path: "
    } cases[] = {
        {"a quote that never ends", "Location,Frequency\r\n\"3,146.5\r\n", "line 2"},
        {"no Frequency column", "Location,Name\r\n3,A\r\n", "line 1: the header has no Frequency"},
        {"its only row refused", "Location,Frequency\r\n9,abc\r\n",
         "line 2, column 2 (Frequency): \"abc\" left out: is not a frequency in MHz\n"},
        {"no rows", "Location,Frequency\r\n", "0 rows imported (0 adapted), 0 left out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmMain& window = Load();
        const auto before = Channels();
        const QString path = WriteCsv("bad.csv", c.csv);
        window.ImportCsvFile(path);
        // ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(prompts.shown.size(), 1u);
        const MessageRequest& box = prompts.shown.front();
        EXPECT_EQ(box.title, "ERROR");
        EXPECT_EQ(box.text, "File Open Error");
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        // Only the start is compared, as more lines may follow the detail. The box shows the path
        // with the separators of the platform, so the expected text has to be converted as well.
        EXPECT_TRUE(
            box.informativeText.startsWith(QDir::toNativeSeparators(path) + ": " + c.detail))
            << box.informativeText.toStdString();
        // With nothing to import the report is not offered; the error box takes its place.
        EXPECT_EQ(prompts.dialogsRun, 0);
        EXPECT_EQ(Channels(), before);
        EXPECT_FALSE(state.image.DataChanged);
        prompts = {};
    }
    frmMain& window = Load();
    // A file that is not there ends in the same box as a list that cannot be used.
    window.ImportCsvFile(PathOf("missing.csv"));
    ASSERT_EQ(prompts.Texts(), QStringList{"File Open Error"});
    EXPECT_EQ(prompts.dialogsRun, 0);
}

// A list made for another radio: the report names each cell adapted and each
// row left out; filling from a channel works the outcome out again.
TEST_F(CsvCommandsTest, AnAdaptingImportReportsEveryChangeAndCanFillFromAChannel) {
    // One row is adapted in two cells, one lies outside the band, and one is adapted in its power.
    // The two powers, 5.0W and 0.5W, are ranked against each other and become High and Low.
    const std::string list = "Location,Name,Frequency,Power\r\n"
                             "3,Calling,146.52,5.0W\r\n"
                             "4,UHF,446.0,0.5W\r\n"
                             "5,low,145.5,0.5W\r\n";
    const QString path = WriteCsv("other.csv", list);
    frmMain& window = Load();
    const auto before = Channels();
    AnswerReport(false, [](dlgImportReport& report) {
        EXPECT_EQ(report.lblSummary->text(), "2 rows imported (2 adapted), 1 left out");
        // Each entry is line, column, value in the file and outcome. The row left out has one
        // entry, for the cell that rules it out, and none for its power. The name "low" is stored
        // as "LOW" without an entry.
        const QStringList expected[] = {
            {"2", "2 (Name)", "Calling", "adapted: cut to 6 characters, \"CALLIN\""},
            {"2", "4 (Power)", "5.0W",
             "adapted: mapped to High by its order among the powers of the file"},
            {"3", "3 (Frequency)", "446.0", "left out: is outside the band (136.000-173.995MHz)"},
            {"4", "4 (Power)", "0.5W",
             "adapted: mapped to Low by its order among the powers of the file"},
        };
        // Stops before item() could give null for a missing row. It leaves just this lambda, so
        // the dialog is still answered.
        ASSERT_EQ(report.grdReport->rowCount(), 4);
        for (int r = 0; r < 4; ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c) {
                cells.append(report.grdReport->item(r, c)->text());
            }
            EXPECT_EQ(cells, expected[r]);
        }
    });
    window.ImportCsvFile(path);
    EXPECT_EQ(Channels(), before);

    AnswerReport(true, [](dlgImportReport& report) {
        report.chkPack->setChecked(true);
        EXPECT_TRUE(report.spnStart->isEnabled());
        report.spnStart->setValue(50);
        EXPECT_EQ(report.Choice().start, 50);
        // The new place is itself an adaptation and is listed ahead of those of the row's cells.
        // The row was already counted as adapted, so the summary below keeps its 2.
        EXPECT_EQ(report.grdReport->item(0, 3)->text(), "adapted: placed in channel 50");
        EXPECT_EQ(report.lblSummary->text(), "2 rows imported (2 adapted), 1 left out");
    });
    window.ImportCsvFile(path);
    EXPECT_FALSE(state.image.MemFlag[3]);
    // Packing ignores the Location of the file. The row left out uses up no channel, so the two
    // good rows land on 50 and 51 and not on 50 and 52.
    EXPECT_TRUE(state.image.MemFlag[50]);
    EXPECT_EQ(state.image.MemText[50][ColName], "CALLIN");
    EXPECT_TRUE(state.image.MemFlag[51]);
    EXPECT_EQ(state.image.MemText[51][ColName], "LOW");
    EXPECT_TRUE(state.image.DataChanged);

    // No free channel from 199 on: with nothing left to import, OK is not
    // offered.
    state.image.MemFlag[199] = true;
    AnswerReport(false, [](dlgImportReport& report) {
        report.chkPack->setChecked(true);
        report.spnStart->setValue(199);
        // The same list imports two rows without packing, so the dialog does open, and it is the
        // choice made in it that leaves nothing. That disables OK, where a list empty from the
        // start gives the error box.
        EXPECT_EQ(report.Preview().imported, 0);
        EXPECT_FALSE(report.cmdButtons->button(QDialogButtonBox::Ok)->isEnabled());
    });
    window.ImportCsvFile(path);
}

// Channels in use that a list lands on are named before OK, with what they
// held and what they get, and the whole channel is replaced: a simplex row
// over a repeater channel leaves no shift and no tone behind.
TEST_F(CsvCommandsTest, TheReportNamesEveryChannelInUseTheImportReplaces) {
    frmMain& window = Load();
    state.image.MemFlag[1] = true;
    // Starting from the template row gives every column a valid content. The changes after it set
    // text and value together, since the image keeps both for a cell.
    state.image.MemText[1] = state.image.MemText[kTemplateRow];
    state.image.MemValue[1] = state.image.MemValue[kTemplateRow];
    state.image.MemText[1][ColName] = "SIMPLX";
    state.image.MemText[1][ColFreq] = "145.6000";
    state.image.MemValue[1][ColFreq] = 145.6;
    state.image.MemText[1][ColShiftDir] = "-Shift";
    state.image.MemValue[1][ColShiftDir] = 1;
    // One row for a channel in use, one for a free channel and one for a number beyond 199. The
    // free one needs no line in the report.
    const QString path = WriteCsv("list.csv", "Location,Name,Frequency\r\n"
                                              "1,SIMP,145.5\r\n"
                                              "2,FREE,145.55\r\n"
                                              "250,FAR,145.6\r\n");
    AnswerReport(false, [](dlgImportReport& report) {
        // A replaced channel has a count of its own and does not make its row an adapted one.
        EXPECT_EQ(report.lblSummary->text(),
                  "2 rows imported (0 adapted), 1 left out; 1 channel in use replaced");
        const QStringList expected[] = {
            {"2", "1 (Location)", "1",
             "replaces: channel 1 \"SIMPLX\" 145.6000 MHz by \"SIMP\" 145.5000 MHz"},
            // The window's own control, not the command line's option.
            {"4", "1 (Location)", "250",
             "left out: is not a channel number 0 to 199 (Fill from channel places the rows in "
             "free channels)"},
        };
        ASSERT_EQ(report.grdReport->rowCount(), 2);
        for (int r = 0; r < 2; ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c) {
                cells.append(report.grdReport->item(r, c)->text());
            }
            EXPECT_EQ(cells, expected[r]);
        }
        // Filling from a channel replaces nothing in use.
        report.chkPack->setChecked(true);
        // Location 250 no longer matters, so three rows come in. Two are adapted because one keeps
        // its number: channel 1 is in use and is skipped, so FREE still lands on 2 while the other
        // two rows move.
        EXPECT_EQ(report.lblSummary->text(), "3 rows imported (2 adapted), 0 left out");
        EXPECT_EQ(report.Preview().replaced, 0);
        report.chkPack->setChecked(false);
    });
    window.ImportCsvFile(path);
    EXPECT_EQ(state.image.MemText[1][ColName], "SIMPLX");

    AnswerReport(true);
    window.ImportCsvFile(path);
    EXPECT_EQ(state.image.MemText[1][ColName], "SIMP");
    // The list has no column for the shift, so it must come from the template row and not from the
    // "-Shift" and 1 the channel held before.
    EXPECT_EQ(state.image.MemText[1][ColShiftDir], state.image.MemText[kTemplateRow][ColShiftDir]);
    EXPECT_EQ(state.image.MemValue[1][ColShiftDir],
              state.image.MemValue[kTemplateRow][ColShiftDir]);
    EXPECT_EQ(state.image.MemText[1][ColToneMode], state.image.MemText[kTemplateRow][ColToneMode]);
}

TEST_F(CsvCommandsTest, ExportWritesTheChannelsInUseAsTheCommandLineDoes) {
    frmMain& window = Load();
    ASSERT_TRUE(window.LoadCloneFile(WriteSampleFile("sample.380")));
    // The empty name stands for a cancelled dialog, the second for the next click.
    prompts.saveNames = {QString(), PathOf("out.csv")};
    window.mnuFileExportCsv_Click(); // cancelled: nothing written
    EXPECT_FALSE(QFile::exists(PathOf("out.csv")));
    window.mnuFileExportCsv_Click();
    EXPECT_EQ(prompts.filters, QStringList({CsvFileFilter(), CsvFileFilter()}));
    QFile written(PathOf("out.csv"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Read without text mode, so a difference in line ends would show.
    EXPECT_EQ(written.readAll().toStdString(), ExportChannelsCsv(state.image));
    // An export is no edit, so it must not lead to a save prompt later.
    EXPECT_FALSE(state.image.DataChanged);
    EXPECT_TRUE(prompts.shown.empty());

    // The target is a folder: refused, never replaced.
    QDir(folder.path()).mkdir(QStringLiteral("folder.csv"));
    prompts.saveNames = {PathOf("folder.csv")};
    window.mnuFileExportCsv_Click();
    EXPECT_EQ(prompts.Texts(), QStringList{"File Open Error"});
    EXPECT_TRUE(QFileInfo(PathOf("folder.csv")).isDir());
}

class DropTest : public CsvCommandsTest {
protected:
    // Drags path over the window and drops it; whether the window took it.
    bool Drop(frmMain& window, const QString& path) {
        // The events below keep a pointer to this data, so it has to outlive both of them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        // A window that refuses the drag gets no drop from Qt either, so the helper stops here as
        // a real drag would.
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
        return drop.isAccepted();
    }
};

TEST_F(DropTest, ACloneFileOpensAfterTheSavePrompt) {
    frmMain& window = Load();
    const QString sample = WriteSampleFile("dropped.380");
    state.image.DataChanged = true;
    prompts.answers = {Button::Cancel};
    // The window takes the drop before it asks, so a Cancel at the prompt still counts as an
    // accepted drop; it stops the opening and not the drop.
    EXPECT_TRUE(Drop(window, sample));
    EXPECT_EQ(prompts.Texts(), QStringList{"Save changes to settings?"});
    EXPECT_TRUE(state.CurrentFile.empty()); // Cancel: nothing opened

    prompts.answers = {Button::No};
    EXPECT_TRUE(Drop(window, sample));
    EXPECT_EQ(state.CurrentFile, LocalPathOf("dropped.380"));
    EXPECT_TRUE(state.image.MemFlag[5]);
    EXPECT_FALSE(state.image.DataChanged);
}

TEST_F(DropTest, AChannelListGoesThroughTheImportReport) {
    frmMain& window = Load();
    AnswerReport(true);
    // The upper case extension is deliberate: it has to be recognised like .csv.
    EXPECT_TRUE(Drop(window, WriteCsv("dropped.CSV", kTwoRows)));
    EXPECT_EQ(prompts.dialogsRun, 1);
    EXPECT_TRUE(state.image.MemFlag[3]);
    EXPECT_TRUE(prompts.shown.empty()); // an import is an edit: no save prompt
}

TEST_F(DropTest, OtherFilesAndDropsDuringAReadAreRefused) {
    frmMain& window = Load();
    // The content is a valid list, so it is the name that gets this file refused.
    EXPECT_FALSE(Drop(window, WriteCsv("notes.txt", kTwoRows)));
    window.LockEditing(true);
    EXPECT_FALSE(Drop(window, WriteSampleFile("locked.380")));
    EXPECT_FALSE(Drop(window, WriteCsv("locked.csv", kTwoRows)));
    EXPECT_FALSE(WindowWidgets(window).mnuFileImportCsv->isEnabled());
    // The drop above has already written this file, so it is the lock that stops the import and
    // not a missing file. The call bypasses the disabled menu entry, which shows that the command
    // checks the lock itself.
    window.ImportCsvFile(PathOf("locked.csv"));
    EXPECT_EQ(prompts.dialogsRun, 0);
    EXPECT_TRUE(state.CurrentFile.empty());
    EXPECT_FALSE(state.image.MemFlag[3]);
}

} // namespace
} // namespace tq::ui::test
