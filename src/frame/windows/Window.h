#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/Quad.h"
#include "frame/windows/IWindow.h"

namespace plinkett {

/// What all windows share: the dimmed stage behind them, and an exit that happens once and leaves no button or
/// tween behind.
class Window : public IWindow
{
public:
    /// To be set before the window is added.
    bool isDimmed = true;

    explicit Window(std::string a_className);

    void start(Container& a_parent) final;
    void exit() final;
    bool isDone() const final { return !_openTime; }
    void setClock(Clock& a_clock) override { _clock = &a_clock; }

protected:
    virtual void onStart() {}
    /// The window is off the display: the place for its answer.
    virtual void onClosed() = 0;

    /// Moves the window itself, in place of any slide before.
    Tween& slide(double a_seconds, Easing a_easing);
    /// A tween of one of its parts, which ends with the window.
    Tween& tween(DisplayObject& a_part, double a_seconds, Easing a_easing);

private:
    Clock* _clock;
    Tween _slide;
    std::shared_ptr<Quad> _quad;
    std::optional<Lifetime> _openTime{std::in_place};
};

} // namespace plinkett
