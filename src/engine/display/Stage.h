#pragma once

#include "engine/animation/Clock.h"
#include "engine/core/Signal.h"
#include "engine/display/Container.h"
#include "engine/input/TouchInput.h"

namespace plinkett {

/// The top of the display tree, with its fixed design size, and the source of touches, frames and real time.
class Stage : public Container
{
public:
    /// Before the frame, when the touch has a new phase. The touch stays where it is and keeps changing.
    Signal<const Touch&> touched;
    Signal<> frameEntered;

    Stage(double a_width, double a_height) : _size{a_width, a_height} {}

    Point size() const { return _size; }
    TouchInput& touchInput() { return _touchInput; }

    /// Follows real time and is never paused.
    Clock& sharedClock() { return _sharedClock; }
    /// Follows real time unless the game has paused it.
    Clock& tweenFacility() { return _tweenFacility; }

    /// Runs the task at the start of the next frame.
    void post(Callback a_task);
    /// Takes the object off the display but keeps it until the frame ends, so that it may be the one asking.
    void retire(DisplayObject& a_object);

    /// One logic frame: posted tasks, the touch, the frame event, the two clocks.
    void step(double a_realSeconds);

private:
    Point _size;
    TouchInput _touchInput;
    Clock _sharedClock;
    Clock _tweenFacility;
    std::vector<Callback> _tasks;
    Children _retired;
};

} // namespace plinkett
