// The Edit menu's list commands in the main window: selection, the clipboard,
// insert, delete and move, Modify Selected, sort and find, and undo and redo
// of every change back to the bytes of the saved file.
#include "WindowFixture.h"
#include "codec/ChannelClipboard.h"
#include "codec/MemCodec.h"
#include "core/ChannelMoves.h"
#include "files/ChannelCsv.h"
#include "files/CloneFile.h"
#include "tests/support/EditMenuWidgets.h"
#include "tests/support/WindowWidgets.h"
#include "ui/ChannelGrids.h"
#include "ui/DialerBox.h"
#include "ui/Document.h"
#include "ui/MemoryPage.h"
#include "ui/Prompts.h"
#include "ui/SettingsPage1.h"
#include "ui/SettingsPage2.h"
#include "ui/edit/ChannelEditing.h"
#include "ui/edit/FilteredLineEdit.h"
#include "ui/edit/dlgBulkEdit.h"
#include "ui/edit/dlgModify.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace tq::ui {
namespace {

// Runs the Edit menu's commands on the sample file and judges them mainly by bytes: SavedBytes
// encodes a copy of the image, so two equal strings mean that a save would write the same file.
// ListEditing opens the sample on the Memory page and gives short ways to the grid, the menu and
// the undo stack. ListEditingChange takes one change through edit, undo, redo and undo again. The
// list commands work on the grid's selection, so Select comes before a trigger, and questions and
// refusals are read from prompts.shown, which keeps growing until a test clears it.
std::string SavedBytes(Image image) { // a save rebuilds parts of what it is given
    return EncodeCloneFileBytes(image);
}

class ListEditing : public test::WindowFixture {
public: // the tables of changes below work on the fixture
    void SetUp() override {
        WindowFixture::SetUp();
        Load();
        editing = new ChannelEditing(window->document(), window->EditingSurface());
        ASSERT_TRUE(window->LoadCloneFile(QStringLiteral(TQ_SAMPLE_FILE)));
        // Page 2 is the Memory page, which has to be current for the list commands to be enabled.
        ui::WindowWidgets(*window).TabStrip1->setCurrentIndex(2);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        editing->Dialog().hide();
        editing->BulkDialog().hide();
        window->hide();
    }

    Image& image() { return state.image; }
    ui::MemoryGridView& Grid() { return window->MSFlexGrid1(); }
    ui::EditMenuWidgets Menu() { return ui::EditMenuWidgets(*window); }
    QUndoStack& Stack() { return window->document().History(); }
    // An empty list leaves only a current row, and the sorts then take all channels in use.
    void Select(const std::vector<int>& rows, int current) { Grid().SelectRows(rows, current); }
    // As the user does: the model option on Settings 1, then back to the Memory page.
    void ChooseModel(int variant) {
        ui::WindowWidgets(*window).TabStrip1->setCurrentIndex(0);
        // A click runs the page's own handling and can add an undo step, so a caller that counts
        // steps reads the count after this.
        ui::WindowWidgets(*window).Frame1Settings1->opbModel[variant]->click();
        ui::WindowWidgets(*window).TabStrip1->setCurrentIndex(2);
    }
    // Both encoded parts of the channel, so equal records mean that everything encoded agrees and
    // not only the columns a test looks at.
    std::string Record(int row) { return MakeMemData1(image(), row) + MakeMemData2(image(), row); }
    // The grid shows every channel as the image holds it.
    void ExpectGridShowsImage() {
        // An unused channel must show nothing, whatever text the image still holds for it. Column
        // 0, the frequency, stands for the row. The assertion ends this helper at the first wrong
        // row, but not the test that called it.
        for (int row = 0; row < kChannelCount; ++row) {
            const QString shown = Grid().Model().Text(row, 0);
            const std::string stored = image().MemFlag[row] ? image().MemText[row][ColFreq] : "";
            ASSERT_EQ(shown.toStdString(), stored) << "row " << row;
        }
    }
    // Scrolls the row into view first, which can shift the other rows, so a point taken earlier
    // may no longer lie on its row.
    QPoint RowCentre(int row) {
        Grid().scrollTo(Grid().Model().index(row, 0));
        return Grid().visualRect(Grid().Model().index(row, 3)).center();
    }

