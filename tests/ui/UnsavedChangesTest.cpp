// When the window asks to save: exactly when the image differs from the one
// last opened, saved or made by New, whatever changed it and however it came
// back. And the history behind it: one step per change, steps that keep only
// what they changed, redo that makes the change.
#include "WindowFixture.h"
#include "tests/support/EditMenuWidgets.h"
#include "ui/ChannelGrids.h"
#include "ui/DialerBox.h"
#include "ui/SettingsPage1.h"
#include "ui/SettingsPage2.h"
#include "ui/edit/ChannelEditing.h"
#include "ui/edit/dlgModify.h"

#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <functional>

namespace tq::ui::test {
namespace {

class UnsavedChangesTest : public WindowFixture {
public: // the tables of changes below work on the fixture
    void SetUp() override {
        WindowFixture::SetUp();
        Load();
        editing = new ChannelEditing(window->document(), window->EditingSurface());
        ASSERT_TRUE(window->LoadCloneFile(WriteSampleFile(QStringLiteral("club.380"))));
        window->show();
    }
    void TearDown() override { editing->Dialog().hide(); }

    // Whether the save prompt of New, Open and closing would ask (answered
    // Cancel, so nothing is lost and nothing goes ahead).
    bool SaveIsAsked() {
        prompts.shown.clear();
        prompts.answers = {QMessageBox::Cancel};
        const bool wouldGoAhead = window->QuerySaveChanges();
        EXPECT_EQ(wouldGoAhead, prompts.shown.empty());
        return !prompts.shown.empty();
    }
    SettingsPage1& Page1() { return *WindowWidgets(*window).Frame1Settings1; }
    SettingsPage2& Page2() { return *WindowWidgets(*window).Frame1Settings2; }
    QUndoStack& History() { return window->document().History(); }
    frmMain& Window() { return *window; }

    ChannelEditing* editing = nullptr;
};

TEST_F(UnsavedChangesTest, AControlChangedAndChangedBackAsksNothing) {
    const struct {
        const char* what;
        std::function<void(UnsavedChangesTest&)> change;
        std::function<void(UnsavedChangesTest&)> back;
    } cases[] = {
        {"Key Lock clicked twice", [](auto& t) { t.Page1().chkLock->click(); },
         [](auto& t) { t.Page1().chkLock->click(); }},
        {"a list changed and changed back", [](auto& t) { t.Page1().cmbScan->setCurrentIndex(1); },
         [](auto& t) { t.Page1().cmbScan->setCurrentIndex(0); }},
        {"the volume dragged and dragged back", [](auto& t) { t.Page1().Slider1->setValue(12); },
         [](auto& t) { t.Page1().Slider1->setValue(7); }},
        {"a dialer memory typed and erased",
         [](auto& t) {
             WindowWidgets(t.Window()).TabStrip1->setCurrentIndex(1);
             QTest::keyClicks(t.Page2().txtDial[0], "55");
         },
         [](auto& t) {
             QTest::keyClick(t.Page2().txtDial[0], Qt::Key_Backspace);
             QTest::keyClick(t.Page2().txtDial[0], Qt::Key_Backspace);
             WindowWidgets(t.Window()).TabStrip1->setCurrentIndex(0);
         }},
        {"the model option and back", [](auto& t) { t.Page1().opbModel[1]->click(); },
         [](auto& t) { t.Page1().opbModel[0]->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*this);
        EXPECT_TRUE(state.image.DataChanged);
        EXPECT_TRUE(SaveIsAsked());
        c.back(*this);
        EXPECT_FALSE(state.image.DataChanged);
        EXPECT_FALSE(SaveIsAsked());
    }
}

TEST_F(UnsavedChangesTest, AChannelEditedBackOrUndoneToTheSaveAsksNothing) {
    const auto setName = [this](const char* name) {
        window->document().Edit(QStringLiteral("Modify"),
                                [name](Image& image) { image.MemText[5][ColName] = name; });
    };
    setName("OTHER");
    EXPECT_TRUE(SaveIsAsked());
    setName(""); // as the file has it
    EXPECT_FALSE(SaveIsAsked());
    EXPECT_EQ(History().count(), 2); // two steps, which undo walks back

    History().undo();
    EXPECT_TRUE(SaveIsAsked());
    History().undo();
    EXPECT_FALSE(SaveIsAsked());
    History().redo();
    EXPECT_EQ(state.image.MemText[5][ColName], "OTHER"); // redo makes the change again
    EXPECT_EQ(window->MSFlexGrid1().Model().Text(5, 13), "OTHER");
    EXPECT_TRUE(SaveIsAsked());
}

TEST_F(UnsavedChangesTest, OkInTheEditDialogWithoutAChangeAsksNothing) {
    WindowWidgets(*window).TabStrip1->setCurrentIndex(2);
    for (const int row : {5, 20}) { // a channel in use, and an empty one cancelled
        SCOPED_TRACE(row);
        emit window->memoryRowActivated(row);
        ASSERT_TRUE(editing->Dialog().isVisible());
        if (row == 5) {
            editing->Dialog().OKButton->click();
        } else {
            editing->Dialog().CancelButton->click();
        }
        EXPECT_FALSE(editing->Dialog().isVisible());
        EXPECT_FALSE(state.image.DataChanged);
        EXPECT_EQ(History().count(), 0);
        EXPECT_FALSE(SaveIsAsked());
    }
}

TEST_F(UnsavedChangesTest, ASaveIsTheNewCleanPoint) {
    Page1().chkBeep->click();
    prompts.saveNames = {PathOf(QStringLiteral("saved.380"))};
    window->mnuFileSaveAs_Click();
    EXPECT_FALSE(SaveIsAsked());
    History().undo(); // back to the file as opened, which is not what was saved
    EXPECT_TRUE(SaveIsAsked());
}

} // namespace
} // namespace tq::ui::test
