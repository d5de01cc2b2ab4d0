// What the window says when a transfer ends: the status bar's line after
// reads, writes and Auto Select, in English and Japanese, and Cancel of a read.
#include "RadioWindowFixture.h"

#include "link/Protocol.h"
#include "ui/StatusPanels.h"
#include "ui/Translations.h"
#include "ui/UserSettings.h"

#include <QLabel>
#include <QProgressBar>
#include <functional>

namespace tq::ui::test {

namespace {

// Tab index 2 holds the memory page. isVisible() on its Cancel button and progress bar can only be
// true while that tab is in front.
void ShowMemoryPage(frmMain& window) {
    WindowWidgets(window).TabStrip1->setCurrentIndex(2);
}

// Its button is on Settings 1, which must be in front.
void AutoSelect(frmMain& window) {
    WindowWidgets(window).TabStrip1->setCurrentIndex(0);
    WindowWidgets(window).Frame1Settings1->cmdAuto->click();
}

} // namespace

// Fixture for tests that compare the status bar's line after a transfer. The backup directory
// belongs to the fixture object, so tests that call TearDown() and SetUp() between cases keep
// using the same one.
class OutcomeLine : public RadioWindowFixture {
protected:
    void SetUp() override {
        RadioWindowFixture::SetUp();
        ASSERT_TRUE(backups.isValid());
        saved = qgetenv("TQ380_BACKUP_DIR");
        qputenv("TQ380_BACKUP_DIR", backups.path().toLocal8Bit());
    }
    ~OutcomeLine() override { qputenv("TQ380_BACKUP_DIR", saved); }

    // Looks the panel up through window on each call, so it reads the current window even after a
    // test has replaced it. window must be set by then.
    QString Status() const { return WindowWidgets(*window).sbStatusBar->textPanel->text(); }

    // Runs a command and waits for `ends` transfers to end.
    void RunAndWait(const std::function<void()>& command, int ends = 1) {
        // The spy exists before the command runs, so an end signalled early is still counted. An
        // ASSERT that fails in here leaves only this helper, and the calling test goes on to its
        // own checks.
        QSignalSpy ended(commands, &RadioCommands::transferEnded);
        command();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() >= ends; }, 30000));
        // The end signal may come while the commands still count as busy, so this waits for them
        // to be idle before the caller reads the line or tears the window down.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !commands->Busy(); }, 5000));
    }

    QTemporaryDir backups;
    QByteArray saved;
};

