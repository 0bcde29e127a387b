/*
 * Turns quads into pixels on the CPU in two stages. First paint reduces each visible quad to a
 * shape: clipped pixel bounds, plus linear formulas that give quad and picture coordinates for a
 * pixel centre. Then the calling thread and the workers take band numbers from a shared counter
 * under the mutex and paint them with the lock released, reading the shapes and the target without
 * changing them. Within a band each shape is painted row by row, in 16.16 fixed point for
 * pictures. Paint returns once the count of unfinished bands is zero, so the next call may rewrite
 * the shapes.
 */
#include "desktop/QuadPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plinkett {

namespace {

/// Small enough to share a window's rows out evenly, large enough to leave most of the time to painting.
constexpr int BAND_ROWS = 16;
constexpr std::uint32_t OPAQUE_BLACK = 0xFF000000;
constexpr std::uint32_t WHITE_TINT = 0xFFFFFFFF;
/// Red and blue, or alpha and green once shifted down a byte: two channels at once, each with a byte to spare.
constexpr std::uint32_t ALTERNATE_BYTES = 0x00FF00FF;
constexpr std::uint32_t FULL = 255;
constexpr int FRACTION_BITS = 16;
/// The bits of a fraction that weigh neighbouring texels, as a graphics card's filter does.
constexpr int WEIGHT_BITS = 8;
constexpr double ONE = 1 << FRACTION_BITS;
/// Far beyond any texture, and far within 64 bits.
constexpr double FIXED_LIMIT = 1e15;

// Rounds to the nearest 1/65536 of a texel, so 1.25 becomes 81920. The clamp comes before the
// cast, because converting a double that does not fit the integer is undefined.
std::int64_t toFixed(double a_texels)
{
    return static_cast<std::int64_t>(std::floor(std::clamp(a_texels * ONE, -FIXED_LIMIT, FIXED_LIMIT) + 0.5));
}

/// A product of two bytes as fractions of 255, rounded.
std::uint32_t times(std::uint32_t a_byte, std::uint32_t a_factor)
{
    // Adding the high byte back in makes the shift by 8 divide by 255 instead of 256. For 255 *
    // 255 the product is 65153, its high byte 254, and 65407 >> 8 gives 255, so full times full
    // stays full.
    const std::uint32_t product = a_byte * a_factor + (FULL + 1) / 2;
    return (product + (product >> 8U)) >> 8U;
}

// Alpha is multiplied like the colours, so a tint's alpha fades the picture. The colours are not
// multiplied by alpha here; over does that later.
std::uint32_t tint(std::uint32_t a_texel, std::uint32_t a_color)
{
    std::uint32_t tinted = 0;
    for (const unsigned shift : {0U, 8U, 16U, 24U}) {
        tinted |= times((a_texel >> shift) & FULL, (a_color >> shift) & FULL) << shift;
    }
    return tinted;
}

/// Lays a colour over an opaque one by its alpha.
[[gnu::always_inline]] inline std::uint32_t over(std::uint32_t a_below, std::uint32_t a_above)
{
    const std::uint32_t alpha = a_above >> 24U;
    if (alpha == FULL) {
        return a_above;
    }
    const std::uint32_t rest = FULL - alpha;
    // Each sum is at most 255 * 255 = 65025, as alpha and rest add up to 255. It fits in 16 bits
    // even with the rounding terms of the next step, so blue never carries into red.
    std::uint32_t redBlue = (a_above & ALTERNATE_BYTES) * alpha + (a_below & ALTERNATE_BYTES) * rest;
    redBlue = ((redBlue + 0x00800080 + ((redBlue >> 8U) & ALTERNATE_BYTES)) >> 8U) & ALTERNATE_BYTES;
    // The two rounded products cannot exceed 255 together, since times(255, n) is exactly n and
    // the factors add up to 255. Green therefore never spills into red.
    const std::uint32_t green = times((a_above >> 8U) & FULL, alpha) + times((a_below >> 8U) & FULL, rest);
    return OPAQUE_BLACK | redBlue | (green << 8U);
}

/// Each channel of a pixel in 16 bits of its own, with a byte to spare.
[[gnu::always_inline]] inline std::uint64_t spread(std::uint32_t a_pixel)
{
    // Blue stays at bit 0 and red at bit 16, while green moves from bit 8 to 32 and alpha from 24
    // to 48. One multiplication then weighs all four.
    return (a_pixel & ALTERNATE_BYTES) | (static_cast<std::uint64_t>(a_pixel & ~ALTERNATE_BYTES) << 24U);
}

/// Smoothly between the four texels around a point given in fixed point; with `IS_NEAR_EDGE`, the picture's edges are
/// repeated outwards.
template <bool IS_NEAR_EDGE>
[[gnu::always_inline]] inline std::uint32_t sample(const QuadPainter::Picture& a_picture, std::int64_t a_u,
                                                   std::int64_t a_v)
{
    constexpr int WEIGHT_SHIFT = FRACTION_BITS - WEIGHT_BITS;
    constexpr std::uint64_t CHANNELS = 0x00FF00FF00FF00FF;
    // The shift rounds down for negative values too: -0.25 gives column -1 with a weight of three
    // quarters for column 0. Such a column is readable only after the clamp below.
    std::int64_t left = a_u >> FRACTION_BITS;
    std::int64_t top = a_v >> FRACTION_BITS;
    std::int64_t right = left + 1;
    std::int64_t bottom = top + 1;
    // Without this branch the caller must have made sure that all four texels exist. With it, the
    // picture must have at least one row and one column, or the clamp's limits would be reversed.
    if constexpr (IS_NEAR_EDGE) {
        const std::int64_t lastColumn = a_picture.width - 1;
        const std::int64_t lastRow = a_picture.height - 1;
        left = std::clamp<std::int64_t>(left, 0, lastColumn);
        right = std::clamp<std::int64_t>(right, 0, lastColumn);
        top = std::clamp<std::int64_t>(top, 0, lastRow);
        bottom = std::clamp<std::int64_t>(bottom, 0, lastRow);
    }
    const std::uint32_t* upper = a_picture.texels.data() + top * a_picture.width;
    const std::uint32_t* lower = a_picture.texels.data() + bottom * a_picture.width;
    const std::uint32_t topLeft = upper[left];
    const std::uint32_t topRight = upper[right];
    const std::uint32_t bottomLeft = lower[left];
    const std::uint32_t bottomRight = lower[right];
    // Four transparent texels blend to a transparent one whatever their colours, and the caller
    // skips a result with no alpha.
    if (((topLeft | topRight | bottomLeft | bottomRight) >> 24U) == 0) {
        return 0;
    }
    // Weights of 256 in all, so that no channel's sum outgrows its 16 bits.
    const auto across = static_cast<std::uint64_t>((a_u >> WEIGHT_SHIFT) & FULL);
    const auto down = static_cast<std::uint64_t>((a_v >> WEIGHT_SHIFT) & FULL);
    // Rounded once and reused, so that the four weights add up exactly. With across 128 and down
    // 64, both is 32 and the weights are 96, 96, 32 and 32, which make 256; none can fall below
    // zero.
    const std::uint64_t both = (across * down) >> WEIGHT_BITS;
    const std::uint64_t sum = spread(topLeft) * ((FULL + 1) - across - down + both) +
                              spread(topRight) * (across - both) + spread(bottomLeft) * (down - both) +
                              spread(bottomRight) * both;
    const std::uint64_t channels = (sum >> WEIGHT_BITS) & CHANNELS;
    return static_cast<std::uint32_t>(channels & ALTERNATE_BYTES) |
           static_cast<std::uint32_t>((channels >> 24U) & ~ALTERNATE_BYTES);
}

/// Narrows [a_from, a_to) of the pixel centres' x to where a quad's coordinate, `a_atZero` + `a_perPixel` x, is in [0,
/// 1).
void keepWithin(double a_atZero, double a_perPixel, double& a_from, double& a_to)
{
    // The coordinate is the same along the whole row, so the row is either kept or emptied, and
    // the division below by zero is avoided.
    if (a_perPixel == 0) {
        if (a_atZero < 0 || a_atZero >= 1) {
            a_to = a_from;
        }
        return;
    }
    // Solves for the x where the coordinate reaches 0 and 1. With -2 at zero and 0.25 per pixel
    // these are 8 and 12. A negative slope swaps them, hence the min and max. The range may end up
    // reversed, which the caller takes as empty.
    const double atZero = -a_atZero / a_perPixel;
    const double atOne = (1 - a_atZero) / a_perPixel;
    a_from = std::max(a_from, std::min(atZero, atOne));
    a_to = std::min(a_to, std::max(atZero, atOne));
}

/// The first pixel whose centre is at or past this: a left edge takes in a centre on it, as on a graphics card.
int firstCentreFrom(double a_edge, int a_least, int a_most)
{
    // An edge at 10.5 gives pixel 10 and one at 10.6 gives 11. The clamp is done in doubles, so
    // that a far-off edge is within range before it becomes an int.
    return static_cast<int>(
        std::clamp(std::ceil(a_edge - 0.5), static_cast<double>(a_least), static_cast<double>(a_most)));
}

/// The first pixel whose centre is past this. A graphics card counts its rows upwards, so that a bottom edge takes in a
/// centre on it and a top edge does not.
int firstCentreAfter(double a_edge, int a_least, int a_most)
{
    // An edge at 10.5 gives row 11 and one at 10.4 gives row 10. Used for a quad's top and its
    // exclusive bottom alike, it gives a row centre on a shared edge to the upper quad alone.
    return static_cast<int>(
        std::clamp(std::floor(a_edge - 0.5) + 1, static_cast<double>(a_least), static_cast<double>(a_most)));
}

template <bool IS_TINTED, bool IS_NEAR_EDGE>
void paintPictureRow(std::uint32_t* a_row, int a_from, int a_to, const QuadPainter::Picture& a_picture,
                     std::uint32_t a_color, std::int64_t a_u, std::int64_t a_v, std::int64_t a_du, std::int64_t a_dv)
{
    // Adding a rounded step drifts by at most half a unit per pixel, which is 1/32 of a texel
    // after 4096 pixels.
    for (int x = a_from; x < a_to; ++x, a_u += a_du, a_v += a_dv) {
        std::uint32_t texel = sample<IS_NEAR_EDGE>(a_picture, a_u, a_v);
        if constexpr (IS_TINTED) {
            texel = tint(texel, a_color);
        }
        if ((texel >> 24U) != 0) {
            a_row[x] = over(a_row[x], texel);
        }
    }
}

template <bool IS_TINTED>
void paintPictureRow(std::uint32_t* a_row, int a_from, int a_to, const QuadPainter::Picture& a_picture,
                     std::uint32_t a_color, std::int64_t a_u, std::int64_t a_v, std::int64_t a_du, std::int64_t a_dv)
{
    // The texels that a row reads lie between those at its ends.
    const std::int64_t lastU = a_u + a_du * (a_to - a_from - 1);
    const std::int64_t lastV = a_v + a_dv * (a_to - a_from - 1);
    // Each coordinate changes linearly, so checking both ends covers the row. The 1 added is for
    // the right and lower neighbours: in a picture 64 wide, column 62 passes and 63 needs the
    // clamped version.
    const bool isInside = std::min(a_u, lastU) >= 0 && std::min(a_v, lastV) >= 0 &&
                          (std::max(a_u, lastU) >> FRACTION_BITS) + 1 < a_picture.width &&
                          (std::max(a_v, lastV) >> FRACTION_BITS) + 1 < a_picture.height;
    if (isInside) {
        paintPictureRow<IS_TINTED, false>(a_row, a_from, a_to, a_picture, a_color, a_u, a_v, a_du, a_dv);
    } else {
        paintPictureRow<IS_TINTED, true>(a_row, a_from, a_to, a_picture, a_color, a_u, a_v, a_du, a_dv);
    }
}

} // namespace

