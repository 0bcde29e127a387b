#pragma once

#include "engine/core/Geometry.h"

namespace plinkett {

enum class TouchPhase {
    Began,
    Moved,
    Stationary,
    Ended,
    Cancelled, ///< Taken away by the system: the finger is up, but nothing was pressed.
};

struct Touch
{
    TouchPhase phase = TouchPhase::Cancelled;
    Point position;
    Point previousPosition;

    bool isDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

} // namespace plinkett
