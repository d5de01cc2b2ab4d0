// File > Print, Print Preview and Export PDF from the window: the print
// dialog's choices reach the pages (layout, selected rows, parts, paper,
// language), Cancel at any step prints nothing, and the PDF never takes the
// place of the clone file being edited.
#include "WindowFixture.h"
#include "tests/support/PdfText.h"
#include "ui/ChannelGrids.h"
#include "ui/dlgPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>

namespace tq::ui {

// The File menu's print items by their names.
struct PrintMenuWidgets {
    // Only the pointers are copied and the window keeps its actions, so a temporary of this type
    // can be used to trigger one, as long as the window is alive.
    explicit PrintMenuWidgets(const frmMain& window)
        : mnuFilePrint(window.mnuFilePrint), mnuFilePrintPreview(window.mnuFilePrintPreview),
          mnuFileExportPdf(window.mnuFileExportPdf) {}
    QAction* mnuFilePrint;
    QAction* mnuFilePrintPreview;
    QAction* mnuFileExportPdf;
};

namespace test {
namespace {

using testsupport::PdfPageCount;
using testsupport::PdfPageTexts;

// Pads the number to three digits by adding 1000 and dropping the first character: 7 gives "1007"
// and then "R007". With a fixed width, no name from 0 to 999 is part of another, so a text search
// cannot match the wrong channel.
std::string NameOf(int channel) {
    return "R" + std::to_string(1000 + channel).substr(1);
}

class PrintCommandsTest : public WindowFixture {
protected:
    // The window over a clone file with channels 0 to count - 1 in use.
    frmMain& LoadChannels(int count) {
        Image image;
        // The tables and the template are filled before the loop because each channel starts as a
        // copy of the template row.
        InitDataTables(image);
        SetMemTemplate(image);
        SetVFODefault(image);
        for (int channel = 0; channel < count; ++channel) {
            image.MemText[channel] = image.MemText[kTemplateRow];
            image.MemValue[channel] = image.MemValue[kTemplateRow];
            image.MemFlag[channel] = true;
            // The number and its text are stored separately and must agree: channel 4 gets 144.05
            // and "144.0500".
            image.MemValue[channel][ColFreq] = 144.0 + channel * 0.0125;
            image.MemText[channel][ColFreq] =
                QString::number(144.0 + channel * 0.0125, 'f', 4).toStdString();
            image.MemText[channel][ColName] = NameOf(channel);
        }
        // The image goes through a real file and not straight into the window, so the window has a
        // file name that the pages can show. These are EXPECT checks because a function that
        // returns a value cannot use ASSERT.
        EXPECT_EQ(WriteCloneFile(image, LocalPathOf(QStringLiteral("club.380"))), FileResult::Ok);
        frmMain& window = Load();
        EXPECT_TRUE(window.LoadCloneFile(PathOf(QStringLiteral("club.380"))));
        return window;
    }

    // Answers the print dialog: look sets its controls, then OK or Cancel.
    void AnswerPrintDialog(bool ok, std::function<void(dlgPrint&)> look = {}) {
        // The answer runs later, when the dialog opens, so the arguments are captured by copy.
        // Answers are queued in the order in which the dialogs will appear.
        prompts.dialogAnswers.push_back([ok, look](QDialog& dialog) {
            auto* print = dynamic_cast<dlgPrint*>(&dialog);
            EXPECT_NE(print, nullptr);
            // If a different dialog takes this answer, the test fails here without calling look on
            // a null pointer.
            if (print != nullptr && look) {
                look(*print);
            }
            // The controls are set before a Cancel too, so a test can inspect the dialog and then
            // reject it.
            return ok ? QDialog::Accepted : QDialog::Rejected;
        });
    }