QuadPainter::Picture QuadPainter::convert(const Bitmap& a_bitmap)
{
    // The width is widened before multiplying, so that the texel count is not computed in int.
    Picture picture{a_bitmap.width, a_bitmap.height,
                    std::vector<std::uint32_t>(static_cast<std::size_t>(a_bitmap.width) * a_bitmap.height)};
    for (std::size_t texel = 0; texel < picture.texels.size(); ++texel) {
        const std::uint8_t* rgba = &a_bitmap.pixels[texel * Bitmap::BYTES_PER_PIXEL];
        // Reorders bytes stored as red, green, blue, alpha into one number with alpha on top,
        // whatever the machine's byte order.
        picture.texels[texel] = static_cast<std::uint32_t>(rgba[3]) << 24U |
                                static_cast<std::uint32_t>(rgba[0]) << 16U | static_cast<std::uint32_t>(rgba[1]) << 8U |
                                rgba[2];
    }
    return picture;
}

QuadPainter::QuadPainter(int a_threads)
{
    // Counts from 1 because the thread that calls paint does its share. With one thread or fewer
    // there are no workers and paint does everything itself. Workers find no bands yet and go to
    // sleep.
    for (int worker = 1; worker < a_threads; ++worker) {
        _workers.emplace_back([this] { work(); });
    }
}

