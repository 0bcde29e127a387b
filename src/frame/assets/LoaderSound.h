#pragma once

#include "engine/audio/Sound.h"

#include <functional>
#include <string>

namespace plinkett {

/// Loads an MP3 file at the start of the next frame. A file that serves under two names is decoded once.
class LoaderSound
{
public:
    /// If the file cannot be used, that frame throws an `AssetError` with its path.
    static void loadSound(std::string a_path, std::function<void(std::shared_ptr<const Sound>)> a_callBack);
};

} // namespace plinkett
