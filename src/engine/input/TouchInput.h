#pragma once

#include "engine/input/Touch.h"

#include <vector>

namespace plinkett {

/// Turns pointer events into the one touch, which shows one phase a frame: a press and a release that arrive
/// together are still a tap.
class TouchInput
{
public:
    TouchInput();

    void press(Point a_position);
    void move(Point a_position);
    void release(Point a_position);
    /// Lifts the finger and forgets what has not been shown yet.
    void cancel();

    /// Goes on to the next frame's phase; true when that is news.
    bool advance();
    const Touch& touch() const { return _touch; }

private:
    struct Event
    {
        TouchPhase phase;
        Point position;
    };

    Touch _touch;
    std::vector<Event> _waiting;
    bool _isPointerDown = false;
};

} // namespace plinkett
