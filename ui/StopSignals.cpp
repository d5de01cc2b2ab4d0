/*
 * Turns SIGINT and SIGTERM into Qt signals. The handler writes the signal number into a socket
 * pair, and a notifier on the other end makes the event loop run Drain, which emits received in
 * ordinary code.
 */
#include "ui/StopSignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace tq::ui {

#ifdef Q_OS_UNIX

namespace {

// The pair the handler writes into and the event loop reads from.
int signalPair[2] = {-1, -1};

extern "C" void OnStopSignal(int signal) {
    const int saved = errno;
    const char number = static_cast<char>(signal);
    // POSIX allows write in a signal handler. The socket does not block, so a full buffer loses
    // the byte instead of hanging the program.
    [[maybe_unused]] const ssize_t written = ::write(signalPair[0], &number, 1);
    errno = saved;
}

} // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {
    // If another instance holds the pair, or none can be made, notifier_ stays null and the
    // destructor does nothing.
    if (signalPair[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPair) != 0) {
        return;
    }
    ::fcntl(signalPair[0], F_SETFL, O_NONBLOCK);
    ::fcntl(signalPair[1], F_SETFL, O_NONBLOCK);
    notifier_ = new QSocketNotifier(signalPair[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &StopSignals::Drain);
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

StopSignals::~StopSignals() {
    if (notifier_ == nullptr) {
        return;
    }
    // From here on the signals end the program as they did before.
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    // The notifier goes before the descriptor it watches is closed.
    delete notifier_;
    notifier_ = nullptr;
    for (int& fd : signalPair) {
        ::close(fd);
        fd = -1;
    }
}

void StopSignals::Drain() {
    char numbers[16];
    ssize_t got;
    // Reads until the non-blocking socket is empty, so several waiting signals are each reported
    // and counted.
    while ((got = ::read(signalPair[1], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            emit received(numbers[i], ++count_);
        }
    }
}

#else

StopSignals::StopSignals(QObject* parent) : QObject(parent) {}
StopSignals::~StopSignals() = default;
void StopSignals::Drain() {}

#endif

} // namespace tq::ui
