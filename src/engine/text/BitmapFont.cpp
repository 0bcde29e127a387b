/*
 * Turns a parsed font description into glyph and kerning tables, and keeps finished fonts in a
 * registry shared through `AppScope`. The constructor does all the parsing and checking, so a font
 * that exists is complete. `registerFont` then hands it to the registry, and only after that can
 * `byFace` find it. Layout code asks the font for single glyphs and kerning pairs, both looked up
 * by byte value.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/AppScope.h"
#include "engine/core/AssetError.h"

#include <cmath>

namespace plinkett {

namespace {

struct FontRegistry
{
    // The transparent comparison lets `byFace` search with a string view without building a
    // string.
    std::map<std::string, std::unique_ptr<BitmapFont>, std::less<>> byFace;
    /// A face that none declares may have been renamed in any of them.
    std::string descriptionPaths;
};

int characterAttribute(pugi::xml_node a_element, const char* a_name)
{
    return static_cast<int>(numberAttribute(a_element, a_name));
}

} // namespace

BitmapFont::BitmapFont(std::unique_ptr<Texture> a_texture, const XmlDocument& a_description)
    : _texture(std::move(a_texture))
{
    const pugi::xml_node font = requiredChild(a_description, "font");
    const pugi::xml_node info = requiredChild(font, "info");
    _face = info.attribute("face").value();
    // The size may be given as a negative number, and only its magnitude counts here.
    _size = std::abs(numberAttribute(info, "size"));
    _lineHeight = numberAttribute(requiredChild(font, "common"), "lineHeight");
    if (_face.empty() || _size < 1 || _lineHeight < 1) {
        throw AssetError("the font has no face name, size or line height");
    }

    for (const pugi::xml_node element : requiredChild(font, "chars").children("char")) {
        // A negative id turns into a huge unsigned number, so the range check below skips it just
        // like an id above 255.
        const auto id = static_cast<std::size_t>(characterAttribute(element, "id"));
        if (id < _glyphs.size()) {
            const Point offset{numberAttribute(element, "xoffset"), numberAttribute(element, "yoffset")};
            _glyphs[id] = {{.texture = _texture.get(), .region = readRegion(element, *_texture), .offset = offset},
                           numberAttribute(element, "xadvance")};
        }
    }
    // Kernings are optional: a missing element yields an empty node, and the loop runs zero times.
    for (const pugi::xml_node element : font.child("kernings").children("kerning")) {
        _kernings[{characterAttribute(element, "first"), characterAttribute(element, "second")}] =
            numberAttribute(element, "amount");
    }
}

void BitmapFont::registerFont(std::unique_ptr<BitmapFont> a_font, std::string_view a_descriptionPath)
{
    FontRegistry& registry = AppScope::get<FontRegistry>();
    const std::string face = a_font->_face;
    // The first font to declare a face keeps it. A later one with the same face is destroyed on
    // return, though its path is still listed below.
    registry.byFace.try_emplace(face, std::move(a_font));
    registry.descriptionPaths += (registry.descriptionPaths.empty() ? "" : ", ") + std::string(a_descriptionPath);
}

const BitmapFont& BitmapFont::byFace(std::string_view a_face)
{
    const FontRegistry& registry = AppScope::get<FontRegistry>();
    const auto font = registry.byFace.find(a_face);
    if (font == registry.byFace.end()) {
        throw AssetError(registry.descriptionPaths, "no font declares the face \"" + std::string(a_face) + "\"");
    }
    return *font->second;
}

const BitmapFont::Glyph* BitmapFont::glyph(char a_character) const
{
    // Where `char` is signed, a byte such as 0xE9 would be -23; the cast makes it index 233.
    const std::optional<Glyph>& glyph = _glyphs[static_cast<unsigned char>(a_character)];
    return glyph ? &*glyph : nullptr;
}

double BitmapFont::kerning(char a_first, char a_second) const
{
    const auto pair = _kernings.find({static_cast<unsigned char>(a_first), static_cast<unsigned char>(a_second)});
    return pair != _kernings.end() ? pair->second : 0;
}

} // namespace plinkett
