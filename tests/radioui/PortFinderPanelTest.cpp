// The port finder in the COM port dialog, under a fake system tree: choosing
// a listed port selects its number and ties the number to the cable (kept on
// OK only), Refresh, Find my cable as ports appear and vanish, Test and
// Diagnose against the virtual radio on their own thread, the DTR/RTS choice
// kept per user, and the port error naming the number beside a cable.
#include "RadioWindowFixture.h"

#include "link/PortRoutes.h"
#include "tests/support/FakeSystem.h"
#include "ui/radio/dlgCOM.h"

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <set>

namespace tq::ui::test {

namespace {

constexpr const char* kCable = "usb-Prolific_A1B2-if00-port0";
const std::string kCableName = std::string("/dev/serial/by-id/") + kCable;

class PortFinder : public RadioWindowFixture {
protected:
    void SetUp() override {
        RadioWindowFixture::SetUp();
        // The dialog's panel looks at this tree instead of the machine's.
        qputenv("TQ380_SYSTEM_ROOT", QByteArray::fromStdString(fake.Root().path.string()));
    }
    void TearDown() override {
        RadioWindowFixture::TearDown();
        qunsetenv("TQ380_SYSTEM_ROOT");
    }

    // The cable at bus position 1-2 on tty, its node the virtual radio's
    // terminal when there is one.
    void PlugCable(const std::string& tty, const std::string& position = "1-2",
                   const std::string& byId = kCable) {
        fake.AddUsbSerial(position, tty, "067b", "2303", "USB-Serial Controller", "Prolific",
                          "A1B2", "pl2303", byId, radio ? radio->LinkPath() : std::string());
    }

    // Runs inside once the dialog is up, then the dialog's modal loop.
    void InDialog(const std::function<void(dlgCOM&)>& inside) {
        bool ran = false;
        QTimer::singleShot(0, commands, [this, inside, &ran] {
            ran = true;
            dlgCOM& dialog = commands->ComDialog();
            inside(dialog);
            // A failed assertion inside leaves the dialog up: it closes.
            if (dialog.isVisible()) {
                dialog.reject();
            }
        });
        commands->mnuToolsOptions_Click();
        EXPECT_TRUE(ran);
    }

    static QTreeWidgetItem* Row(dlgCOM& dialog, const QString& device) {
        QTreeWidget& list = *dialog.finder->lstPorts;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            if (list.topLevelItem(i)->text(1) == device) {
                return list.topLevelItem(i);
            }
        }
        return nullptr;
    }
    static QStringList Rows(dlgCOM& dialog) {
        QStringList rows;
        QTreeWidget& list = *dialog.finder->lstPorts;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            const QTreeWidgetItem& item = *list.topLevelItem(i);
            rows << item.text(0) + QLatin1Char('|') + item.text(1) + QLatin1Char('|') +
                        item.text(2);
        }
        return rows;
    }
    // A click on the row, as the owner gives it.
    static void Click(dlgCOM& dialog, const QString& device) {
        QTreeWidgetItem* item = Row(dialog, device);
        ASSERT_NE(item, nullptr) << device.toStdString();
        QTreeWidget& list = *dialog.finder->lstPorts;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
    }
    std::string Finding(dlgCOM& dialog) const {
        return dialog.finder->lblFinding->text().toStdString();
    }

    link::PortRoutes Kept() const {
        return link::ReadPortRoutes(state.placementFile.toStdString());
    }

    testing::AssertionResult WaitFor(const std::function<bool()>& done, int timeoutMs = 10000) {
        if (QTest::qWaitFor(done, timeoutMs)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "not within " << timeoutMs << " ms";
    }

    ::tq::test::FakeSystem fake;
};

} // namespace

