/*
 * Plays the radio's end of the dialogue, one character at a time. Receive gathers a line, counts
 * it, has Answer carry it out on the shared memory, and then alters the reply as the fault plan
 * says. Refusals and dropped writes are decided inside Answer, since they change what is stored;
 * the other faults are applied in Receive. ParseFault builds the plan from text.
 */
#include "emulator/RadioProtocol.h"

#include <charconv>

namespace tq::emulator {

namespace {

constexpr std::string_view kOk = "OK\r\n";
constexpr std::string_view kNg = "NG\r\n";
constexpr const char* kFaultForms =
    ": expected silent-after=N, short=N, no-ok=N, hangup=N, drop-write=N or flood=N";
// A line this long is no command; the radio forgets it rather than grow.
constexpr size_t kLongestLine = 128;

std::optional<int> ParseAddress(std::string_view digits) {
    int address = 0;
    if (digits.size() != 4) {
        return std::nullopt;
    }
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + 4, address, 16);
    if (ec != std::errc() || end != digits.data() + 4 || !RadioMemory::IsBlockAddress(address)) {
        return std::nullopt;
    }
    return address;
}

} // namespace

bool ParseFault(std::string_view faultText, FaultPlan& plan, std::string& error) {
    // Without a "=", the whole text becomes the name and n stays -1, which the range test below
    // turns into an error.
    const auto eq = faultText.find('=');
    const std::string_view name = faultText.substr(0, eq);
    int n = -1;
    if (eq != std::string_view::npos) {
        const std::string_view value = faultText.substr(eq + 1);
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (ec != std::errc() || end != value.data() + value.size() || value.empty()) {
            n = -1;
        }
    }
    // silent-after=0 is valid and silences the radio from the first command. The other faults name
    // a command, and those count from 1.
    const int least = name == "silent-after" ? 0 : 1;
    if (n < least) {
        error = "--fault " + std::string(faultText) + kFaultForms;
        return false;
    }
    if (name == "silent-after") {
        // A repeated silent-after replaces the earlier number, while the other faults collect
        // theirs in sets.
        plan.silentAfter = n;
    } else if (name == "short") {
        plan.shortReplies.insert(n);
    } else if (name == "no-ok") {
        plan.noOk.insert(n);
    } else if (name == "hangup") {
        plan.hangUps.insert(n);
    } else if (name == "drop-write") {
        plan.dropWrites.insert(n);
    } else if (name == "flood") {
        plan.floods.insert(n);
    } else {
        error = "--fault " + std::string(faultText) + kFaultForms;
        return false;
    }
    return true;
}

std::optional<Reaction> RadioProtocol::Receive(char c) {
    if (c != '\r') {
        // Further characters are dropped, but the line still ends at its CR, is counted, and gets
        // "NG". The longest valid command, a write, has 41 characters.
        if (line_.size() < kLongestLine) {
            line_ += c;
        }
        return std::nullopt;
    }
    std::string line = std::move(line_);
    // A moved-from string has unspecified contents, so it is cleared before the next command is
    // gathered.
    line_.clear();
    if (line.empty()) {
        return std::nullopt;
    }
    // Counted before the faults are looked up, so the first command is number 1. Empty lines have
    // already returned and don't count.
    ++count_;
    last_ = line;
    // Comes before Answer, so a write at this number is not stored.
    if (faults_.hangUps.count(count_)) {
        Reaction reaction;
        reaction.hangUp = true;
        return reaction;
    }
    Reaction reaction = Answer(line);
    // The command has already been carried out here; only its reply changes. A flood wins over
    // silence, and silence over a short reply. With silentAfter 2, commands 1 and 2 are answered
    // and 3 is not.
    if (faults_.floods.count(count_)) {
        reaction.answer.clear();
        reaction.flood = true;
    } else if (faults_.silentAfter >= 0 && count_ > faults_.silentAfter) {
        reaction.answer.clear();
    } else if (faults_.shortReplies.count(count_) && !reaction.answer.empty()) {
        reaction.answer.erase(0, 1);
    }
    return reaction;
}

Reaction RadioProtocol::Answer(std::string_view line) {
    Reaction reaction;
    const bool refuse = faults_.noOk.count(count_) > 0;
    if (line == "TQ380") {
        reaction.answer = refuse ? kNg : kOk;
        return reaction;
    }
    if (line == "AL~E") {
        reaction.answer = kOk;
        reaction.ended = true;
        return reaction;
    }
    // "NG" stands unless a read or a write below succeeds.
    reaction.answer = kNg;
    if (!line.starts_with("AL~F") || line.size() < 9) {
        return reaction;
    }
    const auto address = ParseAddress(line.substr(4, 4));
    if (!address) {
        return reaction;
    }
    const std::string_view rest = line.substr(8);
    if (rest == "R") {
        reaction.answer = memory_.BlockDigits(*address) + "\r\n";
    } else if (rest.size() == 33 && rest[0] == 'W' && !refuse) {
        // A dropped write is checked like any other, on a copy that is let go.
        const bool stored = faults_.dropWrites.count(count_)
                                ? RadioMemory(memory_).StoreBlockDigits(*address, rest.substr(1))
                                : memory_.StoreBlockDigits(*address, rest.substr(1));
        if (stored) {
            reaction.answer = kOk;
        }
    }
    return reaction;
}

} // namespace tq::emulator
