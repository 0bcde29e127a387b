#pragma once

#include "engine/core/Callback.h"
#include "engine/display/Container.h"

namespace plinkett {

/// The house ad for our two other games. It must stand at the stage's origin.
class AdBanner : public Container
{
public:
    /// Runs after a game's page has been opened, unless `doCloseOnClick` is off.
    Callback adCloseCallB;
    bool doCloseOnClick = true;

    explicit AdBanner(Callback a_adCloseCallB, double a_offSetY = 0);

    /// Silences it; the owner takes it off the display.
    void destroy();
};

} // namespace plinkett
