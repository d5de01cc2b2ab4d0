// The COM port dialog: the options and their devices, the port selected on
// opening, OK closing the port, and the built-in demonstration radio.
#include "RadioWindowFixture.h"

#include "link/PortNames.h"
#include "ui/radio/DemoRadio.h"
#include "ui/radio/dlgCOM.h"

#include <QTimer>

namespace tq::ui::test {

using ComDialog = RadioWindowFixture;

namespace {

// Runs `inside` once the dialog is up, then the dialog's modal loop.
void OpenDialog(RadioCommands& commands, std::function<void(dlgCOM&)> inside) {
    // Has to be queued before the click, which does not return until the dialog closes; the timer
    // then fires within the modal loop. So `inside` must close the dialog itself, by OK or reject,
    // or the test hangs.
    QTimer::singleShot(0, &commands, [&commands, inside] { inside(commands.ComDialog()); });
    commands.mnuToolsOptions_Click();
}

} // namespace

TEST_F(ComDialog, ShowsFourteenPortsInTwoColumnsWithTheirDevices) {
    // An empty device means no override, so the port number alone decides and the label for this
    // run's device stays hidden.
    device.clear();
    Attach();
    window->state().CommPort = 3;
    // Shows that the lambda ran; otherwise its expectations could be skipped and the test would
    // still pass.
    bool checked = false;
    OpenDialog(*commands, [&](dlgCOM& dialog) {
        checked = true;
        EXPECT_EQ(dialog.windowTitle(), "COM Port Setup");
        EXPECT_EQ(dialog.OKButton->text(), "OK");
        EXPECT_TRUE(dialog.opbCom[2]->isChecked());
        EXPECT_EQ(dialog.SelectedPort(), 3);
        const struct {
            int index;
            const char* caption;
        } captions[] = {{0, "COM  1"}, {6, "COM  7"}, {8, "COM  9"}, {9, "COM 10"}, {13, "COM 14"}};
        for (const auto& c : captions) {
            EXPECT_EQ(dialog.opbCom[c.index]->text().toStdString(), c.caption);
        }
        // Buttons 0 to 6 form the left column and 7 to 13 the right, so COM 1 shares its row with
        // COM 8.
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(dialog.opbCom[i]->y(), dialog.opbCom[i + 7]->y());
            EXPECT_LT(dialog.opbCom[i]->x(), dialog.opbCom[i + 7]->x());
            EXPECT_TRUE(dialog.lblDevice[i]->text().startsWith(
                QString::fromStdString(link::DeviceForPortNumber(i + 1))));
        }
        EXPECT_FALSE(dialog.lblRunDevice->isVisible());
        dialog.reject();
    });
    EXPECT_TRUE(checked);
}

TEST_F(ComDialog, OkClosesThePortAndSetsTheNumberOtherClosesApplyNothing) {
    // Sets device, so it has to come before Attach, which puts that name into the connection.
    StartRadio(StartUpImage());
    Attach();
    window->state().CommPort = 3;
    WindowWidgets(*window).Frame1Settings1->cmdAuto->click();
    ASSERT_TRUE(WaitForEnd());
    ASSERT_TRUE(commands->PortOpen());

    OpenDialog(*commands, [](dlgCOM& dialog) {
        EXPECT_TRUE(dialog.lblRunDevice->isVisible()); // this run's device is fixed
        dialog.OKButton->click();                      // the same port
    });
    EXPECT_FALSE(commands->PortOpen());
    EXPECT_EQ(window->state().CommPort, 3);

    // The next radio command opens it again.
    WindowWidgets(*window).Frame1Settings1->cmdAuto->click();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(commands->PortOpen());

    OpenDialog(*commands, [](dlgCOM& dialog) {
        // COM 5 is picked but not confirmed; both the number 3 and the open port have to survive.
        dialog.opbCom[4]->setChecked(true);
        dialog.reject();
    });
    EXPECT_EQ(window->state().CommPort, 3);
    EXPECT_TRUE(commands->PortOpen());

    OpenDialog(*commands, [](dlgCOM& dialog) {
        // The abandoned choice of COM 5 has left no trace: the dialog opens on the port CommPort
        // still holds.
        EXPECT_TRUE(dialog.opbCom[2]->isChecked());
        dialog.opbCom[13]->setChecked(true);
        dialog.OKButton->click();
    });
    EXPECT_EQ(window->state().CommPort, 14);
    EXPECT_FALSE(commands->PortOpen());
}

TEST_F(ComDialog, WithoutAnOverrideThePortNumberPicksTheDevice) {
    device.clear();
    Attach();
    for (int number : {1, 9, 14}) {
        // Device follows the number at once, with no new Attach.
        window->state().CommPort = number;
        EXPECT_EQ(commands->Device(), link::DeviceForPortNumber(number));
    }
}

TEST_F(ComDialog, TheDemonstrationRadioAnswersTheWindow) {
    QString error;
    auto demo = DemoRadio::Start(error);
    ASSERT_TRUE(demo) << error.toStdString();
    Load();
    // Built by hand, as Attach would use the fixture's device instead of the demonstration
    // radio's.
    commands = new RadioCommands(*window, RadioConnection{demo->Device(), {}, nullptr});
    WindowWidgets(*window).Frame1Settings1->cmdAuto->click();
    ASSERT_TRUE(WaitForEnd());
    WindowWidgets(*window).Frame1Settings1->cmbRxData1->click();
    ASSERT_TRUE(WaitForEnd());

    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(image().settings.txtDial[0], "123");
    EXPECT_TRUE(WindowWidgets(*window).Frame1Settings1->opbModel[0]->isChecked());
    // demo is a local and dies at the end of this body, before TearDown runs, so the window and
    // its open port have to go first.
    window.reset();
}

} // namespace tq::ui::test
