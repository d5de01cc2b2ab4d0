#include "link/SerialLines.h"

namespace tq::link {

std::optional<LineLevels> LevelsFor(LineControl lines) {
    switch (lines) {
    case LineControl::AsSystem:
        return std::nullopt;
    case LineControl::BothLow:
        return LineLevels{false, false};
    case LineControl::RtsHighDtrLow:
        return LineLevels{false, true};
    case LineControl::BothHigh:
        return LineLevels{true, true};
    }
    return std::nullopt;
}

bool ApplyLineControl(LineControl lines, ControlLines& port) {
    const auto levels = LevelsFor(lines);
    if (!levels) {
        return true;
    }
    // DTR first: on the cables that key the transmitter it is the usual one.
    const bool dtr = port.SetDtr(levels->dtr);
    const bool rts = port.SetRts(levels->rts);
    return dtr && rts;
}

} // namespace tq::link
