/*
 * Compares successive port lists by key and settles on the ports that came since the previous
 * look, in an end state that later calls to Update return unchanged.
 */
#include "link/CableWatch.h"

namespace tq::link {

CableWatch::CableWatch(const std::vector<PortInfo>& before) {
    for (const PortInfo& port : before) {
        lastSeen_.insert(KeyOf(port));
    }
}

std::string CableWatch::KeyOf(const PortInfo& port) {
    // A replug may renumber the node; the stable name stays.
    return port.byId.empty() ? port.device : port.byId;
}

WatchState CableWatch::Update(const std::vector<PortInfo>& now, Clock::time_point at) {
    if (state_ == WatchState::Found || state_ == WatchState::SeveralAppeared ||
        state_ == WatchState::VanishedAgain) {
        return state_;
    }
    std::set<std::string> seen;
    for (const PortInfo& port : now) {
        const std::string key = KeyOf(port);
        seen.insert(key);
        // Only the previous look counts, so a port listed at the start is new again once one look
        // has missed it.
        if (lastSeen_.count(key) == 0) {
            appeared_.insert(key);
            // Each further appearance starts the settle time afresh.
            lastAppearance_ = at;
            state_ = WatchState::Settling;
        }
    }
    lastSeen_ = std::move(seen);
    if (state_ != WatchState::Settling || at - lastAppearance_ < kSettleTime) {
        return state_;
    }
    result_.clear();
    for (const PortInfo& port : now) {
        // Takes ports from the current look, so one that appeared and has gone again drops out.
        if (appeared_.count(KeyOf(port)) != 0) {
            result_.push_back(port);
        }
    }
    state_ = result_.empty()       ? WatchState::VanishedAgain
             : result_.size() == 1 ? WatchState::Found
                                   : WatchState::SeveralAppeared;
    return state_;
}

} // namespace tq::link
