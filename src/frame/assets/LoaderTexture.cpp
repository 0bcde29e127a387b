/*
 * Hands the picture's bytes to a task posted on the stage, which owns them until it has decoded
 * them and passed the bitmap to the callback.
 */
#include "frame/assets/LoaderTexture.h"

#include "engine/core/AssetError.h"
#include "engine/display/Stage.h"
#include "frame/GameHelper.h"

namespace plinkett {

void LoaderTexture::loadBytes(std::string a_textureName, Bytes a_byteArray, std::function<void(Bitmap)> a_callBack)
{
    GameHelper::stageRef->post(
        [name = std::move(a_textureName), bytes = std::move(a_byteArray), callBack = std::move(a_callBack)] {
            callBack(readingAsset(name, [&bytes] { return decodePng(bytes); }));
        });
}

} // namespace plinkett
