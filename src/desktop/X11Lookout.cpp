#include "desktop/X11Lookout.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace plinkett {

X11Lookout::X11Lookout(SDL_Window& a_window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&a_window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    _window = info.info.x11.window;
    Display* display = info.info.x11.display;
    int errors = 0;
    if (XScreenSaverQueryExtension(display, &_screenSaverEvents, &errors) == True) {
        XScreenSaverSelectInput(display, XDefaultRootWindow(display), ScreenSaverNotifyMask);
    } else {
        _screenSaverEvents = -1;
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool X11Lookout::take(const SDL_SysWMmsg& a_message)
{
    return a_message.subsystem == SDL_SYSWM_X11 && take(a_message.msg.x11.event);
}

bool X11Lookout::take(const XEvent& a_event)
{
    const bool wasOutOfReach = isOutOfReach();
    if ((a_event.type == FocusIn || a_event.type == FocusOut) && a_event.xfocus.window == _window &&
        a_event.xfocus.detail != NotifyInferior && a_event.xfocus.detail != NotifyPointer) {
        // SDL passes over a grab as a hot key's. The focus that goes for good is SDL's to report.
        _isKeyboardHeld = a_event.type == FocusOut && a_event.xfocus.mode == NotifyGrab;
    } else if (_screenSaverEvents >= 0 && a_event.type == _screenSaverEvents + ScreenSaverNotify) {
        _isScreenSaverOn = reinterpret_cast<const XScreenSaverNotifyEvent&>(a_event).state != ScreenSaverOff;
    }
    return isOutOfReach() != wasOutOfReach;
}

} // namespace plinkett
