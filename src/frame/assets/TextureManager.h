#pragma once

#include "engine/texture/TextureAtlas.h"

namespace plinkett {

/// Builds atlases and fonts from the loaded pair of files <tag>Texture and <tag>Xml, and frees the pair.
class TextureManager
{
public:
    /// Does nothing for a tag that has an atlas already.
    static void addTexture(const std::string& a_name);
    /// The font goes to the text engine, under the face name that its description declares. Throws `AssetError` for
    /// a font that lacks a character that a text of the game can show in it.
    static void addFont(const std::string& a_name);
    /// Null for a tag that was not built.
    static const TextureAtlas* getSheet(std::string_view a_name);
};

} // namespace plinkett
