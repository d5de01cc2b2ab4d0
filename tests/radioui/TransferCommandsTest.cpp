// The transfer buttons: what the window shows while a transfer runs, what it
// shows when one fails, and that one transfer runs at a time.
#include "RadioWindowFixture.h"

#include "codec/DialCodec.h"
#include "link/MemoryMap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTest>

namespace tq::ui::test {

namespace {

constexpr int kMemoryTab = 2;

// Qt returns a null pointer while no override cursor is set, so that has to be tested before the
// shape.
bool HourglassShown() {
    return QApplication::overrideCursor() != nullptr &&
           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

} // namespace

using TransferCommands = RadioWindowFixture;

TEST_F(TransferCommands, ReadMemoryFillsTheGridRowByRowAsTheProgressBarMoves) {
    StartRadio(FullImage());
    Attach();
    WindowWidgets(*window).TabStrip1->setCurrentIndex(kMemoryTab);
    QProgressBar& bar = *WindowWidgets(*window).Frame1Memory->ProgressBar1;

    // (grid row redrawn, progress bar value at that moment)
    std::vector<std::pair<int, int>> rows;
    std::vector<int> values;
    // Both flags start as true and are combined with each new sample, so a single lapse during the
    // transfer leaves them false for the final check.
    bool hourglass = true;
    bool buttonsOff = true;
    // Connected before the click, so the first row is recorded too. The bar is read inside the
    // slot, which ties each redrawn row to the progress shown at that moment.
    QObject::connect(&window->MSFlexGrid1().Model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from) { rows.emplace_back(from.row(), bar.value()); });
    QObject::connect(&bar, &QProgressBar::valueChanged, [&](int value) {
        values.push_back(value);
        if (value != 0) {
            hourglass = hourglass && HourglassShown();
            buttonsOff = buttonsOff &&
                         !OwnEnabled(WindowWidgets(*window).Frame1Memory->cmbRxData) &&
                         !OwnEnabled(WindowWidgets(*window).Frame1Memory->cmbTxData);
            EXPECT_FALSE(bar.isHidden());
            EXPECT_EQ(bar.maximum(), 199);
        }
    });
    WindowWidgets(*window).Frame1Memory->cmbRxData->click();
    ASSERT_TRUE(WaitForEnd());

