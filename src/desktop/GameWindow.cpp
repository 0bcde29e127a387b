/*
 * Opens a resizable window with its renderer and chooses the part of it that the game gets as its
 * screen. Measuring turns the window's size into that area and a scale from points to pixels.
 * Drawing goes by the area and mouse positions by both, so a change of size or display must be
 * measured before either is right again.
 */
#include "desktop/GameWindow.h"

#include "frame/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace plinkett {

namespace {

constexpr int WIDTH = static_cast<int>(STAGE_WIDTH);
constexpr int HEIGHT = static_cast<int>(STAGE_HEIGHT);
constexpr int SMALLEST_FRACTION = 4;

template <class Made>
Made* orThrow(Made* a_made, const char* a_failure = "cannot open a window")
{
    if (a_made == nullptr) {
        throw std::runtime_error(std::string(a_failure) + ": " + SDL_GetError());
    }
    return a_made;
}

SDL_Rect usableArea()
{
    SDL_Rect usable{};
    // An empty area makes openingArea fall back to the stage's own size.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        usable = {};
    }
    return usable;
}

SDL_Window* openWindow()
{
    // SDL's software renderer would hand its picture to GL as a texture where the X server has GL, which costs a large
    // window more than all the drawing. Wayland has no other way.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver != nullptr && std::string_view(driver) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    const SDL_Rect area = GameWindow::openingArea(usableArea());
    return orThrow(SDL_CreateWindow(GameWindow::TITLE, area.x, area.y, area.w, area.h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
}

} // namespace

GameWindow::GameWindow()
    : _window(openWindow(), SDL_DestroyWindow),
      _renderer(orThrow(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw in a window"),
                SDL_DestroyRenderer),
      _graphics(*_renderer)
{
    SDL_SetWindowMinimumSize(_window.get(), WIDTH / SMALLEST_FRACTION, HEIGHT / SMALLEST_FRACTION);
    // Not before now, because SDL may make the window anew to suit the renderer.
    SDL_ShowWindow(_window.get());
    measure();
}

void GameWindow::fitToFrame()
{
    // The window manager frames the window after it is shown, and SDL learns of the frame from a later event.
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(_window.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
        frame.top + frame.left + frame.bottom + frame.right == 0) {
        return;
    }
    // Set only once a frame is known, so until then each measure tries again. Afterwards the size
    // that the player gives the window is left alone.
    _isFitToFrame = true;
    const SDL_Rect area = openingArea(usableArea(), frame);
    SDL_SetWindowSize(_window.get(), area.w, area.h);
    SDL_SetWindowPosition(_window.get(), area.x, area.y);
}

SDL_Rect GameWindow::openingArea(const SDL_Rect& a_usable, const WindowFrame& a_frame)
{
    const SDL_Rect inside{a_usable.x + a_frame.left, a_usable.y + a_frame.top,
                          a_usable.w - a_frame.left - a_frame.right, a_usable.h - a_frame.top - a_frame.bottom};
    if (inside.w <= 0 || inside.h <= 0) {
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT};
    }
    // The width leads unless the height that follows from it is too large. With a stage of 1136 by
    // 640, an inside of 1000 by 700 gives 1000 by 563, while one of 1920 by 500 is too low for 640
    // and gives 887 by 500.
    int width = std::min(WIDTH, inside.w);
    int height = width * HEIGHT / WIDTH;
    if (height > inside.h) {
        height = inside.h;
        width = height * WIDTH / HEIGHT;
    }
    return {inside.x + (inside.w - width) / 2, inside.y + (inside.h - height) / 2, width, height};
}

SDL_Rect GameWindow::screenArea(int a_width, int a_height)
{
    if (a_width >= a_height && a_width != WIDTH) {
        return {0, 0, a_width, a_height};
    }
    const int width = std::min(a_width, a_height * WIDTH / HEIGHT);
    // Rounding up makes good the rounding down of the width. With a stage of 1136 by 640, a window
    // of 1136 by 500 gets a width of 887, and the matching height of 499.7 becomes the full 500.
    const int height = std::min(a_height, static_cast<int>(std::ceil(width * STAGE_HEIGHT / STAGE_WIDTH)));
    return {(a_width - width) / 2, (a_height - height) / 2, width, height};
}

Point GameWindow::size() const
{
    return {static_cast<double>(_area.w), static_cast<double>(_area.h)};
}

Point GameWindow::toScreen(int a_x, int a_y) const
{
    // Nothing is clamped, so a point beside the area comes out negative or beyond the size.
    return {a_x * _pixelsPerPoint - _area.x, a_y * _pixelsPerPoint - _area.y};
}

void GameWindow::measure()
{
    if (!_isFitToFrame) {
        fitToFrame();
    }
    int widthInPoints = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &widthInPoints, nullptr);
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    // Without a usable size the last area and scale stay in force, and the division below never
    // meets a zero.
    if (widthInPoints <= 0 || width <= 0 || height <= 0) {
        return;
    }
    _pixelsPerPoint = static_cast<double>(width) / widthInPoints;
    const Point oldSize = size();
    _area = screenArea(width, height);
    // Only a new size is announced. An area that merely moves within the window changes nothing
    // for listeners, since positions are given relative to it.
    if (size() != oldSize) {
        resized.emit();
    }
}

void GameWindow::show(const DrawList& a_list)
{
    SDL_RenderSetViewport(_renderer.get(), &_area);
    _graphics.draw(a_list);
    SDL_RenderPresent(_renderer.get());
}

} // namespace plinkett
