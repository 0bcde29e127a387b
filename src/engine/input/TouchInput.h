#pragma once

#include "engine/input/Touch.h"

#include <optional>

namespace plinkett {

/// Turns pointer events into the one touch, which shows one phase a frame: a press and a release that arrive
/// together are still a tap. It never falls behind: what waits to be shown is at most one press, its last move and
/// one end, and a new press takes the finger over from what is still waiting. So a burst of clicks collapses into its
/// last click, which has ended by the second frame.
class TouchInput
{
public:
    void press(Point a_position);
    void move(Point a_position);
    void release(Point a_position);
    /// Lifts the finger and forgets what has not been shown yet.
    void cancel();
    /// For a screen that has just come: what was made before it is forgotten, and a touch that had still to end does
    /// so with nothing pressed. Only a finger that is held from before goes on.
    void dropWaiting();

    /// Goes on to the next frame's phase; true when that is news.
    bool advance();
    const Touch& touch() const { return _touch; }

private:
    struct End
    {
        TouchPhase phase;
        Point position;
    };

    Touch _touch;
    std::optional<Point> _waitingBegin;
    std::optional<Point> _waitingMove;
    std::optional<End> _waitingEnd;
    bool _isPointerDown = false;
};

} // namespace plinkett
