/*
 * Turns a draw list into SDL calls by one of two paths, chosen once in the constructor. On an
 * accelerated renderer each batch becomes a clipped SDL_RenderGeometry call with a texture from
 * `_textures`; on the software one, the painter fills a streaming texture the size of the viewport
 * from `_pictures`, and SDL copies it over. Both maps go by the texture's address, so a texture
 * has to be released before it dies, or a later one at the same address could be drawn with its
 * pixels. What a map lacks is reloaded in the middle of a draw, which can therefore throw as an
 * upload does.
 */
#include "desktop/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <utility>

namespace plinkett {

namespace {

// Two triangles that share the edge between corners 1 and 2. With four vertices to a quad, quad 2
// gets 8, 9, 10, 10, 9, 11.
constexpr std::array QUAD_INDICES{0, 1, 2, 2, 1, 3};
/// Enough to paint a full HD window within a refresh, and few enough to leave cores to the sound and the system.
constexpr unsigned MOST_PAINTING_THREADS = 4;

// `drawQuads` casts the vertices to SDL's type instead of copying them, which works only while
// both have the same layout.
static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex) &&
              offsetof(DrawList::Vertex, red) == offsetof(SDL_Vertex, color) &&
              offsetof(DrawList::Vertex, u) == offsetof(SDL_Vertex, tex_coord));

SDL_Rect wholePixels(const Rect& a_rect)
{
    const auto round = [](double a_value) { return static_cast<int>(std::lround(a_value)); };
    return {round(a_rect.x), round(a_rect.y), round(a_rect.right()) - round(a_rect.x),
            round(a_rect.bottom()) - round(a_rect.y)};
}

bool isSoftware(SDL_Renderer& a_renderer)
{
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&a_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

int paintingThreads()
{
    // The count of cores is 0 where it is not known, which the clamp turns into one thread; 6
    // cores give 3 threads, 16 give 4.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1U, MOST_PAINTING_THREADS));
}

/// Of the pixels that the renderer draws on, if it is one in which the painter's pixels can be copied as they are.
Uint32 frameFormat(SDL_Renderer& a_renderer)
{
    SDL_Window* window = SDL_RenderGetWindow(&a_renderer);
    const SDL_Surface* surface = window == nullptr ? nullptr : SDL_GetWindowSurface(window);
    return surface != nullptr && surface->format->format == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888
                                                                                   : SDL_PIXELFORMAT_ARGB8888;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& a_renderer) : _renderer(a_renderer)
{
    if (isSoftware(a_renderer)) {
        _painter = std::make_unique<QuadPainter>(paintingThreads());
    }
}

void SdlRenderer::upload(const Texture& a_texture, const Bitmap& a_pixels)
{
    if (_painter) {
        _pictures.insert_or_assign(&a_texture, QuadPainter::convert(a_pixels));
        return;
    }
    TextureHandle handle(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, a_pixels.width,
                                           a_pixels.height),
                         SDL_DestroyTexture);
    // The handle already owns the texture, so a throw here frees it, and the map keeps what it
    // had.
    if (!handle || SDL_UpdateTexture(handle.get(), nullptr, a_pixels.pixels.data(),
                                     a_pixels.width * Bitmap::BYTES_PER_PIXEL) != 0) {
        throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    }
    SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    _textures.insert_or_assign(&a_texture, std::move(handle));
}

void SdlRenderer::release(const Texture& a_texture)
{
    _textures.erase(&a_texture);
    _pictures.erase(&a_texture);
}

void SdlRenderer::dropTextures()
{
    _textures.clear();
    _pictures.clear();
    _frame.reset();
}

void SdlRenderer::draw(const DrawList& a_list)
{
    // The clip of the last batch stays set on the renderer after a draw.
    SDL_RenderSetClipRect(&_renderer, nullptr);
    SDL_SetRenderDrawColor(&_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    if (_painter) {
        paint(a_list);
        return;
    }
    SDL_RenderClear(&_renderer);
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);

    for (const DrawList::Batch& batch : a_list.batches()) {
        const SDL_Rect clip = wholePixels(batch.clip);
        // A thin clip can round to nothing, as one from 3.1 to 3.4 does; its batch is skipped
        // before its texture is looked up.
        if (SDL_RectEmpty(&clip)) {
            continue;
        }
        SDL_RenderSetClipRect(&_renderer, &clip);
        drawQuads(find(batch.texture), a_list.vertices().subspan(batch.firstQuad * DrawList::VERTICES_PER_QUAD,
                                                                 batch.quadCount * DrawList::VERTICES_PER_QUAD));
    }
}

