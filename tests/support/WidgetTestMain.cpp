// The main of every widget test binary: one application object for the whole
// run, on the offscreen platform unless another is asked for.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says so every time a window is raised or resized;
// that is noise here, everything else is worth seeing.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    defaultHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    defaultHandler = qInstallMessageHandler(QuietOffscreenNotes);
    QApplication app(argc, argv);
    // The window's reads and writes leave backups; they go to a folder of
    // the run's own, never into the user's.
    QTemporaryDir backups;
    if (qEnvironmentVariableIsEmpty("TQ380_BACKUP_DIR")) {
        qputenv("TQ380_BACKUP_DIR", backups.path().toLocal8Bit());
    }
    // So do the recovery copies of the windows and of tq380ctl recover.
    QTemporaryDir recovery;
    if (qEnvironmentVariableIsEmpty("TQ380_RECOVERY_DIR")) {
        qputenv("TQ380_RECOVERY_DIR", recovery.path().toLocal8Bit());
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
