#pragma once

#include "collision/CollisionComponent.h"
#include "engine/display/Clip.h"
#include "engine/display/Container.h"

namespace plinkett {

/// An anvil. It hangs above the stage until armed, waits, drops in front of the runner, and stays as an obstacle.
class Alasin : public Container
{
public:
    CollisionComponent collision;
    const double mapX;
    /// Armed.
    bool isOn = false;

    Alasin(Clock& a_clock, double a_mapX);

    void update();
    /// Back up, and not armed.
    void reset();

private:
    std::shared_ptr<Clip> _design;
    unsigned _waitFrames = 0;
    bool _hasLanded = false;
};

} // namespace plinkett
