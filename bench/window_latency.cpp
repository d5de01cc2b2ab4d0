// How responsive the window stays while Read Memory runs against the virtual
// radio paced as a 9600 bit/s line: a timer is posted every 10 ms on the
// window's event loop and the delay of each tick is measured (p50, p99,
// max), together with the process's CPU time against the wall time. The
// radio runs in a child process, so its own work is not counted. Goals: p99
// under 20 ms, CPU under 3 % of the wall time.
//
// --write-all runs Write ALL instead (the model check's identification,
// then both write dialogues), --identify Auto Select alone, which is the
// same dialogue as the model check: the two together give what the check
// adds to a write.
//
// Usage: window_latency [--image FILE.380] [--write-all | --identify]
#include "BenchWindow.h"

#include "emulator/VirtualRadio.h"
#include "files/CloneFile.h"
#include "ui/radio/DemoRadio.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono;

// Every box is answered OK and remembered, so a failed run is seen.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// The radio in a child process; returns its pid, with the device in `device`
// and the pipe whose closing stops it in `stopWrite`.
pid_t StartRadioProcess(const tq::Image& image, const std::string& linkPath, std::string& device,
                        int& stopWrite) {
    int ready[2];
    int stop[2];
    if (pipe(ready) != 0 || pipe(stop) != 0) {
        return -1;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        close(stop[1]);
        tq::emulator::RadioMemory memory = tq::emulator::MemoryFromImage(image);
        memory.SetIdentity(0, false);
        tq::emulator::RadioOptions options;
        options.lineRate = true;
        tq::emulator::VirtualRadio radio(memory, options);
        std::string error;
        if (!radio.Open(linkPath, error)) {
            std::fprintf(stderr, "virtual radio: %s\n", error.c_str());
            _exit(1);
        }
        const std::string path = radio.LinkPath() + "\n";
        [[maybe_unused]] const ssize_t n = write(ready[1], path.data(), path.size());
        close(ready[1]);
        radio.Run(stop[0]);
        _exit(0);
    }
    close(ready[1]);
    close(stop[0]);
    char buffer[4096];
    const ssize_t n = read(ready[0], buffer, sizeof buffer);
    close(ready[0]);
    if (n <= 1) {
        return -1;
    }
    device.assign(buffer, static_cast<size_t>(n) - 1);
    stopWrite = stop[1];
    return pid;
}

} // namespace

int main(int argc, char* argv[]) {
    tq::Image radioImage = tq::ui::DemoImage();
    enum class Run { ReadMemory, WriteAll, Identify } run = Run::ReadMemory;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--write-all") {
            run = Run::WriteAll;
        } else if (std::string(argv[i]) == "--identify") {
            run = Run::Identify;
        }
    }
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--image") {
            radioImage = tq::StartUpImage();
            if (tq::ReadCloneFile(radioImage, argv[i + 1], tq::OpenMode::StartUp) !=
                tq::FileResult::Ok) {
                std::fprintf(stderr, "cannot open %s\n", argv[i + 1]);
                return 1;
            }
        }
    }
    QTemporaryDir folder;
    if (!folder.isValid()) {
        return 1;
    }
    // Forked before any thread exists.
    std::string device;
    int stopRadio = -1;
    const pid_t radioPid = StartRadioProcess(
        radioImage, QDir(folder.path()).filePath("radio").toStdString(), device, stopRadio);
    if (radioPid < 0) {
        std::fprintf(stderr, "the virtual radio did not start\n");
        return 1;
    }

    // A write leaves a backup: in the run's own folder.
    qputenv("TQ380_BACKUP_DIR", QDir(folder.path()).filePath("backups").toLocal8Bit());
    tq::bench::UseOffscreenByDefault();
    QApplication app(argc, argv);
    tq::bench::BenchWindow bench(folder.path(), QString::fromStdString(device));
    tq::ui::RadioCommands* commands = &bench.Commands();

    std::vector<double> delaysMs;
    QTimer tick;
    tick.setSingleShot(true);
    tick.setTimerType(Qt::PreciseTimer);
    auto due = steady_clock::now();
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const auto now = steady_clock::now();
        delaysMs.push_back(duration<double, std::milli>(now - due).count());
        due = now + milliseconds(10);
        tick.start(10);
    });

    QElapsedTimer wall;
    double cpuStart = 0;
    int ends = 0;
    const int endsDue = run == Run::WriteAll ? 2 : 1;
    QObject::connect(commands, &tq::ui::RadioCommands::transferEnded, &app, [&] {
        if (++ends == endsDue) {
            app.quit();
        }
    });
    QTimer::singleShot(0, [&] {
        wall.start();
        cpuStart = CpuSeconds();
        due = steady_clock::now() + milliseconds(10);
        tick.start(10);
        if (run == Run::WriteAll) {
            commands->mnuWrAll_Click();
        } else if (run == Run::Identify) {
            commands->cmdAuto_Click();
        } else {
            // The page's own button, as a user clicks it.
            bench.Button(QStringLiteral("Read Memory")).click();
        }
    });
    app.exec();
    const double cpu = CpuSeconds() - cpuStart;
    const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    tick.stop();

    close(stopRadio);
    waitpid(radioPid, nullptr, 0);

    const char* what = run == Run::WriteAll   ? "Write ALL"
                       : run == Run::Identify ? "Auto Select"
                                              : "Read Memory";
    std::printf("%s at 9600 bit/s: %.2f s wall, %zu ticks of 10 ms\n", what, wallSeconds,
                delaysMs.size());
    std::printf("tick delay: p50 %.2f ms, p99 %.2f ms, max %.2f ms (goal p99 < 20 ms)\n",
                Percentile(delaysMs, 0.50), Percentile(delaysMs, 0.99),
                delaysMs.empty() ? 0.0 : *std::max_element(delaysMs.begin(), delaysMs.end()));
    std::printf("process CPU: %.3f s, %.2f %% of wall (goal < 3 %%)\n", cpu,
                100.0 * cpu / wallSeconds);
    if (!bench.Messages().isEmpty()) {
        std::printf("the transfer failed: %s\n", bench.Messages().join(", ").toStdString().c_str());
        return 1;
    }
    return 0;
}
