#pragma once

#include <SDL.h>

#include <optional>

union _XEvent;
struct _XDisplay;

namespace plinkett {

/// What X11 tells of the player's reach that SDL leaves out: another program that has held the keyboard for a while
/// with no key down (a screen locker, a screenshot tool while a part of the screen is chosen, or the window manager
/// while it drags the window), and the screen saver. A hot key holds the keyboard too, but only for as long as it is
/// down, and takes nothing from a player who plays with the pointer. Without X11 it never sees anything.
class X11Lookout
{
public:
    /// Longer than the grab of a program that glances at the keyboard; short enough for a locked screen to pause the
    /// game within a second.
    static constexpr double KEYBOARD_HOLD_SECONDS = 0.5;

    explicit X11Lookout(SDL_Window& a_window);

    /// Of a raw event, which came at that time in seconds.
    void take(const SDL_SysWMmsg& a_message, double a_now);
    void take(const _XEvent& a_event, double a_now);
    /// True when whether the game is out of the player's reach has changed since the last look.
    bool hasChanged(double a_now);
    bool isOutOfReach() const { return _isOutOfReach; }
    /// While a box of the game's own is up, again and again: a grab on a window of the grabber's own takes the focus
    /// from the window that has it, the box's, alone, so that window is heard too, until it is forgotten.
    void followFocus();
    void forgetFocus();

private:
    _XDisplay* _display = nullptr;
    unsigned long _window = 0;
    unsigned long _root = 0;
    /// Another program's window that has the focus; 0 for none.
    unsigned long _focus = 0;
    int _screenSaverEvents = -1;
    std::optional<double> _keyboardHeldSince;
    /// Of the hold as it stands.
    bool _hasFoundNoKeyDown = false;
    bool _isKeyboardTaken = false;
    bool _isScreenSaverOn = false;
    bool _isOutOfReach = false;
};

} // namespace plinkett
