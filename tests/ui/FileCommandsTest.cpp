// The File commands as the user meets them: the save prompt, the title, the
// error boxes, and what an open shows.
#include "WindowFixture.h"
#include "core/Tables.h"
#include "ui/ChannelGrids.h"
#include "ui/DialerBox.h"
#include "ui/SettingsPage1.h"
#include "ui/SettingsPage2.h"
#include "ui/StartUp.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace tq::ui::test {
namespace {

using Button = QMessageBox::StandardButton;

// The title with no file open. With one, " - " and the file's name follow, without its folder.
const QString kTitle = QStringLiteral("Korvax TQ-380 Clone Utility");

// Adds nothing; it names the suite and serves as the base of the parameterised ones below.
class FileCommandsTest : public WindowFixture {};

// Marks the image as edited the way a user would, through a control.
void EditSomething(frmMain& window) {
    // click() toggles the box and emits the signals of a user's click. On a fresh window it goes
    // from unchecked to checked, and the prompt tests read the box to tell kept changes from
    // discarded ones.
    WindowWidgets(window).Frame1Settings1->chkBeep->click();
}

TEST_F(FileCommandsTest, TitleFollowsTheCurrentFile) {
    frmMain& window = Load();
    EXPECT_EQ(window.windowTitle(), kTitle);

    prompts.openNames = {WriteSampleFile("first.380")};
    window.mnuFileOpen_Click();
    EXPECT_EQ(window.windowTitle(), kTitle + " - first.380");

    EditSomething(window);
    // The file opened above is the current one, so Save has its target and needs no name.
    window.mnuFileSave_Click(); // saves over the current file without a dialog
    EXPECT_EQ(prompts.saveDialogs, 0);
    EXPECT_EQ(window.windowTitle(), kTitle + " - first.380");
    EXPECT_FALSE(window.image().DataChanged);

    prompts.saveNames = {PathOf("second")}; // no extension is added
    window.mnuFileSaveAs_Click();
    EXPECT_EQ(window.windowTitle(), kTitle + " - second");
    EXPECT_TRUE(QFile::exists(PathOf("second")));
    // The state keeps the full path, while the title shows the name alone.
    EXPECT_EQ(state.CurrentFile, LocalPathOf("second"));

    // Save As has left nothing unsaved, so New goes ahead without a prompt and no answer is queued
    // for it.
    window.mnuFileNew_Click();
    EXPECT_EQ(window.windowTitle(), kTitle);
    EXPECT_TRUE(state.CurrentFile.empty());
}

TEST_F(FileCommandsTest, SavingTwiceWritesTheSameBytes) {
    frmMain& window = Load();
    EditSomething(window);
    // Handed out in order, one name for each Save As.
    prompts.saveNames = {PathOf("a.380"), PathOf("b.380")};
    window.mnuFileSaveAs_Click();
    window.mnuFileSaveAs_Click();
    EXPECT_EQ(ReadLines(PathOf("a.380")), ReadLines(PathOf("b.380")));
    EXPECT_EQ(ReadLines(PathOf("a.380")).size(), 419u);
}

// The commands that would discard unsaved changes and therefore ask first.
enum class Command { New, Open, Close };
// What becomes of the Save that a Yes runs.
enum class Save { Done, DialogCancelled, Fails };

// One path through the prompt. save matters for a Yes alone; the No and Cancel cases carry Done as
// a filler. commandGoesOn is the expected outcome, not an input.
struct PromptCase {
    const char* name;
    Command command;
    Button answer;
    Save save; // for Yes
    bool commandGoesOn;
};
// GoogleTest finds this by argument lookup in the namespace of the type. Without it a failing case
// would be printed as the raw bytes of the struct.
void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << c.name;
}

class SavePromptTest : public FileCommandsTest, public ::testing::WithParamInterface<PromptCase> {};

