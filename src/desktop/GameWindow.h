#pragma once

#include "desktop/SdlRenderer.h"
#include "platform/Screen.h"

namespace plinkett {

/// How thick a window's frame is on each side.
struct WindowFrame
{
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// The resizable window, which the game takes for the screen of a phone.
class GameWindow : public Screen
{
public:
    static constexpr const char* TITLE = "Plinkett";

    GameWindow();

    /// Where the inside of the window opens in a display's usable area, which it shares with the frame: at the stage's
    /// size where that fits, else as large as the stage's shape fits, centred. An area that is not known gives the
    /// stage's size, centred on the display.
    static SDL_Rect openingArea(const SDL_Rect& a_usable, const WindowFrame& a_frame = {});

    /// The part of a window that is offered as the screen. The game expects a phone's shapes: never upright, and
    /// 1136 wide only when 640 high. Any other window offers a centred part of itself in the shape of the stage.
    static SDL_Rect screenArea(int a_width, int a_height);

    Point size() const override;
    /// From the coordinates of mouse events, which on a high-DPI display are not pixels.
    Point toScreen(int a_x, int a_y) const;
    /// Takes in a change of the window's size or of its display. The first time that the window's frame is known, it
    /// fits the window to the display again with the frame.
    void measure();

    SDL_Window& handle() { return *_window; }
    SdlRenderer& graphics() { return _graphics; }
    /// May wait for the display's next refresh.
    void show(const DrawList& a_list);

private:
    void fitToFrame();

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    SdlRenderer _graphics;
    SDL_Rect _area{};
    double _pixelsPerPoint = 1;
    bool _isFitToFrame = false;
};

} // namespace plinkett
