// What a radio job ended in, as one value, and the program's fixed text for
// it. The link's outcomes are among them; the job adds the refusals and the
// read-back that found something else.
#pragma once

#include "link/RadioLink.h"

namespace tq::jobs {

enum class Condition {
    Success,
    CommunicationError, // the link's outcomes, one for one
    ComPortError,
    PortNotOpened,
    RecordRejected,
    VerifyError,   // a block read back other than it was sent
    ModelMismatch, // the radio, or a changes base, is of another model or kind
    BaseMismatch,  // the radio does not hold the changes base
};

Condition ConditionOf(link::Outcome outcome);
// "", "Communication Error", "COM Port Error", "Verify Error", "Model
// Mismatch" or "Base Mismatch".
const char* ConditionMessage(Condition condition);
// Whether the line under the message names the port and its cause.
bool IsPortCondition(Condition condition);

} // namespace tq::jobs
