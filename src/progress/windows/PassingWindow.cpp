/*
 * Slides a window in from beyond the right edge and out past the left, calling onArrived and
 * onLeft as each slide ends.
 */
#include "progress/windows/PassingWindow.h"

#include "frame/GameSettings.h"

namespace plinkett {

namespace {

constexpr double SLIDE_SECONDS = 0.4;
constexpr double START_CLEARANCE = 300;
constexpr double END_X = -200;

} // namespace

void PassingWindow::slideIn()
{
    setPosition({STAGE_WIDTH + width() + START_CLEARANCE, _y});
    slide(SLIDE_SECONDS, Easing::EaseOut).x(STAGE_CENTER.x).onComplete([this] { onArrived(); });
}

void PassingWindow::slideOut()
{
    slide(SLIDE_SECONDS, Easing::EaseIn).x(END_X).onComplete([this] { onLeft(); });
}

void PassingWindow::onLeft()
{
    // Set before exit, so that onClosed can tell leaving by itself from being displaced.
    _hasLeft = true;
    exit();
}

void PassingWindow::onClosed()
{
    if (_hasLeft) {
        callOnce(onExitCallB);
    }
}

} // namespace plinkett
