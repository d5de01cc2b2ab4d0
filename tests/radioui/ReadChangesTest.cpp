// What a read brings counts as unsaved changes exactly when it differs from
// the file: Read Memory asks before the window closes as Read ALL does, a
// read that brings what the window already holds asks nothing, and the read
// is one step of the history.
#include "RadioWindowFixture.h"

#include <QUndoStack>

namespace tq::ui::test {
namespace {

class ReadChanges : public RadioWindowFixture {
protected:
    // Closes the window with the save prompt answered Cancel; whether it asked.
    bool CloseAsks() {
        prompts.shown.clear();
        prompts.answers = {QMessageBox::Cancel};
        window->close();
        return !prompts.shown.empty() && prompts.shown.front().title == "Save Changes";
    }
};

TEST_F(ReadChanges, ReadMemoryThenExitAsksToSave) {
    StartRadio(FullImage());
    Attach();
    WindowWidgets(*window).TabStrip1->setCurrentIndex(2);
    WindowWidgets(*window).Frame1Memory->cmbRxData->click();
    ASSERT_TRUE(WaitForEnd());
    ASSERT_EQ(image().MemText[5][ColName], "M5");
    EXPECT_TRUE(image().DataChanged);
    EXPECT_TRUE(CloseAsks());
    EXPECT_EQ(image().MemText[5][ColName], "M5"); // Cancel kept everything

    // Undo takes the read back as one step: the image is the one opened.
    window->document().History().undo();
    EXPECT_TRUE(image().MemText[5][ColName].empty());
    EXPECT_FALSE(image().DataChanged);
}

TEST_F(ReadChanges, AReadOfWhatTheWindowHoldsAsksNothing) {
    StartRadio(StartUpImage());
    Attach();
    WindowWidgets(*window).TabStrip1->setCurrentIndex(2);
    WindowWidgets(*window).Frame1Memory->cmbRxData->click();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_FALSE(image().DataChanged);
    EXPECT_FALSE(CloseAsks());
}

} // namespace
} // namespace tq::ui::test
