// The main window with its radio commands attached, talking to a virtual
// radio (or to a line with no radio on it) on a pseudo-terminal.
#pragma once

#include "WindowFixture.h"
#include "core/ChannelCommit.h"
#include "emulator/VirtualRadio.h"
#include "ui/ChannelGrids.h"
#include "ui/DialerBox.h"
#include "ui/MemoryPage.h"
#include "ui/SettingsPage1.h"
#include "ui/SettingsPage2.h"
#include "ui/radio/RadioCommands.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace tq::ui::test {

// Channels 0..199 all in use, 144.0000 MHz upwards in 5 kHz steps, so that
// reading them changes every row of the grid.
inline Image FullImage(int variant = 0) {
    Image image = StartUpImage(variant, false);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const EditContext context{.EditGrid = 1, .EditRow = channel};
        DialogFields fields = OpenEditFields(image, context);
        fields.txtFreq = "144";
        const std::string decimals = std::to_string(10000 + channel * 50).substr(1);
        fields.txtFreq2 = decimals;
        fields.txtName = "M" + std::to_string(channel);
        CommitEdit(image, context, fields);
    }
    image.settings.txtDial[0] = "123";
    image.settings.Slider1 = 9;
    image.DataChanged = false;
    return image;
}

// A terminal nobody answers on: no radio, no echo.
class SilentLine {
public:
    SilentLine() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) {
            char name[256];
            if (::ptsname_r(master_, name, sizeof name) == 0) {
                device_ = name;
            }
        }
    }
    ~SilentLine() {
        if (master_ >= 0) {
            ::close(master_);
        }
    }
    SilentLine(const SilentLine&) = delete;
    SilentLine& operator=(const SilentLine&) = delete;
    const std::string& Device() const { return device_; }

private:
    int master_ = -1;
    std::string device_;
};

// The button's own enabled state, whatever the page it is on (the pages not
// in front are disabled as a whole).
inline bool OwnEnabled(const QWidget* widget) {
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

class RadioWindowFixture : public WindowFixture {
protected:
    void TearDown() override {
        // The worker and its port go before the radio's terminal does.
        window.reset();
        radio.reset();
        state.image = Image();
        state.CurrentFile.clear();
        prompts.shown.clear();
        prompts.answers.clear();
    }

    // A virtual radio holding image, misbehaving as faults say.
    void StartRadio(const Image& image, emulator::FaultPlan faults = {}, int variant = 0,
                    bool kindA = false) {
        emulator::RadioMemory memory = emulator::MemoryFromImage(image);
        memory.SetIdentity(variant, kindA);
        radio = std::make_unique<emulator::VirtualRadio>(
            memory, emulator::RadioOptions{false, std::move(faults), {}, {}});
        std::string error;
        ASSERT_TRUE(radio->Open(LocalPathOf(QStringLiteral("radio")), error)) << error;
        radio->Start();
        device = QString::fromStdString(radio->LinkPath());
    }

    // The window on `device`, with its radio commands.
    RadioCommands& Attach() {
        Load();
        commands = new RadioCommands(*window, RadioConnection{device, {}, nullptr});
        return *commands;
    }

    // Waits for the transfer in progress to end; false if it did not in time.
    bool WaitForEnd(int timeoutMs = 15000) {
        QSignalSpy ended(commands, &RadioCommands::transferEnded);
        return ended.wait(timeoutMs);
    }

    Image& image() { return state.image; }

    std::vector<std::string> RadioCommandLines() const {
        std::vector<std::string> lines;
        for (const auto& command : radio->Commands()) {
            lines.push_back(command.text);
        }
        return lines;
    }

    // The six transfer buttons and Auto Select.
    std::vector<QPushButton*> TransferButtons() const {
        return {WindowWidgets(*window).Frame1Settings1->cmbRxData1,
                WindowWidgets(*window).Frame1Settings1->cmbTxData1,
                WindowWidgets(*window).Frame1Settings2->cmbRxData2,
                WindowWidgets(*window).Frame1Settings2->cmbTxData2,
                WindowWidgets(*window).Frame1Memory->cmbRxData,
                WindowWidgets(*window).Frame1Memory->cmbTxData,
                WindowWidgets(*window).Frame1Settings1->cmdAuto};
    }
    std::vector<QAction*> RadioMenuItems() const {
        return {WindowWidgets(*window).mnuReSet,       WindowWidgets(*window).mnuReMem,
                WindowWidgets(*window).mnuReAll,       WindowWidgets(*window).mnuWrSet,
                WindowWidgets(*window).mnuWrMem,       WindowWidgets(*window).mnuWrAll,
                WindowWidgets(*window).mnuToolsOptions};
    }

    std::unique_ptr<emulator::VirtualRadio> radio;
    QString device;
    RadioCommands* commands = nullptr;
};

} // namespace tq::ui::test
