// A radio (or a broken cable) that answers with characters that never end:
// the exchange gives up as soon as the reply is longer than any it accepts,
// fails as a wrong reply does, and keeps only a few hundred characters.
#include "link/Protocol.h"
#include "link/SerialPort.h"
#include "link/Transfers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace tq::test {
namespace {

using link::Outcome;

// The far end of a pseudo-terminal: silent until the first command line
// ends, then it writes digits as fast as the terminal takes them.
class FloodingRadio {
public:
    FloodingRadio() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) {
            char name[256];
            if (::ptsname_r(master_, name, sizeof name) == 0) {
                device_ = name;
            }
        }
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FloodingRadio() {
        stop_ = true;
        thread_.join();
        ::close(master_);
    }
    const std::string& Device() const { return device_; }
    long long Flooded() const { return flooded_; }

private:
    void Serve() {
        const std::string digits(4096, '5');
        char buffer[256];
        bool flooding = false;
        while (!stop_) {
            pollfd fd{master_, short(flooding ? POLLIN | POLLOUT : POLLIN), 0};
            if (::poll(&fd, 1, 10) <= 0) {
                continue;
            }
            if (fd.revents & POLLIN) {
                const ssize_t n = ::read(master_, buffer, sizeof buffer);
                flooding = flooding || (n > 0 && std::string_view(buffer, n).find('\r') !=
                                                     std::string_view::npos);
            }
            if (flooding && (fd.revents & POLLOUT)) {
                const ssize_t n = ::write(master_, digits.data(), digits.size());
                if (n > 0) {
                    flooded_ += n;
                }
            }
            if (fd.revents & (POLLHUP | POLLERR) && !(fd.revents & POLLIN)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }

    int master_ = -1;
    std::string device_;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::atomic<long long> flooded_ = 0;
};

// Remembers the longest reply an exchange kept and whether one ran to the limit.
struct ReplyWatch final : link::DialogueTrace {
    size_t longest = 0;
    bool timedOut = false;
    void OnSent(std::string_view) override {}
    void OnReply(const link::Reply& reply) override {
        longest = std::max(longest, reply.received.size());
        timedOut = timedOut || reply.failure == link::ReplyFailure::NoReply;
    }
    void OnNote(std::string_view) override {}
};

long PeakResidentKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct FloodCase {
    const char* name;
    std::function<Outcome(link::RadioLink&, Image&, link::TransferObserver&)> transfer;
};

// gtest names the case instead of dumping its bytes.
void PrintTo(const FloodCase& c, std::ostream* os) {
    *os << c.name;
}

class Flood : public testing::TestWithParam<FloodCase> {};

TEST_P(Flood, EndsTheExchangeAsAWrongReply) {
    FloodingRadio radio;
    ASSERT_FALSE(radio.Device().empty());
    link::SerialPort port(radio.Device());
    ReplyWatch watch;
    link::RadioLink dialogue(port, &watch);
    Image image;
    link::TransferObserver observer;

    const long before = PeakResidentKb();
    EXPECT_EQ(GetParam().transfer(dialogue, image, observer), Outcome::CommunicationError);
    const long grownKb = PeakResidentKb() - before;

    EXPECT_FALSE(watch.timedOut) << "the exchange collected until its limit";
    EXPECT_GT(watch.longest, link::kIdentifyCommand.size() + 4);
    // What the exchange keeps: past the longest reply by at most one read.
    EXPECT_LE(watch.longest, 1024u);
    // Collecting the flood for the whole limit took hundreds of megabytes.
    EXPECT_LT(grownKb, 32 * 1024) << radio.Flooded() << " characters flooded";
}

INSTANTIATE_TEST_SUITE_P(
    Transfers, Flood,
    testing::Values(FloodCase{"ReadMemory",
                              [](auto& l, auto& i, auto& o) { return link::ReadMemory(l, i, o); }},
                    FloodCase{
                        "Identification",
                        [](auto& l, auto& i, auto& o) { return link::IdentifyModel(l, i, o); }}),
    [](const testing::TestParamInfo<FloodCase>& info) { return info.param.name; });

} // namespace
} // namespace tq::test
