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

/// The window is another program's and may have gone already, and an error from X would end the game.
void selectFocusChanges(Display* a_display, Window a_window, long a_events)
{
    const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSelectInput(a_display, a_window, a_events);
    XSync(a_display, False);
    XSetErrorHandler(previous);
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
    _root = XDefaultRootWindow(_display);
    // Where the focus follows the pointer, a grab takes it from the root and from the window under the pointer, which
    // is the screen locker's own once it covers the screen. SDL may listen to the root too.
    XWindowAttributes root{};
    XGetWindowAttributes(_display, _root, &root);
    XSelectInput(_display, _root, root.your_event_mask | FocusChangeMask);
    int errors = 0;
    if (XScreenSaverQueryExtension(_display, &_screenSaverEvents, &errors) == True) {
        XScreenSaverSelectInput(_display, _root, ScreenSaverNotifyMask);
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
    const XFocusChangeEvent& focus = a_event.xfocus;
    const bool isOurs =
        (focus.window == _window || (_focus != None && focus.window == _focus)) && focus.detail != NotifyInferior;
    if ((a_event.type == FocusIn || a_event.type == FocusOut) && (isOurs || focus.window == _root)) {
        // A grab takes the focus away and gives it back; SDL passes over both. The root hears of it where the focus
        // follows the pointer, and when the grab is the root's own, as a screen locker's often is, even while a box of
        // the game's own has the focus; a grab on the locker's own window is heard by the box.
        const bool isTaken = focus.mode == NotifyGrab && (a_event.type == FocusOut || !isOurs);
        // The focus that follows the pointer in and out of the window changes nothing of a grab, and the focus that
        // goes for good is SDL's to report.
        const bool isGiven =
            focus.mode == NotifyUngrab || (isOurs && focus.mode != NotifyGrab && focus.detail != NotifyPointer);
        if (isTaken && !_keyboardHeldSince) {
            _keyboardHeldSince = a_now;
            _hasFoundNoKeyDown = false;
        } else if (isGiven) {
            _keyboardHeldSince.reset();
            _hasFoundNoKeyDown = false;
        }
    } else if (_screenSaverEvents >= 0 && a_event.type == _screenSaverEvents + ScreenSaverNotify) {
        _isScreenSaverOn = reinterpret_cast<const XScreenSaverNotifyEvent&>(a_event).state != ScreenSaverOff;
    }
}

void X11Lookout::followFocus()
{
    if (_display == nullptr) {
        return;
    }
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(_display, &focus, &revertTo);
    const bool isOthers = focus != None && focus != PointerRoot && focus != _window && focus != _root;
    if (focus == _focus || (!isOthers && _focus == None)) {
        return;
    }
    forgetFocus();
    if (isOthers) {
        // Each program has its own choice of a window's events, so the box's own goes on as it was.
        selectFocusChanges(_display, focus, FocusChangeMask);
        _focus = focus;
    }
}

void X11Lookout::forgetFocus()
{
    if (_focus != None) {
        selectFocusChanges(_display, std::exchange(_focus, None), NoEventMask);
    }
}

bool X11Lookout::hasChanged(double a_now)
{
    const auto hasHeldLong = [&] { return _keyboardHeldSince && a_now - *_keyboardHeldSince >= KEYBOARD_HOLD_SECONDS; };
    // A hot key holds the keyboard while it is down, and may be held down for long, as a volume key is, so the hold
    // starts again at a look that finds a key down, which may be up to half a second before its release. Once the hold
    // has counted, keys are what the player types into the program that holds it, a screen locker's password say.
    bool isCounted = _isKeyboardTaken;
    if (!_isKeyboardTaken && hasHeldLong() && _display != nullptr) {
        if (isAnyKeyDown(_display)) {
            _keyboardHeldSince = a_now;
            _hasFoundNoKeyDown = false;
        } else {
            // The keys are the server's of now, while the end of the grab that came with a key's release may still
            // wait to be read: the hold counts at the next look, after it.
            isCounted = std::exchange(_hasFoundNoKeyDown, true);
        }
    }
    _isKeyboardTaken = hasHeldLong() && isCounted;
    const bool wasOutOfReach = std::exchange(_isOutOfReach, _isKeyboardTaken || _isScreenSaverOn);
    return _isOutOfReach != wasOutOfReach;
}

} // namespace plinkett