QuadPainter::~QuadPainter()
{
    {
        // Set under the lock, so that a worker cannot test the flag, miss the change and then
        // sleep through the notification.
        const std::scoped_lock lock(_mutex);
        _isEnding = true;
    }
    _started.notify_all();
    for (std::thread& worker : _workers) {
        worker.join();
    }
}

void QuadPainter::paint(const DrawList& a_list, std::span<const Picture* const> a_pictures, const Target& a_target)
{
    // The target and shapes are changed without the lock, which holds because the previous call
    // left no band unfinished and workers read them only while they have a band. Calls to paint
    // must therefore not overlap.
    _target = a_target;
    _shapes.clear();
    for (std::size_t index = 0; index < a_list.batches().size(); ++index) {
        const DrawList::Batch& batch = a_list.batches()[index];
        for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            addShape(a_pictures[index],
                     a_list.vertices().subspan(quad * DrawList::VERTICES_PER_QUAD, DrawList::VERTICES_PER_QUAD), batch);
        }
    }
    std::unique_lock lock(_mutex);
    // Rounded up, so that 100 rows make 7 bands, the last with 4 rows. A height of zero makes
    // none, and the call returns without waiting.
    _bands = (_target.height + BAND_ROWS - 1) / BAND_ROWS;
    _nextBand = 0;
    _unfinishedBands = _bands;
    _started.notify_all();
    while (_nextBand < _bands) {
        const int band = _nextBand++;
        lock.unlock();
        paintBand(band);
        lock.lock();
        --_unfinishedBands;
    }
    // Other threads may still be painting bands that they took earlier. Returning sooner would let
    // the caller use or free pixels that are being written.
    _finished.wait(lock, [this] { return _unfinishedBands == 0; });
}

