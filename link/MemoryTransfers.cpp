// Read Memory and Write Memory.
#include "codec/MemCodec.h"
#include "link/MemoryMap.h"
#include "link/Protocol.h"
#include "link/TransferSteps.h"

namespace tq::link {

using namespace detail;

namespace {

// A record the codec rejects must not leave a half-decoded row behind: the
// channel keeps what it held, as after any other failure at that channel.
bool DecodeChannel(Image& image, std::string_view record, int channel) {
    const auto text = image.MemText[channel];
    const auto value = image.MemValue[channel];
    const bool flag = image.MemFlag[channel];
    const bool changed = image.DataChanged;
    if (DecodeMemData(image, record, channel)) {
        return true;
    }
    image.MemText[channel] = text;
    image.MemValue[channel] = value;
    image.MemFlag[channel] = flag;
    image.DataChanged = changed;
    return false;
}

} // namespace

Outcome ReadMemory(RadioLink& link, Image& image, TransferObserver& observer) {
    if (!link.EnsureOpen()) {
        return Finish(observer, Outcome::ComPortErrorBranch);
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        observer.OnProgress(channel, kChannelMaximum);
        const BlockReply first = link.ReadBlock(ChannelBlock(channel, 0));
        if (!first.accepted) {
            return Finish(observer, FailureOf(first.reply));
        }
        link.Wait(kPause);
        const BlockReply second = link.ReadBlock(ChannelBlock(channel, 1));
        if (!second.accepted) {
            return Finish(observer, FailureOf(second.reply));
        }
        link.Wait(kPause);
        if (!DecodeChannel(image, first.data + second.data, channel)) {
            link.Note("channel " + std::to_string(channel) + " rejected by the decoder");
            return Finish(observer, Outcome::ComPortErrorBranch);
        }
        observer.OnChannelDecoded(image, channel);
    }
    link.Wait(kPause);
    link.TxEnd();
    return Finish(observer, Outcome::Success);
}

Outcome WriteMemory(RadioLink& link, const Image& image, TransferObserver& observer) {
    // Encoded up front: the radio gets the image as it stood when the
    // transfer started, whatever happens to it meanwhile.
    std::vector<Block> blocks;
    blocks.reserve(2 * kChannelCount);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        blocks.push_back({ChannelBlock(channel, 0), MakeMemData1(image, channel)});
        blocks.push_back({ChannelBlock(channel, 1), MakeMemData2(image, channel)});
    }
    if (!link.EnsureOpen()) {
        return Finish(observer, Outcome::ComPortErrorBranch);
    }
    observer.OnProgress(0, kChannelMaximum);
    if (const auto failed = Identify(link)) {
        return Finish(observer, *failed);
    }
    std::string reply;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        observer.OnProgress(channel, kChannelMaximum);
        link.Wait(kPause);
        if (!WriteAndReport(link, blocks[2 * channel], observer, reply)) {
            return Finish(observer, FailureOf(reply));
        }
        link.Wait(kPause);
        if (!WriteAndReport(link, blocks[2 * channel + 1], observer, reply)) {
            return Finish(observer, FailureOf(reply));
        }
    }
    link.Wait(kPause);
    link.TxEnd();
    return Finish(observer, Outcome::Success);
}

} // namespace tq::link
