/*
 * Gives menu screens their common frame update, button clean-up and way out. `furnish` must run
 * before `hideButtons`, which slides out the row made there.
 */
#include "menus/common/MenuScreen.h"

#include "frame/buttons/ButtonManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/sound/SoundManager.h"
#include "run/BGManager.h"

namespace plinkett {

void MenuScreen::onFrame()
{
    BGManager::instance().update();
    ButtonManager::update();
}

void MenuScreen::onExit()
{
    ButtonManager::removeAllButtonsFrom(*this);
}

void MenuScreen::furnish(Clock& a_clock)
{
    _layers = addLayers(*this);
    BGManager::instance().reset(_layers);
    _row = add<ButtonRow>(*this, a_clock);
}

void MenuScreen::hideButtons(Callback a_doneCallB)
{
    ButtonManager::removeAllButtonsFrom(*this);
    _row->slideOut(std::move(a_doneCallB));
}

// The callback owns the next scene until the row is out. The buttons are gone by then, so a second
// press cannot start another change.
void MenuScreen::changeScene(std::shared_ptr<BaseScene> a_scene)
{
    hideButtons([scene = std::move(a_scene)] { SceneManager::instance().replaceScene(scene); });
}

void MenuScreen::keepMusicPlaying()
{
    if (!SoundManager::isMusicPlaying()) {
        SoundManager::loopMusic("musicMenu");
    }
}

} // namespace plinkett
