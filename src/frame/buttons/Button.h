#pragma once

#include "engine/core/Callback.h"
#include "engine/display/DisplayObject.h"
#include "engine/input/Touch.h"

namespace plinkett {

/// Runs in each frame in which the touch begins or moves on the button, and once more when it ends there.
using ButtonCallback = std::function<void(const Touch&, DisplayObject&)>;

/// The usual handler, which waits for the finger to lift.
inline ButtonCallback onRelease(Callback a_action)
{
    return [action = std::move(a_action)](const Touch& a_touch, DisplayObject& /*a_design*/) {
        if (a_touch.phase == TouchPhase::Ended) {
            action();
        }
    };
}

/// Names a display object without keeping it, and never mistakes a new one at the same address for it.
class DisplayRef
{
public:
    DisplayRef() = default;
    explicit DisplayRef(DisplayObject& a_object) : _object(&a_object), _watch(a_object.lifetime().watch()) {}

    /// Null once it has gone.
    DisplayObject* get() const { return _watch.isAlive() ? _object : nullptr; }

private:
    DisplayObject* _object = nullptr;
    Lifetime::Watch _watch;
};

/// One registration with the `ButtonManager`. It ends by itself with its design or its owner.
struct Button
{
    DisplayRef design;
    Rect hitArea; ///< In stage coordinates.
    ButtonCallback hitCallB;
    DisplayRef parent;
    bool doScale = true;
    bool isEnabled = true;
};

} // namespace plinkett
