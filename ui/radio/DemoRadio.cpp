/*
 * Runs an emulated radio inside the program, reached through a link in a temporary folder.
 * DemoImage builds sample contents, Start turns them into the emulator's memory, opens the link
 * and sets the radio going, and Device gives the path to connect to. The destructor stops the
 * radio, so the object must outlive any use of that path.
 */
#include "ui/radio/DemoRadio.h"

#include "core/ChannelCommit.h"
#include "emulator/RadioMemory.h"
#include "emulator/VirtualRadio.h"
#include "files/CloneFile.h"

#include <QFile>

namespace tq::ui {

namespace {

struct DemoChannel {
    int channel;
    const char* mhz;
    const char* decimals;
    const char* name;
    int tone; // tone mode option: 0 none, 1 tone, 2 tone squelch
};

constexpr DemoChannel kChannels[] = {
    {0, "145", "5000", "CALL", 0}, {1, "145", "5250", "SIMPLX", 0}, {2, "145", "6500", "RPT1", 1},
    {3, "145", "7125", "RPT2", 1}, {4, "144", "8000", "APRS", 0},   {10, "146", "5200", "", 0},
    {11, "147", "0000", "NET", 2},
};

} // namespace

// Fills each channel by way of the edit dialog's own steps, open, change and commit, so fields not
// set here keep what OpenEditFields gave them.
Image DemoImage() {
    Image image = StartUpImage(0, false);
    for (const DemoChannel& demo : kChannels) {
        const EditContext context{.EditGrid = 1, .EditRow = demo.channel};
        DialogFields fields = OpenEditFields(image, context);
        fields.txtFreq = demo.mhz;
        fields.txtFreq2 = demo.decimals;
        fields.txtName = demo.name;
        fields.optTone = demo.tone;
        if (demo.tone != 0) {
            fields.optSift = 1; // minus shift, as repeaters of the band use
        }
        CommitEdit(image, context, fields);
    }
    image.settings.txtDial[0] = "123";
    image.settings.txtDial[1] = "*0#";
    // Cleared after the edits, so that the sample image does not count as having unsaved changes.
    image.DataChanged = false;
    return image;
}

bool DemoRadio::Available() {
    return true;
}

// Gives back a running radio, or null with the reason in error when the folder or the link cannot
// be made.
std::unique_ptr<DemoRadio> DemoRadio::Start(QString& error) {
    std::unique_ptr<DemoRadio> demo(new DemoRadio);
    if (!demo->folder_.isValid()) {
        error = QStringLiteral("no temporary folder for the demonstration radio: %1")
                    .arg(demo->folder_.errorString());
        return nullptr;
    }
    emulator::RadioMemory memory = emulator::MemoryFromImage(DemoImage());
    memory.SetIdentity(0, false);
    emulator::RadioOptions options;
    options.lineRate = true;
    demo->radio_ = std::make_unique<emulator::VirtualRadio>(memory, std::move(options));
    std::string why;
    const std::string link =
        QFile::encodeName(demo->folder_.filePath(QStringLiteral("radio"))).toStdString();
    // The link is opened before the radio starts. On failure demo is destroyed on return, so Stop
    // is also called on a radio that never started.
    if (!demo->radio_->Open(link, why)) {
        error = QString::fromStdString(why);
        return nullptr;
    }
    demo->radio_->Start();
    return demo;
}

DemoRadio::~DemoRadio() {
    // Null when Start gave up before making the radio.
    if (radio_) {
        radio_->Stop();
    }
}

// Needs an object that Start returned, since radio_ is used unchecked.
QString DemoRadio::Device() const {
    return QFile::decodeName(QByteArray::fromStdString(radio_->LinkPath()));
}

} // namespace tq::ui
