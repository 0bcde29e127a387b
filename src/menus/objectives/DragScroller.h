#pragma once

#include "engine/input/Touch.h"

namespace plinkett {

/// Works out the y of a list that follows a finger, and coasts on when let go. The list's top is at y 0.
class DragScroller
{
public:
    /// A touch that begins within `a_grabArea` takes hold of the list, which can move up by `a_range`.
    DragScroller(const Rect& a_grabArea, double a_range) : _grabArea(a_grabArea), _minY(-a_range) {}

    double y() const { return _y; }

    void onTouch(const Touch& a_touch);
    void update();

private:
    /// False when an end of the list was in the way.
    bool moveBy(double a_distance);

    Rect _grabArea;
    double _minY;
    double _y = 0;
    bool _isGrabbed = false; ///< Also while it coasts.
    double _velocity = 0;
    double _touchY = 0;
    double _trailingY = 0; ///< Chases the finger; how far it lags is the measure of a flick.
};

} // namespace plinkett
