/*
 * Moves a list with the finger and lets it coast after release. `onTouch` applies each move at
 * once and sets the speed at the end; `update`, called once a frame, trails the finger, coasts and
 * brakes.
 */
#include "menus/objectives/DragScroller.h"

#include <algorithm>

namespace plinkett {

namespace {

constexpr double TRAIL_FRAMES = 8;
constexpr double LAG_PER_SPEED = 5;
constexpr double FRICTION = 0.4;

bool isStrictlyInside(Point a_point, const Rect& a_area)
{
    return a_area.contains(a_point) && a_point.x > a_area.x && a_point.y > a_area.y;
}

} // namespace

void DragScroller::onTouch(const Touch& a_touch)
{
    if (a_touch.phase == TouchPhase::Began) {
        _isGrabbed = isStrictlyInside(a_touch.position, _grabArea);
        _touchY = _trailingY = a_touch.position.y;
        _velocity = 0;
    } else if (_isGrabbed && a_touch.phase == TouchPhase::Moved) {
        _touchY = a_touch.position.y;
        moveBy(_touchY - a_touch.previousPosition.y);
    } else if (_isGrabbed && a_touch.phase == TouchPhase::Ended) {
        // A finger 40 ahead of its trail gives a speed of 8 per frame.
        _velocity = (_touchY - _trailingY) / LAG_PER_SPEED;
    }
}

void DragScroller::update()
{
    _trailingY += (_touchY - _trailingY) / TRAIL_FRAMES;
    if (!moveBy(_velocity)) {
        _velocity = 0;
    }
    // Clamping makes the last step land on 0: a speed of 0.3 loses 0.3, not 0.4.
    _velocity -= std::clamp(_velocity, -FRICTION, FRICTION);
}

bool DragScroller::moveBy(double a_distance)
{
    const double wanted = _y + a_distance;
    _y = std::clamp(wanted, _minY, 0.0);
    return _y == wanted;
}

} // namespace plinkett
