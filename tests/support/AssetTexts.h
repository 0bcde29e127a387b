#pragma once

#include "engine/core/AssetError.h"
#include "engine/core/Xml.h"
#include "engine/texture/Texture.h"

#include <functional>

namespace plinkett {

inline std::shared_ptr<XmlDocument> xmlOf(std::string_view a_text)
{
    return parseXml(Bytes(a_text.begin(), a_text.end()));
}

inline std::unique_ptr<Texture> blankTexture(GraphicsDevice& a_device, int a_side)
{
    return std::make_unique<Texture>(a_device, Bitmap{a_side, a_side}, nullptr);
}

/// The message of the `AssetError` that the action throws; empty if it throws none.
inline std::string assetErrorOf(const std::function<void()>& a_action)
{
    try {
        a_action();
    } catch (const AssetError& error) {
        return error.what();
    }
    return {};
}

} // namespace plinkett