    using WindowFixture::folder;
    using WindowFixture::prompts;
    using WindowFixture::state;
    using WindowFixture::window;
    ChannelEditing* editing = nullptr;
};

// One entry of the table below. prepare runs before the starting bytes are taken and its steps are
// discarded; change must then leave exactly one step. The default prepare does nothing.
struct ChangeCase {
    const char* what;
    std::function<void(ListEditing&)> change;
    std::function<void(ListEditing&)> prepare = [](ListEditing&) {};
};

class ListEditingChange : public ListEditing {
public:
    void Run(const ChangeCase& c) {
        SCOPED_TRACE(c.what);
        c.prepare(*this);
        // Takes the prepared image as a freshly opened one, with an empty history and no changes
        // pending; otherwise the steps of prepare would be counted too.
        window->document().Replace(state.image, state.CurrentFile);
        ASSERT_FALSE(image().DataChanged);
        const std::string saved = SavedBytes(image());
        c.change(*this);
        ASSERT_TRUE(image().DataChanged);
        const std::string edited = SavedBytes(image());
        // A change without effect would make the later comparisons pass by themselves.
        ASSERT_TRUE(edited != saved);
        ASSERT_EQ(Stack().count(), 1) << "one step";

        Menu().mnuEditUndoChange->trigger();
        EXPECT_FALSE(image().DataChanged);
        EXPECT_TRUE(SavedBytes(image()) == saved);
        // The bytes speak for the image alone; this checks that the grid was refreshed with it.
        ExpectGridShowsImage();
        Menu().mnuEditRedoChange->trigger();
        EXPECT_TRUE(image().DataChanged);
        EXPECT_TRUE(SavedBytes(image()) == edited);
        ExpectGridShowsImage();
        Menu().mnuEditUndoChange->trigger();
        EXPECT_FALSE(image().DataChanged);
    }
};

TEST_F(ListEditingChange, EveryKindOfChangeUndoesToTheSavedBytes) {
    const ChangeCase cases[] = {
        {"clear",
         [](ListEditing& t) {
             t.Select({1}, 1);
             ui::WindowWidgets(*t.window).Frame1Memory->cmbClear->click();
         }},
        {"clear all",
         [](ListEditing& t) { ui::WindowWidgets(*t.window).Frame1Memory->cmbClAll->click(); }},
        {"delete",
         [](ListEditing& t) {
             t.Select({0, 1, 2}, 0);
             t.Menu().mnuEditDelete->trigger();
         }},
        {"cut",
         [](ListEditing& t) {
             t.Select({1, 2}, 1);
             t.Menu().mnuEditCut->trigger();
         }},
        {"paste",
         [](ListEditing& t) {
             t.Select({0, 1}, 0);
             t.Menu().mnuEditCopy->trigger();
             t.Select({20}, 20);
             t.Menu().mnuEditPaste->trigger();
         }},
        {"insert row at 0",
         [](ListEditing& t) {
             t.Select({0}, 0);
             t.Menu().mnuEditInsertRow->trigger();
         },
         [](ListEditing& t) {
             // Insert Row pushes the channels down by one and is refused while channel 199 is in
             // use, so that one is emptied first.
             t.Select({199}, 199);
             t.Menu().mnuEditDeleteRow->trigger(); // the sample uses channel 199
         }},
        {"delete row at 0",
         [](ListEditing& t) {
             t.Select({0}, 0);
             t.Menu().mnuEditDeleteRow->trigger();
         }},
        {"move down",
         [](ListEditing& t) {
             // Rows 0 and 2 are not next to each other, so two separate rows have to move as one
             // step.
             t.Select({0, 2}, 0);
             t.Menu().mnuEditMoveDown->trigger();
         }},
        {"move up at 199",
         [](ListEditing& t) {
             t.Select({199}, 199);
             t.Menu().mnuEditMoveUp->trigger();
         }},
        {"sort by name",
         [](ListEditing& t) {
             t.Select({}, 0);
             t.Menu().mnuSortName->trigger();
         }},
        {"modify selected",
         [](ListEditing& t) {
             t.Select(RowRange(0, 199), 0);
             t.Menu().mnuEditBulk->trigger();
             t.editing->BulkDialog().cmbPower->setCurrentIndex(1); // Low
             t.editing->BulkDialog().cmbSkip->setCurrentIndex(2);  // On
             t.editing->BulkDialog().OKButton->click();
         }},
        {"edit dialog",
         [](ListEditing& t) {
             t.Select({3}, 3);
             // mnuEditUndo opens the edit dialog for the current row; the command that undoes is
             // mnuEditUndoChange.
             ui::WindowWidgets(*t.window).mnuEditUndo->trigger();
             t.editing->Dialog().txtName->setText("NEWNAM");
             t.editing->Dialog().OKButton->click();
         }},
        {"edit dialog, VFO row",
         [](ListEditing& t) {
             ui::WindowWidgets(*t.window).TabStrip1->setCurrentIndex(0);
             t.window->MSFlexGrid2().SelectRow(2);
             ui::WindowWidgets(*t.window).mnuEditUndo->trigger();
             t.editing->Dialog().optSift[2]->click();
             t.editing->Dialog().OKButton->click();
         }},
        {"settings list",
         [](ListEditing& t) {
             QComboBox* list = ui::WindowWidgets(*t.window).Frame1Settings1->cmbBat;
             // The next entry, wrapping to the first after the last, so the index changes wherever
             // it stands: with four entries, 3 goes to 0.
             list->setCurrentIndex((list->currentIndex() + 1) % list->count());
         }},
        {"volume dragged",
         [](ListEditing& t) {
             QSlider* volume = ui::WindowWidgets(*t.window).Frame1Settings1->Slider1;
             for (int value = 0; value <= 5; ++value) {
                 // Six moves by one, with 20 followed by 0: from 18 the volume ends at 3. Six is
                 // less than 21, so it does not come back to its start and a change remains to be
                 // recorded.
                 volume->setValue((volume->value() + 1) % 21); // one step for the drag
             }
         }},
        {"dialer",
         [](ListEditing& t) {
             ui::WindowWidgets(*t.window).TabStrip1->setCurrentIndex(1);
             ui::DialerBox* box = ui::WindowWidgets(*t.window).Frame1Settings2->txtDial[4];
             QTest::keyClicks(box, "12"); // one step for the typing
         }},
        {"model option",
         [](ListEditing& t) {
             ui::WindowWidgets(*t.window).TabStrip1->setCurrentIndex(0);
             ui::SettingsPage1& page = *ui::WindowWidgets(*t.window).Frame1Settings1;
             // Clicking a radio button that is already checked changes nothing, so the other of
             // the first two is chosen.
             page.opbModel[page.opbModel[1]->isChecked() ? 0 : 1]->click();
         }},
    };
    for (const ChangeCase& c : cases) {
        Run(c);
        // A failed assertion in Run returns from Run only, so the loop has to stop itself.
        if (HasFatalFailure()) {
            return;
        }
        // Run ends at the prepared image, not at the sample, so the file is loaded again. The page
        // is set back too, since some cases leave Settings 1 or 2 current.
        ASSERT_TRUE(window->LoadCloneFile(QStringLiteral(TQ_SAMPLE_FILE)));
        ui::WindowWidgets(*window).TabStrip1->setCurrentIndex(2);
    }
}

TEST_F(ListEditing, SaveIsTheCleanPointAndOpenStartsANewHistory) {
    const QString path = folder.filePath(QStringLiteral("saved.380"));
    Select({1}, 1);
    Menu().mnuEditDelete->trigger();
    ASSERT_EQ(window->document().History().count(), 1);
    // Save As writes where it is told; the clean point moves there.
    ASSERT_EQ(window->document().Save(QFile::encodeName(path).toStdString()), FileResult::Ok);
    EXPECT_FALSE(image().DataChanged);
    Menu().mnuEditUndoChange->trigger();
    EXPECT_TRUE(image().DataChanged); // away from the save point, though back at the open
    Menu().mnuEditRedoChange->trigger();
    EXPECT_FALSE(image().DataChanged);

    ASSERT_TRUE(window->LoadCloneFile(path));
    EXPECT_FALSE(Menu().mnuEditUndoChange->isEnabled());
    EXPECT_FALSE(image().DataChanged);
    window->mnuFileNew_Click();
    EXPECT_EQ(window->document().History().count(), 0);
}

TEST_F(ListEditing, CopyPutsOurFormatAndTheExportCsvOnTheClipboard) {
    // Rows 1, 2 and 150 do not form one block, so the copy has to go by the selection and not by a
    // range.
    Select({1, 2, 150}, 1);
    Menu().mnuEditCopy->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The type name is written out and not taken from kClipboardMimeType, so the test fixes the
    // name itself.
    EXPECT_EQ(data->data(QStringLiteral("application/x-tq380-channels")).toStdString(),
              EncodeChannelClipboard(image(), {1, 2, 150}));
    EXPECT_EQ(data->text().toStdString(), ExportChannelsCsv(image(), {1, 2, 150}));
}

struct PasteCase {
    const char* what;
    bool ownFormat; // else the CSV text only
};

TEST_F(ListEditing, PasteOfACopyGivesTheSameRecords) {
    const std::vector<int> source = {0, 1, 2};
    std::vector<std::string> records;
    for (const int row : source) {
        records.push_back(Record(row));
    }
    // The CSV layout carries what spreadsheets exchange; channel 2's cross
    // tone mode and odd offset are exact only in our own format.
    const PasteCase cases[] = {{"our format", true}, {"CSV text", false}};
    int target = 100;
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.what);
        Select(source, 0);
        Menu().mnuEditCopy->trigger();
        if (!c.ownFormat) {
            // The text is copied out first, because setText replaces the clipboard's contents.
            // Afterwards only text is there, so the paste cannot take our own format.
            const QString text = QGuiApplication::clipboard()->mimeData()->text();
            QGuiApplication::clipboard()->setText(text);
        }
        Select({target}, target);
        Menu().mnuEditPaste->trigger();
        EXPECT_TRUE(prompts.shown.empty());
        // Channel 2 is compared only for our own format; the selection check below covers all
        // three pasted rows in both.
        for (std::size_t i = 0; i < (c.ownFormat ? 3u : 2u); ++i) {
            EXPECT_EQ(Record(target + static_cast<int>(i)), records[i]) << i;
        }
        EXPECT_EQ(Grid().SelectedRows(), RowRange(target, target + 2));
        target += 10;
    }
}

