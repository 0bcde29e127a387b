#pragma once

#include "engine/display/DisplayObject.h"

namespace plinkett {

/// Flips an object between opaque and transparent every few frames.
class Blinker
{
public:
    static constexpr unsigned USUAL_PERIOD = 5;

    explicit Blinker(unsigned a_framesToFirstFlip = USUAL_PERIOD) : _framesLeft(a_framesToFirstFlip) {}

    void update(DisplayObject& a_object, unsigned a_period = USUAL_PERIOD)
    {
        if (--_framesLeft == 0) {
            _framesLeft = a_period;
            a_object.setAlpha(a_object.alpha() == 1 ? 0 : 1);
        }
    }

private:
    unsigned _framesLeft;
};

} // namespace plinkett
