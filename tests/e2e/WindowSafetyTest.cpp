// Closing the window at the wrong moment: during a transfer, while the save
// prompt is up, and during the start-up hold. Nothing may crash or hang, the
// save prompt must still come when there are unsaved changes, and what the
// user has must reach the saved file whole.
#include "WindowFixture.h"
#include "core/ChannelCommit.h"
#include "emulator/VirtualRadio.h"
#include "ui/MemoryPage.h"
#include "ui/SettingsPage1.h"
#include "ui/StartUp.h"
#include "ui/edit/ChannelEditing.h"
#include "ui/radio/DemoRadio.h"
#include "ui/radio/RadioCommands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tq::ui::test {
namespace {

constexpr int kMemoryTab = 2;

// The radio's image: channels 0..9 in use, named R0 to R9.
Image RadioImage() {
    Image image = StartUpImage(0, false);
    for (int channel = 0; channel < 10; ++channel) {
        const EditContext context{.EditGrid = 1, .EditRow = channel};
        DialogFields fields = OpenEditFields(image, context);
        fields.txtFreq = "145";
        fields.txtFreq2 = std::to_string(1000 + channel * 50).substr(1);
        fields.txtName = "R" + std::to_string(channel);
        CommitEdit(image, context, fields);
    }
    image.DataChanged = false;
    return image;
}

// The user's unsaved work before the radio command: a channel the radio does
// not have, and the volume.
void EditByHand(frmMain& window) {
    window.document().Edit(QStringLiteral("Modify"), [](Image& image) {
        const EditContext context{.EditGrid = 1, .EditRow = 150};
        DialogFields fields = OpenEditFields(image, context);
        fields.txtFreq = "144";
        fields.txtFreq2 = "5000";
        fields.txtName = "MINE";
        CommitEdit(image, context, fields);
        image.settings.Slider1 = 7;
    });
}

Image ReadBack(const QString& path) {
    Image image;
    InitDataTables(image);
    EXPECT_EQ(ReadCloneFile(image, QFile::encodeName(path).toStdString(), OpenMode::Open),
              FileResult::Ok);
    return image;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The names in a folder, so that a temporary file left beside a target shows.
QStringList FileNames(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class WindowSafety : public WindowFixture {
protected:
    void TearDown() override {
        // The worker and its port go before the radio's terminal does.
        window.reset();
        radio.reset();
    }

    // The window on a virtual radio holding RadioImage(); lineRate paces it
    // as the real cable, so that a read is still running when the test acts.
    RadioCommands& AttachRadio(bool lineRate) {
        emulator::RadioMemory memory = emulator::MemoryFromImage(RadioImage());
        memory.SetIdentity(0, false);
        emulator::RadioOptions options;
        options.lineRate = lineRate;
        radio = std::make_unique<emulator::VirtualRadio>(memory, std::move(options));
        std::string error;
        EXPECT_TRUE(radio->Open(LocalPathOf(QStringLiteral("radio")), error)) << error;
        radio->Start();
        Load();
        window->show();
        commands = new RadioCommands(
            *window, RadioConnection{QString::fromStdString(radio->LinkPath()), {}, nullptr});
        return *commands;
    }

    bool WaitForTransferEnd() {
        QSignalSpy ended(commands, &RadioCommands::transferEnded);
        return ended.wait(30000);
    }

    std::unique_ptr<emulator::VirtualRadio> radio;
    RadioCommands* commands = nullptr;
};

TEST_F(WindowSafety, ClosingDuringAReadStillAsksAndSavesWhatArrivedWithTheUsersEdits) {
    AttachRadio(true);
    EditByHand(*window);
    WindowWidgets(*window).TabStrip1->setCurrentIndex(kMemoryTab);
    WindowWidgets(*window).Frame1Memory->cmbRxData->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return WindowWidgets(*window).Frame1Memory->ProgressBar1->value() > 3; }));

