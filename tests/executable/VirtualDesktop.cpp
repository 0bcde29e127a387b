/*
 * Runs an X server in a process of its own and steers it in two ways. Windows, focus, keyboard
 * grabs and pixels go through one Xlib connection, while clicks and key presses are made by runs
 * of xdotool, which find the server by its display name. The constructor reads that name from the
 * server's output before it connects. No window manager runs here, so windows stay direct children
 * of the root, and closing, placing and focusing them is left to these methods. After shutDown()
 * the connection is gone.
 */
#include "executable/VirtualDesktop.h"

#include "executable/Waiting.h"

#include <X11/Xutil.h>

#include <cmath>
#include <csignal>
#include <span>
#include <thread>
#include <utility>

namespace plinkett {

namespace {

std::string displayNameOnceReady(const TemporaryFolder& a_folder)
{
    // The server picks a free number, and prints it on a line of its own when it takes connections.
    std::string name;
    waitFor("Xvfb", [&] {
        std::istringstream output(a_folder.read("output"));
        // getline sets eof where a line has no newline yet, so a number still being written is not
        // taken: of "99", a lone "9" ends the loop, and the next poll reads the output anew.
        while (std::getline(output, name) && !output.eof()) {
            if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) {
                return true;
            }
        }
        return false;
    });
    return ":" + name;
}

// X counts in 16-bit whole pixels. The casts cut the fraction off, so 10.9 becomes 10; width and
// height must not be negative.
XRectangle wholePixels(const Rect& a_area)
{
    return {static_cast<short>(a_area.x), static_cast<short>(a_area.y), static_cast<unsigned short>(a_area.width),
            static_cast<unsigned short>(a_area.height)};
}

} // namespace