TEST_F(ListEditing, SpreadsheetRowsPasteWithOrWithoutTheirHeader) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"TSV with header", "Name\tFrequency\tTone\trToneFreq\nRPT1\t145.600000\tTone\t88.5\n"
                            "SIMP\t145.500000\t\t\n"},
        {"TSV without header", "0\tRPT1\t145.600000\t\t0.600000\tTone\t88.5\r\n"
                               "1\tSIMP\t145.500000\r\n"},
        {"CSV with header", "Frequency,Name\r\n145.6,RPT1\r\n145.5,SIMP\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.text));
        // The paste starts at the selected row. The locations 0 and 1 in the rows without a header
        // do not decide the place: those channels too go to 60 and 61.
        Select({60}, 60);
        Menu().mnuEditPaste->trigger();
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_EQ(image().MemText[60][ColName], "RPT1");
        EXPECT_EQ(image().MemText[60][ColFreq], "145.6000");
        EXPECT_EQ(image().MemText[61][ColName], "SIMP");
        EXPECT_EQ(Grid().Model().Text(61, 13), "SIMP");
        // Back to the saved state, so the next case starts on the same image.
        Menu().mnuEditUndoChange->trigger();
        EXPECT_FALSE(image().DataChanged);
    }
}

TEST_F(ListEditing, RefusedPasteNamesTheRowAndChangesNothing) {
    const std::string saved = SavedBytes(image());
    const struct {
        const char* what;
        // Where the paste begins: three rows from 198 would need channel 200, and so would two
        // from 199. In the first case the second row lands on channel 11.
        int startRow;
        const char* text;
        const char* message;
    } cases[] = {
        {"bad frequency", 10, "Name\tFrequency\nA\t145.5\nB\t999.0\n",
         "The channels cannot be pasted: Row 2 of the paste (channel 11), column 2 (Frequency): "
         "\"999.0\" is outside the band"},
        {"past channel 199", 198, "Frequency\n145.5\n145.6\n145.7\n",
         "The pasted channels do not fit: they would go past channel 199."},
        {"our format past 199", 199, nullptr,
         "The pasted channels do not fit: they would go past channel 199."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.shown.clear();
        // No text means a copy of two channels in our own format, taken before the start row is
        // selected, since Copy reads the selection.
        if (c.text != nullptr) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.text));
        } else {
            Select({0, 1}, 0);
            Menu().mnuEditCopy->trigger();
        }
        Select({c.startRow}, c.startRow);
        Menu().mnuEditPaste->trigger();
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_TRUE(prompts.shown[0].text.startsWith(QString::fromLatin1(c.message)))
            << prompts.shown[0].text.toStdString();
        // The first row of the bad-frequency paste is valid, and still nothing of it may remain.
        EXPECT_EQ(SavedBytes(image()), saved);
        EXPECT_FALSE(image().DataChanged);
        EXPECT_EQ(Stack().count(), 0);
    }
}

