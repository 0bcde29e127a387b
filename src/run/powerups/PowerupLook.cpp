/*
 * Puts a mode's clip on its wearer and takes it off again. The clip is made once and kept, so
 * showing it only rewinds it and adds it to the wearer and the clock.
 */
#include "run/powerups/PowerupLook.h"

#include "engine/animation/Clock.h"
#include "frame/assets/Pictures.h"

namespace plinkett {

PowerupLook::PowerupLook(Container& a_wearer, Clock& a_clock, std::string_view a_framePrefix, double a_framesPerSecond)
    : _wearer(a_wearer), _clock(a_clock), _design(makeClip(a_framePrefix, Sheet::HERO, a_framesPerSecond))
{}

void PowerupLook::show(Point a_position)
{
    _design->setPosition(a_position);
    // A blink may have left the clip transparent when it was last hidden.
    _design->setAlpha(1);
    _design->setCurrentFrame(0);
    _clock.add(*_wearer.addChild(_design));
}

void PowerupLook::grow(Point a_position)
{
    constexpr double GROWTH_SECONDS = 1;
    show(a_position);
    _design->setScale(0);
    _growth.reset(*_design, GROWTH_SECONDS, Easing::EaseOutBounce).scale(1).playOn(_clock);
}

void PowerupLook::hide()
{
    _growth.stop();
    _design->leaveClock();
    _design->removeFromParent();
}

} // namespace plinkett