void QuadPainter::addShape(const Picture* a_picture, std::span<const DrawList::Vertex> a_corners,
                           const DrawList::Batch& a_batch)
{
    const DrawList::Vertex& origin = a_corners[0];
    const double acrossX = a_corners[1].x - origin.x;
    const double acrossY = a_corners[1].y - origin.y;
    const double downX = a_corners[2].x - origin.x;
    const double downY = a_corners[2].y - origin.y;
    // The cross product of the two sides, negative for a mirrored quad. It divides the formulas
    // below, so a quad squashed to a line is dropped.
    const double area = acrossX * downY - acrossY * downX;
    if (std::abs(area) < std::numeric_limits<float>::epsilon()) {
        return;
    }

    // The first corner's colour serves for the whole quad. Corners run top left, top right, bottom
    // left, bottom right; the last counts only for the bounds and the upright test, so the quad is
    // taken to be a parallelogram.
    Shape shape{.picture = a_picture,
                .color = static_cast<std::uint32_t>(origin.alpha) << 24U |
                         static_cast<std::uint32_t>(origin.red) << 16U |
                         static_cast<std::uint32_t>(origin.green) << 8U | origin.blue,
                .isUpright = a_corners[0].y == a_corners[1].y && a_corners[2].y == a_corners[3].y &&
                             a_corners[0].x == a_corners[2].x && a_corners[1].x == a_corners[3].x};
    const auto [leftmost, rightmost] =
        std::ranges::minmax({a_corners[0].x, a_corners[1].x, a_corners[2].x, a_corners[3].x});
    const auto [highest, lowest] =
        std::ranges::minmax({a_corners[0].y, a_corners[1].y, a_corners[2].y, a_corners[3].y});
    // The clip is whole pixels, rounded as the renderers round it.
    const int clipLeft = std::max(0, static_cast<int>(std::lround(a_batch.clip.x)));
    const int clipTop = std::max(0, static_cast<int>(std::lround(a_batch.clip.y)));
    const int clipRight = std::min(_target.width, static_cast<int>(std::lround(a_batch.clip.right())));
    const int clipBottom = std::min(_target.height, static_cast<int>(std::lround(a_batch.clip.bottom())));
    // Besides skipping hidden quads, this keeps the limits in order for the clamps that follow.
    if (clipLeft >= clipRight || clipTop >= clipBottom) {
        return;
    }
    shape.left = firstCentreFrom(leftmost, clipLeft, clipRight);
    shape.right = firstCentreFrom(rightmost, clipLeft, clipRight);
    shape.top = firstCentreAfter(highest, clipTop, clipBottom);
    shape.bottom = firstCentreAfter(lowest, clipTop, clipBottom);
    if (shape.left >= shape.right || shape.top >= shape.bottom) {
        return;
    }

    // The point at s along the top and t down the left side is origin + s across + t down.
    shape.sx = downY / area;
    // The inverse of that sum, by Cramer's rule. A quad 100 wide and 50 high has an area of 5000,
    // so sx is 0.01 and ty 0.02, and a point 25 pixels right of the origin has s = 0.25.
    shape.sy = -downX / area;
    shape.s0 = -(origin.x * shape.sx + origin.y * shape.sy);
    shape.tx = -acrossY / area;
    shape.ty = acrossX / area;
    shape.t0 = -(origin.x * shape.tx + origin.y * shape.ty);
    if (a_picture != nullptr) {
        const auto texels = [&](double a_origin, double a_across, double a_down, int a_size, double& a_atZero,
                                double& a_perX, double& a_perY) {
            a_perX = (a_across * shape.sx + a_down * shape.tx) * a_size;
            a_perY = (a_across * shape.sy + a_down * shape.ty) * a_size;
            // Half a texel is taken off so that whole numbers fall on texel centres. For a picture
            // 64 wide stretched over 128 pixels from x = 0, the first pixel's centre lands at 0.25
            // - 0.5 = -0.25.
            a_atZero = (a_origin + a_across * shape.s0 + a_down * shape.t0) * a_size - 0.5;
        };
        texels(origin.u, a_corners[1].u - origin.u, a_corners[2].u - origin.u, a_picture->width, shape.u0, shape.ux,
               shape.uy);
        texels(origin.v, a_corners[1].v - origin.v, a_corners[2].v - origin.v, a_picture->height, shape.v0, shape.vx,
               shape.vy);
    }
    _shapes.push_back(shape);
}

