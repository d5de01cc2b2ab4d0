// What the recovery copy costs while the owner types: a full image of 200
// channels, one edit every 30 ms (a fast typist) for some seconds, first
// without a recovery copy and then with one, while a timer posted every 5 ms
// on the window's event loop measures how late each tick comes (p50, p99,
// max). The copy's file is watched on every tick: how many times it was
// replaced, which must be at most once a second. Goals: the copy adds under
// 2 ms to the p99 delay, and is written no more than once a second.
//
// Usage: recovery_copy [--seconds N]
#include "BenchWindow.h"

#include "files/CloneFile.h"
#include "ui/RecoveryCopy.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

struct Phase {
    std::vector<double> delays;
    int writes = 0;
};

// Types for `seconds`, measuring the ticks; watches path when it is given.
Phase Type(tq::ui::frmMain& window, int seconds, const std::string& path) {
    Phase phase;
    int edits = 0;
    QTimer typing;
    QObject::connect(&typing, &QTimer::timeout, [&] {
        ++edits;
        window.document().Edit(QStringLiteral("Modify"), [edits](tq::Image& image) {
            image.MemText[edits % tq::kChannelCount][tq::ColName] =
                "T" + std::to_string(edits % 100000);
        });
    });
    // Each write is a new file renamed over the old: a new inode or, when
    // the number is used again, a new modification time.
    std::pair<ino_t, long long> seen{0, 0};
    QElapsedTimer clock;
    qint64 due = 5;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 elapsed = clock.elapsed();
        phase.delays.push_back(static_cast<double>(std::max<qint64>(0, elapsed - due)));
        due = elapsed + 5;
        struct stat info {};
        if (!path.empty() && ::stat(path.c_str(), &info) == 0) {
            const std::pair<ino_t, long long> now{
                info.st_ino, info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec};
            if (now != seen) {
                seen = now;
                ++phase.writes;
            }
        }
        tick.start(5);
    });
    clock.start();
    typing.start(30);
    tick.start(5);
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    typing.stop();
    tick.stop();
    return phase;
}

void Print(const char* what, const Phase& phase) {
    std::printf("%s: tick delay p50 %.1f ms, p99 %.1f ms, max %.1f ms", what,
                Percentile(phase.delays, 0.5), Percentile(phase.delays, 0.99),
                Percentile(phase.delays, 1.0));
}

} // namespace

int main(int argc, char** argv) {
    const int seconds = std::max(2, tq::bench::IntOption(argc, argv, "--seconds", 10));
    tq::bench::UseOffscreenByDefault();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    tq::bench::BenchWindow bench(folder.path(), QStringLiteral("/dev/null"));
    tq::ui::frmMain& window = bench.Window();
    window.document().Replace(tq::bench::FullImage(), {});
    QApplication::processEvents();

    const Phase without = Type(window, seconds, {});
    const std::string recovery =
        QFile::encodeName(folder.filePath(QStringLiteral("recovery"))).toStdString();
    tq::ui::RecoveryCopy copy(window.document(), recovery);
    const Phase with = Type(window, seconds, recovery + "/" + copy.Id() + ".380");
    copy.Stop();

    Print("without a recovery copy", without);
    std::printf("\n");
    Print("with a recovery copy", with);
    std::printf(", copy written %d times in %d s\n", with.writes, seconds);
    const double added = Percentile(with.delays, 0.99) - Percentile(without.delays, 0.99);
    std::printf("the copy adds %.1f ms to the p99 delay (goal: under 2 ms; at most %d writes)\n",
                added, seconds + 1);
    return added < 2.0 && with.writes <= seconds + 1 && with.writes > 0 ? 0 : 2;
}
