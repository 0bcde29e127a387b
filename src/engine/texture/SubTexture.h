#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Xml.h"

#include <string>

namespace plinkett {

class Texture;

/// One picture within a texture. Its transparent margin may have been trimmed away.
struct SubTexture
{
    std::string name;
    const Texture* texture = nullptr;
    Rect region;  ///< In the texture's pixels.
    Point offset; ///< Where the region lies within the untrimmed picture.
    Point size;   ///< Of the untrimmed picture.
};

/// The region given by an element's `x`, `y`, `width` and `height`. Throws `AssetError` if it leaves the texture.
Rect readRegion(pugi::xml_node a_element, const Texture& a_texture);

} // namespace plinkett