    // Cancel at the prompt that follows the cut-short read: the window stays,
    // with everything in it.
    prompts.answers = {QMessageBox::Cancel};
    EXPECT_FALSE(window->close());
    ASSERT_TRUE(WaitForTransferEnd());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.shown.empty(); }));
    QTest::qWait(100);
    ASSERT_EQ(prompts.Texts(), QStringList{QStringLiteral("Save changes to settings?")});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->image().DataChanged);
    EXPECT_EQ(window->image().MemText[150][ColName], "MINE");
    EXPECT_EQ(window->image().MemText[2][ColName], "R2");
    EXPECT_FALSE(commands->Busy());

    // Yes with the save dialog cancelled: nothing is saved, so the window stays.
    prompts.shown.clear();
    prompts.answers = {QMessageBox::Yes};
    prompts.saveNames = {QString()};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.Texts(), QStringList{QStringLiteral("Save changes to settings?")});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->image().DataChanged);

    // Yes saves before the window goes.
    const QString target = PathOf(QStringLiteral("closing.380"));
    prompts.answers = {QMessageBox::Yes};
    prompts.saveNames = {target};
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    const Image saved = ReadBack(target);
    EXPECT_EQ(saved.MemText[150][ColName], "MINE");
    EXPECT_EQ(saved.MemText[0][ColName], "R0");
    EXPECT_EQ(saved.MemText[2][ColName], "R2");
    EXPECT_EQ(saved.settings.Slider1, 7);
    EXPECT_FALSE(FileNames(folder.path()).join(' ').contains(QStringLiteral(".tmp")));
}

// SIGINT or SIGTERM in the middle of a read: the read stops as Cancel stops
// it, with the end command (a close alone cuts the exchange), and the window
// then closes as its close button closes it, save prompt included.
TEST_F(WindowSafety, StopSignalDuringAReadCancelsItThenCloses) {
    AttachRadio(true);
    WindowWidgets(*window).TabStrip1->setCurrentIndex(kMemoryTab);
    WindowWidgets(*window).Frame1Memory->cmbRxData->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return WindowWidgets(*window).Frame1Memory->ProgressBar1->value() > 3; }));
    prompts.answers = {QMessageBox::No};
    commands->CloseOnStopSignal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 30000));
    EXPECT_EQ(prompts.Texts(), QStringList{QStringLiteral("Save changes to settings?")});
    const auto heard = radio->Commands();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().text, "AL~E");
    EXPECT_FALSE(commands->Busy());
}

TEST_F(WindowSafety, ClosingDuringAWriteAsksToSaveOnceTheRadioHasEverything) {
    AttachRadio(false);
    EditByHand(*window);
    WindowWidgets(*window).TabStrip1->setCurrentIndex(kMemoryTab);
    WindowWidgets(*window).Frame1Memory->cmbTxData->click();
    prompts.answers = {QMessageBox::Yes};
    const QString target = PathOf(QStringLiteral("written.380"));
    prompts.saveNames = {target};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(prompts.shown.empty()); // not before the write has ended
    ASSERT_TRUE(WaitForTransferEnd());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));

    EXPECT_EQ(prompts.Texts(), QStringList{QStringLiteral("Save changes to settings?")});
    const auto commandsSent = radio->Commands();
    ASSERT_FALSE(commandsSent.empty());
    EXPECT_EQ(commandsSent.back().text, "AL~E");
    // The radio's channels are the window's, channel 150 included.
    const auto radioLines = emulator::CloneFileLines(radio->Memory());
    const auto imageLines = emulator::CloneFileLines(emulator::MemoryFromImage(window->image()));
    ASSERT_EQ(radioLines.size(), imageLines.size());
    constexpr std::size_t kFirstChannelLine = 18; // lines 19 and 20 hold channel 0
    for (std::size_t line = kFirstChannelLine; line < kFirstChannelLine + 2 * kChannelCount;
         ++line) {
        EXPECT_EQ(radioLines[line], imageLines[line]) << "line " << line + 1;
    }
    EXPECT_EQ(ReadBack(target).MemText[150][ColName], "MINE");
}

// The real message box: closing it is Cancel, never No, and a further close
// of the window while it is up brings no second box.
class SavePromptClose : public WindowFixture {
protected:
    // Runs check on the box once it is up, then closes the box as its own
    // close button would.
    void WhenTheBoxIsUp(std::function<void(QMessageBox&)> check) {
        QTimer::singleShot(50, [this, check = std::move(check)] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                ADD_FAILURE() << "no message box";
                return;
            }
            boxesSeen.append(box->text());
            check(*box);
        });
    }

    std::unique_ptr<frmMain> LoadWithBoxes(const QString& file) {
        state.CommandFile = QFile::encodeName(file).toStdString();
        InitDataTables(state.image);
        auto shown = std::make_unique<frmMain>(state, boxes, strings);
        shown->LoadBeforeHold();
        shown->LoadAfterHold();
        shown->show();
        return shown;
    }

    DialogPrompts boxes;
    QStringList boxesSeen;
};

