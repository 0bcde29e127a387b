#pragma once

#include "engine/texture/Bitmap.h"

#include <functional>
#include <string>

namespace plinkett {

/// Decodes a PNG picture at the start of the next frame.
class LoaderTexture
{
public:
    /// If the bytes are no picture, that frame throws an `AssetError` with the texture's name.
    static void loadBytes(std::string a_textureName, Bytes a_byteArray, std::function<void(Bitmap)> a_callBack);
};

} // namespace plinkett
