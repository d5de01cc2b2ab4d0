// Editing one cell of a channel grid in place. A cell takes what the edit
// dialog's field for its column takes, and a commit is the dialog opened on
// the row, that one field changed and OK pressed: the same corrections (the
// step that follows the frequency, the offset on the step's raster), the
// same texts and values, an empty channel set up from the template row. What
// the dialog would quietly replace (a frequency outside the band) or could
// not have been typed there is refused instead, and nothing changes.
#pragma once

#include "core/EditRules.h"
#include "core/Image.h"

#include <string>
#include <string_view>
#include <vector>

namespace tq {

// How a cell is edited: a text box, a list of the dialog's items, or not at
// all (the step of a memory channel follows its frequency; the dashes column
// holds nothing; the Repeater-access row keeps only tones, shift and offset).
enum class CellEditor { None, Frequency, Offset, Name, List };
CellEditor CellEditorFor(const EditContext& context, int column);

// The items of a list column as the grid shows them (stored texts), in the
// order of the dialog's options or list; empty for the other columns.
std::vector<std::string_view> CellChoices(int column);
// The item the row holds now, as the dialog would show it on opening; -1
// when it shows none.
int CurrentChoice(const Image& image, const EditContext& context, int column);

enum class CellRefusal {
    None,
    NotEditable,  // the column cannot be edited in this row
    OutsideBand,  // the whole MHz lie outside the band of the model and image kind
    BadFrequency, // not MHz (up to three digits) and decimals (up to four)
    BadOffset,    // not MHz (up to two digits) and decimals (up to four)
    BadName,      // a character the name cannot hold, or more than six
    BadChoice,    // not an item of the list
};

// What a cell receives: the text typed, or the position of the item chosen.
struct CellInput {
    std::string text;
    int choice = -1;
};

// Writes the row of the context in image from one cell, as the dialog's OK
// would; image is left as it was when the cell is refused.
CellRefusal EditCell(Image& image, const EditContext& context, int column, const CellInput& input);

// The two boxes of the dialog a typed frequency or offset fills: "146.52"
// gives 146 and 52; without a point, the digits past the box's width go to
// the decimals ("1465" gives 146 and 5). False when the text is not digits
// with at most one point or a part is too long.
bool SplitTypedNumber(std::string_view text, std::size_t wholeDigits, std::string& whole,
                      std::string& decimals);

} // namespace tq
