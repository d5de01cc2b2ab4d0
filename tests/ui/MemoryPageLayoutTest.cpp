// The Memory page at the window's default size, in both languages: the
// progress bar keeps its width beside Cancel, and every button keeps its
// caption whole and its place in the tab order.
#include "WindowFixture.h"

#include "ui/MemoryPage.h"
#include "ui/Translations.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <vector>

namespace tq::ui::test {
namespace {

class MemoryPageLayout : public WindowFixture {};

TEST_F(MemoryPageLayout, TheProgressBarKeepsItsWidthInBothLanguages) {
    for (const Language language : {Language::English, Language::Japanese}) {
        SCOPED_TRACE(language == Language::Japanese ? "Japanese" : "English");
        std::optional<Translations> translations;
        if (language == Language::Japanese) {
            translations.emplace(Language::Japanese);
        }
        frmMain& main = Load(language);
        main.show();
        WindowWidgets(main).TabStrip1->setCurrentIndex(2);
        // As a read shows them.
        main.ShowProgress(199, true);
        main.ShowCancel(true);
        QApplication::processEvents();

        const MemoryPage& page = *WindowWidgets(main).Frame1Memory;
        EXPECT_GE(PixelsToTwips(*page.ProgressBar1, page.ProgressBar1->width()), 3000);
        for (const QPushButton* button :
             {page.cmbRxData, page.cmbTxData, page.cmbTxChanges, page.cmbClear, page.cmbClAll,
              page.Command5, page.Command4, page.cmbCancel}) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
            EXPECT_TRUE(page.rect().contains(button->geometry())) << button->text().toStdString();
        }
        // Cancel follows the transfer buttons; the others keep their order.
        const QWidget* order[] = {page.cmbRxData, page.cmbTxData, page.cmbTxChanges, page.cmbCancel,
                                  page.cmbClear,  page.cmbClAll,  page.Command5,     page.Command4};
        std::vector<const QWidget*> met;
        const QWidget* widget = order[0];
        for (int step = 0; step < 500 && met.size() < std::size(order); ++step) {
            if (std::find(std::begin(order), std::end(order), widget) != std::end(order)) {
                met.push_back(widget);
            }
            widget = widget->nextInFocusChain();
        }
        EXPECT_EQ(met, std::vector<const QWidget*>(std::begin(order), std::end(order)));
        window.reset();
    }
}

} // namespace
} // namespace tq::ui::test
