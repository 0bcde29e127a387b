/*
 * Shows one window at a time and keeps others in a queue, first come first served. A new window
 * may be absorbed by a waiting or open one; otherwise the open one has to exit first. Each frame,
 * `update` clears away a finished window before it opens the next in line, which takes over the
 * button lock.
 */
#include "frame/windows/WindowManager.h"

#include "engine/core/AppScope.h"
#include "frame/GameHelper.h"
#include "frame/GameSettings.h"
#include "frame/buttons/ButtonManager.h"

namespace plinkett {

WindowManager& WindowManager::instance()
{
    return AppScope::get<WindowManager>();
}

std::shared_ptr<IWindow> WindowManager::addWindow(std::shared_ptr<IWindow> a_win)
{
    for (const std::shared_ptr<IWindow>& waiting : _waiting) {
        if (waiting->absorb(*a_win)) {
            return waiting;
        }
    }
    if (isWindowShowing()) {
        if (_window->absorb(*a_win)) {
            return _window;
        }
        _window->exit();
    }
    // Asked again, because the exit above can lead to another `addWindow` that has already filled
    // the place.
    if (!isWindowShowing()) {
        open(a_win);
    } else if (_window->absorb(*a_win)) {
        return _window;
    } else {
        _waiting.push_back(a_win);
    }
    return a_win;
}

void WindowManager::finishWindow()
{
    if (isWindowShowing()) {
        _window->update();
    }
    if (_window && _window->isDone()) {
        _window.reset();
        ButtonManager::setLockedSpace(nullptr);
        GameHelper::dropWaitingTouches();
    }
}

void WindowManager::update()
{
    finishWindow();
    if (!_window && !_waiting.empty()) {
        // Taken out of the queue before `open`, since `start` may add to it.
        const std::shared_ptr<IWindow> next = _waiting.front();
        _waiting.erase(_waiting.begin());
        open(next);
    }
    _clock.advance(FRAME_SECONDS);
}

void WindowManager::open(const std::shared_ptr<IWindow>& a_win)
{
    _window = a_win;
    a_win->setClock(_clock);
    a_win->start(*_sprite);
    ButtonManager::setLockedSpace(a_win.get());
    GameHelper::dropWaitingTouches();
}

} // namespace plinkett
