#pragma once

#include "engine/core/Geometry.h"
#include "executable/Process.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <memory>

struct _XDisplay;

namespace plinkett {

/// An X server of its own, with the test as its user and its window manager. Places are the screen's pixels.
class VirtualDesktop
{
public:
    using WindowId = unsigned long;

    /// The screen is as large as the game's window, which therefore fills it.
    VirtualDesktop();

    /// The value for DISPLAY.
    const std::string& name() const { return _name; }

    /// Of the visible window that has this title; 0 for none.
    WindowId find(std::string_view a_title);
    /// What a click on the window's close button does.
    void close(WindowId a_window);
    void place(WindowId a_window, const Rect& a_area);
    /// 0 takes the focus from every window.
    void focus(WindowId a_window);
    /// Leaves the focus to the window under the pointer, as where nobody gives it.
    void leaveFocusToPointer();

    /// Takes the keyboard from every window, as a screen locker does, or the window manager while it drags a window.
    void holdKeyboard(bool a_isHeld);
    /// Covers the screen with a window of its own and takes the keyboard on that, as many screen lockers do.
    void lockScreen(bool a_isLocked);
    /// Takes a key for the desktop itself, as desktops take the volume keys or Print Screen.
    void takeHotKey(const std::string& a_key);
    /// Holds a key down for that long.
    void pressKey(const std::string& a_key, std::chrono::milliseconds a_held);
    /// Lays a window of another program over that part of the screen, or takes it away.
    void cover(const Rect& a_area, bool a_isCovered);
    /// Starts the screen saver, or ends it as a key or the mouse does.
    void blankScreen(bool a_isBlank);
    /// As a crash or a logout does; nothing else may be asked after it.
    void shutDown();

    void click(Point a_position);
    void press(Point a_position);
    void release(Point a_position);
    /// Equal for equal pixels.
    std::size_t fingerprint(const Rect& a_area);

private:
    void useMouse(Point a_position, const char* a_action);
    void useXdotool(const std::vector<std::string>& a_arguments);
    void grabKeyboard(WindowId a_window);

    TemporaryFolder _folder;
    Process _server;
    std::string _name;
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> _display;
    unsigned long _cover = 0;
};

} // namespace plinkett
