/*
 * Builds small street maps as TMX text and drives a headless game through a run on them.
 * `useLevels` swaps the level maps before the game starts, `startRun` replaces the scene and waits
 * for it, and `runTo` and `loseLives` step the game while `currentRun` looks the scene up anew for
 * each check.
 */
#include "support/Runs.h"

#include "app/AssetList.h"
#include "frame/scenes/SceneManager.h"
#include "run/GameScene.h"
#include "run/Street.h"

namespace plinkett {

namespace {

constexpr int LONGEST_RUN_FRAMES = 30000;

std::string object(std::string_view a_name, int a_x, int a_width, int a_height)
{
    // The y is the top edge, so taking the height off `GROUND_Y` stands each object on the ground:
    // one 50 high starts 50 above it.
    return "<object name='" + std::string(a_name) + "' x='" + std::to_string(a_x) + "' y='" +
           std::to_string(GROUND_Y - a_height) + "' width='" + std::to_string(a_width) + "' height='" +
           std::to_string(a_height) + "'/>";
}

} // namespace

std::string mapWith(std::string_view a_objects)
{
    return "<map width='18' height='10' tilewidth='64' tileheight='64'><objectgroup>" + std::string(a_objects) +
           "</objectgroup></map>";
}

std::string building(std::string_view a_name, int a_x, int a_width, int a_height)
{
    return object(a_name, a_x, a_width, a_height) + object("rect", a_x, a_width, a_height);
}

void useLevels(HeadlessGame& a_game, std::string_view a_objects)
{
    for (unsigned level = 1; level <= LEVEL_COUNT; ++level) {
        a_game.assets.replace("maps/levels/level_" + std::to_string(level) + ".tmx", mapWith(a_objects));
    }
}

void startRun(HeadlessGame& a_game, TrackCategory a_category, unsigned a_track)
{
    SceneManager::instance().replaceScene(std::make_shared<GameScene>(a_track, a_category));
    a_game.waitForScene("GameScene");
}

const RunScene& currentRun()
{
    // The cast is to a reference, so a current scene that is no `RunScene` throws `std::bad_cast`.
    return dynamic_cast<const RunScene&>(*SceneManager::instance().currentScene());
}

int runTo(HeadlessGame& a_game, double a_x)
{
    return a_game.stepUntil([a_x] { return currentRun().hero().x() >= a_x; }, LONGEST_RUN_FRAMES);
}

void loseLives(HeadlessGame& a_game)
{
    a_game.stepUntil([] { return currentRun().health().health() == 0; }, LONGEST_RUN_FRAMES);
}

} // namespace plinkett
