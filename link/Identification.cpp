// Model identification (Auto Select) and reading written blocks back.
#include "link/MemoryMap.h"
#include "link/Protocol.h"
#include "link/TransferSteps.h"

namespace tq::link {

using namespace detail;

// The result is the number kept in opbModel and ConnectionResult::variant; -1 tells IdentifyModel
// that the code is unknown.
int VariantForModelCode(std::string_view code) {
    // Exact and case-sensitive: "aa" is no model code.
    if (code == "AA") {
        return 0;
    }
    if (code == "55") {
        return 1;
    }
    if (code == "33") {
        return 2;
    }
    return -1;
}

Outcome IdentifyModel(RadioLink& link, Image& image, TransferObserver& observer) {
    if (!link.EnsureOpen()) {
        return Finish(observer, Outcome::PortNotOpened);
    }
    if (const auto failed = Identify(link)) {
        return Finish(observer, *failed);
    }
    // From here on every failure, a port failure too, is a communication error.
    const BlockReply block = link.ReadBlock(kIdentificationBlock);
    if (!block.accepted) {
        return Finish(observer, Outcome::CommunicationError);
    }
    const std::string_view data = block.data;
    // With data "0000AA55", characters 4 and 5 are "AA" and give image kind A, and characters 6
    // and 7 are "55" and give variant 1.
    const int variant = VariantForModelCode(data.substr(6, 2));
    if (variant < 0) {
        link.Note("unknown model code " + std::string(data.substr(6, 2)));
        return Finish(observer, Outcome::CommunicationError);
    }
    // Selecting another model option is a change the user would make by a
    // click, which marks the image as changed.
    const bool changed = image.settings.opbModel != variant;
    // The record is delivered before the end command is sent, so a failure outcome does not mean
    // that the image is unchanged.
    Deliver(image, observer, {ModelRecord{variant, data.substr(4, 2) == "AA"}, changed});
    link.Wait(kPause);
    const BlockReply ended = link.SendExpectingOk(kEndCommand);
    return Finish(observer, ended.accepted ? Outcome::Success : Outcome::CommunicationError);
}

Outcome ReadBackBlocks(RadioLink& link, const std::vector<Block>& blocks,
                       std::vector<Block>& received, TransferObserver& observer) {
    received.clear();
    if (!link.EnsureOpen()) {
        return Finish(observer, Outcome::PortNotOpened);
    }
    // With no blocks, last is -1: the loop does not run, and the session still ends with success.
    const int last = static_cast<int>(blocks.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        observer.OnProgress(i, last);
        if (i > 0) {
            link.Wait(kPause);
        }
        const BlockReply reply = link.ReadBlock(blocks[static_cast<size_t>(i)].address);
        if (!reply.accepted) {
            // Blocks read before the failure stay in received, so a caller has to look at the
            // outcome before using the list.
            return Finish(observer, FailureOf(reply.reply));
        }
        received.push_back({blocks[static_cast<size_t>(i)].address, reply.data});
    }
    link.Wait(kPause);
    link.TxEnd();
    return Finish(observer, Outcome::Success);
}

// Compares pairs by position as far as both lists go; blocks missing from the shorter list count
// neither as the same nor as different. If the second of three pairs differs, same holds 0 and 2,
// and firstDifferent is 1.
ReadBackComparison CompareReadBack(const std::vector<Block>& sent,
                                   const std::vector<Block>& received) {
    ReadBackComparison comparison;
    for (size_t i = 0; i < received.size() && i < sent.size(); ++i) {
        if (received[i] == sent[i]) {
            comparison.same.push_back(i);
        } else if (!comparison.firstDifferent) {
            comparison.firstDifferent = i;
        }
    }
    return comparison;
}

} // namespace tq::link
