// Finding the cable by unplugging it and plugging it in again: successive
// looks at the ports, and the one that appeared. It only looks at the list
// of ports; it never opens one or sends anything.
#pragma once

#include "link/Port.h"
#include "link/PortInfo.h"

#include <set>
#include <string>
#include <vector>

namespace tq::link {

enum class WatchState {
    Watching,        // nothing has appeared yet
    Settling,        // a port appeared; waiting a moment for a second one
    Found,           // exactly one port appeared and stayed
    SeveralAppeared, // more than one appeared: the owner must choose
    VanishedAgain,   // one appeared and was gone again (taken by another program)
};

class CableWatch {
public:
    // How long after the last port appeared the watch waits for another.
    static constexpr std::chrono::milliseconds kSettleTime{1500};

    explicit CableWatch(const std::vector<PortInfo>& before);

    // A new look at the ports at time `at`.
    WatchState Update(const std::vector<PortInfo>& now, Clock::time_point at);

    WatchState State() const { return state_; }
    // Found: the one port; SeveralAppeared: those that appeared.
    const std::vector<PortInfo>& Appeared() const { return result_; }

private:
    static std::string KeyOf(const PortInfo& port);

    std::set<std::string> lastSeen_;
    std::set<std::string> appeared_;
    Clock::time_point lastAppearance_{};
    std::vector<PortInfo> result_;
    WatchState state_ = WatchState::Watching;
};

} // namespace tq::link
