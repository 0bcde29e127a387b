#pragma once

#include "engine/texture/SubTexture.h"
#include "engine/texture/Texture.h"

#include <memory>
#include <string_view>
#include <vector>

namespace plinkett {

using FrameList = std::vector<const SubTexture*>;

/// A texture and its named pictures. A bad frame list, and asking for what it lacks, throw `AssetError`; the latter
/// names the frame list's file, wherever the asking comes from.
class TextureAtlas
{
public:
    TextureAtlas(std::string a_frameListPath, std::unique_ptr<Texture> a_texture, const XmlDocument& a_frameList);

    const std::string& frameListPath() const { return _frameListPath; }
    const SubTexture* find(std::string_view a_name) const;
    const SubTexture& frame(std::string_view a_name) const;
    /// In name order.
    FrameList frames(std::string_view a_prefix) const;

private:
    std::vector<SubTexture>::const_iterator firstFrom(std::string_view a_name) const;

    std::string _frameListPath;
    std::unique_ptr<Texture> _texture;
    std::vector<SubTexture> _frames;
};

} // namespace plinkett