TEST_F(PortFinder, PickingAPortSelectsItsNumberAndKeepsItOnTheCableOnOkOnly) {
    fake.AddBuiltIn("ttyS0", 4);
    PlugCable("ttyUSB5"); // no fixed number reaches ttyUSB5
    fake.AddUsbSerial("1-3", "ttyUSB6", "0403", "6001", "FT232R", "FTDI", "9", "ftdi_sio");
    device.clear();
    Attach();
    window->state().CommPort = 3;

    InDialog([&](dlgCOM& dialog) {
        EXPECT_EQ(Rows(dialog),
                  (QStringList{"COM 9|/dev/ttyS0|", QString("-|/dev/ttyUSB5|") + kCable,
                               "-|/dev/ttyUSB6|"}));
        // A port no number reaches and no stable name names cannot be picked.
        Click(dialog, "/dev/ttyUSB6");
        EXPECT_EQ(dialog.SelectedPort(), 3);
        EXPECT_EQ(Row(dialog, "/dev/ttyUSB6")->text(0), "-");
        // A port a fixed number reaches selects that number.
        Click(dialog, "/dev/ttyS0");
        EXPECT_EQ(dialog.SelectedPort(), 9);
        Click(dialog, "/dev/ttyUSB5");
        // The cable takes the number selected.
        EXPECT_EQ(dialog.SelectedPort(), 9);
        EXPECT_EQ(Row(dialog, "/dev/ttyUSB5")->text(0), "COM 9");
        EXPECT_EQ(Finding(dialog), "COM 9 reaches " + kCableName + ".");
        dialog.reject();
    });
    EXPECT_TRUE(Kept().cables.empty()); // nothing kept without OK
    EXPECT_EQ(window->state().CommPort, 3);

    InDialog([&](dlgCOM& dialog) {
        EXPECT_EQ(Row(dialog, "/dev/ttyUSB5")->text(0), "-");
        dialog.SelectPort(2);
        Click(dialog, "/dev/ttyUSB5");
        EXPECT_EQ(dialog.SelectedPort(), 2);
        dialog.OKButton->click();
    });
    EXPECT_EQ(Kept().cables, (std::map<int, std::string>{{2, kCableName}}));
    EXPECT_EQ(window->state().CommPort, 2);

    // A replug renumbers the cable: COM 2 still reaches it, and Refresh
    // shows a port plugged in while the dialog is open.
    fake.Unplug("1-2", "ttyUSB5");
    PlugCable("ttyUSB0");
    InDialog([&](dlgCOM& dialog) {
        EXPECT_EQ(Rows(dialog),
                  (QStringList{"COM 9|/dev/ttyS0|", QString("COM 2|/dev/ttyUSB0|") + kCable,
                               "-|/dev/ttyUSB6|"}));
        fake.AddUsbSerial("1-4", "ttyACM0", "2341", "0043", "Modem", "Maker", "77", "cdc_acm");
        EXPECT_EQ(Rows(dialog).size(), 3);
        dialog.finder->cmdRefresh->click();
        EXPECT_EQ(Rows(dialog),
                  (QStringList{"COM 5|/dev/ttyACM0|", "COM 9|/dev/ttyS0|",
                               QString("COM 2|/dev/ttyUSB0|") + kCable, "-|/dev/ttyUSB6|"}));
        EXPECT_EQ(dialog.finder->SelectedDevice(), fake.Path(kCableName).string());
        dialog.reject();
    });
}

TEST_F(PortFinder, TheLinesChoiceIsKeptPerNumberOnOk) {
    device.clear();
    Attach();
    window->state().CommPort = 4;
    const auto choose = [](dlgCOM& dialog, int steps) {
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(dialog.finder->cmbLines, Qt::Key_Down);
        }
    };
    InDialog([&](dlgCOM& dialog) {
        EXPECT_EQ(dialog.finder->cmbLines->currentText(), "as the system raises them");
        choose(dialog, 1);
        dialog.reject();
    });
    EXPECT_TRUE(Kept().lines.empty());

    InDialog([&](dlgCOM& dialog) {
        EXPECT_EQ(dialog.finder->cmbLines->currentIndex(), 0);
        choose(dialog, 1); // COM 4: both low
        dialog.SelectPort(6);
        EXPECT_EQ(dialog.finder->cmbLines->currentIndex(), 0);
        choose(dialog, 2); // COM 6: RTS high, DTR low
        dialog.OKButton->click();
    });
    EXPECT_EQ(Kept().lines,
              (std::map<int, link::LineControl>{{4, link::LineControl::BothLow},
                                                {6, link::LineControl::RtsHighDtrLow}}));

    window->state().CommPort = 4;
    InDialog([&](dlgCOM& dialog) {
        EXPECT_EQ(dialog.finder->cmbLines->currentText(), "both low");
        dialog.SelectPort(6);
        EXPECT_EQ(dialog.finder->cmbLines->currentText(), "RTS high, DTR low");
        // Back to the default: nothing is kept for the number.
        QTest::keyClick(dialog.finder->cmbLines, Qt::Key_Up);
        QTest::keyClick(dialog.finder->cmbLines, Qt::Key_Up);
        dialog.OKButton->click();
    });
    EXPECT_EQ(Kept().lines, (std::map<int, link::LineControl>{{4, link::LineControl::BothLow}}));
}