// A clipboard larger than an import reads is refused at once, whatever its
// format, and the image and its history stay as they were.
TEST_F(ListEditing, OversizePasteIsRefusedAndChangesNothing) {
    const std::string saved = SavedBytes(image());
    const qsizetype limit = static_cast<qsizetype>(kChannelsCsvSizeLimit);
    const struct {
        const char* what;
        // Puts too much on the clipboard, in a different way for each case. A wide character is
        // one UTF-16 unit but three UTF-8 bytes, so limit / 3 + 1 of them pass the limit only as
        // UTF-8.
        std::function<void()> fill;
    } cases[] = {
        {"30 MB of commas",
         [] { QGuiApplication::clipboard()->setText(QString(30'000'000, u',')); }},
        {"one byte over",
         [limit] {
             // The header line has 10 characters, so limit - 9 digits bring the text to limit + 1
             // bytes.
             QGuiApplication::clipboard()->setText(QStringLiteral("Frequency\n") +
                                                   QString(limit - 9, u'1'));
         }},
        // Within the limit in UTF-16 units, over it as UTF-8.
        {"wide characters",
         [limit] { QGuiApplication::clipboard()->setText(QString(limit / 3 + 1, QChar(0x3042))); }},
        {"our format",
         [limit] {
             // The clipboard takes ownership of the object, so it is not deleted here.
             auto* data = new QMimeData;
             data->setData(QString::fromLatin1(kClipboardMimeType.data(),
                                               static_cast<qsizetype>(kClipboardMimeType.size())),
                           QByteArray(limit + 1, 'A'));
             QGuiApplication::clipboard()->setMimeData(data);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.shown.clear();
        c.fill();
        Select({10}, 10);
        Menu().mnuEditPaste->trigger();
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text,
                  QStringLiteral("The clipboard holds more than 4 MB, more than a list of channels "
                                 "can be; nothing was pasted."));
        EXPECT_EQ(SavedBytes(image()), saved);
        EXPECT_FALSE(image().DataChanged);
        EXPECT_EQ(Stack().count(), 0);
    }

    // At the limit the text is taken and judged as any paste is.
    prompts.shown.clear();
    // Ten characters of header and limit - 10 digits make exactly the limit.
    QGuiApplication::clipboard()->setText(QStringLiteral("Frequency\n") +
                                          QString(limit - 10, u'1'));
    Menu().mnuEditPaste->trigger();
    // The digits are no valid frequency, so there is still one message, but not the one about
    // size.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_FALSE(prompts.shown[0].text.startsWith(QStringLiteral("The clipboard holds")));
    EXPECT_EQ(SavedBytes(image()), saved);
}

// Channels copied from one image and pasted into another: our exact format
// is held to the open model's band and rasters as CSV and tab-separated rows
// are, and every format is refused in the same words, with nothing changed.
TEST_F(ListEditing, EveryPasteFormatIsHeldToTheRulesOfTheOpenModel) {
    // Both broken rows come second, so the message names row 2 and channel 51 for a paste at 50.
    // 145.0130 MHz is 145013 kHz, which divides evenly neither by 5 nor by 12.5.
    const struct {
        const char* what;
        int copiedRow;
        const char* frequency; // given to the copied channel, when not null
        int model;             // of the image pasted into
        const char* message;
    } cases[] = {
        {"T channel into an E image", 2, nullptr, 1,
         "The channels cannot be pasted: Row 2 of the paste (channel 51), column 3 (Frequency): "
         "\"173.995000\" is outside the band (144.000-145.995MHz)"},
        {"frequency off the raster", 1, "145.0130", 0,
         "The channels cannot be pasted: Row 2 of the paste (channel 51), column 3 (Frequency): "
         "\"145.013000\" is not on the 5 kHz or 12.5 kHz raster"},
    };
    enum Format { Own, Csv, Tsv };
    for (const auto& c : cases) {
        // Channel 0 (145.5) fits every model; the second row breaks a rule.
        image().CloneKindA = false; // the kind with the E band 144-146 MHz
        if (c.frequency != nullptr) {
            // Text and value are set together to keep them in agreement, and straight in the
            // image, so no undo step is made.
            image().MemText[c.copiedRow][ColFreq] = c.frequency;
            image().MemValue[c.copiedRow][ColFreq] = std::stod(c.frequency);
        }
        Select({0, c.copiedRow}, 0);
        Menu().mnuEditCopy->trigger();
        // Both formats are taken out before the model changes; each later setMimeData or setText
        // replaces what the clipboard holds.
        const QByteArray own = QGuiApplication::clipboard()->mimeData()->data(
            QString::fromLatin1(kClipboardMimeType.data(), kClipboardMimeType.size()));
        const QString csv = QGuiApplication::clipboard()->mimeData()->text();
        ASSERT_FALSE(own.isEmpty());
        ChooseModel(c.model);
        ASSERT_EQ(image().Variant(), c.model);
        // Read after ChooseModel, which itself may change the image and add a step.
        const std::string saved = SavedBytes(image());
        const int steps = Stack().count();
        for (const Format format : {Own, Csv, Tsv}) {
            SCOPED_TRACE(std::string(c.what) + ", format " + std::to_string(format));
            if (format == Own) {
                // Only our own format is offered here, without text, so the paste cannot fall back
                // on the CSV.
                auto* data = new QMimeData;
                data->setData(
                    QString::fromLatin1(kClipboardMimeType.data(), kClipboardMimeType.size()), own);
                QGuiApplication::clipboard()->setMimeData(data);
            } else {
                QString text = csv;
                QGuiApplication::clipboard()->setText(format == Csv ? text
                                                                    : text.replace(',', '\t'));
            }
            prompts.shown.clear();
            Select({50}, 50);
            Menu().mnuEditPaste->trigger();
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_EQ(prompts.shown[0].text.toStdString(), c.message);
            EXPECT_EQ(SavedBytes(image()), saved);
            EXPECT_EQ(Stack().count(), steps);
            // Channel 0 in the first pasted row fits the model, so a set flag would mean that half
            // of the paste went in.
            EXPECT_FALSE(image().MemFlag[50]);
        }
        // Drops the chosen model and the frequency written into the image before the next case
        // copies from it.
        ASSERT_TRUE(window->LoadCloneFile(QStringLiteral(TQ_SAMPLE_FILE)));
    }
    // What fits the model goes in exactly, as before.
    image().CloneKindA = false;
    ChooseModel(1);
    // Taken after the model is chosen, so that both records are encoded for the same model.
    const std::string record = Record(1);
    Select({1}, 1);
    Menu().mnuEditCopy->trigger();
    prompts.shown.clear();
    Select({50}, 50);
    Menu().mnuEditPaste->trigger();
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(Record(50), record);
}

TEST_F(ListEditing, InsertAndDeleteRowsAtTheEnds) {
    // The sample uses channel 199: Insert is refused, with its reason.
    Select({0}, 0);
    const std::string saved = SavedBytes(image());
    Menu().mnuEditInsertRow->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text.toStdString(), kInsertRefusal);
    EXPECT_EQ(SavedBytes(image()), saved);

    const std::string first = Record(0);
    const std::string second = Record(1);
    const std::string last = Record(199);
    Select({199}, 199);
    // Makes room at the end: with channel 199 empty, the insert that was refused above goes
    // through.
    Menu().mnuEditDeleteRow->trigger();
    EXPECT_FALSE(image().MemFlag[199]);
    EXPECT_EQ(Grid().Model().Text(199, 0), "");

    Select({0}, 0);
    Menu().mnuEditInsertRow->trigger();
    EXPECT_FALSE(image().MemFlag[0]);
    EXPECT_EQ(Record(1), first);
    EXPECT_EQ(Record(2), second);
    EXPECT_EQ(Grid().Model().Text(0, 0), "");

    Select({0}, 0);
    Menu().mnuEditDeleteRow->trigger();
    EXPECT_EQ(Record(0), first);
    // Delete at 199, insert at 0, delete at 0; the refused insert left no step.
    EXPECT_EQ(Stack().count(), 3);
    Stack().undo();
    Stack().undo();
    Stack().undo();
    EXPECT_EQ(Record(199), last);
    EXPECT_EQ(SavedBytes(image()), saved);
}

