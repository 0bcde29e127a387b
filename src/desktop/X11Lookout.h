#pragma once

#include <SDL.h>

union _XEvent;

namespace plinkett {

/// What X11 tells of the player's reach that SDL leaves out: another program that holds the keyboard (a screen locker,
/// or the window manager while it drags the window) and the screen saver. Without X11 it never sees anything.
class X11Lookout
{
public:
    explicit X11Lookout(SDL_Window& a_window);

    /// Of a raw event; true when it changed whether the game is out of the player's reach.
    bool take(const SDL_SysWMmsg& a_message);
    bool take(const _XEvent& a_event);
    bool isOutOfReach() const { return _isKeyboardHeld || _isScreenSaverOn; }

private:
    unsigned long _window = 0;
    int _screenSaverEvents = -1;
    bool _isKeyboardHeld = false;
    bool _isScreenSaverOn = false;
};

} // namespace plinkett