SDL_Texture* SdlRenderer::find(const Texture* a_texture)
{
    if (a_texture == nullptr) {
        return nullptr;
    }
    // Only for the accelerated path: with a painter, `upload` fills the other map, and `at` would
    // throw.
    if (!_textures.contains(a_texture)) {
        upload(*a_texture, a_texture->reload());
    }
    return _textures.at(a_texture).get();
}

const QuadPainter::Picture* SdlRenderer::findPicture(const Texture* a_texture)
{
    if (a_texture == nullptr) {
        return nullptr;
    }
    if (!_pictures.contains(a_texture)) {
        upload(*a_texture, a_texture->reload());
    }
    // The address stays good while further pictures are added, since a map does not move its
    // elements; `paint` gathers all of them before it uses any.
    return &_pictures.at(a_texture);
}

void SdlRenderer::growIndices(std::size_t a_quadCount)
{
    // Goes on after the quads that already have indices: with 12 of them, a request for 5 quads
    // adds quads 2 to 4. The list never shrinks, and serves every batch, as each passes its own
    // vertices counted from 0.
    for (std::size_t quad = _indices.size() / QUAD_INDICES.size(); quad < a_quadCount; ++quad) {
        for (const int corner : QUAD_INDICES) {
            _indices.push_back(static_cast<int>(quad * DrawList::VERTICES_PER_QUAD) + corner);
        }
    }
}

void SdlRenderer::drawQuads(SDL_Texture* a_texture, Quads a_quads)
{
    const std::size_t quadCount = a_quads.size() / DrawList::VERTICES_PER_QUAD;
    if (quadCount == 0) {
        return;
    }
    growIndices(quadCount);
    SDL_RenderGeometry(&_renderer, a_texture, reinterpret_cast<const SDL_Vertex*>(a_quads.data()),
                       static_cast<int>(a_quads.size()), _indices.data(),
                       static_cast<int>(quadCount * QUAD_INDICES.size()));
}

void SdlRenderer::paint(const DrawList& a_list)
{
    SDL_Rect viewport{};
    SDL_RenderGetViewport(&_renderer, &viewport);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&_renderer, &width, &height);
    // When the viewport covers the whole output, the frame replaces every pixel, and clearing
    // would be wasted work.
    if (viewport.x != 0 || viewport.y != 0 || viewport.w != width || viewport.h != height) {
        // The bars beside the stage.
        SDL_RenderClear(&_renderer);
    }
    if (SDL_RectEmpty(&viewport)) {
        return;
    }
    _batchPictures.clear();
    // Before the frame is locked, because a reload may throw and would leave it locked.
    for (const DrawList::Batch& batch : a_list.batches()) {
        _batchPictures.push_back(findPicture(batch.texture));
    }
    SDL_Texture& frame = frameFor(viewport);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(&frame, nullptr, &pixels, &pitch) != 0) {
        throw std::runtime_error(std::string("cannot draw in software: ") + SDL_GetError());
    }
    // SDL tells the pitch in bytes, while the painter counts in pixels: 7680 becomes 1920.
    _painter->paint(
        a_list, _batchPictures,
        {static_cast<std::uint32_t*>(pixels), pitch / static_cast<int>(sizeof(std::uint32_t)), viewport.w, viewport.h});
    SDL_UnlockTexture(&frame);
    SDL_RenderCopy(&_renderer, &frame, nullptr, nullptr);
}

SDL_Texture& SdlRenderer::frameFor(const SDL_Rect& a_viewport)
{
    int width = 0;
    int height = 0;
    if (_frame) {
        SDL_QueryTexture(_frame.get(), nullptr, nullptr, &width, &height);
    }
    // Without a frame the size is still 0 by 0, which never matches, as `paint` has turned back at
    // an empty viewport.
    if (width != a_viewport.w || height != a_viewport.h) {
        _frame.reset(SDL_CreateTexture(&_renderer, frameFormat(_renderer), SDL_TEXTUREACCESS_STREAMING, a_viewport.w,
                                       a_viewport.h));
        if (!_frame) {
            throw std::runtime_error(std::string("cannot draw in software: ") + SDL_GetError());
        }
        // The frame is a finished picture, so it replaces what is below it whatever its alpha
        // bytes hold.
        SDL_SetTextureBlendMode(_frame.get(), SDL_BLENDMODE_NONE);
    }
    return *_frame;
}

} // namespace plinkett
