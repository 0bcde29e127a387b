#pragma once

#include "collision/CollisionComponent.h"
#include "engine/animation/Tween.h"
#include "engine/display/Container.h"

namespace plinkett {

/// A pickup.
class Powerup : public Container
{
public:
    /// The super magnet is invisible and taller than the stage, so that nobody misses it.
    enum class Type { SHIELD, BOOST, SAVEME, SUPER_MAGNET };

    CollisionComponent collision;

    Powerup(Type a_type, Clock& a_clock);

    /// Pops up from nothing.
    void spawn();

private:
    Clock& _clock;
    Tween _spawnTween;
};

} // namespace plinkett
