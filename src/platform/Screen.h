#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"

namespace plinkett {

/// The surface that the game is shown on. Sizes are in device pixels.
class Screen
{
public:
    Signal<> resized;

    virtual ~Screen() = default;

    virtual Point size() const = 0;
};

} // namespace plinkett
