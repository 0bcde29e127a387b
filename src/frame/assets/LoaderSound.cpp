/*
 * Reads and decodes sounds in a task posted to the stage, and shares a decoded sound among the
 * callers that ask for the same path while someone still holds it.
 */
#include "frame/assets/LoaderSound.h"

#include "engine/core/AppScope.h"
#include "engine/core/AssetError.h"
#include "engine/display/Stage.h"
#include "frame/GameHelper.h"
#include "platform/Platform.h"

#include <map>

namespace plinkett {

namespace {

struct LoadedSounds
{
    std::map<std::string, std::weak_ptr<const Sound>> byPath;
};

std::shared_ptr<const Sound> readSound(const std::string& a_path)
{
    // A new path gets an empty entry here, which locks to null just as an expired one does, so
    // both are read.
    std::weak_ptr<const Sound>& known = AppScope::get<LoadedSounds>().byPath[a_path];
    std::shared_ptr<const Sound> sound = known.lock();
    if (!sound) {
        known = sound = std::make_shared<const Sound>(GameHelper::services().assets.read(a_path));
    }
    return sound;
}

} // namespace

void LoaderSound::loadSound(std::string a_path, std::function<void(std::shared_ptr<const Sound>)> a_callBack)
{
    GameHelper::stageRef->post([path = std::move(a_path), callBack = std::move(a_callBack)] {
        callBack(readingAsset(path, [&path] { return readSound(path); }));
    });
}

} // namespace plinkett
