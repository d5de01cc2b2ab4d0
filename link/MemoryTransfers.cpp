// Read Memory and Write Memory.
#include "codec/MemCodec.h"
#include "link/BlockList.h"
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
        return Finish(observer, Outcome::PortNotOpened);
    }
    std::string first; // a channel is decoded only when both of its blocks are in
    for (const BlockPlace& place : MemoryBlockList()) {
        const int channel = place.record;
        if (observer.StopRequested()) {
            // The radio leaves clone mode as after a whole read; a channel
            // whose first block alone came is dropped, as a failure drops it.
            link.Note("stopped before channel " + std::to_string(channel) + " line " +
                      std::to_string(place.line));
            break;
        }
        if (place.line == 0) {
            observer.OnProgress(channel, kChannelMaximum);
        }
        const BlockReply reply = link.ReadBlock(place.address);
        if (!reply.accepted) {
            return Finish(observer, FailureOf(reply.reply));
        }
        link.Wait(kPause);
        if (place.line == 0) {
            first = reply.data;
            continue;
        }
        bool decoded = false;
        const bool changed =
            Marks(image, [&] { decoded = DecodeChannel(image, first + reply.data, channel); });
        if (!decoded) {
            link.Note("channel " + std::to_string(channel) + " rejected by the decoder");
            return Finish(observer, Outcome::RecordRejected);
        }
        observer.OnPiece({ChannelOf(image, channel), changed});
    }
    link.Wait(kPause);
    link.TxEnd();
    return Finish(observer, Outcome::Success);
}

Outcome WriteMemory(RadioLink& link, const Image& image, TransferObserver& observer) {
    // Encoded up front: the radio gets the image as it stood when the
    // transfer started, whatever happens to it meanwhile.
    const std::vector<BlockPlace> places = MemoryBlockList();
    const std::vector<Block> blocks = EncodeBlocks(image, places);
    if (!link.EnsureOpen()) {
        return Finish(observer, Outcome::PortNotOpened);
    }
    observer.OnProgress(0, kChannelMaximum);
    if (const auto failed = Identify(link)) {
        return Finish(observer, *failed);
    }
    Reply reply;
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i].line == 0) {
            observer.OnProgress(places[i].record, kChannelMaximum);
        }
        link.Wait(kPause);
        if (!WriteAndReport(link, blocks[i], observer, reply)) {
            return Finish(observer, FailureOf(reply));
        }
    }
    link.Wait(kPause);
    link.TxEnd();
    return Finish(observer, Outcome::Success);
}

} // namespace tq::link
