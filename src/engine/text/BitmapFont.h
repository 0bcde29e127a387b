#pragma once

#include "engine/texture/SubTexture.h"
#include "engine/texture/Texture.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plinkett {

/// A font of one-byte characters, read from a BMFont description in its XML form.
class BitmapFont
{
public:
    struct Glyph
    {
        SubTexture picture;
        double advance = 0;
    };

    /// Throws `AssetError`.
    BitmapFont(std::unique_ptr<Texture> a_texture, const XmlDocument& a_description);

    /// Makes the font known under its face name until the application ends.
    static void registerFont(std::unique_ptr<BitmapFont> a_font, std::string_view a_descriptionPath);
    /// Throws `AssetError` for a face that no font has declared, naming every description read.
    static const BitmapFont& byFace(std::string_view a_face);

    const std::string& face() const { return _face; }
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    /// Null for a character that the font lacks.
    const Glyph* glyph(char a_character) const;
    double kerning(char a_first, char a_second) const;

private:
    std::unique_ptr<Texture> _texture;
    std::string _face;
    double _size = 0;
    double _lineHeight = 0;
    std::array<std::optional<Glyph>, 256> _glyphs;
    std::map<std::pair<int, int>, double> _kernings;
};

} // namespace plinkett
