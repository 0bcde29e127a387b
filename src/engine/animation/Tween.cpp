/*
 * Drives up to four numeric properties through getter and setter pairs. `reset` comes first, as it
 * clears all other settings; then tracks, delay and callbacks are set, and `playOn` hands the
 * tween to a clock. Each `advance` checks the watches, waits out the delay, reads the starting
 * values once and then writes the eased ones.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Clock.h"
#include "engine/display/DisplayObject.h"

#include <limits>
#include <span>

namespace plinkett {

Tween& Tween::reset(DisplayObject& a_target, double a_seconds, Easing a_easing)
{
    reset(a_target.lifetime(), a_seconds, a_easing);
    _target = &a_target;
    return *this;
}

Tween& Tween::reset(const Lifetime& a_owner, double a_seconds, Easing a_easing)
{
    stop();
    _trackCount = 0;
    // Only the `DisplayObject` overload sets this again, so `x`, `alpha` and the other named
    // properties need that overload.
    _target = nullptr;
    _targetWatch = _ownerWatch = a_owner.watch();
    _easing = a_easing;
    _duration = a_seconds;
    _time = 0;
    _isComplete = false;
    return *this;
}

Tween& Tween::x(double a_to)
{
    return animate<&DisplayObject::x, &DisplayObject::setX>(*_target, a_to);
}

Tween& Tween::y(double a_to)
{
    return animate<&DisplayObject::y, &DisplayObject::setY>(*_target, a_to);
}

Tween& Tween::scaleX(double a_to)
{
    return animate<&DisplayObject::scaleX, &DisplayObject::setScaleX>(*_target, a_to);
}

Tween& Tween::scaleY(double a_to)
{
    return animate<&DisplayObject::scaleY, &DisplayObject::setScaleY>(*_target, a_to);
}

Tween& Tween::width(double a_to)
{
    return animate<&DisplayObject::width, &DisplayObject::setWidth>(*_target, a_to);
}

Tween& Tween::height(double a_to)
{
    return animate<&DisplayObject::height, &DisplayObject::setHeight>(*_target, a_to);
}

Tween& Tween::alpha(double a_to)
{
    return animate<&DisplayObject::alpha, &DisplayObject::setAlpha>(*_target, a_to);
}

Tween& Tween::delay(double a_seconds)
{
    // Time runs up from the negative delay, and the duration counts from zero. A step that crosses
    // zero spends its remainder on the movement: -0.01 plus 0.03 starts the tween at 0.02.
    _time = -a_seconds;
    return *this;
}

Tween& Tween::onStart(Callback a_callback)
{
    _onStart = std::move(a_callback);
    return *this;
}

Tween& Tween::onComplete(Callback a_callback)
{
    _onComplete = std::move(a_callback);
    return *this;
}

Tween& Tween::ownedBy(const Lifetime& a_owner)
{
    _ownerWatch = a_owner.watch();
    return *this;
}

Tween& Tween::playOn(Clock& a_clock)
{
    a_clock.add(*this);
    return *this;
}

void Tween::advance(double a_seconds)
{
    if (_isComplete || !_targetWatch.isAlive() || !_ownerWatch.isAlive()) {
        stop();
        return;
    }
    _time += a_seconds;
    if (_time <= TIME_TOLERANCE || (!_hasStarted && !start())) {
        return;
    }

    const bool isAtEnd = _time >= _duration - TIME_TOLERANCE;
    // A duration of 0 is at its end on the first step past zero, so the division is never reached
    // with it.
    const double progress = isAtEnd ? 1 : ease(_easing, _time / _duration);
    for (const Track& track : std::span(_tracks).first(_trackCount)) {
        // The last step writes `to` itself, so no rounding is left in the final value.
        track.set(track.object, isAtEnd ? track.to : track.from + (track.to - track.from) * progress);
    }
    if (isAtEnd) {
        // `stop` drops the callbacks, so this one is taken out first. It runs last and from a
        // local, which lets it reset, replay or destroy the tween.
        Callback completion = std::move(_onComplete);
        stop();
        callOnce(completion);
    }
}

bool Tween::start()
{
    _hasStarted = true;
    const Lifetime::Watch self = _lifetime.watch();
    callOnce(_onStart);
    // `self` is tested first because the callback may have destroyed the tween, and then no member
    // may be read. A cleared `_hasStarted` means that it was stopped or reset.
    if (!self.isAlive() || !_hasStarted || !_targetWatch.isAlive()) {
        return false;
    }
    for (Track& track : std::span(_tracks).first(_trackCount)) {
        track.from = track.get(track.object);
    }
    return true;
}

void Tween::finish()
{
    advance(std::numeric_limits<double>::infinity());
}

void Tween::stop()
{
    leaveClock();
    _hasStarted = false;
    _isComplete = true;
    // The callbacks may hold the last reference to this tween's owner, so they must go after all else.
    const Callback start = std::exchange(_onStart, nullptr);
    const Callback completion = std::exchange(_onComplete, nullptr);
}

} // namespace plinkett
