/*
 * Builds a passing banner with the current level, plays a sound when it arrives and sends it out
 * after a fixed number of updates.
 */
#include "progress/windows/LevelUpWindow.h"

#include "frame/assets/Pictures.h"
#include "frame/sound/SoundManager.h"
#include "progress/GameProgress.h"

namespace plinkett {

LevelUpWindow::LevelUpWindow() : PassingWindow("LevelUpWindow", STAGE_CENTER.y - 100)
{
    constexpr TextStyle LEVEL{.width = 78, .height = 96, .font = Font::TITAN_YELLOW_60, .size = 50};
    addChild(makeCenteredImage("barLevelUp"));
    addChild(makeText(LEVEL, std::to_string(GameProgress::level), {42, -45}))->setName("textLevel");
}

void LevelUpWindow::update()
{
    // Counts from the first update, not from the arrival, and starts the slide out only once.
    if (_timer > 0 && --_timer == 0) {
        slideOut();
    }
}

void LevelUpWindow::onArrived()
{
    SoundManager::playSound("gem");
}

} // namespace plinkett
