// show --json: the whole image as one JSON object.
#pragma once

#include "core/Image.h"

#include <string>

namespace tq::cli {

std::string ImageToJson(const Image& image);

} // namespace tq::cli
