#pragma once

#include "art/image/Grid.h"

#include <cstdint>
#include <string>

namespace plinkett::art {

/// Straight alpha, as the game draws it.
struct Pixel
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

struct Box
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Box&) const = default;
};

/// A finished picture, in stage pixels.
using Bitmap = Grid<Pixel>;

struct Frame
{
    std::string name;
    Bitmap bitmap;
};

/// What is visible and one clear pixel around it, so that filtering fades the edge out. Never empty.
Box visibleBox(const Bitmap& a_bitmap);

/// Where the box reaches past the bitmap, the nearest edge pixel is repeated.
Bitmap crop(const Bitmap& a_bitmap, Box a_box);

/// Gives clear pixels the colour of their neighbours; linear filtering would otherwise draw a dark fringe.
void bleed(Bitmap& a_bitmap);

std::string encodePng(const Bitmap& a_bitmap);

/// "PBC3", width and height as little-endian 32-bit numbers, then the BC3 blocks.
std::string encodeBc3(const Bitmap& a_bitmap);

} // namespace plinkett::art
