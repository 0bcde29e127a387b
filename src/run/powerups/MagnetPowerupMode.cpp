/*
 * Draws stars towards the runner for a fixed number of frames, then ends itself. Each update()
 * aims one frame ahead of him and pulls faster than he runs, so that the stars catch up.
 */
#include "run/powerups/MagnetPowerupMode.h"

#include "frame/sound/SoundManager.h"
#include "run/hero/Hero.h"
#include "run/world/Coin.h"

#include <cmath>

namespace plinkett {

namespace {

constexpr double PULL_ABOVE_SPEED = 6;
constexpr double REACH = 600;
constexpr double REACH_ACROSS = 150;

} // namespace

MagnetPowerupMode::MagnetPowerupMode(Hero& a_hero) : IPowerupMode(PowerupType::Magnet), _hero(a_hero)
{
    _hero.magnetLook.grow({});
    if (SoundManager::isSoundOn()) {
        SoundManager::playSound("magnet");
    }
}

void MagnetPowerupMode::update()
{
    const double pull = _hero.velocity.x + PULL_ABOVE_SPEED;
    const Point target = _hero.position() + _hero.velocity;
    for (const auto& coin : _hero.getCoinsFunction()) {
        const Point way = target - coin->position();
        // Only stars less than 150 to either side of the target are pulled.
        if (coin->y() <= 0 || std::abs(way.x) >= REACH_ACROSS) {
            continue;
        }
        const double distance = std::sqrt(way.x * way.x + way.y * way.y);
        if (distance < REACH) {
            // At a speed of 10 the pull is 16, so a star 160 away covers a tenth of the way.
            // Within 16 it lands on the target, which avoids overshooting and a division by zero.
            coin->setPosition(distance <= pull ? target : coin->position() + way * (pull / distance));
        }
    }
    if (--_framesLeft == 0) {
        exit();
    }
}

void MagnetPowerupMode::undo()
{
    _hero.magnetLook.hide();
    _hero.setAlpha(1);
    SoundManager::stopSound("magnet");
}

} // namespace plinkett