TEST_F(OutcomeLine, EachTransferSaysHowItEndedAndTheBoxesStayAsTheyWere) {
    // The window's Read Memory starts at command 1, two commands a channel;
    // Write Memory follows the model check (3) with its identify (1).
    struct Case {
        const char* name;
        // Each entry is text for ParseFault. For the read, channel n begins at command 1 + 2n, so
        // 115 is the start of channel 57 and channels 0-56 are complete. For the write, four
        // commands come first and ten channels take 20 more, so command 25 falls in channel 10.
        std::vector<std::string> faults;
        bool verify;
        std::function<void(frmMain&)> command;
        // Read ALL is two transfers, settings and then channels, so it needs 2. Stopping at the
        // first end would check the line too early.
        int ends;
        QString start; // the line, up to a backup's name
        // Texts of the message boxes expected, in order. An empty list asserts that no box came
        // up.
        std::vector<QString> boxes;
    };
    const Case cases[] = {
        {"read memory",
         {},
         false,
         [](frmMain& w) { WindowWidgets(w).mnuReMem->trigger(); },
         1,
         QStringLiteral("Read Memory finished: 200 channels; backup "),
         {}},
        {"read all",
         {},
         false,
         [](frmMain& w) { WindowWidgets(w).mnuReAll->trigger(); },
         2,
         QStringLiteral("Read ALL finished: settings and 200 channels; backup "),
         {}},
        {"read memory fails at 57",
         {"short=115"},
         false,
         [](frmMain& w) { WindowWidgets(w).mnuReMem->trigger(); },
         1,
         QStringLiteral(
             "Read Memory failed at channel 57: Communication Error; channels 0-56 were read"),
         {QStringLiteral("Communication Error")}},
        {"write memory verified",
         {},
         true,
         [](frmMain& w) { WindowWidgets(w).mnuWrMem->trigger(); },
         1,
         QStringLiteral("Write Memory finished and verified"),
         {}},
        {"write memory fails at 10",
         {"short=25"},
         false,
         [](frmMain& w) { WindowWidgets(w).mnuWrMem->trigger(); },
         1,
         QStringLiteral(
             "Write Memory failed at channel 10: Communication Error; channels 0-9 were written"),
         {QStringLiteral("Communication Error")}},
        {"write settings",
         {},
         false,
         [](frmMain& w) { WindowWidgets(w).mnuWrSet->trigger(); },
         1,
         QStringLiteral("Write Settings finished"),
         {}},
        {"auto select",
         {},
         false,
         AutoSelect,
         1,
         QStringLiteral("Auto Select: TQ-380 T, image kind 0"),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that one case's faults do not carry over into the next.
        emulator::FaultPlan faults;
        for (const std::string& fault : c.faults) {
            std::string error;
            ASSERT_TRUE(emulator::ParseFault(fault, faults, error)) << error;
        }
        StartRadio(FullImage(), faults);
        Attach();
        WindowWidgets(*window).mnuToolsVerify->setChecked(c.verify);
        ShowMemoryPage(*window);
        RunAndWait([&] { c.command(*window); }, c.ends);
        EXPECT_TRUE(Status().startsWith(c.start)) << Status().toStdString();
        // The expected text itself picks the check. A line ending in "backup " goes on with a file
        // name that differs from run to run, so only its start and extension are compared. Other
        // lines must match whole, since the prefix check above would let extra text pass.
        if (c.start.endsWith(QStringLiteral("backup "))) {
            EXPECT_TRUE(Status().endsWith(QStringLiteral(".380"))) << Status().toStdString();
        } else {
            EXPECT_EQ(Status(), c.start);
        }
        // The panel tells screen readers what it shows.
        EXPECT_EQ(WindowWidgets(*window).sbStatusBar->textPanel->accessibleDescription(), Status());
        std::vector<QString> boxes;
        for (const MessageRequest& box : prompts.shown) {
            boxes.push_back(box.text);
        }
        EXPECT_EQ(boxes, c.boxes);
        // Gives the next case a new fixture state, including an empty list of boxes. SetUp() also
        // runs after the last case, so the TearDown() that the test framework calls finds a
        // fixture that is set up.
        TearDown();
        SetUp();
    }
}

TEST_F(OutcomeLine, TheLineStaysUntilTheNextCommand) {
    // The last two arguments give this radio another identity than the default one, and so the
    // line reads E and kind A instead of T and 0.
    StartRadio(FullImage(), {}, 1, true);
    Attach();
    RunAndWait([&] { WindowWidgets(*window).Frame1Settings1->cmdAuto->click(); });
    EXPECT_EQ(Status(), QStringLiteral("Auto Select: TQ-380 E, image kind A"));
    // Editing and page switches leave it; the next transfer replaces it.
    ShowMemoryPage(*window);
    EXPECT_EQ(Status(), QStringLiteral("Auto Select: TQ-380 E, image kind A"));
    QSignalSpy ended(commands, &RadioCommands::transferEnded);
    WindowWidgets(*window).mnuReSet->trigger();
    // No event loop has run since the trigger, so this shows that the command clears the old line
    // as it starts, not when its own result arrives.
    EXPECT_EQ(Status(), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commands->Busy(); }, 30000));
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Read Settings finished: settings; backup ")))
        << Status().toStdString();
}

