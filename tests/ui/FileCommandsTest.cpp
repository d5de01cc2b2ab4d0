// The File commands as the user meets them: the save prompt, the title, the
// error boxes, and what an open shows.
#include "WindowFixture.h"
#include "core/Tables.h"
#include "ui/ChannelGrids.h"
#include "ui/DialerBox.h"
#include "ui/SettingsPage1.h"
#include "ui/SettingsPage2.h"
#include "ui/StartUp.h"

#include <QSignalSpy>

namespace tq::ui::test {
namespace {

using Button = QMessageBox::StandardButton;

const QString kTitle = QStringLiteral("Korvax TQ-380 Clone Utility");

class FileCommandsTest : public WindowFixture {};

// Marks the image as edited the way a user would, through a control.
void EditSomething(frmMain& window) {
    WindowWidgets(window).Frame1Settings1->chkBeep->click();
}

TEST_F(FileCommandsTest, TitleFollowsTheCurrentFile) {
    frmMain& window = Load();
    EXPECT_EQ(window.windowTitle(), kTitle);

    prompts.openNames = {WriteSampleFile("first.380")};
    window.mnuFileOpen_Click();
    EXPECT_EQ(window.windowTitle(), kTitle + " - first.380");

    EditSomething(window);
    window.mnuFileSave_Click(); // saves over the current file without a dialog
    EXPECT_EQ(prompts.saveDialogs, 0);
    EXPECT_EQ(window.windowTitle(), kTitle + " - first.380");
    EXPECT_FALSE(window.image().DataChanged);

    prompts.saveNames = {PathOf("second")}; // no extension is added
    window.mnuFileSaveAs_Click();
    EXPECT_EQ(window.windowTitle(), kTitle + " - second");
    EXPECT_TRUE(QFile::exists(PathOf("second")));
    EXPECT_EQ(state.CurrentFile, LocalPathOf("second"));

    window.mnuFileNew_Click();
    EXPECT_EQ(window.windowTitle(), kTitle);
    EXPECT_TRUE(state.CurrentFile.empty());
}

TEST_F(FileCommandsTest, SavingTwiceWritesTheSameBytes) {
    frmMain& window = Load();
    EditSomething(window);
    prompts.saveNames = {PathOf("a.380"), PathOf("b.380")};
    window.mnuFileSaveAs_Click();
    window.mnuFileSaveAs_Click();
    EXPECT_EQ(ReadLines(PathOf("a.380")), ReadLines(PathOf("b.380")));
    EXPECT_EQ(ReadLines(PathOf("a.380")).size(), 419u);
}

enum class Command { New, Open, Close };

struct PromptCase {
    const char* name;
    Command command;
    Button answer;
    bool saveDialogCancelled; // for Yes: the user cancels the save dialog
    bool commandGoesOn;
    bool fileSaved;
};
void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << c.name;
}

class SavePromptTest : public FileCommandsTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(SavePromptTest, AnswerDecidesWhetherTheCommandGoesOn) {
    const PromptCase& c = GetParam();
    frmMain& window = Load();
    const QString opened = WriteSampleFile("opened.380");
    window.show();
    EditSomething(window);
    ASSERT_TRUE(window.image().DataChanged);

    prompts.answers = {c.answer};
    if (c.answer == QMessageBox::Yes) {
        prompts.saveNames = {c.saveDialogCancelled ? QString() : PathOf("saved.380")};
    }
    prompts.openNames = {opened};
    switch (c.command) {
    case Command::New:
        window.mnuFileNew_Click();
        break;
    case Command::Open:
        window.mnuFileOpen_Click();
        break;
    case Command::Close:
        window.close();
        break;
    }

    ASSERT_FALSE(prompts.shown.empty());
    const MessageRequest& asked = prompts.shown.front();
    EXPECT_EQ(asked.title, "Save Changes");
    EXPECT_EQ(asked.text, "Save changes to settings?");
    EXPECT_EQ(asked.icon, QMessageBox::Information);
    EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

