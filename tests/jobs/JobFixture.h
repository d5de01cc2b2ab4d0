// What the job tests share: the backups go to a folder of the test's own, and
// a virtual radio's memory holding an image as a radio of a given variant.
#pragma once

#include "emulator/RadioMemory.h"
#include "files/Backups.h"
#include "tests/support/TestImage.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace tq::test {

class JobFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(backups_.isValid());
        ::setenv("TQ380_BACKUP_DIR", backups_.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override { ::unsetenv("TQ380_BACKUP_DIR"); }

    static emulator::RadioMemory Holding(const Image& image, int variant = 0) {
        emulator::RadioMemory memory = emulator::MemoryFromImage(image);
        memory.SetIdentity(variant, false);
        return memory;
    }
    std::vector<BackupEntry> Backups() const { return ListBackups(backups_.path().toStdString()); }

    QTemporaryDir backups_;
};

} // namespace tq::test
