#include "desktop/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace plinkett {

namespace {

constexpr std::array QUAD_INDICES{0, 1, 2, 2, 1, 3};

// SDL 2.26's software renderer works out a triangle's texture coordinates from the product of a coordinate in texels
// and the triangle's area, in 32 bits. A large picture overflows it, and the renderer reads outside the texture: the
// launch image alone does, and crashes the game. Two triangles that share their first corner and make an upright
// rectangle, given from its top left corner, it copies instead as one picture, and scales smoothly as the other
// renderers do. So only a turned quad is left to its triangles, and one too large for them is drawn in pieces.
constexpr std::array SOFTWARE_QUAD_INDICES{0, 1, 3, 0, 3, 2};
/// Texels times square pixels that a turned piece may reach. The renderer counts the area in half pixels each way, and
/// so overflows at 2^29: this keeps a quarter of that.
constexpr double SOFTWARE_PIECE_LIMIT = 1 << 27;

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

bool isUpright(std::span<const DrawList::Vertex> a_quad)
{
    return a_quad[0].y == a_quad[1].y && a_quad[2].y == a_quad[3].y && a_quad[0].x == a_quad[2].x &&
           a_quad[1].x == a_quad[3].x;
}

/// So that its corners run from left to right and from top to bottom, whichever way it was mirrored.
void faceForwards(std::span<DrawList::Vertex> a_uprightQuad)
{
    if (a_uprightQuad[1].x < a_uprightQuad[0].x) {
        std::swap(a_uprightQuad[0], a_uprightQuad[1]);
        std::swap(a_uprightQuad[2], a_uprightQuad[3]);
    }
    if (a_uprightQuad[2].y < a_uprightQuad[0].y) {
        std::swap(a_uprightQuad[0], a_uprightQuad[2]);
        std::swap(a_uprightQuad[1], a_uprightQuad[3]);
    }
}

/// Across and down a turned quad, in which the software renderer draws it; 1 where it draws the quad whole.
int piecesAcross(std::span<const DrawList::Vertex> a_quad, const Texture& a_texture)
{
    const double area = std::abs((a_quad[1].x - a_quad[0].x) * (a_quad[2].y - a_quad[0].y) -
                                 (a_quad[1].y - a_quad[0].y) * (a_quad[2].x - a_quad[0].x));
    const double load = area * std::max(a_texture.width(), a_texture.height()) / SOFTWARE_PIECE_LIMIT;
    return load <= 1 ? 1 : static_cast<int>(std::ceil(std::sqrt(load)));
}

DrawList::Vertex between(const DrawList::Vertex& a_from, const DrawList::Vertex& a_to, float a_share)
{
    DrawList::Vertex vertex = a_from;
    vertex.x += (a_to.x - a_from.x) * a_share;
    vertex.y += (a_to.y - a_from.y) * a_share;
    vertex.u += (a_to.u - a_from.u) * a_share;
    vertex.v += (a_to.v - a_from.v) * a_share;
    return vertex;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& a_renderer) : _renderer(a_renderer), _isSoftware(isSoftware(a_renderer)) {}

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
        const Quads quads = a_list.vertices().subspan(batch.firstQuad * DrawList::VERTICES_PER_QUAD,
                                                      batch.quadCount * DrawList::VERTICES_PER_QUAD);
        SDL_RenderSetClipRect(&_renderer, &clip);
        if (_isSoftware) {
            drawInSoftware(batch.texture, quads);
        } else {
            drawQuads(find(batch.texture), quads);
        }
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
    const std::span<const int> corners = _isSoftware ? std::span<const int>(SOFTWARE_QUAD_INDICES) : QUAD_INDICES;
    for (std::size_t quad = _indices.size() / corners.size(); quad < a_quadCount; ++quad) {
        for (const int corner : corners) {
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

void SdlRenderer::drawInSoftware(const Texture* a_texture, Quads a_quads)
{
    _softwareQuads.clear();
    for (std::size_t quad = 0; quad < a_quads.size(); quad += DrawList::VERTICES_PER_QUAD) {
        const Quads corners = a_quads.subspan(quad, DrawList::VERTICES_PER_QUAD);
        if (isUpright(corners)) {
            _softwareQuads.insert(_softwareQuads.end(), corners.begin(), corners.end());
            faceForwards(std::span(_softwareQuads).last(DrawList::VERTICES_PER_QUAD));
        } else if (const int pieces = a_texture == nullptr ? 1 : piecesAcross(corners, *a_texture); pieces > 1) {
            addPieces(*a_texture, corners, pieces);
        } else {
            _softwareQuads.insert(_softwareQuads.end(), corners.begin(), corners.end());
        }
    }
    drawQuads(find(a_texture), _softwareQuads);
}

void SdlRenderer::addPieces(const Texture& a_texture, Quads a_quad, int a_piecesAcross)
{
    // The renderer cuts a texture coordinate down to a whole texel, so the pieces are cut at whole texels too.
    const auto share = [a_piecesAcross](int a_cut, float a_from, float a_to, int a_texels) {
        const double texels = static_cast<double>(a_to - a_from) * a_texels;
        const double even = static_cast<double>(a_cut) / a_piecesAcross;
        return static_cast<float>(texels == 0 ? even : std::round(even * texels) / texels);
    };
    const auto at = [&](int a_column, int a_row) {
        const float across = share(a_column, a_quad[0].u, a_quad[1].u, a_texture.width());
        const float down = share(a_row, a_quad[0].v, a_quad[2].v, a_texture.height());
        return between(between(a_quad[0], a_quad[1], across), between(a_quad[2], a_quad[3], across), down);
    };
    for (int row = 0; row < a_piecesAcross; ++row) {
        for (int column = 0; column < a_piecesAcross; ++column) {
            for (const auto& [right, below] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                _softwareQuads.push_back(at(column + right, row + below));
            }
        }
    }
}

} // namespace plinkett
