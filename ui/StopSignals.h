// SIGINT and SIGTERM for the desktop program, taken from the signal handler
// into the event loop, where the window can end as its close button ends it.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tq::ui {

class StopSignals final : public QObject {
    Q_OBJECT
public:
    // Catches the two signals from here on; one object for the program.
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Whether the signals are caught (false where the platform has no way).
    bool Active() const { return notifier_ != nullptr; }

signals:
    // On the event loop's thread, for each signal; count says how many came
    // so far, the first being 1.
    void received(int signal, int count);

private:
    void Drain();

    QSocketNotifier* notifier_ = nullptr;
    int count_ = 0;
};

} // namespace tq::ui
