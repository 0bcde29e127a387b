/*
 * Slides panels off to the left and in from the right with tweens that hold the sprite by
 * reference.
 */
#include "shop/ShopSlideTransition.h"

#include "engine/animation/Clock.h"
#include "frame/GameHelper.h"
#include "frame/GameSettings.h"

namespace plinkett {

void ShopSlideTransition::slideLeft(DisplayObject& a_sprite, Callback a_doneCallB)
{
    sharedClock().tween(a_sprite, TIME, Easing::EaseIn).x(-STAGE_WIDTH).onComplete(std::move(a_doneCallB));
}

void ShopSlideTransition::slideLeftToStage(DisplayObject& a_sprite, Callback a_doneCallB)
{
    // Longer than `TIME`: the old panel is gone at 0.25 seconds, this one moves at 0.3.
    constexpr double WAIT_SECONDS = 0.3;
    a_sprite.setX(STAGE_WIDTH);
    sharedClock().tween(a_sprite, TIME, Easing::EaseOut).x(0).delay(WAIT_SECONDS).onComplete(std::move(a_doneCallB));
}

} // namespace plinkett
