#include "ui/EditRefusals.h"

#include "codec/ChannelClipboard.h"
#include "core/ChannelMoves.h"
#include "files/SpreadsheetPaste.h"

#include <QCoreApplication>

namespace tq::ui {

namespace {

constexpr const char* kContext = "EditRefusal";

// The sources are the constants themselves, so a change of a refusal in
// core/ or codec/ shows up as an untranslated text.
const char* const kRefusals[] = {
    kInsertRefusal,       kPastePastEnd,   kPasteNoRows,
    kPasteTooManyColumns, kPasteMalformed, kPasteColumnOrder,
};

// lupdate cannot read the constants; their texts are marked here once more.
[[maybe_unused]] constexpr const char* kMarked[] = {
    QT_TRANSLATE_NOOP("EditRefusal",
                      "Channel 199 is in use. Clear it or delete a row before inserting one."),
    QT_TRANSLATE_NOOP("EditRefusal",
                      "The pasted channels do not fit: they would go past channel 199."),
    QT_TRANSLATE_NOOP("EditRefusal", "The clipboard holds no channel rows."),
    QT_TRANSLATE_NOOP(
        "EditRefusal",
        "A pasted row without a header row has more cells than the export's columns."),
    QT_TRANSLATE_NOOP("EditRefusal",
                      "The clipboard does not hold channels this program can paste."),
    QT_TRANSLATE_NOOP(
        "EditRefusal",
        "Pasted rows without a header row are read in the export's column order: Location, Name, "
        "Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, "
        "RxDtcsCode, CrossMode, Mode, TStep, Skip, Power, Comment, BatterySave, ClockShift, "
        "BusyLockout. Paste the header row with them, or a frequency column and a name column."),
};

} // namespace

QString RefusalText(const std::string& refusal) {
    for (const char* known : kRefusals) {
        if (refusal == known) {
            return QCoreApplication::translate(kContext, known);
        }
    }
    return QString::fromStdString(refusal);
}

} // namespace tq::ui
