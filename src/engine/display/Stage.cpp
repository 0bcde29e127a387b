/*
 * Runs the frame in a fixed order and keeps retired objects alive until its end.
 */
#include "engine/display/Stage.h"

namespace plinkett {

void Stage::post(Callback a_task)
{
    _tasks.push_back(std::move(a_task));
}

void Stage::retire(DisplayObject& a_object)
{
    // Taken before removal, which might otherwise drop the last owner.
    _retired.push_back(a_object.shared_from_this());
    a_object.removeFromParent();
}

void Stage::step(double a_realSeconds)
{
    // The list is swapped out first, so a task posted by a task waits for the next step.
    for (const Callback& task : std::exchange(_tasks, {})) {
        task();
    }
    if (_touchInput.advance()) {
        touched.emit(_touchInput.touch());
    }
    frameEntered.emit();
    _sharedClock.advance(a_realSeconds);
    _tweenFacility.advance(a_realSeconds);
    _retired.clear();
}

} // namespace plinkett