void QuadPainter::work()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _started.wait(lock, [this] { return _isEnding || _nextBand < _bands; });
        if (_isEnding) {
            return;
        }
        const int band = _nextBand++;
        lock.unlock();
        paintBand(band);
        lock.lock();
        // Only the thread that finishes the last band wakes paint, which is the single waiter.
        if (--_unfinishedBands == 0) {
            _finished.notify_one();
        }
    }
}

void QuadPainter::paintBand(int a_band) const
{
    const int top = a_band * BAND_ROWS;
    const int bottom = std::min(top + BAND_ROWS, _target.height);
    for (int y = top; y < bottom; ++y) {
        std::fill_n(_target.pixels + static_cast<std::ptrdiff_t>(y) * _target.pitch, _target.width, OPAQUE_BLACK);
    }
    // Bands share no rows, and each goes through the shapes in list order, so the picture does not
    // depend on which thread paints what.
    for (const Shape& shape : _shapes) {
        for (int y = std::max(top, shape.top); y < std::min(bottom, shape.bottom); ++y) {
            paintRow(shape, y);
        }
    }
}

void QuadPainter::paintRow(const Shape& a_shape, int a_y) const
{
    const double y = a_y + 0.5;
    int from = a_shape.left;
    int to = a_shape.right;
    // An upright quad fills its bounds, so they suffice. A turned one covers only the part of the
    // row where both s and t are within the quad.
    if (!a_shape.isUpright) {
        double first = from;
        double last = to;
        keepWithin(a_shape.s0 + a_shape.sy * y, a_shape.sx, first, last);
        keepWithin(a_shape.t0 + a_shape.ty * y, a_shape.tx, first, last);
        if (first >= last) {
            return;
        }
        from = firstCentreFrom(first, from, to);
        // Clamped from the new start, so that a sliver between two centres gives an empty range,
        // not a reversed one.
        to = firstCentreFrom(last, from, to);
    }
    std::uint32_t* row = _target.pixels + static_cast<std::ptrdiff_t>(a_y) * _target.pitch;
    if (a_shape.picture == nullptr) {
        if ((a_shape.color >> 24U) == FULL) {
            std::fill(row + from, row + to, a_shape.color);
        } else if ((a_shape.color >> 24U) != 0) {
            std::for_each(row + from, row + to,
                          [&](std::uint32_t& a_pixel) { a_pixel = over(a_pixel, a_shape.color); });
        }
        return;
    }
    const double x = from + 0.5;
    // Worked out afresh in doubles for each row, so that rounding in the fixed-point steps does
    // not build up from row to row.
    const std::int64_t u = toFixed(a_shape.u0 + a_shape.ux * x + a_shape.uy * y);
    const std::int64_t v = toFixed(a_shape.v0 + a_shape.vx * x + a_shape.vy * y);
    const std::int64_t du = toFixed(a_shape.ux);
    const std::int64_t dv = toFixed(a_shape.vx);
    // Tinting with white leaves every channel as it is, so the multiplication can be left out.
    if (a_shape.color == WHITE_TINT) {
        paintPictureRow<false>(row, from, to, *a_shape.picture, a_shape.color, u, v, du, dv);
    } else {
        paintPictureRow<true>(row, from, to, *a_shape.picture, a_shape.color, u, v, du, dv);
    }
}

} // namespace plinkett
