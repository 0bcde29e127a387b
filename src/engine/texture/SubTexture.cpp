/*
 * Reads a rectangle from an XML element and refuses one that does not fit its texture, for font
 * glyphs and atlas pictures alike.
 */
#include "engine/texture/SubTexture.h"

#include "engine/core/AssetError.h"
#include "engine/texture/Texture.h"

namespace plinkett {

Rect readRegion(pugi::xml_node a_element, const Texture& a_texture)
{
    const Rect region{numberAttribute(a_element, "x"), numberAttribute(a_element, "y"),
                      numberAttribute(a_element, "width"), numberAttribute(a_element, "height")};
    // Touching the edge is allowed: x 60 with width 4 fits a texture 64 wide.
    if (std::min({region.x, region.y, region.width, region.height}) < 0 || region.right() > a_texture.width() ||
        region.bottom() > a_texture.height()) {
        throw AssetError(std::string("<") + a_element.name() + "> \"" + a_element.first_attribute().value() +
                         "\" lies outside its texture");
    }
    return region;
}

} // namespace plinkett