TEST_F(ListEditing, MovesKeepTheSelectionAndStopAtTheEdges) {
    const std::string zero = Record(0);
    const std::string one = Record(1);
    Select({0, 1}, 1);
    Menu().mnuEditMoveUp->trigger(); // at the top: nothing moves
    EXPECT_EQ(Stack().count(), 0);
    Menu().mnuEditMoveDown->trigger();
    EXPECT_EQ(Record(1), zero);
    EXPECT_EQ(Record(2), one);
    EXPECT_EQ(Grid().SelectedRows(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Grid().CurrentRow(), 2);

    Select({199}, 199);
    Menu().mnuEditMoveDown->trigger();
    EXPECT_EQ(Stack().count(), 1);

    // Ctrl+Down in the grid is Move Down.
    Select({1, 2}, 2);
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_Down, Qt::ControlModifier);
    // The channel that began in row 1 went to row 2 by the menu and to row 3 by the key.
    EXPECT_EQ(Record(3), one);
}

TEST_F(ListEditing, SelectionTakesCtrlShiftAndSelectAll) {
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, RowCentre(3));
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::ShiftModifier, RowCentre(6));
    EXPECT_EQ(Grid().SelectedRows(), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(Grid().CurrentRow(), 6);
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(9));
    EXPECT_EQ(Grid().SelectedRows(), (std::vector<int>{3, 4, 5, 6, 9}));
    Grid().setFocus();
    // The Ctrl click left row 9 current, so Shift+Down goes from there to 10.
    QTest::keyClick(&Grid(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Grid().CurrentRow(), 10);
    // A plain click on a selected row selects only it, as before.
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, RowCentre(4));
    EXPECT_EQ(Grid().SelectedRows(), std::vector<int>{4});
    Menu().mnuEditSelectAll->trigger();
    EXPECT_EQ(Grid().SelectedRows(), RowRange(0, 199));
}

