/*
 * Builds atlases and fonts from pairs of files that `Resources` has loaded, so a pair must be in
 * its store before it is built. The picture becomes a texture, the XML describes what is on it,
 * and both records are emptied on the way. Atlases stay in a registry by tag, while fonts go to
 * the text engine.
 */
#include "frame/assets/TextureManager.h"

#include "engine/core/AppScope.h"
#include "engine/core/AssetError.h"
#include "engine/text/BitmapFont.h"
#include "frame/GameHelper.h"
#include "frame/assets/FontCharacters.h"
#include "frame/assets/Resources.h"
#include "platform/Platform.h"

#include <map>

namespace plinkett {

namespace {

struct Atlases
{
    std::map<std::string, TextureAtlas, std::less<>> sheets;
};

// Moves the record out and leaves an empty one under its name, so its content is freed with the
// caller's copy; a second take would find no content.
LoadedFile takeFile(const std::string& a_name)
{
    return std::exchange(*Resources::getFile(a_name), {});
}

std::unique_ptr<Texture> takeTexture(const std::string& a_tag)
{
    const LoadedFile file = takeFile(a_tag + "Texture");
    // Raw bytes mean an ".atf" file; a PNG has already been decoded to a `Bitmap`.
    const Bytes* compressed = std::get_if<Bytes>(&file.content);
    Platform& platform = GameHelper::services();

    // Compressed blocks are decoded too, as the graphics device takes RGBA only (docs/porting.md, Textures).
    const auto decode = compressed != nullptr ? decodeCompressedTexture : decodePng;
    // Can run after this method returns, when `file` is gone, so it copies the path and the
    // decoder. The asset service is held by reference and must outlive the texture.
    const Texture::Source readAgain = [&assets = platform.assets, path = file.path, decode] {
        return readingAsset(path, [&] { return decode(assets.read(path)); });
    };
    if (compressed != nullptr) {
        const Bitmap pixels = readingAsset(file.path, [&] { return decode(*compressed); });
        return std::make_unique<Texture>(platform.graphics, pixels, readAgain);
    }
    return std::make_unique<Texture>(platform.graphics, std::get<Bitmap>(file.content), readAgain);
}

/// A character that a font lacks is left out of a text without a trace, which in a number would show a wrong one.
void checkCoversItsTexts(const BitmapFont& a_font)
{
    for (const char character : charactersShownIn(a_font.face())) {
        if (a_font.glyph(character) == nullptr) {
            throw AssetError("the font \"" + a_font.face() + "\" lacks the character \"" + character + "\" (id " +
                             std::to_string(static_cast<int>(character)) + ")");
        }
    }
}

template <class Builder>
void buildFromPair(const std::string& a_tag, Builder a_build)
{
    std::unique_ptr<Texture> texture = takeTexture(a_tag);
    const LoadedFile description = takeFile(a_tag + "Xml");
    readingAsset(description.path, [&] { a_build(std::move(texture), description); });
}

} // namespace

void TextureManager::addTexture(const std::string& a_name)
{
    // Checked before the files are taken, as a repeated call may find them emptied.
    if (getSheet(a_name) == nullptr) {
        buildFromPair(a_name, [&a_name](std::unique_ptr<Texture> a_texture, const LoadedFile& a_frameList) {
            // Map nodes do not move, so pointers from `getSheet` stay good as further atlases are
            // added.
            AppScope::get<Atlases>().sheets.try_emplace(a_name, a_frameList.path, std::move(a_texture),
                                                        *a_frameList.xml());
        });
    }
}

void TextureManager::addFont(const std::string& a_name)
{
    buildFromPair(a_name, [](std::unique_ptr<Texture> a_texture, const LoadedFile& a_description) {
        auto font = std::make_unique<BitmapFont>(std::move(a_texture), *a_description.xml());
        // Comes before registration, so that an incomplete font does not reach the text engine.
        checkCoversItsTexts(*font);
        BitmapFont::registerFont(std::move(font), a_description.path);
    });
}

const TextureAtlas* TextureManager::getSheet(std::string_view a_name)
{
    const auto& sheets = AppScope::get<Atlases>().sheets;
    const auto sheet = sheets.find(a_name);
    return sheet != sheets.end() ? &sheet->second : nullptr;
}

} // namespace plinkett
