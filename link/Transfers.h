// The radio transfers: Read Memory, Write Memory, Read Settings, Write
// Settings and model identification, plus reading written blocks back. Each
// is one blocking procedure over a RadioLink that changes the image as the
// transfer goes and hands an observer each piece it changed, so the
// command-line tool calls it directly and the desktop program runs the very
// same code on its worker thread, applying the pieces to the window's image.
#pragma once

#include "core/Image.h"
#include "core/Piece.h"
#include "link/RadioLink.h"

#include <optional>
#include <string>
#include <vector>

namespace tq::link {

struct Block {
    int address = 0;
    std::string digits; // 32 hex digits

    bool operator==(const Block&) const = default;
};

// Everything a transfer reports besides its result. Called on the thread
// that runs the transfer; the default does nothing.
class TransferObserver {
public:
    virtual ~TransferObserver() = default;

    // Memory transfers: the progress bar's value (the channel index) and
    // maximum (199).
    virtual void OnProgress(int /*value*/, int /*maximum*/) {}
    // A piece of the image as the transfer's image now holds it, with
    // whether taking it in changed anything (see core/Piece.h).
    virtual void OnPiece(const Piece& /*piece*/) {}
    // Write transfers: a block the radio accepted.
    virtual void OnBlockWritten(const Block& /*block*/) {}
    virtual void OnFinished(Outcome /*outcome*/) {}
    // Read Memory: asked before each block. True ends the read there as a
    // complete one ends (a pause, the end command, Success), with the channels
    // read in full so far; the observer knows it asked.
    virtual bool StopRequested() { return false; }
};

// Read Memory: channels 0..199 from 0x0200..0x1AFF into the store. After a
// failure at channel i, channels 0..i-1 hold the radio's data and channel i
// and later ones are as they were.
Outcome ReadMemory(RadioLink& link, Image& image, TransferObserver& observer);

// Write Memory: identify, then the 400 channel blocks, encoded from the image
// as it stands when the call starts. Changes nothing in the image.
Outcome WriteMemory(RadioLink& link, const Image& image, TransferObserver& observer);

// Read Settings: the two settings blocks, VFO rows 0 and 1, the nine dialer
// memories. What a failure leaves: the lines replaced one by one as they
// arrive, the controls only when both are in, a VFO row only when both of its
// blocks are in, each dialer memory as it arrives.
Outcome ReadSettings(RadioLink& link, Image& image, TransferObserver& observer);

// Write Settings: identify, then the two settings blocks, VFO rows 0..2 and
// the nine dialer memories, encoded from the image as it stands when the call
// starts. In the image it changes only what the encoders refresh, when they
// would run: the settings lines (once the identification is answered) and the
// Repeater-access row's frequency number (as the VFO encoder sets it, with the
// first row).
Outcome WriteSettings(RadioLink& link, Image& image, TransferObserver& observer);

// Model identification (Auto Select): identify, read 0x0000, end. Selects
// opbModel 0..2 from the model code and sets CloneKindA from the image kind;
// both stay set when only the end command fails.
Outcome IdentifyModel(RadioLink& link, Image& image, TransferObserver& observer);

// Reads the given blocks back in a dialogue of their own (reads, then the end
// command) into `received`, in the same order.
Outcome ReadBackBlocks(RadioLink& link, const std::vector<Block>& blocks,
                       std::vector<Block>& received, TransferObserver& observer);

// What a read-back found: the blocks that came back as sent (their indexes,
// in order) and the first that came back otherwise. Blocks missing from
// `received` (a read-back cut short) are neither.
struct ReadBackComparison {
    std::vector<size_t> same;
    std::optional<size_t> firstDifferent;
};
ReadBackComparison CompareReadBack(const std::vector<Block>& sent,
                                   const std::vector<Block>& received);

// The model option selected by a model code ("AA", "55", "33"), or -1.
int VariantForModelCode(std::string_view code);

} // namespace tq::link
