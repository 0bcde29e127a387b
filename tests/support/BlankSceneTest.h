#pragma once

#include "frame/buttons/ButtonManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/sound/SoundManager.h"
#include "support/GameTest.h"

namespace plinkett {

/// A scene with nothing in it, which polls the buttons.
class BlankScene : public BaseScene
{
public:
    explicit BlankScene(std::string a_name = "BlankScene") : BaseScene(std::move(a_name)) {}

    void onFrame() override { ButtonManager::update(); }
};

/// The base of tests that need the running game, but none of its screens.
class BlankSceneTest : public GameTest
{
public:
    /// Starts the game and puts a silent, blank scene in the main menu's place.
    BaseScene& startBlank(SaveData a_save = {}, PlatformName a_platform = PlatformName::Android)
    {
        game.start(std::move(a_save), a_platform);
        SceneManager::instance().replaceScene(std::make_shared<BlankScene>());
        game.step();
        SoundManager::stopAll();
        SoundManager::clearLastMusic();
        game.clearRecords();
        return *SceneManager::instance().currentScene();
    }
};

} // namespace plinkett
