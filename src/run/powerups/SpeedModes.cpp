/*
 * Puts the hero at a raised speed, with the boost look in place of his design, until he reaches an
 * x fixed at construction. The base constructor sets look and speed, the derived one starts the
 * sounds, and update() then compares the distance left with its thresholds to slow down, blink and
 * at last call exit(). Hero::RUN_SPEED is static, so a change made here holds beyond this one
 * hero.
 */
#include "run/powerups/SpeedModes.h"

#include "frame/sound/SoundManager.h"
#include "progress/UpgradeLevels.h"
#include "run/Street.h"
#include "run/hero/Hero.h"

namespace plinkett {

namespace {

constexpr std::array SOUNDS{"boost", "boostBurn"};
constexpr Point LOOK_POSITION{0, 5};

constexpr double HEADSTART_SPEED = 60;
constexpr double HEADSTART_END = 24 * ROOM_WIDTH + 200;
constexpr double SUPER_HEADSTART_END = 48 * ROOM_WIDTH + 200;
constexpr double HEADSTART_SLOW_STRETCH = 1000;

constexpr double BOOST_SPEED = 17;
constexpr double BOOST_SLOW_STRETCH = 300;

} // namespace

SpeedMode::SpeedMode(PowerupType a_type, Hero& a_hero, double a_speed, double a_targetX)
    : IPowerupMode(a_type), _hero(a_hero), _targetX(a_targetX)
{
    _hero.setDesignVisibe(false);
    _hero.velocity.x = Hero::RUN_SPEED = a_speed;
    _hero.boostLook.show(LOOK_POSITION);
}

SpeedMode::~SpeedMode()
{
    // The speed is shared, and must not outlast a game that is torn down in mid-boost.
    Hero::RUN_SPEED = Hero::NORMAL_SPEED;
}

void SpeedMode::loopSounds()
{
    for (const char* sound : SOUNDS) {
        SoundManager::getSound(sound).loop();
    }
}

double SpeedMode::distanceLeft() const
{
    return _targetX - _hero.x();
}

void SpeedMode::slowDown()
{
    _hero.velocity.x = Hero::RUN_SPEED = Hero::NORMAL_SPEED;
}

void SpeedMode::blink()
{
    _blinker.update(_hero);
}

// Takes back what the constructors did: look, design, speed and sounds. The destructor restores
// the speed alone.
void SpeedMode::undo()
{
    _hero.boostLook.hide();
    _hero.setDesignVisibe(true);
    _hero.setAlpha(1);
    slowDown();
    for (const char* sound : SOUNDS) {
        SoundManager::stopSound(sound);
    }
}

StartBoostPowerupMode::StartBoostPowerupMode(Hero& a_hero, Headstart a_kind)
    : SpeedMode(PowerupType::StartBoost, a_hero, HEADSTART_SPEED,
                a_kind == Headstart::Basic ? HEADSTART_END : SUPER_HEADSTART_END)
{
    loopSounds();
}

void StartBoostPowerupMode::update()
{
    // The last 1000 units are run at normal speed and blinking, so the hero is already slow when
    // the mode ends.
    if (distanceLeft() < HEADSTART_SLOW_STRETCH) {
        slowDown();
        blink();
    }
    if (distanceLeft() <= 0) {
        exit();
    }
}

// The distance counts from where the hero stands now: level 0 gives one room, level 3 gives four.
BoostPowerupMode::BoostPowerupMode(Hero& a_hero)
    : SpeedMode(PowerupType::Speed, a_hero, BOOST_SPEED,
                a_hero.x() + ROOM_WIDTH * (UpgradeLevels::BOOST_DISTANCE_LEVEL + 1))
{
    if (SoundManager::isSoundOn()) {
        loopSounds();
    }
}

void BoostPowerupMode::update()
{
    if (distanceLeft() <= BOOST_SLOW_STRETCH) {
        slowDown();
    }
    // Reaching the target does not end the mode: it blinks for 120 updates and exits on the last.
    if (distanceLeft() <= 0) {
        blink();
        if (--_blinkFramesLeft == 0) {
            exit();
        }
    }
}

} // namespace plinkett
