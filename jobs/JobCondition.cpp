/*
 * Turns link outcomes into job conditions and gives each condition its fixed English text. Three
 * conditions share the COM port text, so a caller cannot tell them apart by message and has to
 * keep the Condition itself.
 */
#include "jobs/JobCondition.h"

namespace tq::jobs {

Condition ConditionOf(link::Outcome outcome) {
    switch (outcome) {
    case link::Outcome::Success:
        return Condition::Success;
    case link::Outcome::CommunicationError:
        return Condition::CommunicationError;
    case link::Outcome::ComPortError:
        return Condition::ComPortError;
    case link::Outcome::PortNotOpened:
        return Condition::PortNotOpened;
    case link::Outcome::RecordRejected:
        return Condition::RecordRejected;
    }
    // Reached only by a value outside the enumerators, which then counts as a failure and not as a
    // success.
    return Condition::ComPortError;
}

const char* ConditionMessage(Condition condition) {
    switch (condition) {
    case Condition::Success:
        return link::OutcomeMessage(link::Outcome::Success);
    case Condition::CommunicationError:
        return link::OutcomeMessage(link::Outcome::CommunicationError);
    case Condition::ComPortError:
    case Condition::PortNotOpened:
    case Condition::RecordRejected:
        // Taken from the link's table, so job and link report a port failure in the same words.
        return link::OutcomeMessage(link::Outcome::ComPortError);
    case Condition::VerifyError:
        return "Verify Error";
    case Condition::ModelMismatch:
        return "Model Mismatch";
    case Condition::BaseMismatch:
        return "Base Mismatch";
    }
    return "";
}

bool IsPortCondition(Condition condition) {
    return condition == Condition::ComPortError || condition == Condition::PortNotOpened ||
           condition == Condition::RecordRejected;
}

} // namespace tq::jobs
