#pragma once

#include "engine/animation/Tween.h"

namespace plinkett {

/// Slides a panel, whose place is y 0, on and off the stage. A new slide cancels the one before, with its callback.
class MenuTransition
{
public:
    static constexpr double SECONDS = 0.25;
    static constexpr double BELOW_STAGE = 740;

    /// On the shared clock.
    MenuTransition();
    explicit MenuTransition(Clock& a_clock) : _clock(a_clock) {}

    // A bottom panel, with the sounds "show" and "hide". Each gives its tween, for a delay.
    Tween& showUp(DisplayObject& a_sprite, Callback a_doneCallB = {});
    Tween& hideDown(DisplayObject& a_sprite, Callback a_doneCallB = {});

    // A top panel, without a sound.
    Tween& dropIn(DisplayObject& a_sprite, double a_seconds = SECONDS);
    Tween& liftOut(DisplayObject& a_sprite, double a_seconds = SECONDS);

    void cancel() { _tween.stop(); }

private:
    Clock& _clock;
    Tween _tween;
};

} // namespace plinkett
