#pragma once

#include "engine/animation/Tween.h"

#include <memory>
#include <vector>

namespace plinkett {

/// Advances tweens and clips when its owner says so, in the order added, and keeps none of their targets alive.
/// What is added during an advance first moves in the next.
class Clock
{
public:
    Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    ~Clock();

    void add(Animatable& a_animatable);
    void remove(Animatable& a_animatable);
    void advance(double a_seconds);

    void pause() { _isPaused = true; }
    void resume() { _isPaused = false; }

    /// Starts a tween that the clock owns and reuses: set it up at once and do not keep the reference.
    /// A tween that may have to be stopped or restarted should be a `Tween` member instead.
    Tween& tween(DisplayObject& a_target, double a_seconds, Easing a_easing = Easing::Linear);
    Tween& tween(const Lifetime& a_owner, double a_seconds, Easing a_easing = Easing::Linear);

private:
    Tween& idleTween();

    std::vector<Animatable*> _entries; ///< Null where one has left during the current advance.
    std::vector<std::unique_ptr<Tween>> _ownTweens;
    bool _isAdvancing = false;
    bool _isPaused = false;
};

} // namespace plinkett
