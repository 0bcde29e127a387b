#pragma once

#include "art/image/Canvas.h"

#include <filesystem>
#include <string>

namespace plinkett::art {

/// From now on SVG text sees the fonts in this folder and no others, whatever the system has.
void useOnlyFontsIn(const std::filesystem::path& a_folder);

/// Draws a rectangle of the given size, in stage pixels, from the top left of an SVG document.
Canvas rasterise(const std::string& a_svg, int a_width, int a_height);

} // namespace plinkett::art
