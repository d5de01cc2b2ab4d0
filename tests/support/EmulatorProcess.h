// `tq380ctl emulate` running beside a test for as long as it lasts.
#pragma once

#include "tests/support/ToolRun.h"

#include <QProcess>

#include <csignal>
#include <string>
#include <vector>

namespace tq::testsupport {

class EmulatorProcess {
public:
    // Ready once the program has printed the link it listens on.
    EmulatorProcess(const QString& program, const std::string& link,
                    const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"emulate", "--link", link};
        args.insert(args.end(), extra.begin(), extra.end());
        process_.start(program, ToArguments(args));
        ready_ =
            process_.waitForReadyRead(10000) && process_.readLine().trimmed().toStdString() == link;
    }
    ~EmulatorProcess() { Stop(); }
    EmulatorProcess(const EmulatorProcess&) = delete;
    EmulatorProcess& operator=(const EmulatorProcess&) = delete;

    bool Ready() const { return ready_; }
    // SIGTERM, as a user ends it; returns its exit status.
    int Stop() {
        if (process_.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(process_.processId()), SIGTERM);
            process_.waitForFinished(10000);
        }
        return process_.exitCode();
    }

private:
    QProcess process_;
    bool ready_ = false;
};

} // namespace tq::testsupport