    ASSERT_EQ(rows.size(), 200u);
    for (int channel = 0; channel < 200; ++channel) {
        // Row n is redrawn while the bar already shows n, so the bar moves first. Row 0 pairs with
        // the bar's initial 0.
        EXPECT_EQ(rows[channel], std::make_pair(channel, channel));
    }
    std::vector<int> expected;
    // Starts at 1 although 200 rows arrive: Qt emits valueChanged only on a change, and the bar is
    // already at 0 for the first channel.
    for (int value = 1; value <= 199; ++value) {
        expected.push_back(value);
    }
    expected.push_back(0); // reset when the transfer ends
    EXPECT_EQ(values, expected);
    EXPECT_TRUE(hourglass);
    EXPECT_TRUE(buttonsOff);

    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(bar.isHidden());
    EXPECT_FALSE(HourglassShown());
    for (QPushButton* button : TransferButtons()) {
        EXPECT_TRUE(OwnEnabled(button)) << button->text().toStdString();
    }
    EXPECT_EQ(image().MemText[5][ColName], "M5");
    EXPECT_EQ(window->MSFlexGrid1().Model().Text(199, ColFreq).toStdString(),
              image().MemText[199][ColFreq]);
    const auto lines = RadioCommandLines();
    // Two blocks for each of the 200 channels, then the end command. The last block is 0200 + 399
    // * 10 = 1AF0 in hexadecimal.
    ASSERT_EQ(lines.size(), 401u);
    EXPECT_EQ(lines.front(), "AL~F0200R");
    EXPECT_EQ(lines[399], "AL~F1AF0R");
    EXPECT_EQ(lines.back(), "AL~E");
}

TEST_F(TransferCommands, FailuresEndWithTheirMessageAndEveryButtonEnabledAgain) {
    // The order has to match the array of buttons below, which is indexed with the enum's value.
    enum class Button { ReadMemory, WriteMemory, ReadSettings, AutoSelect };
    const struct Case {
        const char* name;
        Button button;
        // Fault numbers refer to the command in the dialogue. "no-ok=1" hits the identification
        // that opens a write, and "short=2" hits the read of the model code that follows the
        // identification in Auto Select.
        std::vector<std::string> faults;
        bool noDevice;
        const char* message;
        // A lower bound on the time. The silent radio must be given at least two seconds to answer
        // before the transfer is abandoned, while the other failures need no such wait.
        qint64 leastMs;
    } cases[] = {
        {"silent radio",
         Button::ReadMemory,
         {"silent-after=0"},
         false,
         "Communication Error",
         2000},
        {"hang-up", Button::ReadMemory, {"hangup=3"}, false, "COM Port Error", 0},
        {"no OK to the identification",
         Button::WriteMemory,
         {"no-ok=1"},
         false,
         "Communication Error",
         0},
        {"short block", Button::ReadSettings, {"short=4"}, false, "Communication Error", 0},
        {"no such device", Button::ReadSettings, {}, true, "COM Port Error", 0},
        {"model code cut short", Button::AutoSelect, {"short=2"}, false, "Communication Error", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emulator::FaultPlan faults;
        std::string error;
        for (const std::string& fault : c.faults) {
            ASSERT_TRUE(emulator::ParseFault(fault, faults, error)) << error;
        }
        StartRadio(FullImage(), faults);
        if (c.noDevice) {
            // Replaces the device after StartRadio and before Attach, so that the window is
            // attached to a path where nothing exists.
            device = PathOf(QStringLiteral("no-such-device"));
        }
        Attach();
        // Removes the messages of the previous case, so that exactly one is expected below.
        prompts.shown.clear();
        QPushButton* buttons[] = {WindowWidgets(*window).Frame1Memory->cmbRxData,
                                  WindowWidgets(*window).Frame1Memory->cmbTxData,
                                  WindowWidgets(*window).Frame1Settings1->cmbRxData1,
                                  WindowWidgets(*window).Frame1Settings1->cmdAuto};
        QPushButton* button = buttons[static_cast<int>(c.button)];
        WindowWidgets(*window).TabStrip1->setCurrentIndex(
            c.button == Button::ReadMemory || c.button == Button::WriteMemory ? kMemoryTab : 0);
        QElapsedTimer clock;
        clock.start();
        button->click();
        ASSERT_TRUE(WaitForEnd());

        EXPECT_GE(clock.elapsed(), c.leastMs);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text.toStdString(), c.message);
        EXPECT_EQ(prompts.shown[0].title.toStdString(), "ERROR");
        EXPECT_EQ(prompts.shown[0].icon, QMessageBox::Critical);
        // The line under a COM Port Error names the device and the cause.
        const QString detail = std::string(c.message) != "COM Port Error" ? QString()
                               : c.noDevice ? device + QStringLiteral(" is not present")
                                            : device + QStringLiteral(": the line hung up");
        EXPECT_EQ(prompts.shown[0].informativeText, detail);
        for (QPushButton* each : TransferButtons()) {
            EXPECT_TRUE(OwnEnabled(each)) << each->text().toStdString();
        }
        for (QAction* item : RadioMenuItems()) {
            EXPECT_TRUE(item->isEnabled());
        }
        EXPECT_FALSE(HourglassShown());
        EXPECT_TRUE(WindowWidgets(*window).Frame1Memory->ProgressBar1->isHidden());
        EXPECT_EQ(WindowWidgets(*window).Frame1Memory->ProgressBar1->value(), 0);
        // No end command after a failure.
        for (const std::string& line : RadioCommandLines()) {
            EXPECT_NE(line, "AL~E");
        }
        TearDown();
    }
}

TEST_F(TransferCommands, ReadSettingsFillsBothPagesAndTheDialerBoxes) {
    StartRadio(FullImage());
    Attach();
    WindowWidgets(*window).Frame1Settings1->cmbRxData1->click();
    ASSERT_TRUE(WaitForEnd());

    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(WindowWidgets(*window).Frame1Settings2->txtDial[0]->text(), QStringLiteral("123"));
    EXPECT_EQ(WindowWidgets(*window).Frame1Settings1->Slider1->value(), 9);
    EXPECT_EQ(image().settings.txtDial[0], "123");
    EXPECT_EQ(RadioCommandLines().size(), 16u); // 15 reads and the end command
}

TEST_F(TransferCommands, WriteSettingsSendsTheImageAsItStoodAtTheClick) {
    StartRadio(StartUpImage());
    Attach();
    image().settings.txtDial[0] = "555";
    // The expected digits are worked out before the click and before the later edit, so they
    // describe the image at the moment of the click.
    const std::string sent = MakeDialData(image(), 0);
    WindowWidgets(*window).Frame1Settings1->cmbTxData1->click();
    // An edit while the transfer runs is not what the radio gets.
    image().settings.txtDial[0] = "999";
    ASSERT_TRUE(WaitForEnd());

    EXPECT_TRUE(prompts.shown.empty());
    // The radio's own memory is examined, not the window's image, which by now holds "999".
    EXPECT_EQ(radio->Memory().BlockDigits(link::DialBlock(0)), sent);
    // The edit made during the transfer must survive it: the end of a write does not put the sent
    // copy back into the window.
    EXPECT_EQ(image().settings.txtDial[0], "999");
}

TEST_F(TransferCommands, ASecondTransferCannotStartWhileOneRuns) {
    emulator::FaultPlan faults;
    // Six reads are answered and the seventh is not. The transfer then hangs until it times out,
    // which leaves time for the checks below while it is still busy.
    faults.silentAfter = 6;
    StartRadio(FullImage(), faults);
    Attach();
    WindowWidgets(*window).TabStrip1->setCurrentIndex(kMemoryTab);
    WindowWidgets(*window).Frame1Memory->cmbRxData->click();
    // A value above 0 means that data has arrived, so the transfer is really under way and has not
    // merely been started.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return WindowWidgets(*window).Frame1Memory->ProgressBar1->value() > 0; }));

    EXPECT_TRUE(commands->Busy());
    for (QPushButton* button : TransferButtons()) {
        EXPECT_FALSE(OwnEnabled(button)) << button->text().toStdString();
    }
    for (QAction* item : RadioMenuItems()) {
        EXPECT_FALSE(item->isEnabled());
    }
    // Refused even when called past the disabled controls.
    commands->cmbTxData_Click();
    commands->cmbTxData1_Click();
    commands->cmdAuto_Click();
    commands->mnuWrAll_Click();
    commands->mnuReSet_Click();
    // A Read Settings command that was accepted would have brought a settings page to the front,
    // so an unchanged page shows that the refusal comes before the page switch.
    EXPECT_EQ(WindowWidgets(*window).TabStrip1->currentIndex(), kMemoryTab);
    ASSERT_TRUE(WaitForEnd());

    EXPECT_EQ(prompts.Texts(), QStringList{QStringLiteral("Communication Error")});
    const auto lines = RadioCommandLines();
    // The six answered reads and the one left without an answer. Neither the refused commands nor
    // the failed transfer add a line.
    EXPECT_EQ(lines.size(), 7u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.back(), 'R') << line; // block reads of the one transfer only
    }
    EXPECT_FALSE(commands->Busy());
}

