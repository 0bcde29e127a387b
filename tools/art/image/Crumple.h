#pragma once

#include "art/image/Bitmap.h"

#include <string_view>

namespace plinkett::art {

/// Shades a picture like paper that was balled up and smoothed out again. The creases wrap around sideways.
/// a_depth is roughly how much a strong crease changes the brightness, as a share.
void crumple(Bitmap& a_bitmap, double a_depth, std::string_view a_seed);

} // namespace plinkett::art
