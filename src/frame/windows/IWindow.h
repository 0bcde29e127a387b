#pragma once

#include "engine/core/Signal.h"
#include "engine/display/Container.h"

namespace plinkett {

class Clock;

/// What the `WindowManager` asks of a modal window. The window is the owner of its buttons.
class IWindow : public Container
{
public:
    /// Once, when the window has gone, however it went, and after its own answer.
    Signal<> closed;

    virtual void start(Container& a_parent) = 0;
    virtual void update() = 0;
    /// Closes the window at once. A second call does nothing.
    virtual void exit() = 0;
    virtual bool isDone() const = 0;
    virtual void setClock(Clock& a_clock) = 0;

    /// True when this window takes over what a newcomer has to show, which is then dropped.
    virtual bool absorb(const IWindow& /*a_newcomer*/) { return false; }
};

} // namespace plinkett