    EXPECT_EQ(QFile::exists(PathOf("saved.380")), c.fileSaved);
    switch (c.command) {
    case Command::New:
        EXPECT_EQ(window.image().DataChanged, !c.commandGoesOn);
        EXPECT_EQ(WindowWidgets(window).Frame1Settings1->chkBeep->isChecked(), !c.commandGoesOn);
        break;
    case Command::Open:
        EXPECT_EQ(prompts.openDialogs, c.commandGoesOn ? 1 : 0);
        EXPECT_EQ(window.windowTitle().endsWith("opened.380"), c.commandGoesOn);
        break;
    case Command::Close:
        EXPECT_EQ(window.isVisible(), !c.commandGoesOn);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, SavePromptTest,
    ::testing::Values(
        PromptCase{"NewYes", Command::New, Button::Yes, false, true, true},
        PromptCase{"NewYesSaveCancelled", Command::New, Button::Yes, true, true, false},
        PromptCase{"NewNo", Command::New, Button::No, false, true, false},
        PromptCase{"NewCancel", Command::New, Button::Cancel, false, false, false},
        PromptCase{"OpenYes", Command::Open, Button::Yes, false, true, true},
        PromptCase{"OpenNo", Command::Open, Button::No, false, true, false},
        PromptCase{"OpenCancel", Command::Open, Button::Cancel, false, false, false},
        PromptCase{"CloseYes", Command::Close, Button::Yes, false, true, true},
        PromptCase{"CloseNo", Command::Close, Button::No, false, true, false},
        PromptCase{"CloseCancel", Command::Close, Button::Cancel, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommandsTest, FailedSaveFromThePromptStillLetsNewGoOn) {
    frmMain& window = Load();
    EditSomething(window);
    prompts.answers = {QMessageBox::Yes};
    prompts.saveNames = {PathOf("no-such-folder/x.380")};
    window.mnuFileNew_Click();
    EXPECT_EQ(prompts.Texts(), QStringList({"Save changes to settings?", "File Open Error"}));
    EXPECT_EQ(prompts.shown.back().title, "ERROR");
    EXPECT_EQ(prompts.shown.back().icon, QMessageBox::Critical);
    EXPECT_FALSE(window.image().DataChanged);
    EXPECT_FALSE(WindowWidgets(window).Frame1Settings1->chkBeep->isChecked());
}

TEST_F(FileCommandsTest, FailedSaveKeepsTitleFileAndChanges) {
    frmMain& window = Load();
    EditSomething(window);
    prompts.saveNames = {PathOf("no-such-folder/x.380")};
    window.mnuFileSaveAs_Click();
    EXPECT_EQ(prompts.Texts(), QStringList({"File Open Error"}));
    EXPECT_EQ(window.windowTitle(), kTitle);
    EXPECT_TRUE(state.CurrentFile.empty());
    EXPECT_TRUE(window.image().DataChanged);
}

struct BadFileCase {
    const char* name;
    std::function<void(std::vector<std::string>&)> spoil;
    const char* message;
};
void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedOpenTest : public FileCommandsTest,
                       public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(FailedOpenTest, LeavesEverythingAsItWas) {
    frmMain& window = Load();
    prompts.openNames = {WriteSampleFile("good.380")};
    window.mnuFileOpen_Click();
    EditSomething(window);
    const Image before = window.image();
    const QString titleBefore = window.windowTitle();

    const QString bad = PathOf("bad.380");
    std::vector<std::string> lines = ReadLines(WriteSampleFile("bad.380"));
    GetParam().spoil(lines);
    WriteLines(bad, lines);
    prompts.answers = {QMessageBox::No};
    prompts.openNames = {bad};
    window.mnuFileOpen_Click();

    EXPECT_EQ(prompts.Texts().last(), GetParam().message);
    EXPECT_EQ(prompts.shown.back().title, "ERROR");
    EXPECT_EQ(prompts.shown.back().icon, QMessageBox::Critical);
    EXPECT_EQ(window.windowTitle(), titleBefore);
    EXPECT_TRUE(window.image().DataChanged);
    EXPECT_EQ(window.image().settings, before.settings);
    EXPECT_EQ(window.image().MemText, before.MemText);
    EXPECT_EQ(window.image().MemFlag, before.MemFlag);
    EXPECT_EQ(window.MSFlexGrid1().Model().Text(5, 0), "145.5000");
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, FailedOpenTest,
    ::testing::Values(BadFileCase{"HeaderCase",
                                  [](auto& l) { l[0] = "korvax TQ-380T Clone 0 FileStart"; },
                                  "Data Error"},
                      BadFileCase{"TrailerOneBlankFewer",
                                  [](auto& l) { l[418] = "Korvax TQ-380  Clone  File  End "; },
                                  "Data Error"},
                      BadFileCase{"ShortLine", [](auto& l) { l[100].pop_back(); }, "Data Error"},
                      BadFileCase{"EndsEarly", [](auto& l) { l.resize(300); }, "File Open Error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommandsTest, MissingFileIsAFileOpenError) {
    frmMain& window = Load();
    prompts.openNames = {PathOf("missing.380")};
    window.mnuFileOpen_Click();
    EXPECT_EQ(prompts.Texts(), QStringList({"File Open Error"}));
    EXPECT_EQ(window.windowTitle(), kTitle);
}

TEST_F(FileCommandsTest, OpenShowsTheFileInGridsAndPages) {
    frmMain& window = Load();
    window.image().MemFlag[7] = true; // in use before the open, empty in the file
    window.RefreshMemoryGrid();
    prompts.answers = {QMessageBox::No};
    prompts.openNames = {WriteSampleFile("sample.380")};
    window.mnuFileOpen_Click();

    const Image& image = window.image();
    const ChannelGridModel& grid = window.MSFlexGrid1().Model();
    EXPECT_EQ(grid.Text(5, 0), "145.5000");
    for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(grid.Text(5, k).toStdString(), image.MemText[5][k]) << "column " << k;
        EXPECT_TRUE(grid.Text(7, k).isEmpty()) << "column " << k;
    }
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 13; ++k) {
            EXPECT_EQ(window.MSFlexGrid2().Model().Text(r, k).toStdString(), image.VfoText[r][k]);
        }
    }
    EXPECT_EQ(WindowWidgets(window).Frame1Settings1->Slider1->value(), 7);
    EXPECT_EQ(WindowWidgets(window).Frame1Settings1->lblVol->text(), "7");
    EXPECT_EQ(WindowWidgets(window).Frame1Settings1->cmbTOT->currentText(), " 90");
    EXPECT_EQ(WindowWidgets(window).Frame1Settings2->txtDial[1]->text(), "12A*");
    EXPECT_FALSE(image.DataChanged);
}

TEST_F(FileCommandsTest, OpenKeepsModelAndKind) {
    frmMain& window = Load();
    prompts.openNames = {WriteSampleFile("e.380", 1, true)};
    window.mnuFileOpen_Click();
    EXPECT_TRUE(WindowWidgets(window).Frame1Settings1->opbModel[0]->isChecked());
    EXPECT_FALSE(window.image().CloneKindA);
    prompts.saveNames = {PathOf("resaved.380")};
    window.mnuFileSaveAs_Click();
    EXPECT_EQ(ReadLines(PathOf("resaved.380")).front(), "Korvax TQ-380T Clone 0 FileStart");
}

TEST_F(FileCommandsTest, NewEmptiesChannelsAndKeepsModel) {
    frmMain& window = Load();
    prompts.openNames = {WriteSampleFile("sample.380")};
    window.mnuFileOpen_Click();
    WindowWidgets(window).Frame1Settings1->opbModel[1]->click();
    prompts.answers = {QMessageBox::No};
    window.mnuFileNew_Click();
    EXPECT_TRUE(window.MSFlexGrid1().Model().Text(5, 0).isEmpty());
    EXPECT_TRUE(WindowWidgets(window).Frame1Settings1->opbModel[1]->isChecked());
    EXPECT_EQ(window.MSFlexGrid2().Model().Text(0, 1), "12.5KHz"); // VFO default of variant 1
    EXPECT_EQ(WindowWidgets(window).Frame1Settings1->lblVol->text(), "0");
    EXPECT_TRUE(WindowWidgets(window).Frame1Settings2->txtDial[1]->text().isEmpty());
    EXPECT_FALSE(window.image().DataChanged);
}

class StartUpTest : public WindowFixture {
protected:
    frmMain& Start(const QString& commandFile) {
        state.CommandFile = QFile::encodeName(commandFile).toStdString();
        startUp = std::make_unique<StartUp>(state, prompts, strings, std::chrono::milliseconds(0));
        QSignalSpy started(startUp.get(), &StartUp::started);
        startUp->Run();
        EXPECT_TRUE(startUp->splashShown());
        EXPECT_TRUE(started.wait(5000));
        EXPECT_FALSE(startUp->splashShown());
        return *startUp->mainWindow();
    }
    std::unique_ptr<StartUp> startUp;
};

TEST_F(StartUpTest, CommandLineFileOpensWithItsModelAndKind) {
    frmMain& window = Start(WriteSampleFile("start.380", 1, true));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), kTitle + " - start.380");
    EXPECT_EQ(window.MSFlexGrid1().Model().Text(5, 0), "145.5000");
    EXPECT_TRUE(WindowWidgets(window).Frame1Settings1->opbModel[1]->isChecked());
    EXPECT_TRUE(window.image().CloneKindA);
    EXPECT_FALSE(window.image().DataChanged);

    prompts.saveNames = {PathOf("again.380")};
    window.mnuFileSaveAs_Click();
    EXPECT_EQ(ReadLines(PathOf("again.380")).front(), "Korvax TQ-380E Clone A FileStart");
}

TEST_F(StartUpTest, VariantThreeFileSelectsNoVisibleOption) {
    frmMain& window = Start(WriteSampleFile("a.380", 3, false));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(WindowWidgets(window).Frame1Settings1->opbModel[i]->isChecked()) << i;
    }
    EXPECT_FALSE(WindowWidgets(window).Frame1Settings1->opbModel[3]->isVisible());
    prompts.saveNames = {PathOf("again.380")};
    window.mnuFileSaveAs_Click();
    EXPECT_EQ(ReadLines(PathOf("again.380")).front(), "Korvax TQ-380A Clone 0 FileStart");
}

TEST_F(StartUpTest, WithoutCommandLineFileNothingIsOpened) {
    frmMain& window = Start(QString());
    EXPECT_EQ(window.windowTitle(), kTitle);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(window.image().DataChanged);
    EXPECT_EQ(window.image().MemText[kTemplateRow][ColFreq], "145.0000");
}

} // namespace
} // namespace tq::ui::test
