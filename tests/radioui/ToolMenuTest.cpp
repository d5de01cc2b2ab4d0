// The Tool > Read and Write menus (the page they bring to the front, the two
// dialogues of ALL) and Auto Select.
#include "RadioWindowFixture.h"

#include <QTabWidget>

namespace tq::ui::test {

using ToolMenu = RadioWindowFixture;

// A settings item keeps whichever settings page is in front and goes to Settings 1 only from
// Memory, so Read Settings started on tab 1 stays on 1 but started on tab 2 ends on 0. A memory
// item ends on tab 2 from any of the start pages tried here.
TEST_F(ToolMenu, EachItemBringsItsPageToTheFrontBeforeTheTransfer) {
    enum Tab { Settings1 = 0, Settings2 = 1, Memory = 2 };
    const struct Case {
        const char* name;
        int startTab;
        // A pointer to member, because each pass loads a new window: the item is looked up in that
        // window's widgets when the case runs.
        QAction* WindowWidgets::*item;
        int tab;
    } cases[] = {
        {"Read Memory from Settings 2", Settings2, &WindowWidgets::mnuReMem, Memory},
        {"Read Settings from Settings 2", Settings2, &WindowWidgets::mnuReSet, Settings2},
        {"Read Settings from Memory", Memory, &WindowWidgets::mnuReSet, Settings1},
        {"Write Settings from Memory", Memory, &WindowWidgets::mnuWrSet, Settings1},
        {"Write Memory from Settings 1", Settings1, &WindowWidgets::mnuWrMem, Memory},
        {"Read Memory from Memory", Memory, &WindowWidgets::mnuReMem, Memory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emulator::FaultPlan faults;
        faults.hangUps.insert(1); // ends the transfer at its first command
        StartRadio(StartUpImage(), faults);
        Attach();
        WindowWidgets(*window).TabStrip1->setCurrentIndex(c.startTab);
        (WindowWidgets(*window).*c.item)->trigger();
        // Checked before the event loop runs again, so the page must change inside trigger()
        // itself; the second check shows that the end of the transfer does not move it.
        EXPECT_EQ(WindowWidgets(*window).TabStrip1->currentIndex(), c.tab);
        ASSERT_TRUE(WaitForEnd());
        EXPECT_EQ(WindowWidgets(*window).TabStrip1->currentIndex(), c.tab);
        // The page in front is the one that takes input.
        EXPECT_TRUE(WindowWidgets(*window).TabStrip1->widget(c.tab)->isEnabled());
        // Called by hand so that the next case starts with no window, radio or prompts left over.
        // The framework's own call after the last case finds both pointers already null.
        TearDown();
    }
}

// StartRadio is not called, so `radio` stays null and RadioCommandLines(), which dereferences it,
// cannot be used in this test.
TEST_F(ToolMenu, WriteAllWithNoRadioEndsAtTheModelCheck) {
    SilentLine line;
    ASSERT_FALSE(line.Device().empty());
    device = QString::fromStdString(line.Device());
    Attach();
    WindowWidgets(*window).mnuWrAll->trigger();
    QSignalSpy ended(commands, &RadioCommands::transferEnded);
    ASSERT_TRUE(ended.wait(10000));
    // The identification before both halves failed: one box, as Auto Select
    // gives, and the memory half never starts.
    // The worker has nothing left to do, and what it sent has arrived.
    commands->PortOpen();
    // Delivers what is still queued, so that a second transferEnded or another box would show in
    // the counts below.
    QCoreApplication::processEvents();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(prompts.Texts(), QStringList{QStringLiteral("Communication Error")});
    EXPECT_EQ(WindowWidgets(*window).TabStrip1->currentIndex(), 0);
    EXPECT_FALSE(commands->Busy());
    for (QPushButton* button : TransferButtons()) {
        EXPECT_TRUE(OwnEnabled(button)) << button->text().toStdString();
    }
}

TEST_F(ToolMenu, ReadAllRunsTwoCompleteDialogues) {
    StartRadio(FullImage());
    Attach();
    WindowWidgets(*window).mnuReAll->trigger();
    QSignalSpy ended(commands, &RadioCommands::transferEnded);
    // Each half ends with its own transferEnded; WaitForEnd() would return after the settings
    // half.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 2; }, 20000));

    EXPECT_TRUE(prompts.shown.empty());
    const auto lines = RadioCommandLines();
    ASSERT_EQ(lines.size(), 15u + 1 + 400 + 1);
    EXPECT_EQ(lines[0], "AL~F00E0R");
    EXPECT_EQ(lines[15], "AL~E");
    EXPECT_EQ(lines[16], "AL~F0200R");
    EXPECT_EQ(lines.back(), "AL~E");
    EXPECT_EQ(image().settings.txtDial[0], "123");
    // The last channel's name shows that the memory half ran to its end.
    EXPECT_EQ(image().MemText[199][ColName], "M199");
}

TEST_F(ToolMenu, AutoSelectSetsTheModelAndKindThatALaterSaveWrites) {
    const struct Case {
        int variant;
        bool kindA;
        const char* header;
    } cases[] = {
        {1, true, "Korvax TQ-380E Clone A FileStart"},
        {2, false, "Korvax TQ-380J Clone 0 FileStart"},
        {0, true, "Korvax TQ-380T Clone A FileStart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        // The radio's contents are the same in each case; only the identity it answers with
        // differs. The last case keeps variant 0, so there the kind alone must mark the image as
        // changed.
        StartRadio(StartUpImage(), {}, c.variant, c.kindA);
        Attach();
        WindowWidgets(*window).Frame1Settings1->cmdAuto->click();
        ASSERT_TRUE(WaitForEnd());

        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_TRUE(WindowWidgets(*window).Frame1Settings1->opbModel[c.variant]->isChecked());
        EXPECT_EQ(image().settings.opbModel, c.variant);
        EXPECT_EQ(image().CloneKindA, c.kindA);
        EXPECT_TRUE(image().DataChanged); // the model option or the kind changed

        const QString path = PathOf(QStringLiteral("saved.380"));
        // Queued before the save because the image has no file name yet; TearDown clears
        // CurrentFile, so each case is asked again.
        prompts.saveNames.push_back(path);
        window->mnuFileSave_Click();
        const auto lines = ReadLines(path);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.header);
        TearDown();
    }
}

} // namespace tq::ui::test
