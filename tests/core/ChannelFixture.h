// A small channel list for the list-edit tests: channels set up through the
// edit dialog's commit, told apart by their names.
#pragma once

#include "core/ChannelCommit.h"
#include "core/Image.h"

#include <string>
#include <vector>

namespace tq::test {

inline Image EmptyList() {
    Image image;
    InitDataTables(image);
    SetVFODefault(image);
    SetMemTemplate(image);
    return image;
}

// Channel row in use, named name, on mhz.decimals (e.g. "145", "5000").
inline void PutChannel(Image& image, int row, const std::string& name,
                       const std::string& mhz = "145", const std::string& decimals = "0000") {
    const EditContext context{.EditGrid = 1, .EditRow = row};
    DialogFields fields = OpenEditFields(image, context);
    fields.txtName = name;
    fields.txtFreq = mhz;
    fields.txtFreq2 = decimals;
    CommitEdit(image, context, fields);
}

// The names of rows first..last, "-" for an empty channel: "A B - C".
inline std::string Names(const Image& image, int first, int last) {
    std::string names;
    for (int row = first; row <= last; ++row) {
        if (!names.empty()) {
            names += ' ';
        }
        names += image.MemFlag[row] ? image.MemText[row][ColName] : "-";
    }
    return names;
}

// Channels 0..n-1 named A, B, C, ... and the image marked unchanged.
inline Image Lettered(int n) {
    Image image = EmptyList();
    for (int row = 0; row < n; ++row) {
        PutChannel(image, row, std::string(1, static_cast<char>('A' + row % 26)));
    }
    image.DataChanged = false;
    return image;
}

} // namespace tq::test
