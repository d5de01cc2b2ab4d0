/*
 * Sends the blocks in which an image differs from a base, reads them back and sorts out which ones
 * the radio confirmed. WriteChanges compares the two encodings block by block, runs the write
 * dialogue and then a separate read-back, and fills one result as it goes. ApplyConfirmedBlocks
 * later uses that result to bring the base up to date, record by record. The comparison rests on
 * block lists and encodings that share one order, since blocks are paired by index alone.
 */
#include "link/ChangesWrite.h"

#include "codec/SettingsCodec.h"
#include "core/Piece.h"
#include "link/MemoryMap.h"
#include "link/Protocol.h"
#include "link/TransferSteps.h"

#include <algorithm>

namespace tq::link {

using namespace detail;

namespace {

constexpr int kVariantA = 3;
constexpr int kVariantT = 0;

int RadioVariant(const Image& image) {
    return image.Variant() == kVariantA ? kVariantT : image.Variant();
}

// The pause before a block, as the full write that sends it makes it. A
// settings block that opens the dialogue has the identification's pause.
int PauseBefore(const BlockPlace& place, bool first) {
    // Tested before the first-block case, so the second line of a row keeps its long pause even
    // when it is the only changed block and opens the dialogue.
    if (place.holds == BlockHolds::VfoRow && place.line == 1) {
        return kLongPause;
    }
    if (place.holds == BlockHolds::Channel) {
        return kPause; // Write Memory pauses before every block, the first too
    }
    return first ? 0 : kPause;
}

// Hands on the read-back's progress after the writes', so that one count
// runs over both dialogues, and keeps the read-back's end to itself.
class ReadBackProgress final : public TransferObserver {
public:
    ReadBackProgress(TransferObserver& observer, int offset, int maximum)
        : observer_(observer), offset_(offset), maximum_(maximum) {}
    // With three changed blocks the offset is 3 and the maximum 5, so a read-back value of 2 goes
    // on as 5. The read-back's own maximum is dropped.
    void OnProgress(int value, int) override { observer_.OnProgress(offset_ + value, maximum_); }

private:
    TransferObserver& observer_;
    int offset_;
    int maximum_;
};

// The write dialogue: Success, or the outcome of the exchange that failed.
Outcome SendChanges(RadioLink& link, const std::vector<ChangedBlock>& changed,
                    TransferObserver& observer, int maximum) {
    if (!link.EnsureOpen()) {
        return Outcome::PortNotOpened;
    }
    observer.OnProgress(0, maximum);
    if (const auto failed = Identify(link)) {
        return *failed;
    }
    // Shared by the whole loop; after a failed write it holds the reply from which the outcome is
    // made.
    Reply reply;
    for (size_t i = 0; i < changed.size(); ++i) {
        observer.OnProgress(static_cast<int>(i), maximum);
        if (const int pause = PauseBefore(changed[i].place, i == 0); pause > 0) {
            link.Wait(pause);
        }
        if (!WriteAndReport(link, changed[i].block, observer, reply)) {
            return FailureOf(reply);
        }
    }
    link.Wait(kPause);
    link.TxEnd();
    return Outcome::Success;
}

// Each return of WriteChanges passes through here, which is what keeps OnFinished to one call. A
// refused base and an empty change list both report Success here; only the status tells them
// apart.
ChangesWriteResult Done(TransferObserver& observer, ChangesWriteResult result) {
    observer.OnFinished(result.outcome);
    return result;
}

// Which record a block belongs to; the two settings lines are one record,
// since both are made from the same controls.
struct RecordKey {
    BlockHolds holds;
    int record;
    bool operator==(const RecordKey&) const = default;
};

// The line is left out of the key, so both blocks of channel 12 give the same one and are later
// judged together.
RecordKey KeyOf(const BlockPlace& place) {
    if (place.holds == BlockHolds::SettingsLine2) {
        return {BlockHolds::SettingsLine1, 0};
    }
    return {place.holds, place.record};
}

// Through the pieces a transfer delivers, so the base takes a record exactly
// as a read of it would have brought it.
void CopyRecord(Image& base, const Image& written, const RecordKey& key) {
    switch (key.holds) {
    case BlockHolds::SettingsLine1:
    case BlockHolds::SettingsLine2: {
        // MakeSettingsData changes the image it is given, and the written image must stay as it
        // is.
        Image work = written;
        MakeSettingsData(work); // the lines as they were sent
        ApplyPiece(base, {SettingsOf(work)});
        break;
    }
    case BlockHolds::VfoRow:
        ApplyPiece(base, {VfoRowOf(written, key.record)});
        break;
    case BlockHolds::Channel:
        ApplyPiece(base, {ChannelOf(written, key.record)});
        break;
    case BlockHolds::DialMemory:
        ApplyPiece(base, {DialOf(written, key.record)});
        break;
    }
}

} // namespace

// The order here must stay that of EncodeWrite, settings before memory, because FindChangedBlocks
// matches place i with block i.
std::vector<BlockPlace> WritePlaces(WriteScope scope) {
    std::vector<BlockPlace> places;
    if (scope != WriteScope::Memory) {
        places = SettingsBlockList(kVfoRowsWritten);
    }
    if (scope != WriteScope::Settings) {
        const std::vector<BlockPlace> memory = MemoryBlockList();
        places.insert(places.end(), memory.begin(), memory.end());
    }
    return places;
}

std::vector<Block> EncodeWrite(const Image& image, WriteScope scope) {
    std::vector<Block> blocks;
    if (scope != WriteScope::Memory) {
        // The settings lines are made on a copy, so the caller's image and the memory half below
        // are untouched by it.
        Image work = image;
        MakeSettingsData(work); // as Write Settings does once identified
        blocks = EncodeBlocks(std::move(work), SettingsBlockList(kVfoRowsWritten));
    }
    if (scope != WriteScope::Settings) {
        const std::vector<Block> memory = EncodeBlocks(image, MemoryBlockList());
        blocks.insert(blocks.end(), memory.begin(), memory.end());
    }
    return blocks;
}

std::vector<ChangedBlock> FindChangedBlocks(const Image& image, const Image& base,
                                            WriteScope scope) {
    const std::vector<BlockPlace> places = WritePlaces(scope);
    const std::vector<Block> blocks = EncodeWrite(image, scope);
    // The base goes through the same encoding, its settings lines made anew from its own controls,
    // so lines left stale in either image don't count as a change.
    const std::vector<Block> baseBlocks = EncodeWrite(base, scope);
    std::vector<ChangedBlock> changed;
    for (size_t i = 0; i < places.size(); ++i) {
        if (blocks[i].digits != baseBlocks[i].digits) {
            changed.push_back({places[i], blocks[i], baseBlocks[i].digits});
        }
    }
    return changed;
}

bool IsSameRadioModel(const Image& image, const Image& base) {
    return RadioVariant(image) == RadioVariant(base) && image.CloneKindA == base.CloneKindA;
}

ChangesWriteResult WriteChanges(RadioLink& link, const Image& image, const Image& base,
                                WriteScope scope, TransferObserver& observer) {
    ChangesWriteResult result;
    if (!IsSameRadioModel(image, base)) {
        result.status = ChangesStatus::BaseMismatch;
        return Done(observer, std::move(result));
    }
    result.changed = FindChangedBlocks(image, base, scope);
    if (result.changed.empty()) {
        result.status = ChangesStatus::NothingToWrite;
        return Done(observer, std::move(result));
    }
    const int count = static_cast<int>(result.changed.size());
    // At least one block is left here, so the maximum is never below 1. Three blocks give 5: the
    // writes report 0 to 2 and the read-back goes on from 3.
    const int maximum = 2 * count - 1;

    result.outcome = SendChanges(link, result.changed, observer, maximum);
    // Blocks accepted before the failure are not listed as confirmed, so ApplyConfirmedBlocks
    // leaves the base as it was.
    if (result.outcome != Outcome::Success) {
        result.status = ChangesStatus::WriteFailed;
        return Done(observer, std::move(result));
    }

    // Built in the order of the changed list, so an index from the comparison below fits both
    // lists.
    std::vector<Block> sent;
    sent.reserve(result.changed.size());
    for (const ChangedBlock& block : result.changed) {
        sent.push_back(block.block);
    }
    std::vector<Block> received;
    ReadBackProgress progress(observer, count, maximum);
    result.outcome = ReadBackBlocks(link, sent, received, progress);
    // What came back before a failure still confirms those blocks.
    const ReadBackComparison comparison = CompareReadBack(sent, received);
    for (const size_t i : comparison.same) {
        result.confirmed.push_back(result.changed[i]);
    }
    if (const auto i = comparison.firstDifferent) {
        result.mismatch = BlockMismatch{result.changed[*i], received[*i].digits};
        link.Note("block " + AddressText(sent[*i].address) + " (" +
                  DescribeBlock(result.changed[*i].place) + ") sent " + sent[*i].digits +
                  ", read back " + received[*i].digits);
    }
    // A failed dialogue outranks a difference: the status is then ReadBackFailed, though a
    // mismatch found before the failure stays in the result.
    if (result.outcome != Outcome::Success) {
        result.status = ChangesStatus::ReadBackFailed;
    } else {
        result.status = result.mismatch ? ChangesStatus::VerifyError : ChangesStatus::Written;
    }
    return Done(observer, std::move(result));
}

void ApplyConfirmedBlocks(Image& base, const Image& written, const ChangesWriteResult& result) {
    std::vector<RecordKey> done;
    for (const ChangedBlock& block : result.confirmed) {
        const RecordKey key = KeyOf(block.place);
        // A record is decided once, at its first confirmed block; its second block could not
        // change the answer.
        if (std::find(done.begin(), done.end(), key) != done.end()) {
            continue;
        }
        // If both lines of channel 12 changed and only one was confirmed, this is false and the
        // base keeps the channel. If only one line changed, its confirmation is enough, because
        // the other line encodes alike in both images.
        const bool whole = std::all_of(
            result.changed.begin(), result.changed.end(), [&](const ChangedBlock& changed) {
                return !(KeyOf(changed.place) == key) ||
                       std::find(result.confirmed.begin(), result.confirmed.end(), changed) !=
                           result.confirmed.end();
            });
        if (whole) {
            CopyRecord(base, written, key);
        }
        done.push_back(key);
    }
}

std::string DescribeBlock(const BlockPlace& place) {
    static const char* const kRows[] = {"VFO", "Call", "Repeater"};
    const std::string line = " line " + std::to_string(place.line + 1);
    switch (place.holds) {
    case BlockHolds::SettingsLine1:
        return "settings line 1";
    case BlockHolds::SettingsLine2:
        return "settings line 2";
    case BlockHolds::VfoRow:
        // A record outside 0 to 2 takes the nearest name instead of reading past the table; 5
        // would give Repeater.
        return std::string(kRows[std::clamp(place.record, 0, 2)]) + " row" + line;
    case BlockHolds::Channel:
        return "channel " + std::to_string(place.record) + line;
    case BlockHolds::DialMemory:
        // Records count from 0 and names from 1, so record 2 is M3.
        return "dialer memory M" + std::to_string(place.record + 1);
    }
    // Reached only by a value that is none of the enumerators, as each of those returns above.
    return {};
}

} // namespace tq::link
