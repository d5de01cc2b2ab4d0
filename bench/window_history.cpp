// What the window's undo history costs in memory: 200 channels in use, then
// Select All, Cut and Paste a hundred times through the Edit menu (200
// whole-list steps), and the process's resident memory before and after, and
// the time a step takes (the edit, its step, the redraw of the grid and the
// check of what a save would write). Goal: under 60 MB after the steps.
//
// Usage: window_history [--cycles N]
#include "BenchWindow.h"

#include "files/CloneFile.h"
#include "ui/ChannelGrids.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The resident set of this process, in MB.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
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

} // namespace

int main(int argc, char** argv) {
    const int cycles = tq::bench::IntOption(argc, argv, "--cycles", 100);
    tq::bench::UseOffscreenByDefault();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    tq::bench::BenchWindow bench(folder.path(), QStringLiteral("/dev/null"));
    tq::ui::frmMain& window = bench.Window();
    window.document().Replace(tq::bench::FullImage(), {});
    QApplication::processEvents();

    QAction* selectAll = Item(window, QStringLiteral("Select All(&A)"));
    QAction* cut = Item(window, QStringLiteral("Cut(&T)"));
    QAction* paste = Item(window, QStringLiteral("Paste(&P)"));
    const double before = ResidentMegabytes();
    QElapsedTimer timer;
    timer.start();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        selectAll->trigger();
        cut->trigger();
        window.MSFlexGrid1().SelectRow(0);
        paste->trigger();
        QApplication::processEvents();
    }
    const double elapsedMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const double after = ResidentMegabytes();
    const int steps = window.document().History().count();
    std::printf("history: %d steps (Select All, Cut, Paste x %d), %.2f ms a step\n", steps, cycles,
                steps > 0 ? elapsedMs / steps : 0.0);
    std::printf("resident: %.1f MB before, %.1f MB after (goal: under 60 MB)\n", before, after);
    if (steps != 2 * cycles || window.image().MemText[199][tq::ColName] != "M199") {
        std::fprintf(stderr, "the steps did not come out as expected\n");
        return 1;
    }
    return after < 60.0 ? 0 : 2;
}