TEST_F(ListEditing, DraggingSelectedRowsMovesThem) {
    const std::string one = Record(1);
    const std::string two = Record(2);
    Select({1, 2}, 1);
    QWidget* viewport = Grid().viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, RowCentre(1));
    // Half a row height less one pixel below the centre is still in row 6, near its lower edge,
    // which means dropping after it.
    const QPoint to = RowCentre(6) + QPoint(0, Grid().rowHeight(6) / 2 - 1); // below 6
    // A move event has no button as its cause; the left button is passed as the one held down.
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    // With rows 1 and 2 taken out, channels 3 to 6 move up to 1 to 4, so the two land in 5 and 6.
    EXPECT_EQ(Record(5), one);
    EXPECT_EQ(Record(6), two);
    EXPECT_EQ(Grid().SelectedRows(), (std::vector<int>{5, 6}));
    EXPECT_EQ(Stack().count(), 1);
}

TEST_F(ListEditing, DeleteAsksOnceAndEmptiesTheSelection) {
    Select({0, 1, 2}, 0);
    // The first answer is Cancel: the question is asked but nothing may change. The Ok run follows
    // on the same selection.
    prompts.answers = {QMessageBox::Cancel};
    Menu().mnuEditDelete->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "CLEAR OK");
    EXPECT_EQ(prompts.shown[0].text,
              "Are you sure that you want to clear the 3 selected channels?");
    EXPECT_EQ(prompts.shown[0].defaultButton, QMessageBox::Cancel);
    EXPECT_FALSE(image().DataChanged);
    prompts.answers = {QMessageBox::Ok};
    Menu().mnuEditDelete->trigger();
    for (int row : {0, 1, 2}) {
        EXPECT_FALSE(image().MemFlag[row]);
        EXPECT_EQ(Grid().Model().Text(row, 0), "");
    }
    // The list was not cleared, so two means one question for each command, though three channels
    // were selected.
    EXPECT_EQ(prompts.shown.size(), 2u);
    // One channel is asked about as the Memory page's Clear asks.
    Select({3}, 3);
    prompts.answers = {QMessageBox::Cancel};
    Menu().mnuEditDelete->trigger();
    ASSERT_EQ(prompts.shown.size(), 3u);
    EXPECT_EQ(prompts.shown[2].title, "CLEAR OK");
    EXPECT_EQ(prompts.shown[2].text, "Are you sure that you want to do the clear?");
}

