/*
 * Works on oversampled drawings: wobble bends one with smooth noise, outline lays paint beneath
 * it, and toBitmap averages the samples down to stage pixels. The first two change the canvas in
 * place and scale their lengths by OVERSAMPLING before using them on cells. Colours stay
 * premultiplied until toBitmap divides the alpha out again.
 */
#include "art/image/Canvas.h"

#include "art/Dice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace plinkett::art {
namespace {

constexpr double TURN = 2 * std::numbers::pi;

/// In stage pixels: the drift of the arm, down to the tremor of the fingers.
constexpr std::array WAVELENGTHS{131.0, 89.0, 59.0, 41.0, 29.0};

/// A smooth random field between about -1 and 1: a few plane waves.
Grid<float> swell(int a_width, int a_height, Dice& a_dice, bool a_isTile)
{
    Grid<float> field(a_width, a_height);
    double direction = a_dice.between(0, TURN);
    for (const double wavelength : WAVELENGTHS) {
        // Each wave runs 54 to 90 degrees round from the one before, so successive waves are never
        // parallel.
        direction += a_dice.between(0.15, 0.25) * TURN;
        const double phase = a_dice.between(0, TURN);
        // Long waves bend the most: the strength is 0.45 at wavelength 131 and about 0.21 at 29.
        const double strength = 0.45 * std::sqrt(wavelength / WAVELENGTHS.front());
        const double down = std::sin(direction) * TURN / (wavelength * OVERSAMPLING);
        double across = std::cos(direction) * TURN / (wavelength * OVERSAMPLING);
        if (a_isTile) {
            // A tile needs a whole number of waves across its width, or the field would jump at
            // the seam: 2.6 waves become 3.
            across = std::round(across * a_width / TURN) * TURN / a_width;
        }
        field.forEach([&](int a_x, int a_y) {
            field.at(a_x, a_y) += strength * std::sin(static_cast<float>(across * a_x + down * a_y + phase));
        });
    }
    return field;
}

Paint sample(const Canvas& a_canvas, float a_x, float a_y, bool a_isTile)
{
    const int width = a_canvas.width();
    const int left = static_cast<int>(std::floor(a_x));
    const int top = static_cast<int>(std::floor(a_y));
    const auto row = [&](int a_row) {
        const auto at = [&](int a_column) {
            // Adding the width once keeps the remainder from going negative, so a tile may be
            // sampled up to one width past its left edge.
            return a_canvas.at(a_isTile ? (a_column + width) % width : std::clamp(a_column, 0, width - 1),
                               std::clamp(a_row, 0, a_canvas.height() - 1));
        };
        return at(left).towards(at(left + 1), a_x - left);
    };
    return row(top).towards(row(top + 1), a_y - top);
}

/// One half of a distance transform: spreads squared distances along one axis, as far as a_reach.
Grid<float> spread(const Grid<float>& a_squares, int a_reach, int a_stepX, int a_stepY)
{
    Grid<float> result = a_squares;
    result.forEach([&](int a_x, int a_y) {
        float& nearest = result.at(a_x, a_y);
        for (int offset = -a_reach; offset <= a_reach && nearest > 0; ++offset) {
            const int x = a_x + offset * a_stepX;
            const int y = a_y + offset * a_stepY;
            if (a_squares.contains(x, y)) {
                nearest = std::min(nearest, a_squares.at(x, y) + offset * offset);
            }
        }
    });
    return result;
}

} // namespace

void wobble(Canvas& a_canvas, double a_amount, std::string_view a_seed, bool a_isTile)
{
    Dice dice(a_seed);
    // Both fields draw from the same dice, so swapping these two lines would change the result for
    // every seed.
    const Grid<float> across = swell(a_canvas.width(), a_canvas.height(), dice, a_isTile);
    const Grid<float> down = swell(a_canvas.width(), a_canvas.height(), dice, a_isTile);
    const float reach = a_amount * OVERSAMPLING;
    const Canvas steady = a_canvas;
    steady.forEach([&](int a_x, int a_y) {
        a_canvas.at(a_x, a_y) =
            sample(steady, a_x + reach * across.at(a_x, a_y), a_y + reach * down.at(a_x, a_y), a_isTile);
    });
}

void outline(Canvas& a_canvas, double a_width, Paint a_paint, double a_drop)
{
    const float radius = a_width * OVERSAMPLING;
    // Cells with nothing in reach keep reach squared. Its root is more than radius + 1, so they
    // get no cover at all.
    const int reach = static_cast<int>(radius) + 2;
    const int drop = static_cast<int>(std::lround(a_drop * OVERSAMPLING));
    Grid<float> squares(a_canvas.width(), a_canvas.height(), reach * reach);
    a_canvas.forEach([&](int a_x, int a_y) {
        if (a_canvas.at(a_x, a_y).a >= 0.5F) {
            // A solid cell also marks the cells below it, which thickens the edge at the bottom
            // only.
            for (int y = a_y; y <= a_y + drop && y < squares.height(); ++y) {
                squares.at(a_x, y) = 0;
            }
        }
    });
    // Rows first, then columns, adds up to the straight-line distance: 3 across and 4 down gives
    // 9, then 9 + 16 = 25.
    squares = spread(spread(squares, reach, 1, 0), reach, 0, 1);
    a_canvas.forEach([&](int a_x, int a_y) {
        // The edge fades over one sample. With a radius of 6, cover is 1 up to distance 6, a half
        // at 6.5 and 0 from 7.
        const float cover = std::clamp(radius + 1 - std::sqrt(squares.at(a_x, a_y)), 0.F, 1.F);
        a_canvas.at(a_x, a_y) = a_canvas.at(a_x, a_y).over(a_paint * cover);
    });
}

Bitmap toBitmap(const Canvas& a_canvas)
{
    // Both sides must be multiples of OVERSAMPLING, since a leftover column or row would have no
    // cell to be summed into.
    Canvas sums(a_canvas.width() / OVERSAMPLING, a_canvas.height() / OVERSAMPLING);
    a_canvas.forEach([&](int a_x, int a_y) {
        Paint& sum = sums.at(a_x / OVERSAMPLING, a_y / OVERSAMPLING);
        sum = sum + a_canvas.at(a_x, a_y);
    });
    const auto byte = [](float a_share) {
        return static_cast<std::uint8_t>(std::lround(std::min(a_share, 1.F) * 255));
    };
    Bitmap bitmap(sums.width(), sums.height());
    sums.forEach([&](int a_x, int a_y) {
        const Paint sum = sums.at(a_x, a_y);
        // The colour is divided by the summed alpha, so partial cover does not darken it: 4 opaque
        // samples of 16 give alpha 64 and the full colour. Skipping alpha 0 also avoids dividing
        // by zero.
        if (const std::uint8_t alpha = byte(sum.a / (OVERSAMPLING * OVERSAMPLING)); alpha > 0) {
            bitmap.at(a_x, a_y) = {byte(sum.r / sum.a), byte(sum.g / sum.a), byte(sum.b / sum.a), alpha};
        }
    });
    return bitmap;
}

} // namespace plinkett::art