    // Joins the text of the pages in order, so a search does not depend on which page a channel
    // landed on.
    static std::string AllText(const QString& pdf) {
        std::string all;
        for (const std::string& page : PdfPageTexts(QFile::encodeName(pdf).toStdString())) {
            all += page;
        }
        return all;
    }
};

TEST_F(PrintCommandsTest, FileMenuHasTheItemsAndCtrlP) {
    frmMain& window = Load();
    const PrintMenuWidgets items(window);
    EXPECT_EQ(items.mnuFilePrint->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(items.mnuFilePrintPreview->text(), "Print Preview(&V)...");
    EXPECT_EQ(items.mnuFileExportPdf->text(), "Export PDF(&D)...");
}

TEST_F(PrintCommandsTest, ExportPdfOfAllChannelsOrOfTheSelectedRows) {
    frmMain& window = LoadChannels(60);
    // The dialog still counts the empty row, as "(3)" below shows, but only channels 4 and 9 are
    // printed.
    window.MSFlexGrid1().SelectRows({4, 9, 70}, 4); // 70 is empty
    // The table needs two pages for 60 channels and one for the two selected. Channel 5 is in the
    // left list because it lies between the selected rows, so printing the whole span from 4 to 9
    // would be caught.
    const struct {
        bool selected;
        bool card;
        std::vector<int> printed;
        std::vector<int> left;
        int pages;
    } cases[] = {
        {false, false, {0, 4, 9, 30, 59}, {}, 2},
        {true, false, {4, 9}, {0, 5, 59}, 1},
        {true, true, {4, 9}, {0, 5, 59}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.selected ? "selected" : "all") + (c.card ? " card" : ""));
        AnswerPrintDialog(true, [&c](dlgPrint& dialog) {
            EXPECT_TRUE(dialog.optSelected->isEnabled());
            EXPECT_EQ(dialog.optSelected->text(), "&Selected rows (3)");
            (c.selected ? dialog.optSelected : dialog.optAll)->setChecked(true);
            (c.card ? dialog.optCard : dialog.optTable)->setChecked(true);
        });
        const QString pdf = PathOf(QStringLiteral("list.pdf"));
        // The name is given again in each round, and the same file is written over, so the checks
        // read the pages of the current case.
        prompts.saveNames = {pdf};
        PrintMenuWidgets(window).mnuFileExportPdf->trigger();
        EXPECT_EQ(prompts.filters.last(), "PDF Files (*.pdf);;All Files (*)");
        EXPECT_EQ(PdfPageCount(QFile::encodeName(pdf).toStdString()), c.pages);
        const std::string all = AllText(pdf);
        EXPECT_NE(all.find("club.380"), std::string::npos);
        for (const int channel : c.printed) {
            // Number and name are searched together, such as "4 R004", because a bare 4 would also
            // match inside frequencies.
            EXPECT_NE(all.find(std::to_string(channel) + " " + NameOf(channel)), std::string::npos)
                << channel;
        }
        for (const int channel : c.left) {
            // Only the name is searched here, since the channel number alone can appear in other
            // fields.
            EXPECT_EQ(all.find(NameOf(channel)), std::string::npos) << channel;
        }
    }
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(PrintCommandsTest, TheDialogRemembersItsChoicesAndTheCardHasNoParts) {
    frmMain& window = LoadChannels(3);
    AnswerPrintDialog(true, [](dlgPrint& dialog) {
        EXPECT_TRUE(dialog.optAll->isChecked()) << "all channels unless asked";
        dialog.chkVfo->setChecked(true);
        dialog.chkDialer->setChecked(true);
        // The second entries of these lists are Letter, landscape and Japanese, as the page size
        // and the words checked below show.
        dialog.cmbPaper->setCurrentIndex(1);
        dialog.cmbOrientation->setCurrentIndex(1);
        dialog.cmbLanguage->setCurrentIndex(1);
    });
    const QString pdf = PathOf(QStringLiteral("ja.pdf"));
    prompts.saveNames = {pdf};
    window.mnuFileExportPdf_Click();
    const std::string all = AllText(pdf);
    // These headings show two things at once: the chosen parts were printed, and they came out in
    // the chosen language.
    for (const char* word :
         {"メモリーチャンネル", "VFO / コール / レピーター", "オートダイヤラー"}) {
        EXPECT_NE(all.find(word), std::string::npos) << word;
    }
    // Letter is 8.5 by 11 inches, which is 612 by 792 points. The width coming first shows that
    // landscape was applied as well.
    EXPECT_NE(
        testsupport::PdfInfo(QFile::encodeName(pdf).toStdString(), "Page size").find("792 x 612"),
        std::string::npos);

    // Opened again, it shows what was chosen; the card leaves the parts out.
    AnswerPrintDialog(false, [](dlgPrint& dialog) {
        EXPECT_TRUE(dialog.chkVfo->isChecked());
        // This part was not chosen the first time, so it must still be off.
        EXPECT_FALSE(dialog.chkSettings->isChecked());
        EXPECT_EQ(dialog.cmbLanguage->currentIndex(), 1);
        EXPECT_TRUE(dialog.chkVfo->isEnabled());
        dialog.optCard->setChecked(true);
        // Choosing the card disables the parts at once, before the dialog is accepted.
        EXPECT_FALSE(dialog.chkVfo->isEnabled());
        EXPECT_EQ(dialog.Options().layout, print::PrintLayout::Card);
    });
    window.mnuFileExportPdf_Click();
    // The single save dialog is the one from the first export; the second stopped at the print
    // dialog.
    EXPECT_EQ(prompts.saveDialogs, 1) << "Cancel asks for no file";
}

TEST_F(PrintCommandsTest, ThePdfNeverReplacesTheCloneFileBeingEdited) {
    frmMain& window = LoadChannels(2);
    // The content is kept before the export so that the end of the test can show the file is
    // unchanged, not merely still there.
    const std::vector<std::string> before = ReadLines(PathOf(QStringLiteral("club.380")));
    AnswerPrintDialog(true);
    // The save dialog answers with the very file that is loaded, so the export must stop with a
    // message before it writes.
    prompts.saveNames = {PathOf(QStringLiteral("club.380"))};
    window.mnuFileExportPdf_Click();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "File Open Error");
    EXPECT_NE(prompts.shown[0].informativeText.indexOf(QStringLiteral("club.380")), -1);
    EXPECT_EQ(ReadLines(PathOf(QStringLiteral("club.380"))), before);
}

TEST_F(PrintCommandsTest, PrintAndPreviewPaintThePagesOfTheChoices) {
    frmMain& window = LoadChannels(200);
    // Print: the printer dialog's printer, set to a PDF file, gets the pages.
    const QString printed = PathOf(QStringLiteral("printed.pdf"));
    AnswerPrintDialog(true, [](dlgPrint& dialog) { dialog.optCard->setChecked(true); });
    // Print opens two dialogs, so a second answer is queued behind the first for the printer
    // dialog.
    prompts.dialogAnswers.push_back([&printed](QDialog& dialog) {
        auto* print = dynamic_cast<QPrintDialog*>(&dialog);
        EXPECT_NE(print, nullptr);
        if (print == nullptr) {
            return QDialog::Rejected;
        }
        // The printer already carries the A4 choice when the dialog opens.
        EXPECT_EQ(print->printer()->pageLayout().pageSize().id(), QPageSize::A4);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(printed);
        return QDialog::Accepted;
    });
    PrintMenuWidgets(window).mnuFilePrint->trigger();
    // The card fits 200 channels on two pages, and the last channel is searched to show that the
    // second page was painted.
    EXPECT_EQ(PdfPageCount(QFile::encodeName(printed).toStdString()), 2);
    EXPECT_NE(AllText(printed).find("199 " + NameOf(199)), std::string::npos);

    // Cancel in the printer dialog prints nothing.
    const QString cancelled = PathOf(QStringLiteral("cancelled.pdf"));
    AnswerPrintDialog(true);
    prompts.dialogAnswers.push_back([&cancelled](QDialog& dialog) {
        auto* print = dynamic_cast<QPrintDialog*>(&dialog);
        if (print != nullptr) {
            // The printer gets a file name even though the dialog is then rejected, so any
            // painting after Cancel would leave a file to find.
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(cancelled);
        }
        return QDialog::Rejected;
    });
    window.mnuFilePrint_Click();
    EXPECT_FALSE(QFile::exists(cancelled));

    // Preview: the table's pages, laid out as the PDF lays them out.
    AnswerPrintDialog(true, [](dlgPrint& dialog) { dialog.optTable->setChecked(true); });
    // The start value of -1 cannot be mistaken for a page count if the preview never opens.
    int previewPages = -1;
    prompts.dialogAnswers.push_back([&previewPages](QDialog& dialog) {
        auto* preview = dynamic_cast<QPrintPreviewDialog*>(&dialog);
        EXPECT_NE(preview, nullptr);
        if (preview != nullptr) {
            auto* pages = preview->findChild<QPrintPreviewWidget*>();
            // The page count is known only after the pages have been painted, so painting is
            // forced before it is read.
            pages->updatePreview();
            previewPages = pages->pageCount();
        }
        // Rejecting only closes the preview; the pages have already been counted.
        return QDialog::Rejected;
    });
    window.mnuFilePrintPreview_Click();
    EXPECT_EQ(previewPages, 4);
    EXPECT_TRUE(prompts.shown.empty());
}

} // namespace
} // namespace test
} // namespace tq::ui
