/*
 * Builds the block commands and tests replies by length and ending, counting the echoed command in
 * each.
 */
#include "link/Protocol.h"

namespace tq::link {

namespace {
constexpr std::string_view kOkAnswer = "OK\r\n";
constexpr std::string_view kBlockPrefix = "AL~F";
} // namespace

std::string AddressText(int address) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(4, '0');
    for (int i = 3; i >= 0; --i) {
        // The lowest four bits go in from the right: 0x1A0 gives "01A0", and bits above the
        // sixteenth are dropped.
        text[static_cast<size_t>(i)] = kDigits[address & 0xF];
        address >>= 4;
    }
    return text;
}

std::string ReadCommand(int address) {
    return std::string(kBlockPrefix) + AddressText(address) + "R\r";
}

std::string WriteCommand(int address, std::string_view digits) {
    return std::string(kBlockPrefix) + AddressText(address) + "W" + std::string(digits) + "\r";
}

bool IsReplyComplete(std::string_view received, size_t commandLength) {
    // A 10-character read command needs at least 14 characters here, so its echo alone never
    // completes.
    return received.size() > commandLength + 3 && received.back() == '\n';
}

bool IsEchoOf(std::string_view reply, std::string_view command) {
    return reply.starts_with(command);
}

bool IsOkReply(std::string_view reply, size_t commandLength) {
    return reply.size() == commandLength + kOkAnswer.size() && reply.ends_with(kOkAnswer);
}

std::string_view ReadReplyData(std::string_view reply) {
    // Skips the echo: prefix 4, address 4, "R" and CR. substr throws on fewer than 10 characters,
    // so check the length first.
    return reply.substr(10, kBlockDigits);
}

} // namespace tq::link
