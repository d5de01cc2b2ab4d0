// Read Settings and Write Settings.
#include "codec/DialCodec.h"
#include "codec/SettingsCodec.h"
#include "codec/VfoCodec.h"
#include "link/BlockList.h"
#include "link/MemoryMap.h"
#include "link/Protocol.h"
#include "link/TransferSteps.h"

namespace tq::link {

using namespace detail;

namespace {

// The VFO decoder writes its row and the Repeater-access row; a record it
// rejects leaves all of them as they were.
bool DecodeVfoRow(Image& image, std::string_view record, int row) {
    const auto text = image.VfoText;
    const auto value = image.VfoValue;
    const bool changed = image.DataChanged;
    if (DecodeVFOData(image, record, row)) {
        return true;
    }
    image.VfoText = text;
    image.VfoValue = value;
    image.DataChanged = changed;
    return false;
}

struct SettingsBlocks {
    std::string line1;
    std::string line2;
    double repeaterFrequency = 0;
    std::vector<Block> blocks; // in the order of the list
};

// Everything Write Settings sends, encoded from a copy of the image taken now.
SettingsBlocks EncodeSettings(const Image& image, const std::vector<BlockPlace>& places) {
    Image work = image;
    MakeSettingsData(work);
    // Encoding a VFO record sets the Repeater-access row's frequency number;
    // the image gets it when the first row goes out.
    MakeVFOData1(work, RowVfo);
    SettingsBlocks result{
        work.SettingsLine1, work.SettingsLine2, work.VfoValue[RowRepeater][ColFreq], {}};
    result.blocks = EncodeBlocks(std::move(work), places);
    return result;
}

} // namespace

Outcome ReadSettings(RadioLink& link, Image& image, TransferObserver& observer) {
    if (!link.EnsureOpen()) {
        return Finish(observer, Outcome::PortNotOpened);
    }
    const std::vector<BlockPlace> places = SettingsBlockList(kVfoRowsRead);
    std::string first; // a VFO row is decoded only when both of its blocks are in
    for (size_t i = 0; i < places.size(); ++i) {
        const BlockPlace& place = places[i];
        if (i > 0) {
            link.Wait(kPause);
        }
        const BlockReply reply = link.ReadBlock(place.address);
        if (!reply.accepted) {
            return Finish(observer, FailureOf(reply.reply));
        }
        switch (place.holds) {
        case BlockHolds::SettingsLine1:
            Deliver(image, observer, {SettingsLineRecord{1, reply.data}});
            break;
        case BlockHolds::SettingsLine2: {
            Deliver(image, observer, {SettingsLineRecord{2, reply.data}});
            const bool changed = Marks(image, [&] { DecodeSettingsData(image); });
            observer.OnPiece({SettingsOf(image), changed});
            break;
        }
        case BlockHolds::VfoRow: {
            if (place.line == 0) {
                first = reply.data;
                break;
            }
            bool decoded = false;
            const bool changed = Marks(
                image, [&] { decoded = DecodeVfoRow(image, first + reply.data, place.record); });
            if (!decoded) {
                link.Note("VFO row " + std::to_string(place.record) + " rejected by the decoder");
                return Finish(observer, Outcome::RecordRejected);
            }
            observer.OnPiece({VfoRowOf(image, place.record), changed});
            if (place.record == kVfoRowsRead - 1) {
                observer.OnPiece({VfoRowsRead{}});
            }
            break;
        }
        case BlockHolds::DialMemory: {
            const bool changed =
                Marks(image, [&] { UpDateDialData(image, reply.data, place.record); });
            observer.OnPiece({DialOf(image, place.record), changed});
            break;
        }
        case BlockHolds::Channel:
            break; // not in the settings list
        }
    }
    link.Wait(kPause);
    link.TxEnd();
    return Finish(observer, Outcome::Success);
}

Outcome WriteSettings(RadioLink& link, Image& image, TransferObserver& observer) {
    const std::vector<BlockPlace> places = SettingsBlockList(kVfoRowsWritten);
    const SettingsBlocks encoded = EncodeSettings(image, places);
    if (!link.EnsureOpen()) {
        return Finish(observer, Outcome::PortNotOpened);
    }
    if (const auto failed = Identify(link)) {
        return Finish(observer, *failed);
    }
    Deliver(image, observer, {SettingsLinesRecord{encoded.line1, encoded.line2}});

    Reply reply;
    for (size_t i = 0; i < places.size(); ++i) {
        const BlockPlace& place = places[i];
        const bool vfo = place.holds == BlockHolds::VfoRow;
        if (i > 0) {
            link.Wait(vfo && place.line == 1 ? kLongPause : kPause);
        }
        if (vfo && place.line == 0 &&
            image.VfoValue[RowRepeater][ColFreq] != encoded.repeaterFrequency) {
            // What encoding the first row did to the Repeater-access row.
            Deliver(image, observer, {RepeaterFrequencyRecord{encoded.repeaterFrequency}});
        }
        if (!WriteAndReport(link, encoded.blocks[i], observer, reply)) {
            return Finish(observer, FailureOf(reply));
        }
    }
    link.Wait(kPause);
    link.TxEnd();
    return Finish(observer, Outcome::Success);
}

} // namespace tq::link
