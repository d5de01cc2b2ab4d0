// The main of the test binaries without widgets: QProcess and the serial port
// want an application object on the thread that uses them.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The reads and writes of tq380ctl leave backups; they go to a folder of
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
