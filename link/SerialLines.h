// Setting DTR and RTS on opening, for cables that need them one way: some
// key the radio's transmitter while DTR or RTS is high, some take their
// power from RTS.
#pragma once

#include "link/PortRoutes.h"

#include <optional>

namespace tq::link {

// The two control lines of a port.
class ControlLines {
public:
    virtual ~ControlLines() = default;
    virtual bool SetDtr(bool high) = 0;
    virtual bool SetRts(bool high) = 0;
};

struct LineLevels {
    bool dtr = false;
    bool rts = false;
    bool operator==(const LineLevels&) const = default;
};

// The levels a choice sets; nothing for "as the system raises them".
std::optional<LineLevels> LevelsFor(LineControl lines);

// Sets the lines as chosen. False when the port refused one (a
// pseudo-terminal has no control lines; the port is no worse for it).
bool ApplyLineControl(LineControl lines, ControlLines& port);

} // namespace tq::link
