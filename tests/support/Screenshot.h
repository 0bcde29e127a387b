#pragma once

#include "engine/display/DrawList.h"
#include "engine/texture/Bitmap.h"

#include <filesystem>

namespace plinkett {

/// Draws the list with the game's own renderer, on OpenGL, without a display.
Bitmap renderOffscreen(const DrawList& a_list, Point a_size);

/// Makes the folder if need be.
void writePng(const Bitmap& a_bitmap, const std::filesystem::path& a_path);

} // namespace plinkett
