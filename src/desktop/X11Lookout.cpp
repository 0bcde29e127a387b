#include "desktop/X11Lookout.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <algorithm>
#include <array>
#include <utility>

namespace plinkett {

namespace {

bool isAnyKeyDown(Display* a_display)
{
    std::array<char, 32> keys{};
    XQueryKeymap(a_display, keys.data());
    return std::ranges::any_of(keys, [](char a_keys) { return a_keys != 0; });
}

} // namespace

X11Lookout::X11Lookout(SDL_Window& a_window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&a_window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    _window = info.info.x11.window;
    _display = info.info.x11.display;
    int errors = 0;
    if (XScreenSaverQueryExtension(_display, &_screenSaverEvents, &errors) == True) {
        XScreenSaverSelectInput(_display, XDefaultRootWindow(_display), ScreenSaverNotifyMask);
    } else {
        _screenSaverEvents = -1;
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void X11Lookout::take(const SDL_SysWMmsg& a_message, double a_now)
{
    if (a_message.subsystem == SDL_SYSWM_X11) {
        take(a_message.msg.x11.event, a_now);
    }
}

void X11Lookout::take(const XEvent& a_event, double a_now)
{
    if ((a_event.type == FocusIn || a_event.type == FocusOut) && a_event.xfocus.window == _window &&
        a_event.xfocus.detail != NotifyInferior && a_event.xfocus.detail != NotifyPointer) {
        // A grab takes the focus away and gives it back; SDL passes over both. The focus that goes for good is SDL's to
        // report.
        const bool isHeld = a_event.type == FocusOut && a_event.xfocus.mode == NotifyGrab;
        if (!isHeld) {
            _keyboardHeldSince.reset();
        } else if (!_keyboardHeldSince) {
            _keyboardHeldSince = a_now;
        }
    } else if (_screenSaverEvents >= 0 && a_event.type == _screenSaverEvents + ScreenSaverNotify) {
        _isScreenSaverOn = reinterpret_cast<const XScreenSaverNotifyEvent&>(a_event).state != ScreenSaverOff;
    }
}

bool X11Lookout::hasChanged(double a_now)
{
    const auto hasHeldLong = [&] { return _keyboardHeldSince && a_now - *_keyboardHeldSince >= KEYBOARD_HOLD_SECONDS; };
    // A hot key holds the keyboard while it is down, and may be held down for long, as a volume key is. Once the hold
    // has counted, keys are what the player types into the program that holds it, a screen locker's password say.
    if (!_isKeyboardTaken && hasHeldLong() && _display != nullptr && isAnyKeyDown(_display)) {
        _keyboardHeldSince = a_now;
    }
    _isKeyboardTaken = hasHeldLong();
    const bool wasOutOfReach = std::exchange(_isOutOfReach, _isKeyboardTaken || _isScreenSaverOn);
    return _isOutOfReach != wasOutOfReach;
}

} // namespace plinkett
