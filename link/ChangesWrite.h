// Writing only what changed: the blocks whose encoding differs from a base
// image (the one last read from or written to the radio), sent in one
// write dialogue and then read back in a dialogue of their own. A radio owner
// who changed one channel waits for two blocks instead of four hundred.
#pragma once

#include "core/Image.h"
#include "link/BlockList.h"
#include "link/Transfers.h"

#include <optional>
#include <string>
#include <vector>

namespace tq::link {

// What a write covers: Write Settings, Write Memory, or both (in that order,
// as Write ALL sends them).
enum class WriteScope { Settings, Memory, All };

// The blocks a full write of the scope sends, in its order, encoded exactly as
// that write encodes them (the settings lines made from the controls first,
// the records through their encoders, on a copy of the image).
std::vector<BlockPlace> WritePlaces(WriteScope scope);
std::vector<Block> EncodeWrite(const Image& image, WriteScope scope);

struct ChangedBlock {
    BlockPlace place;
    Block block;            // what the radio is sent
    std::string baseDigits; // what the base holds there

    bool operator==(const ChangedBlock&) const = default;
};

// The blocks of a full write whose digits differ from the base's, in the
// order of the full write.
std::vector<ChangedBlock> FindChangedBlocks(const Image& image, const Image& base,
                                            WriteScope scope);

// Whether two images are of one radio: the same variant (a variant-A image
// counts as T, as the radio answers T) and the same image kind. Blocks of
// another radio's image compare as nonsense, so a base must pass this.
bool IsSameRadioModel(const Image& image, const Image& base);

enum class ChangesStatus {
    Written,        // every changed block written and read back as sent
    NothingToWrite, // no block differs; nothing was sent
    BaseMismatch,   // the base is of another model or kind; nothing was sent
    WriteFailed,    // the write dialogue failed (outcome says how); nothing confirmed
    ReadBackFailed, // the read-back dialogue failed (outcome says how)
    VerifyError,    // a block came back other than sent (mismatch names the first)
};

struct BlockMismatch {
    ChangedBlock sent;
    std::string readBack;
};

struct ChangesWriteResult {
    ChangesStatus status = ChangesStatus::NothingToWrite;
    Outcome outcome = Outcome::Success; // of the dialogue that failed
    std::vector<ChangedBlock> changed;  // what was to be sent
    // The changed blocks read back exactly as sent, in the order sent: those
    // the radio is known to hold. After a failure the others may or may not
    // have reached it, so a base keeps its own digits for them and the next
    // changes write sends them again.
    std::vector<ChangedBlock> confirmed;
    std::optional<BlockMismatch> mismatch; // the first block read back otherwise
};

// Refuses a base of another radio model (nothing sent). Otherwise, when any
// block differs: identify, the changed blocks with the pauses of the full
// writes (10 ms between exchanges, 100 ms before the second line of a VFO /
// Call / Repeater row), the end command; then reads those blocks back (reads,
// end) and compares them. The image is encoded once, before anything is
// sent, and is not changed. The observer hears the progress of both dialogues
// as one count (the writes, then the reads), each block the radio accepted,
// and one OnFinished at the very end.
ChangesWriteResult WriteChanges(RadioLink& link, const Image& image, const Image& base,
                                WriteScope scope, TransferObserver& observer);

// Brings a base up to what the radio is known to hold after a changes write
// of `written`: each record (a channel, a VFO / Call / Repeater row, the
// settings, a dialer memory) takes the written image's values when every one
// of its changed blocks was confirmed. A record with an unconfirmed block
// keeps the base's values whole, so the next changes write sends all of its
// changed blocks again.
void ApplyConfirmedBlocks(Image& base, const Image& written, const ChangesWriteResult& result);

// What a block holds, as a user names it: "settings line 2", "channel 12 line
// 1", "Call row line 2", "dialer memory M3".
std::string DescribeBlock(const BlockPlace& place);

} // namespace tq::link