// Runs one command over an edited window, then checks the prompt itself, what was saved, which
// boxes came up and whether the command took effect.
TEST_P(SavePromptTest, AnswerAndSaveDecideWhetherTheCommandGoesOn) {
    const PromptCase& c = GetParam();
    frmMain& window = Load();
    const QString opened = WriteSampleFile("opened.380");
    // Close is judged by whether the window is still visible, so it has to be shown first.
    window.show();
    EditSomething(window);
    // Without an unsaved change no prompt would come, and the checks below would mean nothing.
    ASSERT_TRUE(window.image().DataChanged);

    prompts.answers = {c.answer};
    // No file is open yet, so the Save behind a Yes asks for a name, and the name given here
    // decides how it ends.
    if (c.answer == QMessageBox::Yes) {
        switch (c.save) {
        case Save::Done:
            prompts.saveNames = {PathOf("saved.380")};
            break;
        case Save::DialogCancelled:
            // An empty name is how a cancelled save dialog answers.
            prompts.saveNames = {QString()};
            break;
        case Save::Fails:
            // The folder does not exist, so the file cannot be created.
            prompts.saveNames = {PathOf("no-such-folder/saved.380")};
            break;
        }
    }
    // Queued for each command, though Open alone asks for it, and then only if the prompt lets it
    // go on.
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

    // ASSERT, because front() on an empty list is undefined.
    ASSERT_FALSE(prompts.shown.empty());
    const MessageRequest& asked = prompts.shown.front();
    EXPECT_EQ(asked.title, "Save Changes");
    EXPECT_EQ(asked.text, "Save changes to settings?");
    EXPECT_EQ(asked.icon, QMessageBox::Information);
    EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

    // The file must exist after a Yes with a working Save and in no other case; an unexpected save
    // fails the check just as a missing one does.
    const bool saved = c.answer == QMessageBox::Yes && c.save == Save::Done;
    EXPECT_EQ(QFile::exists(PathOf("saved.380")), saved);
    QStringList messages = {"Save changes to settings?"};
    // A failed Save adds its own box after the prompt, while a cancelled dialog adds none.
    if (c.answer == QMessageBox::Yes && c.save == Save::Fails) {
        messages.append("File Open Error");
    }
    EXPECT_EQ(prompts.Texts(), messages);
    // Stopped, the changes are still there and still unsaved.
    if (!c.commandGoesOn) {
        EXPECT_TRUE(window.image().DataChanged);
        EXPECT_TRUE(WindowWidgets(window).Frame1Settings1->chkBeep->isChecked());
    }
    switch (c.command) {
    case Command::New:
        // New leaves an unchanged image with the box unchecked, so both values are the opposite of
        // what a stopped command keeps.
        EXPECT_EQ(window.image().DataChanged, !c.commandGoesOn);
        EXPECT_EQ(WindowWidgets(window).Frame1Settings1->chkBeep->isChecked(), !c.commandGoesOn);
        break;
    case Command::Open:
        // When the prompt stops Open, the file dialog must not even appear.
        EXPECT_EQ(prompts.openDialogs, c.commandGoesOn ? 1 : 0);
        EXPECT_EQ(window.windowTitle().endsWith("opened.380"), c.commandGoesOn);
        break;
    case Command::Close:
        EXPECT_EQ(window.isVisible(), !c.commandGoesOn);
        break;
    }
}

