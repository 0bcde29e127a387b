#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace plinkett {

struct SubTexture;
class Texture;

/// 0xRRGGBB.
using Color = std::uint32_t;
constexpr Color WHITE = 0xFFFFFF;
constexpr Color BLACK = 0x000000;

/// What a display object inherits from the containers around it.
struct RenderState
{
    Matrix matrix;
    double alpha = 1;
    Rect clip; ///< In the list's coordinates.
};

/// A display tree flattened into batches of quads. Its buffers are reused from frame to frame.
class DrawList
{
public:
    static constexpr std::size_t VERTICES_PER_QUAD = 4;

    struct Vertex
    {
        float x, y;
        std::uint8_t red, green, blue, alpha;
        float u, v;
    };

    struct Batch
    {
        const Texture* texture; ///< Null for plain colour.
        Rect clip;
        std::size_t firstQuad;
        std::size_t quadCount;
    };

    DrawList();

    void clear();
    void addPicture(const SubTexture& a_picture, Point a_position, Color a_tint, const RenderState& a_state);
    void addFill(const Rect& a_area, Color a_color, const RenderState& a_state);

    /// Four a quad: top left, top right, bottom left, bottom right.
    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const Batch> batches() const { return _batches; }

private:
    void addQuad(const Texture* a_texture, const Rect& a_area, const Rect& a_uv, Color a_color,
                 const RenderState& a_state);

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

} // namespace plinkett
