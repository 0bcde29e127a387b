/*
 * Creates one powerup of each type up front and reuses it, putting it on the display, in the
 * collision world and in the list together.
 */
#include "run/world/Pickups.h"

namespace plinkett {

namespace {

constexpr double PICKUP_Y = 326;
constexpr double DROP_DISTANCE = 500;

} // namespace

Pickups::Pickups(World& a_world, Container& a_worldLayer, Clock& a_runClock)
    : _world(a_world), _worldLayer(a_worldLayer)
{
    for (std::size_t type = 0; type < _powerupsPool.size(); ++type) {
        _powerupsPool[type] = std::make_shared<Powerup>(static_cast<Powerup::Type>(type), a_runClock);
    }
    _powerups.reserve(_powerupsPool.size());
}

void Pickups::place(Powerup::Type a_type, double a_x)
{
    const auto powerup = _worldLayer.addChild(_powerupsPool[static_cast<std::size_t>(a_type)]);
    powerup->spawn();
    powerup->setPosition({a_x, PICKUP_Y});
    _powerups.push_back(powerup.get());
    _world.addObject(powerup->collision);
}

// Leaves the list alone, so a powerup taken away earlier passes through here again from
// dropPassed() or clear().
void Pickups::takeAway(Powerup& a_powerup)
{
    a_powerup.removeFromParent();
    _world.removeObject(a_powerup.collision);
}

void Pickups::dropPassed(double a_heroX)
{
    // Looks at the front only and drops at most one per call. A powerup at x 1000 stays while the
    // hero is at 1500 and goes once he is beyond.
    if (!_powerups.empty() && a_heroX - _powerups.front()->x() > DROP_DISTANCE) {
        takeAway(*_powerups.front());
        _powerups.erase(_powerups.begin());
    }
}

void Pickups::clear()
{
    for (Powerup* powerup : _powerups) {
        takeAway(*powerup);
    }
    _powerups.clear();
}

} // namespace plinkett
