/*
 * Puts a window and its dimmer on a parent and takes both off again, with one tween for slides and
 * separate ones for parts.
 */
#include "frame/windows/Window.h"

#include "engine/display/Stage.h"
#include "frame/GameHelper.h"
#include "frame/assets/Pictures.h"
#include "frame/buttons/ButtonManager.h"

namespace plinkett {

Window::Window(std::string a_className) : _clock(&sharedClock()), _quad(makeDimmer())
{
    setName(std::move(a_className));
}

void Window::start(Container& a_parent)
{
    _quad->setVisible(isDimmed);
    // The dimmer is added first, so that it lies beneath the window.
    a_parent.addChild(_quad);
    a_parent.addChild(shared_from_this());
    onStart();
}

void Window::exit()
{
    if (isDone()) {
        return;
    }
    _openTime.reset();
    _slide.stop();
    ButtonManager::removeAllButtonsFrom(*this);
    _quad->removeFromParent();
    // Retiring keeps the window alive until the frame ends, so `onClosed` and the signal can still
    // use it.
    GameHelper::stageRef->retire(*this);
    onClosed();
    closed.emit();
}

Tween& Window::slide(double a_seconds, Easing a_easing)
{
    return _slide.reset(*this, a_seconds, a_easing).playOn(*_clock);
}

Tween& Window::tween(DisplayObject& a_part, double a_seconds, Easing a_easing)
{
    return _clock->tween(a_part, a_seconds, a_easing).ownedBy(_openTime.value());
}

} // namespace plinkett
