#include "desktop/SdlRenderer.h"

#include <cmath>
#include <stdexcept>

namespace plinkett {

namespace {

constexpr std::array QUAD_INDICES{0, 1, 2, 2, 1, 3};

static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex) &&
              offsetof(DrawList::Vertex, red) == offsetof(SDL_Vertex, color) &&
              offsetof(DrawList::Vertex, u) == offsetof(SDL_Vertex, tex_coord));

SDL_Rect wholePixels(const Rect& a_rect)
{
    const auto round = [](double a_value) { return static_cast<int>(std::lround(a_value)); };
    return {round(a_rect.x), round(a_rect.y), round(a_rect.right()) - round(a_rect.x),
            round(a_rect.bottom()) - round(a_rect.y)};
}

} // namespace

void SdlRenderer::upload(const Texture& a_texture, const Bitmap& a_pixels)
{
    TextureHandle handle(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, a_pixels.width,
                                           a_pixels.height),
                         SDL_DestroyTexture);
    if (!handle || SDL_UpdateTexture(handle.get(), nullptr, a_pixels.pixels.data(),
                                     a_pixels.width * Bitmap::BYTES_PER_PIXEL) != 0) {
        throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    }
    SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    _textures.insert_or_assign(&a_texture, std::move(handle));
}

void SdlRenderer::draw(const DrawList& a_list)
{
    SDL_RenderSetClipRect(&_renderer, nullptr);
    SDL_SetRenderDrawColor(&_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&_renderer);
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_BLEND);

    for (const DrawList::Batch& batch : a_list.batches()) {
        const SDL_Rect clip = wholePixels(batch.clip);
        if (SDL_RectEmpty(&clip)) {
            continue;
        }
        growIndices(batch.quadCount);
        const auto* vertices = &a_list.vertices()[batch.firstQuad * DrawList::VERTICES_PER_QUAD];
        SDL_RenderSetClipRect(&_renderer, &clip);
        SDL_RenderGeometry(&_renderer, find(batch.texture), reinterpret_cast<const SDL_Vertex*>(vertices),
                           static_cast<int>(batch.quadCount * DrawList::VERTICES_PER_QUAD), _indices.data(),
                           static_cast<int>(batch.quadCount * QUAD_INDICES.size()));
    }
}

SDL_Texture* SdlRenderer::find(const Texture* a_texture)
{
    if (a_texture == nullptr) {
        return nullptr;
    }
    if (!_textures.contains(a_texture)) {
        upload(*a_texture, a_texture->reload());
    }
    return _textures.at(a_texture).get();
}

void SdlRenderer::growIndices(std::size_t a_quadCount)
{
    for (std::size_t quad = _indices.size() / QUAD_INDICES.size(); quad < a_quadCount; ++quad) {
        for (const int corner : QUAD_INDICES) {
            _indices.push_back(static_cast<int>(quad * DrawList::VERTICES_PER_QUAD) + corner);
        }
    }
}

} // namespace plinkett
