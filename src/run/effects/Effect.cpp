/*
 * Plays a smoke clip while counting down `timer`, whose zero tells the owner to take the puff
 * back. The clip's completion forces that zero early.
 */
#include "run/effects/Effect.h"

#include "engine/animation/Clock.h"
#include "frame/assets/Pictures.h"

namespace plinkett {

namespace {

constexpr double FRAMES_PER_SECOND = 50;
constexpr double FADE_PER_FRAME = 0.05;
constexpr double SHRINK_PER_FRAME = 0.03;
constexpr double SINK_PER_FRAME = 0.5;

} // namespace

Effect::Effect(PoolKey<Effect> a_type, Clock& a_clock)
    : type(a_type),
      _clock(a_clock),
      _design(addChild(makeClip(std::string(a_type.name) + "_", Sheet::SPRITES, FRAMES_PER_SECOND)))
{
    if (isRunningSmoke()) {
        // With the pivot's y at 0, shrinking holds that edge of the picture in place.
        _design->setPivot({_design->pivot().x, 0});
    }
    _design->setLooping(false);
    _completion = _design->completed.listen([this] {
        setAlpha(0);
        timer = 0;
        _design->leaveClock();
    });
}

void Effect::reset()
{
    setAlpha(1);
    setScale(1);
    _design->setCurrentFrame(1);
    _design->play();
    _clock.add(*_design);
}

void Effect::update()
{
    if (isRunningSmoke()) {
        // From full alpha this reaches 0 after 20 updates.
        setAlpha(alpha() - FADE_PER_FRAME);
        setScale(std::max(0.0, scaleX() - SHRINK_PER_FRAME));
        moveBy({0, SINK_PER_FRAME});
    }
    // The check keeps the unsigned timer from wrapping below zero.
    if (timer > 0) {
        --timer;
    }
}

} // namespace plinkett
