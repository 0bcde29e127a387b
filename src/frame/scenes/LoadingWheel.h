#pragma once

#include "engine/core/Geometry.h"

namespace plinkett {

/// The busy overlay: a dimmed stage with a turning wheel. It stops no touches.
class LoadingWheel
{
public:
    /// The wheel stays at the place given first.
    static void startWheelAt(Point a_center);
    static void stopWheel();
    static void update();
};

} // namespace plinkett
