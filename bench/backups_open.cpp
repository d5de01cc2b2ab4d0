// File > Backups and Write Changes' search for a base over a large backups
// folder: how long the list takes to appear, how long until every row's
// details are in and the longest the window stands still meanwhile, and how
// long the base search takes when the newest backup is of the image's model
// and when only the oldest is. The backups are hard links to four clone
// files, one per model variant, so the folder costs little disk.
// Goal: the list appears in well under a second with 30,000 backups.
//
// Usage: backups_open [--count N]
#include "BenchWindow.h"

#include "files/Backups.h"
#include "files/CloneFile.h"
#include "jobs/KnownImage.h"
#include "ui/dlgBackups.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

double Ms(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

QAction* Item(tq::ui::frmMain& window, const QString& caption) {
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == caption) {
            return action;
        }
    }
    std::fprintf(stderr, "no menu item %s\n", caption.toStdString().c_str());
    std::exit(1);
}

tq::Image ImageOf(int variant) {
    tq::Image image = tq::StartUpImage(variant);
    for (int channel = 0; channel < 20 + variant; ++channel) {
        image.MemFlag[channel] = true;
    }
    return image;
}

// count backups of memory reads, one a second; the oldest is the only one
// of variant 0 (T), the others go round E, J, A.
void FillFolder(const fs::path& folder, int count) {
    fs::create_directories(folder / "sources");
    fs::path sources[4];
    for (int variant = 0; variant < 4; ++variant) {
        tq::Image image = ImageOf(variant);
        sources[variant] = folder / "sources" / ("variant" + std::to_string(variant) + ".380");
        if (tq::WriteCloneFile(image, sources[variant].string()) != tq::FileResult::Ok) {
            std::fprintf(stderr, "cannot write %s\n", sources[variant].c_str());
            std::exit(1);
        }
    }
    const std::time_t start = 1767225600; // 2026-01-01
    for (int i = 0; i < count; ++i) {
        const int variant = i == 0 ? 0 : 1 + i % 3;
        const std::time_t when = start + i;
        std::tm local{};
        localtime_r(&when, &local);
        const tq::Image image = tq::StartUpImage(variant);
        fs::create_hard_link(sources[variant],
                             folder / tq::BackupFileName(local, image, tq::BackupWhat::Memory));
    }
}

double TimeBaseSearch(int variant, const std::string& folder, bool& found) {
    QElapsedTimer timer;
    timer.start();
    found = tq::jobs::BackupBase(tq::jobs::RadioPart::Memory, ImageOf(variant), folder).has_value();
    return Ms(timer);
}

} // namespace

int main(int argc, char** argv) {
    const int count = tq::bench::IntOption(argc, argv, "--count", 30000);
    tq::bench::UseOffscreenByDefault();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const fs::path backups = fs::path(folder.path().toStdString()) / "backups";
    FillFolder(backups, count);
    fs::remove_all(backups / "sources");
    qputenv("TQ380_BACKUP_DIR", QByteArray::fromStdString(backups.string()));

    tq::bench::BenchWindow bench(folder.path(), QStringLiteral("/dev/null"));
    tq::ui::frmMain& window = bench.Window();
    QApplication::processEvents();

    QElapsedTimer timer;
    double shownMs = 0;
    double detailsMs = -1;
    double longestPauseMs = 0;
    int rows = 0;
    QString lastCount;
    bench.Prompts().runDialog = [&](QDialog& dialog) {
        const double listedMs = Ms(timer);
        dialog.show();
        QApplication::processEvents();
        shownMs = Ms(timer);
        std::printf("File > Backups: the list is made after %.1f ms, shown after %.1f ms\n",
                    listedMs, shownMs);
        auto& list = dynamic_cast<tq::ui::dlgBackups&>(dialog);
        rows = list.grdBackups->rowCount();
        // Every row's details in, the window turning meanwhile.
        QElapsedTimer pause;
        pause.start();
        const auto detailsIn = [&] {
            const QTableWidgetItem* last = list.grdBackups->item(rows - 1, 3);
            return rows == 0 || (last != nullptr && !last->text().isEmpty());
        };
        while (!detailsIn() && Ms(timer) < 600000) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            longestPauseMs = std::max(longestPauseMs, Ms(pause));
            pause.restart();
        }
        detailsMs = Ms(timer);
        lastCount = list.grdBackups->item(rows - 1, 3)->text();
        return static_cast<int>(QDialog::Rejected);
    };
    QAction* backupsItem = Item(window, QStringLiteral("Backups(&B)..."));
    timer.start();
    backupsItem->trigger();
    std::printf("%d backups listed; every detail in after %.1f ms (longest pause of the window "
                "meanwhile %.1f ms)\n",
                rows, detailsMs, longestPauseMs);

    bool newestFound = false;
    bool oldestFound = false;
    const double newestMs = TimeBaseSearch(1, backups.string(), newestFound);
    const double oldestMs = TimeBaseSearch(0, backups.string(), oldestFound);
    std::printf("base search: the newest backup of the model %.1f ms, only the oldest %.1f ms\n",
                newestMs, oldestMs);
    if (rows != count || !newestFound || !oldestFound || lastCount != QStringLiteral("20")) {
        std::fprintf(stderr, "the backups did not come out as expected (%d rows, last %s)\n", rows,
                     lastCount.toStdString().c_str());
        return 1;
    }
    return shownMs < 1000.0 ? 0 : 2;
}