// Three commands by five outcomes. A command goes on after No, or after Yes with a Save that
// worked; a cancelled or failed Save stops it just as Cancel does. GoogleTest needs the names
// unique and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(
    FileCommands, SavePromptTest,
    ::testing::Values(
        PromptCase{"NewYes", Command::New, Button::Yes, Save::Done, true},
        PromptCase{"NewYesSaveCancelled", Command::New, Button::Yes, Save::DialogCancelled, false},
        PromptCase{"NewYesSaveFails", Command::New, Button::Yes, Save::Fails, false},
        PromptCase{"NewNo", Command::New, Button::No, Save::Done, true},
        PromptCase{"NewCancel", Command::New, Button::Cancel, Save::Done, false},
        PromptCase{"OpenYes", Command::Open, Button::Yes, Save::Done, true},
        PromptCase{"OpenYesSaveCancelled", Command::Open, Button::Yes, Save::DialogCancelled,
                   false},
        PromptCase{"OpenYesSaveFails", Command::Open, Button::Yes, Save::Fails, false},
        PromptCase{"OpenNo", Command::Open, Button::No, Save::Done, true},
        PromptCase{"OpenCancel", Command::Open, Button::Cancel, Save::Done, false},
        PromptCase{"CloseYes", Command::Close, Button::Yes, Save::Done, true},
        PromptCase{"CloseYesSaveCancelled", Command::Close, Button::Yes, Save::DialogCancelled,
                   false},
        PromptCase{"CloseYesSaveFails", Command::Close, Button::Yes, Save::Fails, false},
        PromptCase{"CloseNo", Command::Close, Button::No, Save::Done, true},
        PromptCase{"CloseCancel", Command::Close, Button::Cancel, Save::Done, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommandsTest, SaveFailingOverTheCurrentFileFromThePromptStopsNew) {
    // The Save of the prompt goes to the current file, without a dialog.
    frmMain& window = Load();
    prompts.openNames = {WriteSampleFile("current.380")};
    // Makes current.380 the current file, which is where the Save of the prompt will go.
    window.mnuFileOpen_Click();
    EditSomething(window);
    // The file has to go first, since a folder cannot be made under a name in use.
    ASSERT_TRUE(QFile::remove(PathOf("current.380")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("current.380")); // a folder cannot be saved over
    prompts.answers = {QMessageBox::Yes};
    window.mnuFileNew_Click();
    EXPECT_EQ(prompts.saveDialogs, 0);
    EXPECT_EQ(prompts.Texts(), QStringList({"Save changes to settings?", "File Open Error"}));
    EXPECT_EQ(window.windowTitle(), kTitle + " - current.380");
    // The channel opened from the file is still shown, so New has emptied nothing.
    EXPECT_EQ(window.MSFlexGrid1().Model().Text(5, 0), "145.5000");
    EXPECT_TRUE(window.image().DataChanged);
}

// A failed Save As must not take over the new name: the title, the current file and the unsaved
// mark stay as they were.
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

// spoil receives the lines of a good file and damages them in place, so each case has a single
// fault. message is the text of the box expected for it.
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
    // A copy, because the failed open could otherwise change both sides of the comparison.
    const Image before = window.image();
    const QString titleBefore = window.windowTitle();

    const QString bad = PathOf("bad.380");
    // The good file is written under the bad name, read back, spoiled and written again over
    // itself.
    std::vector<std::string> lines = ReadLines(WriteSampleFile("bad.380"));
    GetParam().spoil(lines);
    WriteLines(bad, lines);
    // The edit above brings up the save prompt before the file dialog, which is why the error is
    // looked for as the last box and not as the only one.
    prompts.answers = {QMessageBox::No};
    prompts.openNames = {bad};
    window.mnuFileOpen_Click();

    EXPECT_EQ(prompts.Texts().last(), GetParam().message);
    EXPECT_EQ(prompts.shown.back().title, "ERROR");
    EXPECT_EQ(prompts.shown.back().icon, QMessageBox::Critical);
    EXPECT_EQ(window.windowTitle(), titleBefore);
    // The No at the prompt gives up the changes only for an open that works; after a failed one
    // they are still there and still unsaved.
    EXPECT_TRUE(window.image().DataChanged);
    EXPECT_EQ(window.image().settings, before.settings);
    EXPECT_EQ(window.image().MemText, before.MemText);
    EXPECT_EQ(window.image().MemFlag, before.MemFlag);
    EXPECT_EQ(window.MSFlexGrid1().Model().Text(5, 0), "145.5000");
}

// Wrong content gives Data Error, even for a single letter, blank or missing character. A file
// that runs out, here after 300 of its 419 lines, counts as one that cannot be read and gives File
// Open Error.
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

#ifndef _WIN32
// A FIFO would hold the open until some writer came, leaving the window
// frozen; it is refused like any file that cannot be opened, and a save onto
// it is refused rather than replacing it.
TEST_F(FileCommandsTest, FifoIsAFileOpenErrorForOpenAndSave) {
    frmMain& window = Load();
    // 0644 lets the test's user read and write the FIFO, so its kind and not its permissions is
    // what gets it refused.
    ASSERT_EQ(::mkfifo(LocalPathOf("fifo.380").c_str(), 0644), 0);
    prompts.openNames = {PathOf("fifo.380")};
    window.mnuFileOpen_Click();
    EXPECT_EQ(prompts.Texts(), QStringList({"File Open Error"}));
    EXPECT_EQ(window.windowTitle(), kTitle);

    EditSomething(window);
    prompts.saveNames = {PathOf("fifo.380")};
    window.mnuFileSaveAs_Click();
    // Texts() still holds the box of the open, so the second entry belongs to the save.
    EXPECT_EQ(prompts.Texts(), QStringList({"File Open Error", "File Open Error"}));
    EXPECT_TRUE(window.image().DataChanged);
    EXPECT_TRUE(QFileInfo::exists(PathOf("fifo.380")));
    EXPECT_FALSE(QFileInfo(PathOf("fifo.380")).isFile()); // still the FIFO
}
#endif

TEST_F(FileCommandsTest, OpenShowsTheFileInGridsAndPages) {
    frmMain& window = Load();
    state.image.MemFlag[7] = true; // in use before the open, empty in the file
    // Setting the flag does not redraw the grid. After this call row 7 shows a channel, which the
    // open then has to clear.
    window.RefreshMemoryGrid();
    prompts.answers = {QMessageBox::No};
    prompts.openNames = {WriteSampleFile("sample.380")};
    window.mnuFileOpen_Click();

    const Image& image = window.image();
    const ChannelGridModel& grid = window.MSFlexGrid1().Model();
    EXPECT_EQ(grid.Text(5, 0), "145.5000");
    // The memory grid has 14 columns to compare and the VFO grid below 13. Row 5 must match the
    // image in each of them and row 7 must be blank in each.
    for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(grid.Text(5, k).toStdString(), image.MemText[5][k]) << "column " << k;
        EXPECT_TRUE(grid.Text(7, k).isEmpty()) << "column " << k;
    }
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 13; ++k) {
            EXPECT_EQ(window.MSFlexGrid2().Model().Text(r, k).toStdString(), image.VfoText[r][k]);
        }
    }
    // Values of the sample file, read from the controls to show that the pages were refreshed too.
    // The blank in " 90" is part of the entry.
    EXPECT_EQ(WindowWidgets(window).Frame1Settings1->Slider1->value(), 7);
    EXPECT_EQ(WindowWidgets(window).Frame1Settings1->lblVol->text(), "7");
    EXPECT_EQ(WindowWidgets(window).Frame1Settings1->cmbTOT->currentText(), " 90");
    EXPECT_EQ(WindowWidgets(window).Frame1Settings2->txtDial[1]->text(), "12A*");
    EXPECT_FALSE(image.DataChanged);
}

