/*
 * Turns finished bitmaps into trimmed tiles and into file bytes. visibleBox finds the part worth
 * keeping, crop copies it out, and bleed recolours clear pixels without changing any alpha. Both
 * encoders read the cells directly as tightly packed bytes, so Pixel has to stay four bytes in the
 * order r, g, b, a.
 */
#include "art/image/Bitmap.h"

#include <png.h>
#include <squish.h>

#include <algorithm>
#include <stdexcept>

namespace plinkett::art {
namespace {

/// Enough to fill every 4 by 4 compression block that holds a visible pixel.
constexpr int BLEED_DISTANCE = 3;

/// The alpha-weighted colour around a pixel, itself clear; nothing when no neighbour has any weight.
Pixel colourAround(const Bitmap& a_bitmap, int a_x, int a_y)
{
    int r = 0;
    int g = 0;
    int b = 0;
    int weight = 0;
    for (int y = a_y - 1; y <= a_y + 1; ++y) {
        for (int x = a_x - 1; x <= a_x + 1; ++x) {
            if (a_bitmap.contains(x, y)) {
                const Pixel pixel = a_bitmap.at(x, y);
                r += pixel.r * pixel.a;
                g += pixel.g * pixel.a;
                b += pixel.b * pixel.a;
                weight += pixel.a;
            }
        }
    }
    if (weight == 0) {
        return {};
    }
    const auto mean = [weight](int a_sum) { return static_cast<std::uint8_t>(a_sum / weight); };
    // Alpha 1 marks the pixel as filled, so the next pass can spread from it and does not fill it
    // again. bleed puts the real alpha back at the end.
    return {mean(r), mean(g), mean(b), 1};
}

} // namespace

Box visibleBox(const Bitmap& a_bitmap)
{
    // The box starts inside out, so a bitmap with no visible pixel leaves right at 0 and falls
    // through to the 1 by 1 box.
    int left = a_bitmap.width();
    int top = a_bitmap.height();
    int right = 0;
    int bottom = 0;
    a_bitmap.forEach([&](int a_x, int a_y) {
        if (a_bitmap.at(a_x, a_y).a > 0) {
            left = std::min(left, std::max(a_x - 1, 0));
            top = std::min(top, std::max(a_y - 1, 0));
            // Right and bottom are exclusive. A single visible pixel at x = 5 gives left 4 and
            // right 7, a width of 3; at the bitmap's edge the clear margin is cut off.
            right = std::max(right, std::min(a_x + 2, a_bitmap.width()));
            bottom = std::max(bottom, std::min(a_y + 2, a_bitmap.height()));
        }
    });
    return right > left ? Box{left, top, right - left, bottom - top} : Box{0, 0, 1, 1};
}

Bitmap crop(const Bitmap& a_bitmap, Box a_box)
{
    Bitmap part(a_box.width, a_box.height);
    part.forEach([&](int a_x, int a_y) {
        part.at(a_x, a_y) = a_bitmap.at(std::clamp(a_box.x + a_x, 0, a_bitmap.width() - 1),
                                        std::clamp(a_box.y + a_y, 0, a_bitmap.height() - 1));
    });
    return part;
}

void bleed(Bitmap& a_bitmap)
{
    Bitmap spread = a_bitmap;
    for (int step = 0; step < BLEED_DISTANCE; ++step) {
        // Each pass reads a snapshot. Reading from spread itself would carry colour further right
        // and down than left and up, because of the order of the visits.
        const Bitmap before = spread;
        before.forEach([&](int a_x, int a_y) {
            if (before.at(a_x, a_y).a == 0) {
                spread.at(a_x, a_y) = colourAround(before, a_x, a_y);
            }
        });
    }
    spread.forEach([&](int a_x, int a_y) { spread.at(a_x, a_y).a = a_bitmap.at(a_x, a_y).a; });
    a_bitmap = std::move(spread);
}

std::string encodePng(const Bitmap& a_bitmap)
{
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(a_bitmap.width()),
                    .height = static_cast<png_uint_32>(a_bitmap.height()),
                    .format = PNG_FORMAT_RGBA};
    // This is an upper bound. The write replaces it with the number of bytes used, and the string
    // is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, a_bitmap.data(), 0, nullptr) == 0) {
        throw std::runtime_error(std::string("Cannot encode a PNG: ") + image.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string encodeBc3(const Bitmap& a_bitmap)
{
    constexpr int FLAGS = squish::kDxt5 | squish::kColourClusterFit | squish::kWeightColourByAlpha;
    std::string header = "PBC3";
    for (const int side : {a_bitmap.width(), a_bitmap.height()}) {
        // Lowest byte first: a side of 300 is written as 44, 1, 0, 0.
        for (const int shift : {0, 8, 16, 24}) {
            header += static_cast<char>(side >> shift);
        }
    }
    std::string blocks(squish::GetStorageRequirements(a_bitmap.width(), a_bitmap.height(), FLAGS), '\0');
    squish::CompressImage(&a_bitmap.data()->r, a_bitmap.width(), a_bitmap.height(), blocks.data(), FLAGS);
    return header + blocks;
}

} // namespace plinkett::art
