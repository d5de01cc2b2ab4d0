// The soak: many transfers of every kind, one after another in one process,
// against the virtual radio on a pseudo-terminal of the process's own, about
// a third of them failing on purpose at a random command. After each one:
// the outcome and its message, the image (what a clean read brought is what
// the radio holds; what a clean write sent is what the radio keeps; a failure
// got exactly as far as the fault campaign says), and that the next one
// succeeds. Open file descriptors, threads and resident memory are measured
// at the start and every hundred transfers, and none may grow.
//
// soak [--transfers N] [--seed S]: N of each kind (default 1000). Runs at
// full speed: no line pacing, the pauses between exchanges skipped, and a
// missing reply given up after a tenth of a second.
#include "SoakSupport.h"

#include "link/Transfers.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace tq;
using namespace tq::soak;

namespace {

struct Options {
    int perKind = 1000;
    unsigned seed = 380;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (name == "--transfers" && value > 0) {
            options.perKind = static_cast<int>(value);
        } else if (name == "--seed" && value >= 0) {
            options.seed = static_cast<unsigned>(value);
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

// Which fault, and where, for a transfer; most go clean.
std::optional<PlannedFault> PickFault(std::mt19937& random, const TransferKind& kind) {
    // Every other transfer at most can fail (the one after a failure must
    // succeed), so half of those that may fail do: a third in all.
    if (random() % 2 != 0) {
        return std::nullopt;
    }
    // Silent and flood each cost the two-second time-out, so they are rare.
    struct Weighted {
        Fault fault;
        unsigned weight;
    };
    static const Weighted weights[] = {{Fault::Short, 30},  {Fault::NoOk, 30},
                                       {Fault::HangUp, 25}, {Fault::DropWrite, 25},
                                       {Fault::Silent, 2},  {Fault::Flood, 1}};
    for (;;) {
        unsigned pick = random() % 113;
        Fault fault = Fault::Short;
        for (const auto& w : weights) {
            if (pick < w.weight) {
                fault = w.fault;
                break;
            }
            pick -= w.weight;
        }
        std::vector<int> commands = CommandsFor(kind, fault);
        if (!commands.empty()) {
            return PlannedFault{fault, commands[random() % commands.size()]};
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: soak [--transfers N] [--seed S]\n");
        return 64;
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    std::mt19937 random(options.seed);
    Soak soak(dir.filePath("radio").toStdString());

    std::vector<const TransferKind*> order;
    for (const TransferKind& kind : TransferKinds()) {
        order.insert(order.end(), static_cast<size_t>(options.perKind), &kind);
    }
    std::shuffle(order.begin(), order.end(), random);

    const auto started = std::chrono::steady_clock::now();
    const Resources atStart = MeasureResources();
    std::vector<Resources> checkpoints;
    std::printf("%8s %6s %8s %10s %8s\n", "transfer", "fds", "threads", "rss_kib", "seconds");
    const auto print = [&](size_t done, const Resources& r) {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        std::printf("%8zu %6d %8d %10ld %8.1f\n", done, r.fds, r.threads, r.rssKib,
                    elapsed.count());
        std::fflush(stdout);
    };
    print(0, atStart);

    std::array<int, kFaultKinds> faultCounts{};
    // Where the time goes: clean transfers by kind, failing ones by fault.
    std::array<double, 5> cleanSeconds{};
    std::array<int, 5> cleanCounts{};
    std::array<double, kFaultKinds> faultSeconds{};
    bool afterFault = false;
    for (size_t i = 0; i < order.size(); ++i) {
        // A transfer right after a failed one must succeed: it is never
        // given a fault of its own.
        const auto fault = afterFault ? std::nullopt : PickFault(random, *order[i]);
        if (fault) {
            ++faultCounts[static_cast<size_t>(fault->fault)];
        }
        const auto runStarted = std::chrono::steady_clock::now();
        soak.Run(*order[i], fault);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - runStarted;
        if (fault) {
            faultSeconds[static_cast<size_t>(fault->fault)] += took.count();
        } else {
            cleanSeconds[static_cast<size_t>(order[i]->kind)] += took.count();
            ++cleanCounts[static_cast<size_t>(order[i]->kind)];
        }
        afterFault = fault.has_value();
        if ((i + 1) % 100 == 0) {
            soak.ReplaceRadio(); // its command log only grows
            checkpoints.push_back(MeasureResources());
            print(i + 1, checkpoints.back());
        }
    }

    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    std::printf("%zu transfers in %.1f s; faults:", order.size(), elapsed.count());
    for (size_t f = 0; f < kFaultKinds; ++f) {
        std::printf(" %s %d", FaultName(static_cast<Fault>(f)), faultCounts[f]);
    }
    std::printf("\n");
    std::printf("clean transfers, mean ms:");
    for (const TransferKind& kind : TransferKinds()) {
        const auto k = static_cast<size_t>(kind.kind);
        std::printf(" %s %.2f", kind.name,
                    cleanCounts[k] > 0 ? 1000.0 * cleanSeconds[k] / cleanCounts[k] : 0.0);
    }
    std::printf("\nfailing transfers, mean ms:");
    for (size_t f = 0; f < kFaultKinds; ++f) {
        std::printf(" %s %.2f", FaultName(static_cast<Fault>(f)),
                    faultCounts[f] > 0 ? 1000.0 * faultSeconds[f] / faultCounts[f] : 0.0);
    }
    std::printf("\n");

    int failures = soak.Failures();
    // The first hundred transfers warm up the allocator and Qt; from then on
    // resident memory must stay where it was.
    for (const Resources& r : checkpoints) {
        if (r.fds != atStart.fds || r.threads != atStart.threads ||
            r.rssKib > checkpoints.front().rssKib + kRssSlackKib) {
            std::printf("resources grew: %d fds, %d threads, %ld KiB\n", r.fds, r.threads,
                        r.rssKib);
            ++failures;
            break;
        }
    }
    std::printf("%s: %d failed checks\n", failures == 0 ? "PASS" : "FAIL", failures);
    return failures == 0 ? 0 : 1;
}