TEST_F(PortFinder, FindMyCableSelectsThePortThatAppeared) {
    const struct {
        const char* name;
        // What happens in the tree after the watch has begun.
        std::function<void()> replug;
        QString finding;
        int selected; // 0: the number stays
    } cases[] = {
        {"the cable comes back under another node",
         [this] {
             fake.Unplug("1-2", "ttyUSB0");
             QTest::qWait(400);
             PlugCable("ttyUSB1");
         },
         "Found: /dev/ttyUSB1. Choose Test to see whether the radio answers.", 2},
        {"two ports appear",
         [this] {
             fake.AddUsbSerial("1-3", "ttyUSB2", "0403", "6001", "FT232R", "FTDI", "9", "ftdi_sio");
             fake.AddUsbSerial("1-4", "ttyUSB3", "0403", "6001", "FT232R", "FTDI", "8", "ftdi_sio");
         },
         "More than one port appeared (/dev/ttyUSB2, /dev/ttyUSB3): plug in only the radio's "
         "cable and try again.",
         0},
        {"a port appears and is taken at once",
         [this] {
             fake.AddUsbSerial("1-3", "ttyUSB2", "0403", "6001", "FT232R", "FTDI", "9", "ftdi_sio");
             QTest::qWait(700);
             fake.Unplug("1-3", "ttyUSB2");
         },
         "A port appeared and was gone again at once: another program took it. Choose "
         "Diagnose to see which.",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The radio is on the cable: watching for it sends it nothing.
        StartRadio(StartUpImage());
        PlugCable("ttyUSB0");
        Attach();
        window->state().CommPort = 7;
        InDialog([&](dlgCOM& dialog) {
            PortFinderPanel& finder = *dialog.finder;
            finder.cmdFind->click();
            EXPECT_EQ(finder.cmdFind->text(), "&Stop watching");
            EXPECT_FALSE(finder.cmdTest->isEnabled());
            EXPECT_EQ(Finding(dialog), "Unplug the cable from the computer, then plug it in "
                                       "again. Nothing is sent to any port.");
            QTest::qWait(400);
            c.replug();
            EXPECT_TRUE(WaitFor([&] { return finder.cmdFind->text() == "&Find my cable"; }));
            EXPECT_EQ(Finding(dialog), c.finding.toStdString());
            EXPECT_TRUE(finder.cmdTest->isEnabled());
            EXPECT_EQ(dialog.SelectedPort(), c.selected ? c.selected : 7);
            if (c.selected) {
                EXPECT_EQ(finder.Routes().cables.at(c.selected), kCableName);
            }
            dialog.reject();
        });
        EXPECT_TRUE(radio->Commands().empty());
        window.reset();
        radio.reset();
        fake.Remove("/sys");
        fake.Remove("/dev");
    }

    // Watching stops when asked, and when the dialog closes.
    device.clear();
    Attach();
    InDialog([&](dlgCOM& dialog) {
        dialog.finder->cmdFind->click();
        QTest::qWait(350);
        dialog.finder->cmdFind->click();
        EXPECT_EQ(dialog.finder->cmdFind->text(), "&Find my cable");
        EXPECT_EQ(Finding(dialog), "Stopped watching.");
        dialog.finder->cmdFind->click();
        dialog.reject();
    });
    InDialog([&](dlgCOM& dialog) {
        EXPECT_EQ(dialog.finder->cmdFind->text(), "&Find my cable");
        EXPECT_TRUE(dialog.finder->cmdTest->isEnabled());
        // Nothing stale: only what the ports are now.
        EXPECT_EQ(Finding(dialog), "No serial port is present. Plug the cable in and choose "
                                   "Refresh, or use Find my cable.");
    });
}

TEST_F(PortFinder, TestAndDiagnoseAskTheRadioOffTheWindowsThread) {
    const struct {
        const char* name;
        std::vector<std::string> faults;
        QString test;
        QStringList diagnosis; // lines the report holds
        int leastTicks;        // of the window's timer while the radio is waited for
    } cases[] = {
        {"answering",
         {},
         QString::fromStdString("The radio answers on " + kCableName + ": TQ-380 T, image kind 0"),
         {QString::fromStdString("ok: " + kCableName +
                                 " opens at 9600 bit/s, 8 data bits, no parity, 1 stop bit"),
          // The radio's answer as Test gives it, in the window's words.
          QString::fromStdString("ok: The radio answers on " + kCableName +
                                 ": TQ-380 T, image kind 0")},
         0},
        {"silent",
         {"silent-after=0"},
         QString::fromStdString("No answer on " + kCableName +
                                ": is the radio switched on in clone mode, and the cable's plug "
                                "pushed fully in?"),
         {QString::fromStdString("FAILED: no answer on " + kCableName),
          "    Fix: Switch the radio on in clone mode and push the cable's plug fully into the "
          "radio"},
         10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        emulator::FaultPlan faults;
        std::string error;
        for (const std::string& fault : c.faults) {
            ASSERT_TRUE(emulator::ParseFault(fault, faults, error)) << error;
        }
        StartRadio(StartUpImage(), faults);
        PlugCable("ttyUSB0");
        // The window works the radio on the same terminal, and holds it open.
        Attach();
        if (c.faults.empty()) {
            WindowWidgets(*window).Frame1Settings1->cmdAuto->click();
            ASSERT_TRUE(WaitForEnd());
            ASSERT_TRUE(commands->PortOpen());
        }
        const size_t before = RadioCommandLines().size();
        InDialog([&](dlgCOM& dialog) {
            PortFinderPanel& finder = *dialog.finder;
            Click(dialog, "/dev/ttyUSB0");
            ASSERT_EQ(dialog.SelectedPort(), 1);
            for (QPushButton* button : {finder.cmdTest, finder.cmdDiagnose}) {
                QSignalSpy checked(&finder, &PortFinderPanel::checked);
                int ticks = 0;
                QTimer ticker;
                QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
                ticker.start(20);
                button->click();
                // The click returns at once; the window goes on meanwhile.
                EXPECT_TRUE(checked.isEmpty());
                EXPECT_FALSE(finder.cmdTest->isEnabled());
                EXPECT_FALSE(finder.cmdDiagnose->isEnabled());
                EXPECT_FALSE(finder.cmdFind->isEnabled());
                ASSERT_TRUE(checked.wait(20000));
                EXPECT_GE(ticks, c.leastTicks);
                EXPECT_TRUE(finder.cmdTest->isEnabled());
            }
            EXPECT_TRUE(finder.txtDoctor->isVisible());
            const QStringList report = finder.txtDoctor->toPlainText().split('\n');
            for (const QString& line : c.diagnosis) {
                EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\nin\n"
                                                   << report.join('\n').toStdString();
            }
            // Test again: its answer replaces the report.
            QSignalSpy checked(&finder, &PortFinderPanel::checked);
            finder.cmdTest->click();
            EXPECT_FALSE(finder.txtDoctor->isVisible());
            ASSERT_TRUE(checked.wait(20000));
            EXPECT_EQ(Finding(dialog), c.test.toStdString());
            dialog.reject();
        });
        // Opened again, the dialog shows nothing of the last test.
        InDialog([&](dlgCOM& dialog) {
            EXPECT_EQ(Finding(dialog), "");
            EXPECT_FALSE(dialog.finder->txtDoctor->isVisible());
        });
        // The window let go of the port for the test; nothing but the
        // identification dialogue went to the radio.
        EXPECT_FALSE(commands->PortOpen());
        const std::vector<std::string> lines = RadioCommandLines();
        const std::set<std::string> identification = {"TQ380", "AL~F0000R", "AL~E"};
        EXPECT_EQ(std::count(lines.begin() + before, lines.end(), "TQ380"), 3);
        for (size_t i = before; i < lines.size(); ++i) {
            EXPECT_EQ(identification.count(lines[i]), 1u) << lines[i];
        }
        window.reset();
        radio.reset();
        fake.Remove("/sys");
        fake.Remove("/dev");
    }
}

TEST_F(PortFinder, APortErrorNamesTheNumberThatWasToReachTheCable) {
    device.clear();
    Attach();
    // COM 3 is tied to a cable that is not plugged in.
    link::PortRoutes routes;
    routes.cables[3] = "/dev/serial/by-id/usb-tq380-test-cable-absent";
    link::WritePortRoutes(state.placementFile.toStdString(), routes);
    window->state().CommPort = 3;
    WindowWidgets(*window).Frame1Settings1->cmbRxData1->click();
    ASSERT_TRUE(WaitForEnd());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "COM Port Error");
    EXPECT_EQ(prompts.shown[0].informativeText,
              "/dev/serial/by-id/usb-tq380-test-cable-absent (COM3) is not present");
}

} // namespace tq::ui::test
