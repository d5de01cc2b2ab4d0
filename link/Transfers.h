// The radio transfers: Read Memory, Write Memory, Read Settings, Write
// Settings and model identification, plus reading written blocks back. Each
// is one blocking procedure over a RadioLink that changes the image as the
// transfer goes and tells an observer what it did, so the command-line tool
// calls it directly and the desktop program runs the very same code on its
// worker thread (forwarding the observer's calls to the window's thread).
#pragma once

#include "core/Image.h"
#include "link/RadioLink.h"

#include <string>
#include <vector>

namespace tq::link {

struct Block {
    int address = 0;
    std::string digits; // 32 hex digits

    bool operator==(const Block&) const = default;
};

// Everything a transfer reports besides its result. The image passed is the
// one the transfer works on, in the state right after the change named.
// Called on the thread that runs the transfer; the default does nothing.
class TransferObserver {
public:
    virtual ~TransferObserver() = default;

    // Memory transfers: the progress bar's value (the channel index) and
    // maximum (199).
    virtual void OnProgress(int /*value*/, int /*maximum*/) {}
    // Read Memory: row `channel` of MemText, MemValue and MemFlag holds the
    // radio's channel.
    virtual void OnChannelDecoded(const Image& /*image*/, int /*channel*/) {}
    // Read Settings: SettingsLine1 (line 1) or SettingsLine2 (line 2) replaced.
    virtual void OnSettingsLineStored(const Image& /*image*/, int /*line*/) {}
    // Read Settings: both lines in and decoded into image.settings.
    virtual void OnSettingsDecoded(const Image& /*image*/) {}
    // Read Settings: VFO row 0 or 1 decoded (the decoder also empties texts of
    // the Repeater-access row).
    virtual void OnVfoRowDecoded(const Image& /*image*/, int /*row*/) {}
    // Read Settings: the Repeater-access row's unused texts cleared; the VFO /
    // Call / Repeater grid is to be refreshed.
    virtual void OnVfoRowsRead(const Image& /*image*/) {}
    // Read Settings: txtDial(memory) replaced.
    virtual void OnDialDecoded(const Image& /*image*/, int /*memory*/) {}
    // Write Settings: SettingsLine1 and SettingsLine2 rebuilt from the controls.
    virtual void OnSettingsLinesMade(const Image& /*image*/) {}
    // Identification: image.settings.opbModel and image.CloneKindA set.
    virtual void OnModelIdentified(const Image& /*image*/) {}
    // Write transfers: a block the radio accepted.
    virtual void OnBlockWritten(const Block& /*block*/) {}
    virtual void OnFinished(Outcome /*outcome*/) {}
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
// Repeater-access row's frequency number (set to 145.0 with the first row).
Outcome WriteSettings(RadioLink& link, Image& image, TransferObserver& observer);

// Model identification (Auto Select): identify, read 0x0000, end. Selects
// opbModel 0..2 from the model code and sets CloneKindA from the image kind;
// both stay set when only the end command fails.
Outcome IdentifyModel(RadioLink& link, Image& image, TransferObserver& observer);

// Reads the given blocks back in a dialogue of their own (reads, then the end
// command) into `received`, in the same order.
Outcome ReadBackBlocks(RadioLink& link, const std::vector<Block>& blocks,
                       std::vector<Block>& received, TransferObserver& observer);

// The model option selected by a model code ("AA", "55", "33"), or -1.
int VariantForModelCode(std::string_view code);

} // namespace tq::link
