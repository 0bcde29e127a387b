#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/Clip.h"
#include "engine/display/Container.h"

namespace plinkett {

/// A clip that a mode puts on the runner. The runner keeps it between modes.
class PowerupLook
{
public:
    PowerupLook(Container& a_wearer, Clock& a_clock, std::string_view a_framePrefix, double a_framesPerSecond);

    Clip& design() { return *_design; }
    void show(Point a_position);
    /// Shows it bouncing up from nothing.
    void grow(Point a_position);
    void hide();

private:
    Container& _wearer;
    Clock& _clock;
    std::shared_ptr<Clip> _design;
    Tween _growth;
};

} // namespace plinkett