TEST_F(OutcomeLine, TheLineIsJapaneseInAJapaneseWindow) {
    // Lives for the whole test, so the windows of both cases are built and used while Japanese is
    // in force.
    Translations japanese{Language::Japanese};
    struct Case {
        const char* name;
        std::vector<std::string> faults;
        std::function<void(frmMain&)> command;
        QString line;
    };
    const Case cases[] = {
        {"auto select", {}, AutoSelect, QStringLiteral("自動選択: TQ-380 T、イメージ種別 0")},
        {"read memory fails at 57",
         {"short=115"},
         [](frmMain& w) { WindowWidgets(w).mnuReMem->trigger(); },
         QStringLiteral("メモリー読み出しはチャンネル 57 で失敗しました: 通信エラー。チャンネル "
                        "0-56を読み出しました")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emulator::FaultPlan faults;
        for (const std::string& fault : c.faults) {
            std::string error;
            ASSERT_TRUE(emulator::ParseFault(fault, faults, error)) << error;
        }
        StartRadio(FullImage(), faults);
        // Load() with a language, and commands built by hand on device, take the place of the
        // Attach() used in the other tests.
        Load(Language::Japanese);
        commands = new RadioCommands(*window, RadioConnection{device, {}, nullptr});
        ShowMemoryPage(*window);
        RunAndWait([&] { c.command(*window); });
        // Neither case names a backup, so the whole line can be compared.
        EXPECT_EQ(Status(), c.line) << Status().toStdString();
        TearDown();
        SetUp();
    }
}

TEST_F(OutcomeLine, CancelStopsAReadAfterTheBlockInFlightWithTheEndCommand) {
    // At line rate a channel takes a tenth of a second, so the read is
    // still running when Cancel comes.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Esc" : "Cancel");
        emulator::RadioMemory memory = emulator::MemoryFromImage(FullImage());
        memory.SetIdentity(0, false);
        // Built by hand because the test needs the radio paced at line rate. With instant answers
        // the read could be over before Cancel is pressed.
        radio = std::make_unique<emulator::VirtualRadio>(memory,
                                                         emulator::RadioOptions{true, {}, {}, {}});
        std::string error;
        ASSERT_TRUE(radio->Open(LocalPathOf(QStringLiteral("radio")), error)) << error;
        radio->Start();
        device = QString::fromStdString(radio->LinkPath());
        Attach();
        // A copy taken before the read, to compare the channels that the cancelled read must leave
        // alone.
        const Image before = image();
        MemoryPage& page = *WindowWidgets(*window).Frame1Memory;
        ShowMemoryPage(*window);
        // Widgets in a window that was never shown report isVisible() as false, which would make
        // the checks on Cancel below meaningless.
        window->show();
        EXPECT_FALSE(page.cmbCancel->isVisible());

        QSignalSpy ended(commands, &RadioCommands::transferEnded);
        page.cmbRxData->click();
        // Waits until some channels are in, so that the cancelled read has both a finished part
        // and an untouched part. At a tenth of a second each, 200 channels take about 20 seconds,
        // so most are still to come.
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.ProgressBar1->value() >= 3; }, 10000));
        ASSERT_TRUE(page.cmbCancel->isVisible());
        EXPECT_TRUE(page.cmbCancel->isEnabled());
        if (byKey) {
            page.cmbCancel->setFocus();
            QTest::keyClick(page.cmbCancel, Qt::Key_Escape);
        } else {
            page.cmbCancel->click();
        }
        // wait() needs a signal that arrives after it is called. That holds because the cancel
        // lets the block in flight finish first instead of ending the transfer inside the click.
        ASSERT_TRUE(ended.wait(10000));

        // No box; the radio heard the end command last and left clone mode.
        EXPECT_TRUE(prompts.shown.empty());
        const std::vector<std::string> lines = RadioCommandLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "AL~E");
        // What a failure at the first channel not read leaves: the channels
        // before it from the radio, the rest as they were.
        const int read = static_cast<int>(lines.size() - 1) / 2;
        // Both bounds matter: with 0 the range in the line would end at -1, and with all channels
        // read there would be no untouched part to compare.
        ASSERT_GT(read, 0);
        ASSERT_LT(read, kChannelCount);
        const Image radioImage = FullImage();
        for (int channel = 0; channel < kChannelCount; ++channel) {
            const Image& expected = channel < read ? radioImage : before;
            EXPECT_EQ(image().MemText[channel][ColName], expected.MemText[channel][ColName])
                << channel;
        }
        EXPECT_EQ(Status(), QStringLiteral("Read Memory cancelled at channel %1; channels 0-%2 "
                                           "were read")
                                .arg(read)
                                .arg(read - 1));
        EXPECT_FALSE(page.cmbCancel->isVisible());
        EXPECT_FALSE(page.ProgressBar1->isVisible());
        EXPECT_TRUE(page.cmbRxData->isEnabled());
        EXPECT_FALSE(commands->Busy());
        TearDown();
        SetUp();
    }
}

TEST_F(OutcomeLine, WritesOfferNoCancel) {
    StartRadio(FullImage());
    Attach();
    MemoryPage& page = *WindowWidgets(*window).Frame1Memory;
    ShowMemoryPage(*window);
    window->show();
    QSignalSpy ended(commands, &RadioCommands::transferEnded);
    // Remembers whether Cancel was visible at any progress change during the write. A check after
    // the end would prove nothing, because the button is hidden again by then.
    bool cancelSeen = false;
    QObject::connect(page.ProgressBar1, &QProgressBar::valueChanged, page.ProgressBar1,
                     [&] { cancelSeen = cancelSeen || page.cmbCancel->isVisible(); });
    page.cmbTxData->click();
    ASSERT_TRUE(ended.wait(30000));
    EXPECT_FALSE(cancelSeen);
    // Without "and verified", which the first test expects when the verify option is checked.
    EXPECT_EQ(Status(), QStringLiteral("Write Memory finished"));
}

} // namespace tq::ui::test
