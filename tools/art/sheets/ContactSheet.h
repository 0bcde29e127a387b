#pragma once

#include "art/image/Bitmap.h"

#include <string>
#include <vector>

namespace plinkett::art {

/// The frames in rows, each in its box and over its name, on a background given as a CSS colour.
Bitmap contactSheet(const std::vector<Frame>& a_frames, const std::string& a_background);

} // namespace plinkett::art
