/*
 * Keeps the number of the first SIGINT or SIGTERM in a flag that ordinary code polls, so the
 * handler itself does no cleanup.
 */
#include "cli/StopSignal.h"

#include <csignal>
#include <iostream>

namespace tq::cli {

namespace {

// 0 means none yet; a handler may portably write this type.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal) {
    if (stopSignal != 0) {
        // Asked twice: the default action, which ends the program now.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    stopSignal = signal;
}

} // namespace

void CatchStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

int StopSignal() {
    return stopSignal;
}

int ReportStopped(int signal) {
    std::cerr << "tq380ctl: stopped by " << (signal == SIGINT ? "SIGINT" : "SIGTERM") << "\n";
    // SIGINT (2) gives 130, SIGTERM (15) gives 143.
    return 128 + signal;
}

} // namespace tq::cli