TEST_F(SavePromptClose, ClosingTheBoxOrTheWindowAgainKeepsTheWindowAndTheFile) {
    const QString file = WriteSampleFile(QStringLiteral("mine.380"));
    const std::vector<std::string> before = ReadLines(file);
    std::unique_ptr<frmMain> shown = LoadWithBoxes(file);
    EditByHand(*shown);

    WhenTheBoxIsUp([&shown](QMessageBox& box) {
        shown->close(); // a second close request, e.g. from the session
        EXPECT_EQ(QApplication::activeModalWidget(), &box);
        box.close();
    });
    EXPECT_FALSE(shown->close());
    EXPECT_EQ(boxesSeen, QStringList{QStringLiteral("Save changes to settings?")});
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->image().DataChanged);
    EXPECT_EQ(shown->image().MemText[150][ColName], "MINE");
    EXPECT_EQ(ReadLines(file), before);

    // Yes then saves over the file, through a temporary file beside it.
    WhenTheBoxIsUp([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    EXPECT_TRUE(shown->close());
    EXPECT_EQ(ReadBack(file).MemText[150][ColName], "MINE");
    EXPECT_EQ(FileNames(folder.path()),
              (QStringList{QStringLiteral("mine.380"), QStringLiteral("placement.ini")}));
}

// In a process of its own, as the program runs: the event loop of the
// application, the demonstration radio, the edit dialog and the radio
// commands wired as at start. Every window closes during the hold (the splash
// is the only one on screen), as when the session ends. The program starts
// on with the file it was given, and ends when its main window is closed.
void CloseDuringTheStartUpHold(const QString& folder) {
    AppState state;
    const std::filesystem::path root = QFile::encodeName(folder).toStdString();
    state.programDir = root / "bin";
    state.configDir = root / "config";
    std::filesystem::create_directories(state.programDir);
    state.placementFile = QDir(folder).filePath(QStringLiteral("placement.ini"));
    const std::string file = (root / "given.380").string();
    Image given = RadioImage();
    if (WriteCloneFile(given, file) != FileResult::Ok) {
        std::exit(10);
    }
    const std::string before = FileBytes(file);
    state.CommandFile = file;

    QString error;
    RadioConnection radio;
    radio.demo = DemoRadio::Start(error);
    if (!radio.demo) {
        std::exit(11);
    }
    radio.device = radio.demo->Device();

    DialogPrompts prompts;
    const StringTable strings = StringTable::Builtin(Language::English);
    bool started = false;
    {
        StartUp startUp(state, prompts, strings, std::chrono::milliseconds(1000));
        QObject::connect(&startUp, &StartUp::mainWindowLoaded, [&radio](frmMain& window) {
            new ChannelEditing(window.document(), window.EditingSurface());
            new RadioCommands(window, std::move(radio));
        });
        QObject::connect(&startUp, &StartUp::started, [&] {
            started = true;
            if (state.image.MemText[2][ColName] != "R2" || !startUp.mainWindow()->isVisible()) {
                std::exit(13);
            }
            QTimer::singleShot(200, [] { QApplication::closeAllWindows(); });
        });
        startUp.Run();
        QTimer::singleShot(200, [] { QApplication::closeAllWindows(); });
        QTimer::singleShot(10000, [] { std::_Exit(12); }); // it hangs
        QApplication::exec();
    }
    if (!started) {
        std::exit(14);
    }
    if (FileBytes(file) != before) {
        std::exit(15);
    }
    std::exit(0);
}

// The program itself, ended by SIGTERM or SIGINT before its window is up
// and after: it exits as a close does, and the demonstration radio's folder
// goes with it.
TEST(StopSignal, EndsTheDemonstrationWindowWithoutLitter) {
    const struct {
        int signal;
        int afterMs;
    } cases[] = {{SIGTERM, 0}, {SIGTERM, 3500}, {SIGINT, 3500}};
    for (const auto& c : cases) {
        QTemporaryDir temp;
        ASSERT_TRUE(temp.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temp.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           temp.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TQ380), {QStringLiteral("--demo")});
        ASSERT_TRUE(program.waitForStarted());
        const auto demoFolders = [&] {
            return QDir(temp.path()).entryList({QStringLiteral("tq380-*")}, QDir::Dirs);
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return !demoFolders().isEmpty(); }, 20000))
            << program.readAllStandardError().toStdString();
        QTest::qWait(c.afterMs);
        ::kill(static_cast<pid_t>(program.processId()), c.signal);
        ASSERT_TRUE(program.waitForFinished(20000)) << c.signal;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.signal;
        EXPECT_EQ(program.exitCode(), 0) << c.signal;
        EXPECT_EQ(demoFolders(), QStringList()) << c.signal << " after " << c.afterMs << " ms";
    }
}

TEST(StartUpHold, ClosingEveryWindowDuringTheHoldLosesNothingAndEndsCleanlyLater) {
    // A fresh process: the test must run the application's own event loop.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_EXIT(CloseDuringTheStartUpHold(folder.path()), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tq::ui::test
