#pragma once

#include "engine/core/Bytes.h"

namespace plinkett {

/// Rows of RGBA pixels, top row first, with alpha not multiplied in.
struct Bitmap
{
    static constexpr int BYTES_PER_PIXEL = 4;
    static constexpr int MAX_SIDE = 4096;

    int width = 0;
    int height = 0;
    Bytes pixels;
};

/// Throws `AssetError`.
Bitmap decodePng(ByteView a_bytes);

/// Reads "PBC3", the width and the height (little-endian, 32 bits each) and BC3 blocks. Throws `AssetError`.
Bitmap decodeCompressedTexture(ByteView a_bytes);

} // namespace plinkett
