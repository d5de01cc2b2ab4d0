/*
 * Writes the radio dialogue to a text file, one flushed line per event. Commands, replies and
 * notes reach WriteLine with the markers >, < and #; commands and received data first pass through
 * ShowControls, so a carriage return cannot break a line. Open must succeed first, since lines are
 * dropped while there is no file.
 */
#include "link/Trace.h"

#include "link/Protocol.h"

#ifdef _WIN32
#include <cstdio>
#include <filesystem>
#include <string_view>
#endif

namespace tq::link {

std::string ShowControls(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        // Unsigned, because a plain char may be signed, and a byte such as 0xE9 would then be
        // negative and index outside the digits. 0x1B shows as <1B>.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            shown += "<CR>";
        } else if (c == '\n') {
            shown += "<LF>";
        } else if (byte < 0x20 || byte >= 0x7F) {
            constexpr char kDigits[] = "0123456789ABCDEF";
            shown += '<';
            shown += kDigits[byte >> 4];
            shown += kDigits[byte & 0xF];
            shown += '>';
        } else {
            shown += c;
        }
    }
    return shown;
}

TraceFile::~TraceFile() {
    if (file_) {
        std::fclose(file_);
    }
}

bool TraceFile::Open(const std::string& path) {
#ifdef _WIN32
    // The name is UTF-8 (the command line's, read wide): opened through the
    // wide call, so that any name works.
    const std::filesystem::path name(
        std::u8string_view(reinterpret_cast<const char8_t*>(path.data()), path.size()));
    file_ = ::_wfopen(name.c_str(), L"w");
#else
    file_ = std::fopen(path.c_str(), "w");
#endif
    // Restarts the clock, so times count from the opening rather than from construction.
    start_ = Clock::now();
    return file_ != nullptr;
}

void TraceFile::WriteLine(std::string_view marker, std::string_view text) {
    if (!file_) {
        return;
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    // The views need not end in a null, so each length is passed along.
    std::fprintf(file_, "%7lld ms  %.*s %.*s\n", static_cast<long long>(ms),
                 static_cast<int>(marker.size()), marker.data(), static_cast<int>(text.size()),
                 text.data());
    // Flushed line by line: a trace is wanted most when the run ends badly.
    std::fflush(file_);
}

void TraceFile::OnSent(std::string_view command) {
    WriteLine(">", ShowControls(command));
}

void TraceFile::OnReply(const Reply& reply) {
    // On a failure this is whatever arrived before it, shown ahead of the reason.
    const std::string received = ShowControls(reply.received);
    switch (reply.failure) {
    case ReplyFailure::None:
        WriteLine("<", received);
        break;
    case ReplyFailure::NoReply:
        WriteLine("<", received + "  (no complete reply within 2000 ms: " +
                           std::string(reply.Text()) + ")");
        break;
    case ReplyFailure::PortFailed:
        WriteLine("<", received + "  (the port failed: " + std::string(reply.Text()) + ")");
        break;
    }
}

void TraceFile::OnNote(std::string_view text) {
    WriteLine("#", text);
}

} // namespace tq::link