TEST_F(ListEditing, ModifySelectedSetsTheFieldsOfTheChannelsInUse) {
    // Channel 50 is unused and must stay so: unlike typing into a cell, this command sets up no
    // channel.
    ASSERT_FALSE(image().MemFlag[50]);
    std::vector<int> rows = {0, 1, 50};
    Select(rows, 0);
    const std::string name = image().MemText[0][ColName];
    Menu().mnuEditBulk->trigger();
    dlgBulkEdit& dialog = editing->BulkDialog();
    ASSERT_TRUE(dialog.isVisible());
    // The first entry of these lists is "(unchanged)", so the stored value is one less than the
    // index: 3 becomes 2 for power and for shift.
    dialog.cmbPower->setCurrentIndex(3); // High
    dialog.cmbShift->setCurrentIndex(3); // +Shift
    dialog.chkOffset->setChecked(true);
    dialog.txtOffset->setText("5");
    dialog.OKButton->click();
    for (int row : {0, 1}) {
        EXPECT_EQ(image().MemValue[row][ColPower], 2) << row;
        EXPECT_EQ(image().MemValue[row][ColShiftDir], 2) << row;
        EXPECT_EQ(image().MemText[row][ColOffset], "5.0000") << row;
    }
    EXPECT_EQ(image().MemText[0][ColName], name); // left as it was
    EXPECT_FALSE(image().MemFlag[50]);
    EXPECT_EQ(Grid().Model().Text(0, 7), "5.0000");
    EXPECT_EQ(Stack().count(), 1);

    // All left "(unchanged)": nothing to record.
    Menu().mnuEditBulk->trigger();
    dialog.OKButton->click();
    EXPECT_EQ(Stack().count(), 1);
}