TEST_F(TransferCommands, ClosingDuringAReadEndsItAndKeepsWhatArrived) {
    StartRadio(FullImage());
    Attach();
    window->show();
    WindowWidgets(*window).TabStrip1->setCurrentIndex(kMemoryTab);
    WindowWidgets(*window).Frame1Memory->cmbRxData->click();
    // Once the bar is past 3, the row of channel 3 is complete, which is what the check of "M3"
    // below depends on.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return WindowWidgets(*window).Frame1Memory->ProgressBar1->value() > 3; }));

    prompts.answers.push_back(QMessageBox::No); // should the image be marked changed
    // The first close is refused because the worker is still running. The window closes by itself
    // after the transfer has ended, so the test waits for it to become invisible.
    EXPECT_FALSE(window->close());
    ASSERT_TRUE(WaitForEnd());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));

    for (const MessageRequest& shown : prompts.shown) {
        EXPECT_NE(shown.title.toStdString(), "ERROR");
    }
    EXPECT_EQ(image().MemText[3][ColName], "M3");
    // A complete read takes 400 block reads and an end command, so fewer than 400 lines show that
    // closing cut it short.
    EXPECT_LT(RadioCommandLines().size(), 400u);
}

TEST_F(TransferCommands, ClosingDuringAWriteLetsItFinishFirst) {
    StartRadio(StartUpImage());
    Attach();
    window->show();
    WindowWidgets(*window).Frame1Settings1->cmbTxData1->click();
    prompts.answers.push_back(QMessageBox::No);
    // As with a read, the close is put off, but a write is not cut short: the full line count and
    // the closing "AL~E" below show that the radio was not left with half of the settings.
    EXPECT_FALSE(window->close());
    ASSERT_TRUE(WaitForEnd());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));

    const auto lines = RadioCommandLines();
    // The model check (identify, read 0x0000, end), then the write
    // (identify, 17 writes, end).
    ASSERT_EQ(lines.size(), 3u + 19u);
    EXPECT_EQ(lines[3], "TQ380");
    EXPECT_EQ(lines.back(), "AL~E");
    for (const MessageRequest& shown : prompts.shown) {
        EXPECT_NE(shown.title.toStdString(), "ERROR");
    }
}

TEST_F(TransferCommands, DestroyingTheWindowDuringATransferStopsTheWorker) {
    StartRadio(FullImage());
    Attach();
    WindowWidgets(*window).TabStrip1->setCurrentIndex(kMemoryTab);
    WindowWidgets(*window).Frame1Memory->cmbRxData->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return WindowWidgets(*window).Frame1Memory->ProgressBar1->value() > 0; }));
    QElapsedTimer clock;
    clock.start();
    // Destroys the window while the worker is in the middle of a read. The limit of one second is
    // below the two seconds or more that a silent radio is given, so the destructor must interrupt
    // the worker and not wait for a timeout or for the whole read.
    window.reset();
    EXPECT_LT(clock.elapsed(), 1000);
}

} // namespace tq::ui::test
