#pragma once

#include "collision/World.h"
#include "run/world/Powerup.h"

#include <array>

namespace plinkett {

/// The four pickups of a run scene, one of each type, and those of them that are placed on the course.
class Pickups
{
public:
    Pickups(World& a_world, Container& a_worldLayer, Clock& a_runClock);

    /// At a height that takes a jump.
    void place(Powerup::Type a_type, double a_x);
    /// Off the display and out of the world. It stays listed until it is dropped.
    void takeAway(Powerup& a_powerup);
    /// Drops the oldest, once the runner has left it well behind.
    void dropPassed(double a_heroX);
    void clear();

private:
    World& _world;
    Container& _worldLayer;
    std::array<std::shared_ptr<Powerup>, 4> _powerupsPool;
    std::vector<Powerup*> _powerups; ///< Oldest first.
};

} // namespace plinkett
