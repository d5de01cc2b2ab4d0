// How long Write Changes takes in the window for one edited channel against
// the virtual radio paced as a 9600 bit/s line, next to a full Write Memory
// of the same image. The base is a read backup in a folder of the run's own,
// as after a restart, so the radio's fingerprint is read first and the
// question that follows is answered "Changes Only" at once.
//
// Usage: window_changes
#include "BenchWindow.h"

#include "core/ChannelCommit.h"
#include "emulator/VirtualRadio.h"
#include "files/Backups.h"
#include "ui/radio/DemoRadio.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Every box is answered OK and remembered, so a failed run is seen.
// Seconds from the click to the end of the transfer it started.
double Timed(tq::ui::RadioCommands& commands, QPushButton& button) {
    QEventLoop loop;
    QObject::connect(&commands, &tq::ui::RadioCommands::transferEnded, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    button.click();
    loop.exec();
    return static_cast<double>(wall.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir folder;
    if (!folder.isValid()) {
        return 1;
    }
    qputenv("TQ380_BACKUP_DIR", QDir(folder.path()).filePath("backups").toLocal8Bit());
    const tq::Image inRadio = tq::ui::DemoImage();
    if (!tq::WriteBackup(inRadio, tq::BackupWhat::All, tq::BackupFolder(), std::time(nullptr))
             .saved) {
        std::fprintf(stderr, "the backup was not written\n");
        return 1;
    }
    tq::emulator::RadioMemory memory = tq::emulator::MemoryFromImage(inRadio);
    memory.SetIdentity(inRadio.Variant() == 3 ? 0 : inRadio.Variant(), inRadio.CloneKindA);
    tq::emulator::RadioOptions options;
    options.lineRate = true;
    tq::emulator::VirtualRadio radio(memory, options);
    std::string error;
    if (!radio.Open(QDir(folder.path()).filePath("radio").toStdString(), error)) {
        std::fprintf(stderr, "virtual radio: %s\n", error.c_str());
        return 1;
    }
    radio.Start();

    tq::bench::UseOffscreenByDefault();
    QApplication app(argc, argv);
    tq::bench::BenchWindow bench(folder.path(), QString::fromStdString(radio.LinkPath()));
    tq::ui::frmMain& window = bench.Window();

    window.document().Replace(inRadio, {});
    window.document().Edit(QStringLiteral("Modify"), [](tq::Image& image) {
        const tq::EditContext context{.EditGrid = 1, .EditRow = 12};
        tq::DialogFields fields = tq::OpenEditFields(image, context);
        fields.txtName = "EDITED";
        fields.txtFreq2 = "9950";
        tq::CommitEdit(image, context, fields);
    });

    // The page's own buttons, as a user clicks them.
    bench.Prompts().answer = QMessageBox::Yes;
    const double changes = Timed(bench.Commands(), bench.Button(QStringLiteral("Write Changes")));
    const size_t changesCommands = radio.Commands().size();
    const double full = Timed(bench.Commands(), bench.Button(QStringLiteral("Write Memory")));
    radio.Stop();

    std::printf("Write Changes, one channel at 9600 bit/s: %.2f s (%zu commands)\n", changes,
                changesCommands);
    std::printf("Write Memory, the whole image:            %.2f s\n", full);
    if (bench.Prompts().questions.size() != 1) {
        std::printf("expected one question before the changes, got %lld\n",
                    static_cast<long long>(bench.Prompts().questions.size()));
        return 1;
    }
    if (!bench.Messages().isEmpty()) {
        std::printf("a transfer failed: %s\n", bench.Messages().join(", ").toStdString().c_str());
        return 1;
    }
    return 0;
}
