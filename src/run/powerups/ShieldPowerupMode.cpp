/*
 * Keeps the shield up for a stretch of ground instead of a time, so running faster uses it up
 * sooner. The constructor fixes the x where it ends; update() blinks the look as that nears, then
 * exits.
 */
#include "run/powerups/ShieldPowerupMode.h"

#include "frame/sound/SoundManager.h"
#include "progress/UpgradeLevels.h"
#include "run/hero/Hero.h"

namespace plinkett {

namespace {

constexpr double BASE_DISTANCE = 1728;
constexpr double DISTANCE_PER_LEVEL = 576;
constexpr double WARNING_STRETCH = 300;
constexpr unsigned WARNING_BLINK_PERIOD = 6;
constexpr Point LOOK_POSITION{-5, 0};

} // namespace

// At level 2 it ends 1728 + 2 * 576 = 2880 ahead of where he stands now.
ShieldPowerupMode::ShieldPowerupMode(Hero& a_hero)
    : IPowerupMode(PowerupType::Shield),
      _hero(a_hero),
      _targetX(a_hero.x() + BASE_DISTANCE + DISTANCE_PER_LEVEL * UpgradeLevels::SHIELD_DURATION_LEVEL)
{
    _hero.shieldLook.grow(LOOK_POSITION);
    if (SoundManager::isSoundOn()) {
        SoundManager::getSound("shield").loop();
    }
}

void ShieldPowerupMode::update()
{
    const double distanceLeft = _targetX - _hero.x();
    if (_isVanishing) {
        _blinker.update(_hero.shieldLook.design());
    } else if (distanceLeft < WARNING_STRETCH) {
        _blinker.update(_hero.shieldLook.design(), WARNING_BLINK_PERIOD);
    }
    // While it vanishes, the frame count alone decides, whatever distance is left.
    if (_isVanishing ? --_vanishFramesLeft == 0 : distanceLeft <= 0) {
        exit();
    }
}

void ShieldPowerupMode::undo()
{
    _hero.shieldLook.hide();
    _hero.setAlpha(1);
    SoundManager::stopSound("shield");
}

} // namespace plinkett