// variant is the index of the model option and sets the letter in the header: 0 gives T, 1 E, 2 J.
// kindA sets the character after "Clone", A or 0.
struct ModelCase {
    const char* name;
    int variant;
    bool kindA;
    const char* header;
};
void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenModelTest : public FileCommandsTest, public ::testing::WithParamInterface<ModelCase> {};

// Opened over a window set to another model, the file stays its own model:
// the model option, the kind and the header of the next save.
TEST_P(OpenModelTest, OpenTakesTheModelAndKindOfTheFile) {
    const ModelCase& c = GetParam();
    frmMain& window = Load();
    // Picks an option other than the file's: 1 for a file of variant 0, otherwise 0. With the kind
    // reversed as well, neither can match unless the open sets it.
    WindowWidgets(window).Frame1Settings1->opbModel[c.variant == 0 ? 1 : 0]->click();
    state.image.CloneKindA = !c.kindA;
    prompts.answers = {QMessageBox::No};
    prompts.openNames = {WriteSampleFile("model.380", c.variant, c.kindA)};
    window.mnuFileOpen_Click();

    EXPECT_TRUE(WindowWidgets(window).Frame1Settings1->opbModel[c.variant]->isChecked());
    EXPECT_EQ(window.image().Variant(), c.variant);
    EXPECT_EQ(window.image().CloneKindA, c.kindA);
    EXPECT_FALSE(window.image().DataChanged);
    prompts.saveNames = {PathOf("resaved.380")};
    window.mnuFileSaveAs_Click();
    EXPECT_EQ(ReadLines(PathOf("resaved.380")).front(), c.header);
    // Not the header alone: opening and saving again must give back each line of the file.
    EXPECT_EQ(ReadLines(PathOf("resaved.380")), ReadLines(PathOf("model.380")));
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, OpenModelTest,
    ::testing::Values(ModelCase{"EKindA", 1, true, "Korvax TQ-380E Clone A FileStart"},
                      ModelCase{"EKind0", 1, false, "Korvax TQ-380E Clone 0 FileStart"},
                      ModelCase{"JKindA", 2, true, "Korvax TQ-380J Clone A FileStart"},
                      ModelCase{"TKind0", 0, false, "Korvax TQ-380T Clone 0 FileStart"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommandsTest, AnOpenedImageBecomesAnotherModelOnlyByChoosingIt) {
    frmMain& window = Load();
    prompts.openNames = {WriteSampleFile("e.380", 1, false)};
    window.mnuFileOpen_Click();
    // The file is variant 1, so this is a real change of model. It marks the image as edited, and
    // the next save writes T for E but keeps kind 0.
    WindowWidgets(window).Frame1Settings1->opbModel[0]->click();
    EXPECT_TRUE(window.image().DataChanged);
    prompts.saveNames = {PathOf("t.380")};
    window.mnuFileSaveAs_Click();
    EXPECT_EQ(ReadLines(PathOf("t.380")).front(), "Korvax TQ-380T Clone 0 FileStart");
}

TEST_F(FileCommandsTest, FailedOpenKeepsTheModelOptionAndKind) {
    frmMain& window = Load();
    WindowWidgets(window).Frame1Settings1->opbModel[2]->click();
    std::vector<std::string> lines = ReadLines(WriteSampleFile("bad.380", 1, true));
    // The header is valid and names another model and kind. Since the fault comes in the last
    // line, a model taken over while reading would show up here.
    lines[418] = "Korvax  TQ-380  Clone  File  END"; // only the trailer is wrong
    WriteLines(PathOf("bad.380"), lines);
    prompts.answers = {QMessageBox::No};
    prompts.openNames = {PathOf("bad.380")};
    window.mnuFileOpen_Click();
    EXPECT_EQ(prompts.Texts().last(), "Data Error");
    EXPECT_TRUE(WindowWidgets(window).Frame1Settings1->opbModel[2]->isChecked());
    EXPECT_EQ(window.image().Variant(), 2);
    EXPECT_FALSE(window.image().CloneKindA);
    // The click on the option above was an edit, and the failed open must not clear it.
    EXPECT_TRUE(window.image().DataChanged);
    EXPECT_EQ(window.windowTitle(), kTitle);
}

TEST_F(FileCommandsTest, NewEmptiesChannelsAndKeepsModel) {
    frmMain& window = Load();
    prompts.openNames = {WriteSampleFile("sample.380")};
    window.mnuFileOpen_Click();
    // Chosen after the open, so New must keep what the window is set to. The click is also an
    // edit, hence the No below.
    WindowWidgets(window).Frame1Settings1->opbModel[1]->click();
    prompts.answers = {QMessageBox::No};
    window.mnuFileNew_Click();
    EXPECT_TRUE(window.MSFlexGrid1().Model().Text(5, 0).isEmpty());
    EXPECT_TRUE(WindowWidgets(window).Frame1Settings1->opbModel[1]->isChecked());
    EXPECT_EQ(window.MSFlexGrid2().Model().Text(0, 1), "12.5KHz"); // VFO default of variant 1
    // The sample had volume 7 and "12A*" in this field; New has to put the pages back to their
    // defaults, not just the grids.
    EXPECT_EQ(WindowWidgets(window).Frame1Settings1->lblVol->text(), "0");
    EXPECT_TRUE(WindowWidgets(window).Frame1Settings2->txtDial[1]->text().isEmpty());
    EXPECT_FALSE(window.image().DataChanged);
}

// Brings the window up through StartUp instead of Load(), with the file name passed as the command
// line would.
class StartUpTest : public WindowFixture {
protected:
    frmMain& Start(const QString& commandFile) {
        state.CommandFile = QFile::encodeName(commandFile).toStdString();
        // A hold of zero keeps the tests short; the hold has its own test below. The object is a
        // member because the window returned belongs to it and must outlive this call.
        startUp = std::make_unique<StartUp>(state, prompts, strings, std::chrono::milliseconds(0));
        // Connected before Run(), so the signal cannot slip past.
        QSignalSpy started(startUp.get(), &StartUp::started);
        startUp->Run();
        // Even with no hold the window does not come up inside Run(). wait() runs the event loop
        // until it does, for at most five seconds.
        EXPECT_TRUE(startUp->splashShown());
        EXPECT_TRUE(started.wait(5000));
        EXPECT_FALSE(startUp->splashShown());
        return *startUp->mainWindow();
    }
    // A member of the derived class, so it is destroyed before the state, prompts and strings of
    // WindowFixture that it was given.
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

// Variant 3 has an option that is hidden, so the user sees none of the three checked. The model
// must survive all the same: the next save writes the A header.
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

#ifndef _WIN32
// Reading a FIFO without a writer would block, and the window would not come up at all. The error
// is shown and the start goes on without a file.
TEST_F(StartUpTest, CommandLineFifoIsAFileOpenErrorAndTheWindowComesUp) {
    ASSERT_EQ(::mkfifo(LocalPathOf("fifo.380").c_str(), 0644), 0);
    frmMain& window = Start(PathOf("fifo.380"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(prompts.Texts(), QStringList({"File Open Error"}));
    EXPECT_EQ(window.windowTitle(), kTitle);
}
#endif

// A coarse timer of this length fires up to a few milliseconds early; the
// window must never come before the hold has passed, however often it starts.
TEST_F(StartUpTest, MainWindowNeverAppearsBeforeTheHoldHasPassed) {
    constexpr std::chrono::milliseconds hold(300);
    for (int start = 0; start < 6; ++start) {
        StartUp run(state, prompts, strings, hold);
        QElapsedTimer sinceRun;
        // Stays negative if the signal does not come, which fails the comparison below.
        qint64 shownAfterNs = -1;
        // Runs inside wait(), after sinceRun has been started. The time is taken here because
        // wait() may return somewhat later and hide an early window.
        QObject::connect(&run, &StartUp::started, [&] { shownAfterNs = sinceRun.nsecsElapsed(); });
        QSignalSpy started(&run, &StartUp::started);
        run.Run();
        sinceRun.start(); // after Run: the hold began inside it, so this is a stricter measure
        ASSERT_TRUE(started.wait(5000)) << start;
        // Compared in nanoseconds, 300000000 for this hold, so a window that comes a fraction of a
        // millisecond early is caught.
        EXPECT_GE(shownAfterNs, std::chrono::nanoseconds(hold).count()) << "start " << start;
        EXPECT_FALSE(run.splashShown());
    }
}

TEST_F(StartUpTest, WithoutCommandLineFileNothingIsOpened) {
    frmMain& window = Start(QString());
    EXPECT_EQ(window.windowTitle(), kTitle);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_FALSE(window.image().DataChanged);
    // The image has been given its defaults even though no file was read.
    EXPECT_EQ(window.image().MemText[kTemplateRow][ColFreq], "145.0000");
}

} // namespace
} // namespace tq::ui::test
