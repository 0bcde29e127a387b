/*
 * Flattens pictures and plain fills into one run of vertices, already transformed, with tint and
 * opacity stored in each. Both kinds go through one routine that drops what the clip hides and
 * groups neighbouring quads into batches. A batch refers to its quads by index, so vertices and
 * batches must be cleared together.
 */
#include "engine/display/DrawList.h"

#include "engine/texture/SubTexture.h"
#include "engine/texture/Texture.h"

#include <cmath>

namespace plinkett {

namespace {

constexpr std::size_t USUAL_QUADS = 1024;
constexpr std::size_t USUAL_BATCHES = 128;

} // namespace

DrawList::DrawList()
{
    _vertices.reserve(USUAL_QUADS * VERTICES_PER_QUAD);
    _batches.reserve(USUAL_BATCHES);
}

void DrawList::clear()
{
    _vertices.clear();
    _batches.clear();
}

void DrawList::addPicture(const SubTexture& a_picture, Point a_position, Color a_tint, const RenderState& a_state)
{
    const Rect& region = a_picture.region;
    const Point corner = a_position + a_picture.offset;
    // Dividing by the texture's size turns the region into fractions: x 64 in a texture 256 wide
    // becomes 0.25.
    const double width = a_picture.texture->width();
    const double height = a_picture.texture->height();
    addQuad(a_picture.texture, {corner.x, corner.y, region.width, region.height},
            {region.x / width, region.y / height, region.width / width, region.height / height}, a_tint, a_state);
}

void DrawList::addFill(const Rect& a_area, Color a_color, const RenderState& a_state)
{
    addQuad(nullptr, a_area, {}, a_color, a_state);
}

void DrawList::addQuad(const Texture* a_texture, const Rect& a_area, const Rect& a_uv, Color a_color,
                       const RenderState& a_state)
{
    // Must come before the batch is opened, or a hidden quad could leave a batch with no quads in
    // it.
    if (a_state.matrix.apply(a_area).intersected(a_state.clip).isEmpty()) {
        return;
    }
    // Only the latest batch can grow, which preserves the drawing order. Textures A, A, B, A under
    // one clip make three batches, the last starting at quad 3.
    if (_batches.empty() || _batches.back().texture != a_texture || _batches.back().clip != a_state.clip) {
        _batches.push_back({a_texture, a_state.clip, _vertices.size() / VERTICES_PER_QUAD, 0});
    }
    ++_batches.back().quadCount;

    // Expects an opacity from 0 to 1; 0.5 becomes 127.5 and rounds to 128.
    const auto alpha = static_cast<std::uint8_t>(std::lround(a_state.alpha * 255));
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        const Point position =
            a_state.matrix.apply(Point{a_area.x + corner.x * a_area.width, a_area.y + corner.y * a_area.height});
        // Each cast keeps the low eight bits after the shift, so 0xFF8000 gives red 255, green 128
        // and blue 0.
        _vertices.push_back(
            {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<std::uint8_t>(a_color >> 16U),
             static_cast<std::uint8_t>(a_color >> 8U), static_cast<std::uint8_t>(a_color), alpha,
             static_cast<float>(a_uv.x + corner.x * a_uv.width), static_cast<float>(a_uv.y + corner.y * a_uv.height)});
    }
}

} // namespace plinkett
