/*
 * Runs four kinds of slide through one tween, so an object of this class moves one panel at a
 * time. The ways in place the panel off the stage first. The ways out start from wherever it is,
 * and so can take over an unfinished entrance without a jump.
 */
#include "frame/scenes/MenuTransition.h"

#include "engine/display/DisplayObject.h"
#include "frame/GameHelper.h"
#include "frame/sound/SoundManager.h"

namespace plinkett {

namespace {

double aboveStage(const DisplayObject& a_sprite)
{
    constexpr double CLEARANCE = 100;
    // A panel 120 high gets y -120 - 100 = -220. The height is read when the slide is set up, so a
    // panel must have its content by then.
    return -a_sprite.height() - CLEARANCE;
}

} // namespace

MenuTransition::MenuTransition() : _clock(sharedClock()) {}

Tween& MenuTransition::showUp(DisplayObject& a_sprite, Callback a_doneCallB)
{
    a_sprite.setY(BELOW_STAGE);
    return _tween.reset(a_sprite, SECONDS, Easing::EaseOut)
        .y(0)
        .onStart([] { SoundManager::playSound("show"); })
        .onComplete(std::move(a_doneCallB))
        .playOn(_clock);
}

Tween& MenuTransition::hideDown(DisplayObject& a_sprite, Callback a_doneCallB)
{
    return _tween.reset(a_sprite, SECONDS, Easing::EaseIn)
        .y(BELOW_STAGE)
        .onStart([] { SoundManager::playSound("hide"); })
        .onComplete(std::move(a_doneCallB))
        .playOn(_clock);
}

Tween& MenuTransition::dropIn(DisplayObject& a_sprite, double a_seconds)
{
    a_sprite.setY(aboveStage(a_sprite));
    return _tween.reset(a_sprite, a_seconds, Easing::EaseOut).y(0).playOn(_clock);
}

Tween& MenuTransition::liftOut(DisplayObject& a_sprite, double a_seconds)
{
    return _tween.reset(a_sprite, a_seconds, Easing::EaseIn).y(aboveStage(a_sprite)).playOn(_clock);
}

} // namespace plinkett
