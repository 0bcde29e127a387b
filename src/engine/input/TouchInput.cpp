/*
 * Holds pointer events in three waiting places, for a press, a move and an end, and releases one
 * of them at each advance.
 */
#include "engine/input/TouchInput.h"

namespace plinkett {

void TouchInput::press(Point a_position)
{
    // A second press while the pointer is down is ignored.
    if (!_isPointerDown) {
        _isPointerDown = true;
        // Whatever of an earlier touch has not been shown would keep this one waiting.
        _waitingMove.reset();
        _waitingEnd.reset();
        _waitingBegin = a_position;
    }
}

void TouchInput::move(Point a_position)
{
    if (_isPointerDown) {
        _waitingMove = a_position;
    }
}

void TouchInput::release(Point a_position)
{
    if (_isPointerDown) {
        _isPointerDown = false;
        _waitingEnd = {TouchPhase::Ended, a_position};
    }
}

void TouchInput::cancel()
{
    _isPointerDown = false;
    _waitingBegin.reset();
    _waitingMove.reset();
    _waitingEnd.reset();
    // An end is queued only if the touch has been shown as down; a press still waiting vanishes
    // without trace.
    if (_touch.isDown()) {
        _waitingEnd = {TouchPhase::Cancelled, _touch.position};
    }
}

void TouchInput::dropWaiting()
{
    // A waiting press means the finger came down after the shown touch, so it does not count as
    // held.
    const bool isHeldFromBefore = _isPointerDown && _touch.isDown() && !_waitingBegin;
    if (!isHeldFromBefore) {
        cancel();
    }
}

bool TouchInput::advance()
{
    // The order of the tests is the order of the phases. A press and release before one frame show
    // as Began now and Ended at the next call.
    if (_waitingBegin) {
        _touch = {TouchPhase::Began, *_waitingBegin, *_waitingBegin};
        _waitingBegin.reset();
    } else if (_waitingMove) {
        // The old position is read while the new value is being built, before the assignment
        // replaces it.
        _touch = {TouchPhase::Moved, *_waitingMove, _touch.position};
        _waitingMove.reset();
    } else if (_waitingEnd) {
        _touch = {_waitingEnd->phase, _waitingEnd->position, _touch.position};
        _waitingEnd.reset();
    } else {
        if (_touch.isDown()) {
            _touch.phase = TouchPhase::Stationary;
        }
        return false;
    }
    return true;
}

} // namespace plinkett
