#pragma once

#include "art/image/Bitmap.h"

#include <cstdint>
#include <string_view>

namespace plinkett::art {

/// Premultiplied, from 0 to 1, so that it can be mixed and averaged.
struct Paint
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Paint opaque(std::uint32_t a_rgb)
    {
        return {(a_rgb >> 16 & 0xff) / 255.F, (a_rgb >> 8 & 0xff) / 255.F, (a_rgb & 0xff) / 255.F, 1};
    }

    Paint operator+(Paint a_other) const { return {r + a_other.r, g + a_other.g, b + a_other.b, a + a_other.a}; }
    Paint operator*(float a_factor) const { return {r * a_factor, g * a_factor, b * a_factor, a * a_factor}; }
    Paint over(Paint a_below) const { return *this + a_below * (1 - a); }
    Paint towards(Paint a_other, float a_share) const { return *this * (1 - a_share) + a_other * a_share; }
};

constexpr Paint INK = Paint::opaque(0x23201c);
constexpr Paint WHITE = Paint::opaque(0xfffaf0);

/// Samples per stage pixel, each way.
constexpr int OVERSAMPLING = 4;

/// A picture being worked on, oversampled so that warping it does not blur its lines. The functions below take
/// their lengths in stage pixels.
using Canvas = Grid<Paint>;

/// Bends the drawing as an unsteady hand would. With a_isTile the left and right edges still meet.
void wobble(Canvas& a_canvas, double a_amount, std::string_view a_seed, bool a_isTile);

/// Lays a round-cornered edge under the drawing, thicker by a_drop at the bottom.
void outline(Canvas& a_canvas, double a_width, Paint a_paint, double a_drop = 0);

Bitmap toBitmap(const Canvas& a_canvas);

} // namespace plinkett::art
