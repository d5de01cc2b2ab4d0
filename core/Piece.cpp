/*
 * Moves parts of an image as records: the functions at the end copy a part out, and ApplyPiece
 * writes a record into another image. The record's type picks the Apply overload at compile time,
 * so a new type in the variant needs an overload before this builds. Row, channel and memory
 * numbers index the arrays directly and must already be in range.
 */
#include "core/Piece.h"

#include <utility>

namespace tq {

namespace {

void Apply(Image& image, const SettingsLineRecord& record) {
    (record.line == 1 ? image.SettingsLine1 : image.SettingsLine2) = record.digits;
}

void Apply(Image& image, const SettingsRecord& record) {
    // The dialer boxes and the model option stay as this image has them.
    SettingsControls controls = record.controls;
    // SettingsOf copies the whole struct, so the record does carry dialer texts and a model; they
    // are replaced here, before the assignment below overwrites the image's own.
    controls.txtDial = image.settings.txtDial;
    controls.opbModel = image.settings.opbModel;
    image.settings = std::move(controls);
    image.SettingsLine1 = record.line1;
    image.SettingsLine2 = record.line2;
}

void Apply(Image& image, const SettingsLinesRecord& record) {
    image.SettingsLine1 = record.line1;
    image.SettingsLine2 = record.line2;
}

void Apply(Image& image, const DialRecord& record) {
    image.settings.txtDial[record.memory] = record.text;
}

void Apply(Image& image, const VfoRecord& record) {
    image.VfoText[record.row] = record.text;
    image.VfoValue[record.row] = record.value;
    // As the VFO decoder leaves it, whatever row it decoded.
    ClearRepeaterHiddenTexts(image);
}

// Changes nothing, but std::visit needs an overload for every alternative.
void Apply(Image&, const VfoRowsRead&) {}

// Sets the number only; the row's frequency text stays as it is.
void Apply(Image& image, const RepeaterFrequencyRecord& record) {
    image.VfoValue[RowRepeater][ColFreq] = record.frequency;
}

void Apply(Image& image, const ChannelRecord& record) {
    image.MemText[record.channel] = record.text;
    image.MemValue[record.channel] = record.value;
    image.MemFlag[record.channel] = record.inUse;
}

void Apply(Image& image, const ModelRecord& record) {
    image.settings.opbModel = record.variant;
    image.CloneKindA = record.kindA;
}

} // namespace

void ApplyPiece(Image& image, const Piece& piece) {
    std::visit([&image](const auto& record) { Apply(image, record); }, piece.record);
    // Only ever raises the flag, so a piece without changes cannot hide earlier unsaved ones.
    image.DataChanged = image.DataChanged || piece.changed;
}

ChannelRecord ChannelOf(const Image& image, int channel) {
    return {channel, image.MemText[channel], image.MemValue[channel], image.MemFlag[channel]};
}

VfoRecord VfoRowOf(const Image& image, int row) {
    return {row, image.VfoText[row], image.VfoValue[row]};
}

SettingsRecord SettingsOf(const Image& image) {
    return {image.settings, image.SettingsLine1, image.SettingsLine2};
}

DialRecord DialOf(const Image& image, int memory) {
    return {memory, image.settings.txtDial[memory]};
}

} // namespace tq
