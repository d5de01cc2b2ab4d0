// The command lines of the radio dialogue and the checks their replies must
// pass. Every reply is the line's echo of the command followed by the radio's
// answer, so the expected lengths count both.
#pragma once

#include <string>
#include <string_view>

namespace tq::link {

inline constexpr std::string_view kIdentifyCommand = "TQ380\r";
inline constexpr std::string_view kEndCommand = "AL~E\r";

// The dialogue's names of the exchanges that gave no reply (Reply::Text).
inline constexpr std::string_view kNoReply = "False01";    // no complete reply in time
inline constexpr std::string_view kPortFailed = "False00"; // the port itself failed

inline constexpr int kReplyLimitMs = 2000;
inline constexpr int kBlockDigits = 32;
inline constexpr int kReadReplyLength = 44;  // 10 echoed + 32 digits + CR LF
inline constexpr int kWriteReplyLength = 46; // 42 echoed + "OK" CR LF
// The longest answer the radio gives (a block's digits and CR LF), so that an
// exchange without an expected length still knows when a reply is too long.
inline constexpr int kLongestAnswer = kBlockDigits + 2;

// Four upper-case hex digits of a block address, leading zeros kept.
std::string AddressText(int address);
// "AL~F" address "R" CR.
std::string ReadCommand(int address);
// "AL~F" address "W" digits CR.
std::string WriteCommand(int address, std::string_view digits);

// The completion rule of an exchange: more than the echo plus three
// characters, the last one LF.
bool IsReplyComplete(std::string_view received, size_t commandLength);
// Whether a reply begins with the echo of command, as the line gives it.
bool IsEchoOf(std::string_view reply, std::string_view command);
// A reply exactly as long as the echo plus "OK" CR LF, and ending with it.
bool IsOkReply(std::string_view reply, size_t commandLength);
// The 32 digits of an accepted read reply (characters 11 to 42).
std::string_view ReadReplyData(std::string_view reply);

} // namespace tq::link
