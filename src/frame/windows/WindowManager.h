#pragma once

#include "engine/animation/Clock.h"
#include "frame/windows/IWindow.h"

namespace plinkett {

/// Shows at most one window, and locks the buttons to it. Every operation may be called from a window's own
/// update or answer.
class WindowManager
{
public:
    static WindowManager& instance();

    void init(Container& a_sprite) { _sprite = &a_sprite; }
    /// Null when none is open. A window that has just closed stays here until the next `finishWindow`.
    IWindow* window() const { return _window.get(); }

    /// Opens the window in place of the open one, unless an open or waiting one absorbs it. If the displaced window's
    /// answer opens yet another, this one waits its turn. Gives the window that does the showing.
    std::shared_ptr<IWindow> addWindow(std::shared_ptr<IWindow> a_win);
    /// Updates the open window and, if it is done, forgets it and lifts the lock.
    void finishWindow();
    void update();

private:
    bool isWindowShowing() const { return _window && !_window->isDone(); }
    void open(const std::shared_ptr<IWindow>& a_win);

    std::shared_ptr<IWindow> _window;
    std::vector<std::shared_ptr<IWindow>> _waiting;
    Container* _sprite = nullptr;
    Clock _clock;
};

} // namespace plinkett