TEST_F(ListEditing, SortAndFind) {
    Select({}, 0);
    Menu().mnuSortFrequency->trigger();
    double previous = 0;
    int inUse = 0;
    // Stops at the first unused row, as the sorted channels stand together from row 0.
    for (int row = 0; row < kChannelCount && image().MemFlag[row]; ++row, ++inUse) {
        EXPECT_GE(image().MemValue[row][ColFreq], previous) << row;
        previous = image().MemValue[row][ColFreq];
    }
    // Guards against a loop that ended at once and compared nothing; row 2 is also used below.
    ASSERT_GT(inUse, 2);
    ExpectGridShowsImage();

    const std::string name = image().MemText[2][ColName];
    ASSERT_FALSE(name.empty());
    // The second member chooses the field: false searches the names, true the frequencies. The
    // lower-case text must find the name whatever its case.
    prompts.find = ui::FindQuery{QString::fromStdString(name).toLower(), false};
    Select({0}, 0);
    Menu().mnuEditFind->trigger();
    EXPECT_EQ(Grid().CurrentRow(), 2);
    const QString mhz = QStringLiteral("145");
    prompts.find = ui::FindQuery{mhz, true};
    Menu().mnuEditFind->trigger();
    const int found = Grid().CurrentRow();
    // Which channel comes next depends on the sample, so the row is judged by ChannelMatches
    // instead of a fixed number.
    EXPECT_TRUE(ChannelMatches(image(), found, mhz.toStdString(), FindBy::Frequency));
    // F3 goes on after the current row.
    Grid().setFocus();
    QTest::keyClick(&Grid(), Qt::Key_F3);
    // Needs a second channel on 145 in the sample, else the search could only come back to the
    // same row.
    EXPECT_NE(Grid().CurrentRow(), found);
    EXPECT_TRUE(ChannelMatches(image(), Grid().CurrentRow(), mhz.toStdString(), FindBy::Frequency));

    prompts.find = ui::FindQuery{QStringLiteral("NOSUCH"), false};
    Menu().mnuEditFind->trigger();
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().text, "No channel matches \"NOSUCH\".");
}

TEST_F(ListEditing, EnterAndF2EditTheCurrentRow) {
    QSignalSpy rows(window.get(), &ui::frmMain::memoryRowActivated);
    Select({7}, 7);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_F2}) {
        // A dialog that the first key may have opened is put away, so that the second key reaches
        // the grid.
        editing->Dialog().hide();
        Grid().setFocus();
        QTest::keyClick(&Grid(), key);
    }
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).at(0).toInt(), 7);
    EXPECT_EQ(rows.at(1).at(0).toInt(), 7);
}

TEST_F(ListEditing, ListCommandsWaitForTheMemoryPage) {
    ui::WindowWidgets(*window).TabStrip1->setCurrentIndex(0);
    EXPECT_FALSE(Menu().mnuEditDelete->isEnabled());
    EXPECT_FALSE(Menu().mnuEditPaste->isEnabled());
    ui::WindowWidgets(*window).TabStrip1->setCurrentIndex(2);
    EXPECT_TRUE(Menu().mnuEditDelete->isEnabled());
    // Locking disables Paste, which changes channels; Copy only reads them and stays available.
    window->LockEditing(true); // a read
    EXPECT_FALSE(Menu().mnuEditPaste->isEnabled());
    EXPECT_TRUE(Menu().mnuEditCopy->isEnabled());
    window->LockEditing(false);
    EXPECT_EQ(Stack().count(), 0); // the read brought nothing
}

} // namespace
} // namespace tq::ui
