/*
 * Runs the model identification on one port and turns its outcome into a finding and a line of
 * text. TestConnection puts a ListeningPort between the radio link and the given port, so that
 * both directions are recorded while the dialogue runs. When the dialogue fails as communication,
 * ClassifySilence compares the two records; when the port itself fails, its failure record gives
 * the cause. ConnectionText then words the result for the user.
 */
#include "link/ConnectionTest.h"

#include "core/Image.h"
#include "core/ModelNames.h"
#include "link/PortNames.h"
#include "link/RadioLink.h"
#include "link/Transfers.h"

namespace tq::link {

namespace {

// Nothing is kept, so the texts received are capped at what a long answer
// could be.
constexpr size_t kKeptCharacters = 4096;

void Keep(std::string& kept, std::string_view more) {
    // With 4000 characters kept, 96 more fit; at 4096 the count is 0 and the rest is dropped. The
    // min keeps the unsigned subtraction from wrapping below zero.
    kept.append(more.substr(0, kKeptCharacters - std::min(kKeptCharacters, kept.size())));
}

} // namespace

bool ListeningPort::Write(std::string_view data) {
    Keep(sent_, data);
    return target_.Write(data);
}

bool ListeningPort::ReadAvailable(std::string& received) {
    // New text is appended to what received already holds, so the old length marks where it
    // starts. It is kept even when the read reports failure.
    const size_t before = received.size();
    const bool ok = target_.ReadAvailable(received);
    Keep(received_, std::string_view(received).substr(before));
    return ok;
}

ConnectionFinding ClassifySilence(const std::string& sent, const std::string& received) {
    // The cable gives back every character sent, radio or no radio.
    if (received.size() <= sent.size() && sent.compare(0, received.size(), received) == 0) {
        // Sent "ABCD" and received "AB" or nothing ends here; "AX", or more text than was sent, is
        // garbled.
        return ConnectionFinding::NoAnswer;
    }
    return ConnectionFinding::Garbled;
}

ConnectionResult TestConnection(Port& port, DialogueTrace* trace) {
    ListeningPort listening(port);
    RadioLink link(listening, trace);
    Image scratch;
    TransferObserver quiet;
    ConnectionResult result;
    result.device = port.DeviceName();
    const Outcome outcome = IdentifyModel(link, scratch, quiet);
    switch (outcome) {
    case Outcome::Success:
        result.finding = ConnectionFinding::Answered;
        result.variant = scratch.settings.opbModel;
        result.kindA = scratch.CloneKindA;
        return result;
    // A port that fails while the identification block is read comes here too, because
    // IdentifyModel reports that as a communication error.
    case Outcome::CommunicationError:
        result.finding = ClassifySilence(listening.Sent(), listening.Received());
        return result;
    case Outcome::ComPortError:
    case Outcome::PortNotOpened:
    case Outcome::RecordRejected:
        break;
    }
    const PortFailure failure = port.Failure();
    result.systemText = failure.systemText;
    result.group = failure.group;
    switch (failure.cause) {
    case PortCause::NotPresent:
        result.finding = ConnectionFinding::NotPresent;
        break;
    case PortCause::PermissionDenied:
        result.finding = ConnectionFinding::Permission;
        break;
    case PortCause::InUse:
        result.finding = ConnectionFinding::InUse;
        break;
    // The dialogue has failed even if the port names no cause, so None still gives a failure.
    case PortCause::None:
    case PortCause::Other:
        result.finding = ConnectionFinding::PortFailed;
        break;
    }
    return result;
}

std::string ConnectionText(const ConnectionResult& result) {
    const std::string& device = result.device;
    switch (result.finding) {
    case ConnectionFinding::Answered:
        return ModelAndKindText(result.variant, result.kindA) + " on " + device;
    case ConnectionFinding::NotPresent:
        return device + " is not present: plug the cable in, or choose the port it is on";
    case ConnectionFinding::Permission:
        return device + ": permission denied; " +
               (result.group.empty() ? std::string("ask for access to the device")
                                     : "join the group " + result.group + " (sudo usermod -aG " +
                                           result.group + " $USER) and log in again");
    case ConnectionFinding::InUse:
        return device + " is in use by another program: close it and test again";
    case ConnectionFinding::PortFailed:
        return device + ": " + (result.systemText.empty() ? "the port failed" : result.systemText);
    case ConnectionFinding::NoAnswer:
        return "no answer on " + device +
               ": is the radio switched on in clone mode and the cable seated fully?";
    case ConnectionFinding::Garbled:
        return "a garbled answer on " + device +
               ": a cable of another kind or wiring, or another device on this port";
    }
    return {};
}

} // namespace tq::link
