// show: the image as readable text, the settings pages' values and the two
// grids as the desktop program shows them.
#pragma once

#include "core/Image.h"

#include <string>

namespace tq::cli {

std::string ImageToText(const Image& image);

} // namespace tq::cli
