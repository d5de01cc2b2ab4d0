// A record of the dialogue with the radio (every command sent, every reply
// received, with the time), so that a cable or port problem can be seen.
#pragma once

#include "link/Reply.h"

#include "link/Port.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace tq::link {

class DialogueTrace {
public:
    virtual ~DialogueTrace() = default;
    virtual void OnSent(std::string_view command) = 0;
    // What TxCommand returns: everything collected for the command, and
    // whether it failed.
    virtual void OnReply(const Reply& reply) = 0;
    virtual void OnNote(std::string_view text) = 0;
};

// Control characters as <CR>, <LF> (others as <xx> in hex); the rest as is.
std::string ShowControls(std::string_view text);

// Writes the trace as text lines, "     12 ms  > AL~F0200R<CR>", with the
// milliseconds counted from the trace's creation.
class TraceFile final : public DialogueTrace {
public:
    TraceFile() = default;
    ~TraceFile() override;
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    bool Open(const std::string& path);
    void OnSent(std::string_view command) override;
    void OnReply(const Reply& reply) override;
    void OnNote(std::string_view text) override;

private:
    void WriteLine(std::string_view marker, std::string_view text);

    std::FILE* file_ = nullptr;
    Clock::time_point start_ = Clock::now();
};

} // namespace tq::link
