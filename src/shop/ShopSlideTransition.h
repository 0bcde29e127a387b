#pragma once

#include "engine/core/Callback.h"
#include "engine/display/DisplayObject.h"

namespace plinkett {

/// The sideways slides of a change of tabs, on the shared clock.
class ShopSlideTransition
{
public:
    static constexpr double TIME = 0.25;

    static void slideLeft(DisplayObject& a_sprite, Callback a_doneCallB);
    /// Waits beyond the right edge until the panel before it has left.
    static void slideLeftToStage(DisplayObject& a_sprite, Callback a_doneCallB);
};

} // namespace plinkett
