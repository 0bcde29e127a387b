#include "engine/input/TouchInput.h"

namespace plinkett {

namespace {

constexpr std::size_t USUAL_EVENTS = 16;

} // namespace

TouchInput::TouchInput()
{
    _waiting.reserve(USUAL_EVENTS);
}

void TouchInput::press(Point a_position)
{
    if (!_isPointerDown) {
        _isPointerDown = true;
        _waiting.push_back({TouchPhase::Began, a_position});
    }
}

void TouchInput::move(Point a_position)
{
    if (!_isPointerDown) {
        return;
    }
    if (!_waiting.empty() && _waiting.back().phase == TouchPhase::Moved) {
        _waiting.back().position = a_position;
    } else {
        _waiting.push_back({TouchPhase::Moved, a_position});
    }
}

void TouchInput::release(Point a_position)
{
    if (_isPointerDown) {
        _isPointerDown = false;
        _waiting.push_back({TouchPhase::Ended, a_position});
    }
}

void TouchInput::cancel()
{
    _isPointerDown = false;
    _waiting.clear();
    if (_touch.isDown()) {
        _waiting.push_back({TouchPhase::Cancelled, _touch.position});
    }
}

bool TouchInput::advance()
{
    if (_waiting.empty()) {
        if (_touch.isDown()) {
            _touch.phase = TouchPhase::Stationary;
        }
        return false;
    }
    const Event event = _waiting.front();
    _waiting.erase(_waiting.begin());
    _touch = {event.phase, event.position, event.phase == TouchPhase::Began ? event.position : _touch.position};
    return true;
}

} // namespace plinkett
