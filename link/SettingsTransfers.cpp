// Read Settings and Write Settings.
#include "codec/DialCodec.h"
#include "codec/SettingsCodec.h"
#include "codec/VfoCodec.h"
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
    std::vector<Block> blocks; // in the order they are written
};

// Everything Write Settings sends, encoded from a copy of the image taken now.
SettingsBlocks EncodeSettings(const Image& image) {
    Image work = image;
    MakeSettingsData(work);
    SettingsBlocks result{work.SettingsLine1, work.SettingsLine2, {}};
    result.blocks.push_back({kSettingsBlock1, work.SettingsLine1});
    result.blocks.push_back({kSettingsBlock2, work.SettingsLine2});
    for (int row = 0; row < kVfoRowsWritten; ++row) {
        result.blocks.push_back({VfoBlock(row, 0), MakeVFOData1(work, row)});
        result.blocks.push_back({VfoBlock(row, 1), MakeVFOData2(work, row)});
    }
    for (int memory = 0; memory < kDialCount; ++memory) {
        result.blocks.push_back({DialBlock(memory), MakeDialData(work, memory)});
    }
    return result;
}

} // namespace

Outcome ReadSettings(RadioLink& link, Image& image, TransferObserver& observer) {
    if (!link.EnsureOpen()) {
        return Finish(observer, Outcome::ComPortErrorBranch);
    }
    BlockReply reply = link.ReadBlock(kSettingsBlock1);
    if (!reply.accepted) {
        return Finish(observer, FailureOf(reply.reply));
    }
    image.SettingsLine1 = reply.data;
    observer.OnSettingsLineStored(image, 1);
    link.Wait(kPause);
    reply = link.ReadBlock(kSettingsBlock2);
    if (!reply.accepted) {
        return Finish(observer, FailureOf(reply.reply));
    }
    image.SettingsLine2 = reply.data;
    observer.OnSettingsLineStored(image, 2);
    DecodeSettingsData(image);
    observer.OnSettingsDecoded(image);

    for (int row = 0; row < kVfoRowsRead; ++row) {
        link.Wait(kPause);
        const BlockReply first = link.ReadBlock(VfoBlock(row, 0));
        if (!first.accepted) {
            return Finish(observer, FailureOf(first.reply));
        }
        link.Wait(kPause);
        const BlockReply second = link.ReadBlock(VfoBlock(row, 1));
        if (!second.accepted) {
            return Finish(observer, FailureOf(second.reply));
        }
        if (!DecodeVfoRow(image, first.data + second.data, row)) {
            link.Note("VFO row " + std::to_string(row) + " rejected by the decoder");
            return Finish(observer, Outcome::ComPortErrorBranch);
        }
        observer.OnVfoRowDecoded(image, row);
    }
    ClearRepeaterHiddenTexts(image);
    observer.OnVfoRowsRead(image);

    for (int memory = 0; memory < kDialCount; ++memory) {
        link.Wait(kPause);
        reply = link.ReadBlock(DialBlock(memory));
        if (!reply.accepted) {
            return Finish(observer, FailureOf(reply.reply));
        }
        UpDateDialData(image, reply.data, memory);
        observer.OnDialDecoded(image, memory);
    }
    link.Wait(kPause);
    link.TxEnd();
    return Finish(observer, Outcome::Success);
}

Outcome WriteSettings(RadioLink& link, Image& image, TransferObserver& observer) {
    const SettingsBlocks encoded = EncodeSettings(image);
    if (!link.EnsureOpen()) {
        return Finish(observer, Outcome::ComPortErrorBranch);
    }
    if (const auto failed = Identify(link)) {
        return Finish(observer, *failed);
    }
    image.SettingsLine1 = encoded.line1;
    image.SettingsLine2 = encoded.line2;
    observer.OnSettingsLinesMade(image);

    const auto& blocks = encoded.blocks;
    std::string reply;
    size_t next = 0;
    if (!WriteAndReport(link, blocks[next++], observer, reply)) {
        return Finish(observer, FailureOf(reply));
    }
    link.Wait(kPause);
    if (!WriteAndReport(link, blocks[next++], observer, reply)) {
        return Finish(observer, FailureOf(reply));
    }
    for (int row = 0; row < kVfoRowsWritten; ++row) {
        link.Wait(kPause);
        // What encoding the first row did to the Repeater-access row.
        image.VfoValue[RowRepeater][ColFreq] = 145.0;
        if (!WriteAndReport(link, blocks[next++], observer, reply)) {
            return Finish(observer, FailureOf(reply));
        }
        link.Wait(kLongPause);
        if (!WriteAndReport(link, blocks[next++], observer, reply)) {
            return Finish(observer, FailureOf(reply));
        }
    }
    for (int memory = 0; memory < kDialCount; ++memory) {
        link.Wait(kPause);
        if (!WriteAndReport(link, blocks[next++], observer, reply)) {
            return Finish(observer, FailureOf(reply));
        }
    }
    link.Wait(kPause);
    link.TxEnd();
    return Finish(observer, Outcome::Success);
}

} // namespace tq::link