// The members are built in the order in which the header declares them, and each needs the one
// before: the folder takes the server's output, the output gives the name, and the name opens the
// connection. They go in reverse, so the connection closes before the server's process is given
// up.
VirtualDesktop::VirtualDesktop()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1136x640x24", "-nolisten", "tcp", "-noreset"},
              _folder / "output"),
      _name(displayNameOnceReady(_folder)),
      _display(XOpenDisplay(_name.c_str()), XCloseDisplay)
{
    if (!_display) {
        throw std::runtime_error("cannot connect to Xvfb: " + _folder.read("output"));
    }
    // Each call now waits until the server has handled it. Otherwise a request without a reply,
    // such as a change of focus, could stay in Xlib's buffer while the test already waits for its
    // effect.
    XSynchronize(_display.get(), True);
    // A window may go between being listed and being asked.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

VirtualDesktop::WindowId VirtualDesktop::find(std::string_view a_title)
{
    Window unused = 0;
    Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(_display.get(), XDefaultRootWindow(_display.get()), &unused, &unused, &windows, &count);
    WindowId found = 0;
    // The server lists windows from the bottom up, so where several have the title, the topmost is
    // found.
    for (const Window window : std::span(windows, count)) {
        XTextProperty title{};
        // Zeroed, because a window that has gone leaves these unfilled, and a map_state of 0 is
        // IsUnmapped, which is passed over.
        XWindowAttributes attributes{};
        XGetWMName(_display.get(), window, &title);
        XGetWindowAttributes(_display.get(), window, &attributes);
        if (attributes.map_state == IsViewable &&
            a_title == std::string_view(reinterpret_cast<char*>(title.value), title.nitems)) {
            found = window;
        }
        XFree(title.value);
    }
    XFree(windows);
    return found;
}

// Asks through the WM_DELETE_WINDOW protocol instead of destroying the window, so the program can
// end in its own way. With no event mask, the message goes to the client that made the window.
void VirtualDesktop::close(WindowId a_window)
{
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = a_window,
                             .message_type = XInternAtom(_display.get(), "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(_display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(_display.get(), a_window, False, NoEventMask, &event);
}

void VirtualDesktop::place(WindowId a_window, const Rect& a_area)
{
    const auto [x, y, width, height] = wholePixels(a_area);
    XMoveResizeWindow(_display.get(), a_window, x, y, width, height);
}

// The window must be viewable, or the server refuses and the focus stays where it was. If the
// window goes later, no other inherits the focus.
void VirtualDesktop::focus(WindowId a_window)
{
    XSetInputFocus(_display.get(), a_window, RevertToNone, CurrentTime);
}

void VirtualDesktop::leaveFocusToPointer()
{
    XSetInputFocus(_display.get(), PointerRoot, RevertToPointerRoot, CurrentTime);
}

void VirtualDesktop::holdKeyboard(bool a_isHeld)
{
    if (!a_isHeld) {
        XUngrabKeyboard(_display.get(), CurrentTime);
    } else {
        grabKeyboard(XDefaultRootWindow(_display.get()));
    }
}

void VirtualDesktop::lockScreen(bool a_isLocked)
{
    if (!a_isLocked) {
        XUngrabKeyboard(_display.get(), CurrentTime);
        cover({}, false);
        return;
    }
    const Screen* screen = XDefaultScreenOfDisplay(_display.get());
    // The cover has to be mapped before the grab, as X refuses the keyboard to a window that is
    // not viewable.
    cover({0, 0, static_cast<double>(screen->width), static_cast<double>(screen->height)}, true);
    grabKeyboard(_cover);
}

// Throws where the grab is refused, for instance because another client holds the keyboard, so
// that a test does not go on without its lock.
void VirtualDesktop::grabKeyboard(WindowId a_window)
{
    if (XGrabKeyboard(_display.get(), a_window, False, GrabModeAsync, GrabModeAsync, CurrentTime) != GrabSuccess) {
        throw std::runtime_error("cannot take the keyboard");
    }
}

void VirtualDesktop::takeHotKey(const std::string& a_key)
{
    const KeyCode key = XKeysymToKeycode(_display.get(), XStringToKeysym(a_key.c_str()));
    XGrabKey(_display.get(), key, AnyModifier, XDefaultRootWindow(_display.get()), False, GrabModeAsync, GrabModeAsync);
}

void VirtualDesktop::pressKey(const std::string& a_key, std::chrono::milliseconds a_held)
{
    useXdotool({"keydown", a_key});
    std::this_thread::sleep_for(a_held);
    useXdotool({"keyup", a_key});
}

// One cover is remembered at a time, so take it away before laying another. Taking it away ignores
// a_area and sets _cover back to 0.
void VirtualDesktop::cover(const Rect& a_area, bool a_isCovered)
{
    if (!a_isCovered) {
        XDestroyWindow(_display.get(), std::exchange(_cover, 0));
        return;
    }
    const auto [x, y, width, height] = wholePixels(a_area);
    Display* display = _display.get();
    _cover = XCreateSimpleWindow(display, XDefaultRootWindow(display), x, y, width, height, 0, 0,
                                 WhitePixel(display, XDefaultScreen(display)));
    XMapRaised(display, _cover);
}

void VirtualDesktop::blankScreen(bool a_isBlank)
{
    XForceScreenSaver(_display.get(), a_isBlank ? ScreenSaverActive : ScreenSaverReset);
}

void VirtualDesktop::shutDown()
{
    // Before the server ends, because Xlib ends the whole process when it finds the server of an
    // open connection gone.
    _display.reset();
    _server.signal(SIGTERM);
}

void VirtualDesktop::click(Point a_position)
{
    useMouse(a_position, "click");
}

void VirtualDesktop::press(Point a_position)
{
    useMouse(a_position, "mousedown");
}

void VirtualDesktop::release(Point a_position)
{
    useMouse(a_position, "mouseup");
}

void VirtualDesktop::useMouse(Point a_position, const char* a_action)
{
    // One run both moves and acts, with the left button. Places are rounded here, not cut as in
    // wholePixels(): 10.6 becomes 11.
    useXdotool({"mousemove", std::to_string(std::lround(a_position.x)), std::to_string(std::lround(a_position.y)),
                a_action, "1"});
}

void VirtualDesktop::useXdotool(const std::vector<std::string>& a_arguments)
{
    std::vector<std::string> command{"env", "DISPLAY=" + _name, "xdotool"};
    command.insert(command.end(), a_arguments.begin(), a_arguments.end());
    Process tool(command, _folder / "xdotool");
    waitFor("xdotool", [&] { return tool.exitStatus().has_value(); });
    if (tool.exitStatus() != 0) {
        throw std::runtime_error("xdotool failed: " + _folder.read("xdotool"));
    }
}

// Reads from the root, so whatever lies over the area counts too, a cover included. The area must
// lie within the screen.
std::size_t VirtualDesktop::fingerprint(const Rect& a_area)
{
    const auto [x, y, width, height] = wholePixels(a_area);
    XImage* image =
        XGetImage(_display.get(), XDefaultRootWindow(_display.get()), x, y, width, height, AllPlanes, ZPixmap);
    const std::size_t hash =
        std::hash<std::string_view>()({image->data, static_cast<std::size_t>(image->bytes_per_line) * height});
    XDestroyImage(image);
    return hash;
}

} // namespace plinkett
