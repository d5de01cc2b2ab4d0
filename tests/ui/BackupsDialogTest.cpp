// File > Backups over a folder of many backups: the names are listed at
// once, the channels in use come in behind them.
#include "WindowFixture.h"
#include "files/Backups.h"
#include "ui/BackupCounter.h"
#include "ui/dlgBackups.h"

#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <map>
#include <set>

namespace tq::ui::test {
namespace {

namespace fs = std::filesystem;

class BackupsDialogTest : public WindowFixture {
protected:
    // count backups, one a second, newest first in the list; every third
    // does not open as a clone file, the others hold the sample's one
    // channel in use. Hard links to two files keep the folder small.
    std::string FillBackups(int count) {
        const fs::path folder = LocalPathOf(QStringLiteral("backups"));
        fs::create_directories(folder);
        const fs::path good =
            QFile::encodeName(WriteSampleFile(QStringLiteral("good.380"))).toStdString();
        const fs::path bad = LocalPathOf(QStringLiteral("bad.380"));
        WriteLines(PathOf(QStringLiteral("bad.380")), {"not a clone file"});
        for (int i = 0; i < count; ++i) {
            const std::time_t when = 1767225600 + i;
            std::tm local{};
            localtime_r(&when, &local);
            fs::create_hard_link(i % 3 == 0 ? bad : good,
                                 folder / BackupFileName(local, state.image, BackupWhat::Memory));
        }
        return folder.string();
    }
    static QString Expected(const BackupEntry& entry) {
        // The oldest is row count-1 and was made first (i == 0, a bad one).
        return entry.channelsInUse < 0 ? QStringLiteral("(does not open)")
                                       : QString::number(entry.channelsInUse);
    }
};

TEST_F(BackupsDialogTest, TheListComesFromTheNamesAndTheCountsFollow) {
    constexpr int kCount = 150;
    const std::string folder = FillBackups(kCount);
    const std::vector<BackupEntry> counted = ListBackups(folder);
    ASSERT_EQ(counted.size(), static_cast<size_t>(kCount));

    dlgBackups dialog(QString::fromStdString(folder), ListBackupNames(folder));
    ASSERT_EQ(dialog.grdBackups->rowCount(), kCount);
    // The first look is complete before the dialog shows.
    for (int row = 0; row < 20; ++row) {
        EXPECT_EQ(dialog.grdBackups->item(row, 3)->text(), Expected(counted[row])) << row;
    }
    dialog.show();
    dialog.grdBackups->verticalScrollBar()->setValue(
        dialog.grdBackups->verticalScrollBar()->maximum());
    QTRY_VERIFY_WITH_TIMEOUT(dialog.Counted(), 20000);
    for (int row = 0; row < kCount; ++row) {
        ASSERT_EQ(dialog.grdBackups->item(row, 3)->text(), Expected(counted[row])) << row;
        EXPECT_EQ(dialog.grdBackups->item(row, 0)->text().toStdString(), counted[row].date);
    }
    EXPECT_EQ(dialog.grdBackups->item(kCount - 1, 3)->text(), QStringLiteral("(does not open)"));
    EXPECT_EQ(dialog.grdBackups->item(kCount - 2, 3)->text(), QStringLiteral("1"));
    dialog.SelectRow(kCount - 1);
    EXPECT_EQ(dialog.SelectedPath().toStdString(), counted.back().path);
}

TEST_F(BackupsDialogTest, ClosingWhileCountingStopsTheCount) {
    const std::string folder = FillBackups(3000);
    for (int round = 0; round < 3; ++round) {
        auto dialog =
            std::make_unique<dlgBackups>(QString::fromStdString(folder), ListBackupNames(folder));
        QCoreApplication::processEvents();
        dialog.reset(); // neither waits for the rest nor leaves a count behind
    }
    QCoreApplication::processEvents();
}

TEST_F(BackupsDialogTest, TheCounterCountsEveryRowOnceThePreferredAmongThem) {
    const std::string folder = FillBackups(90);
    const std::vector<BackupEntry> counted = ListBackups(folder);
    std::vector<std::string> paths;
    for (const BackupEntry& entry : counted) {
        paths.push_back(entry.path);
    }
    std::atomic<int> calls{0};
    std::map<int, int> got;
    {
        BackupCounter counter(paths, 10, [&calls] { ++calls; });
        counter.Prefer(80, 200); // past the end: as far as there are rows
        for (int spin = 0; spin < 2000 && got.size() < paths.size() - 10; ++spin) {
            for (const auto& [row, channels] : counter.Take()) {
                EXPECT_TRUE(got.emplace(row, channels).second) << "row " << row << " twice";
            }
            QTest::qWait(5);
        }
    }
    ASSERT_EQ(got.size(), paths.size() - 10);
    EXPECT_EQ(got.begin()->first, 10); // the rows before from are the caller's
    for (const auto& [row, channels] : got) {
        EXPECT_EQ(channels, counted[static_cast<size_t>(row)].channelsInUse) << row;
    }
    EXPECT_GE(calls.load(), 1);
}

} // namespace
} // namespace tq::ui::test
