#pragma once

#include "engine/animation/Animatable.h"
#include "engine/animation/Easing.h"
#include "engine/core/Callback.h"
#include "engine/core/Lifetime.h"

#include <array>

namespace plinkett {

class DisplayObject;

/// Takes numbers from the values they have when it starts (after its delay) to given ones. With nothing to
/// animate it is a delayed call. When its target or owner has gone it is dropped, and calls nothing.
///
///     _slide.reset(*panel, 0.25, Easing::EaseOut).y(0).onComplete([this] { unlock(); }).playOn(clock);
class Tween : public Animatable
{
public:
    /// Both forget all that was set before and take the tween off its clock.
    Tween& reset(DisplayObject& a_target, double a_seconds, Easing a_easing = Easing::Linear);
    Tween& reset(const Lifetime& a_owner, double a_seconds, Easing a_easing = Easing::Linear);

    // The target's properties.
    Tween& x(double a_to);
    Tween& y(double a_to);
    Tween& scale(double a_to) { return scaleX(a_to).scaleY(a_to); }
    Tween& scaleX(double a_to);
    Tween& scaleY(double a_to);
    Tween& width(double a_to);
    Tween& height(double a_to);
    Tween& alpha(double a_to);

    /// Any other property, of an object that lives at least as long as the tween's owner.
    template <auto GETTER, auto SETTER, class Object>
    Tween& animate(Object& a_object, double a_to)
    {
        _tracks.at(_trackCount++) = {&a_object, [](void* a_of) { return (static_cast<Object*>(a_of)->*GETTER)(); },
                                     [](void* a_of, double a_value) { (static_cast<Object*>(a_of)->*SETTER)(a_value); },
                                     0, a_to};
        return *this;
    }

    Tween& delay(double a_seconds);
    Tween& onStart(Callback a_callback);
    Tween& onComplete(Callback a_callback);
    /// For callbacks into an object that the target may outlive.
    Tween& ownedBy(const Lifetime& a_owner);
    Tween& playOn(Clock& a_clock);

    void advance(double a_seconds) override;
    /// Jumps to the end and runs the callbacks that are still due.
    void finish();
    /// Leaves the numbers where they are and drops the callbacks.
    void stop();
    /// True also before the first `reset` and after `stop`.
    bool isComplete() const { return _isComplete; }

private:
    struct Track
    {
        void* object;
        double (*get)(void*);
        void (*set)(void*, double);
        double from;
        double to;
    };

    /// False when the start callback has stopped, reset or destroyed the tween.
    bool start();

    std::array<Track, 4> _tracks{};
    std::size_t _trackCount = 0;
    DisplayObject* _target = nullptr;
    Lifetime::Watch _targetWatch;
    Lifetime::Watch _ownerWatch;
    Callback _onStart;
    Callback _onComplete;
    Easing _easing = Easing::Linear;
    double _duration = 0;
    double _time = 0; ///< Negative during the delay.
    bool _hasStarted = false;
    bool _isComplete = true;
    Lifetime _lifetime;
};

} // namespace plinkett
