#include "bench/Benchmarks.h"
#include "bench/Meters.h"
#include "bench/Player.h"
#include "desktop/GameWindow.h"
#include "desktop/SdlLibrary.h"

#include <array>
#include <bit>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace plinkett::bench {

namespace {

/// Far enough to take in the first star field.
constexpr int FRAMES = 20 * FRAME_RATE;
constexpr double RATIO_LIMIT = 1.1;
/// Room to spare within a refresh at 60 Hz.
constexpr double FULL_HD_MILLISECONDS = 12;
constexpr Point FULL_HD{1920, 1080};

/// The least that a program could do to show the same quads: no logic, no display tree and no clipping. It shares no
/// code with the game's renderer, since that is what it is the measure of.
class BareSdl
{
public:
    explicit BareSdl(SDL_Renderer& a_renderer) : _renderer(a_renderer)
    {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(&a_renderer, &info);
        // SDL copies two triangles that share their first corner and make an upright rectangle, and the software
        // renderer draws a large picture wrongly as triangles.
        if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
            _corners = {0, 1, 3, 0, 3, 2};
        }
    }

    /// Does all that can be done ahead of the frame.
    void prepare(const DrawList& a_list)
    {
        _calls.clear();
        _vertices.clear();
        for (const DrawList::Batch& batch : a_list.batches()) {
            const std::size_t first = _vertices.size();
            for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
                for (const int corner : _corners) {
                    _vertices.push_back(
                        std::bit_cast<SDL_Vertex>(a_list.vertices()[quad * DrawList::VERTICES_PER_QUAD + corner]));
                }
            }
            _calls.push_back({copyOf(batch.texture), first, static_cast<int>(_vertices.size() - first)});
        }
    }

    void show() const
    {
        SDL_RenderSetClipRect(&_renderer, nullptr);
        SDL_RenderClear(&_renderer);
        for (const Call& call : _calls) {
            SDL_RenderGeometry(&_renderer, call.texture, &_vertices[call.firstVertex], call.vertexCount, nullptr, 0);
        }
        SDL_RenderPresent(&_renderer);
    }

private:
    struct Call
    {
        SDL_Texture* texture;
        std::size_t firstVertex;
        int vertexCount;
    };

    SDL_Texture* copyOf(const Texture* a_texture)
    {
        SDL_Texture*& copy = _textures[a_texture];
        if (copy == nullptr && a_texture != nullptr) {
            const Bitmap bitmap = a_texture->reload();
            copy = SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                     bitmap.height);
            SDL_UpdateTexture(copy, nullptr, bitmap.pixels.data(), bitmap.width * Bitmap::BYTES_PER_PIXEL);
            SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
        }
        return copy;
    }

    SDL_Renderer& _renderer;
    std::array<int, 6> _corners{0, 1, 2, 2, 1, 3};
    std::map<const Texture*, SDL_Texture*> _textures; ///< They go with the renderer.
    std::vector<SDL_Vertex> _vertices;
    std::vector<Call> _calls;
};

void resize(GameWindow& a_window, Point a_size)
{
    SDL_SetWindowSize(&a_window.handle(), static_cast<int>(a_size.x), static_cast<int>(a_size.y));
    // The window manager may refuse, and the renderer learns of the new size from an event.
    SDL_PumpEvents();
    a_window.measure();
    if (a_window.size() != a_size) {
        throw std::runtime_error("the window is not " + std::to_string(static_cast<int>(a_size.x)) + " by " +
                                 std::to_string(static_cast<int>(a_size.y)));
    }
}

/// Until the picture is finished, which reading a pixel of it waits for.
double millisecondsToShow(SDL_Renderer& a_renderer, const Callback& a_show)
{
    const double start = wallSeconds();
    a_show();
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(&a_renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    return (wallSeconds() - start) * MILLISECONDS_PER_SECOND;
}

/// On the renderer that SDL picks, or on the one named; in the window that the game opens, or in one of this size.
void measureFrames(Report& a_report, const char* a_title, const char* a_renderer = nullptr,
                   std::optional<Point> a_windowSize = {}, std::optional<double> a_millisecondsLimit = {})
{
    a_report.section(a_title);
    const SdlLibrary sdl;
    if (a_renderer != nullptr) {
        // Until SDL_Quit, which forgets the hints.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, a_renderer);
    }
    GameWindow window;
    SDL_Renderer& renderer = *SDL_GetRenderer(&window.handle());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if (a_renderer != nullptr && std::string_view(info.name) != a_renderer) {
        throw std::runtime_error(std::string("SDL draws with ") + info.name + " instead of " + a_renderer);
    }
    SDL_RenderSetVSync(&renderer, 0);
    BareSdl bareSdl(renderer);
    HeadlessGame game;
    if (a_windowSize) {
        resize(window, *a_windowSize);
        game.screen.pixels = window.size();
    }
    startAsVeteran(game);
    Player player(game);

    // The two take turns, so that whatever else the machine does slows both alike.
    std::vector<double> whole;
    std::vector<double> bare;
    std::vector<double> ratios;
    for (int frame = 0; frame < FRAMES; ++frame) {
        player.steer();
        whole.push_back(millisecondsToShow(renderer, [&] { window.show(game.step().draw()); }));
        bareSdl.prepare(game.draw());
        bare.push_back(millisecondsToShow(renderer, [&] { bareSdl.show(); }));
        ratios.push_back(whole.back() / bare.back());
    }
    a_report.row("bare SDL with the same quads, median", median(bare), Report::MILLISECONDS);
    a_report.row("the game, median", median(whole), Report::MILLISECONDS, a_millisecondsLimit);
    a_report.row("against bare SDL, median of the pairs", median(ratios), Report::RATIO, RATIO_LIMIT);
}

} // namespace

void measureWholeFrame(Report& a_report)
{
    measureFrames(a_report, "A whole frame of play, drawn and finished");
}

void measureSoftwareFrame(Report& a_report)
{
    measureFrames(a_report, "A whole frame of play in SDL's software renderer", "software");
    measureFrames(a_report, "The same in a window of 1920 by 1080", "software", FULL_HD, FULL_HD_MILLISECONDS);
}

} // namespace plinkett::bench
