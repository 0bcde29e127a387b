/*
 * Decodes two picture formats, PNG and block-compressed textures, into the same plain RGBA layout.
 * Both decoders read the dimensions first, let `blankBitmap` check them and allocate the pixels,
 * and then fill that buffer. Failures surface as `AssetError`, so a caller gets either a full
 * bitmap or an exception.
 */
#include "engine/texture/Bitmap.h"

#include "engine/core/AssetError.h"

#include <png.h>
#include <squish.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace plinkett {

namespace {

// The limit is checked before allocating. It caps a picture at 4096 * 4096 * 4 bytes, or 64 MiB,
// which also keeps the `int` offsets in `decodeBlocks` from overflowing.
Bitmap blankBitmap(std::uint32_t a_width, std::uint32_t a_height)
{
    if (a_width == 0 || a_height == 0 || a_width > Bitmap::MAX_SIDE || a_height > Bitmap::MAX_SIDE) {
        throw AssetError("a picture cannot be " + std::to_string(a_width) + " by " + std::to_string(a_height));
    }
    return {static_cast<int>(a_width), static_cast<int>(a_height),
            Bytes(std::size_t{a_width} * a_height * Bitmap::BYTES_PER_PIXEL)};
}

std::uint32_t littleEndian(ByteView a_bytes)
{
    // The bytes 0, 4, 0, 0 give 1024. The top byte is widened first because shifting it as an
    // `int` could reach the sign bit.
    return a_bytes[0] | a_bytes[1] << 8U | a_bytes[2] << 16U | std::uint32_t{a_bytes[3]} << 24U;
}

/// Block by block, because the library's call for a whole picture starts a thread on every core and leaves them there.
void decodeBlocks(ByteView a_blocks, Bitmap& a_bitmap)
{
    // `a_blocks` must hold 16 bytes for each tile of 4 by 4, including tiles cut by an edge; the
    // caller has compared the sizes.
    constexpr int SIDE = 4;
    constexpr int BLOCK_BYTES = 16;
    constexpr int PIXEL = Bitmap::BYTES_PER_PIXEL;
    std::array<std::uint8_t, SIDE * SIDE * PIXEL> tile{};
    for (int y = 0; y < a_bitmap.height; y += SIDE) {
        for (int x = 0; x < a_bitmap.width; x += SIDE, a_blocks = a_blocks.subspan(BLOCK_BYTES)) {
            squish::Decompress(tile.data(), a_blocks.data(), squish::kDxt5);
            // A tile is always decoded whole, but only the part inside the picture is copied. At a
            // width of 10, the tile at x = 8 gives 2 pixels per row.
            for (int row = 0; row < std::min(SIDE, a_bitmap.height - y); ++row) {
                std::copy_n(&tile[row * SIDE * PIXEL], std::min(SIDE, a_bitmap.width - x) * PIXEL,
                            &a_bitmap.pixels[((y + row) * a_bitmap.width + x) * PIXEL]);
            }
        }
    }
}

} // namespace

Bitmap decodePng(ByteView a_bytes)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    // Frees the library's state on every way out, including when `check` or `blankBitmap` throws.
    const std::unique_ptr<png_image, void (*)(png_imagep)> release(&image, png_image_free);
    const auto check = [&image](int a_hasSucceeded) {
        if (a_hasSucceeded == 0) {
            throw AssetError(std::string("not a whole PNG picture (") + image.message + ")");
        }
    };

    check(png_image_begin_read_from_memory(&image, a_bytes.data(), a_bytes.size()));
    Bitmap bitmap = blankBitmap(image.width, image.height);
    // Set after the header is read, because that call fills in the file's own format; the library
    // then converts to RGBA.
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means tightly packed rows, which matches the size of the buffer.
    check(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr));
    return bitmap;
}

Bitmap decodeCompressedTexture(ByteView a_bytes)
{
    constexpr std::string_view SIGNATURE = "PBC3";
    constexpr std::size_t HEADER_SIZE = 12;
    if (a_bytes.size() < HEADER_SIZE || !std::ranges::equal(a_bytes.first(SIGNATURE.size()), SIGNATURE)) {
        throw AssetError("not a compressed texture");
    }

    Bitmap bitmap = blankBitmap(littleEndian(a_bytes.subspan(4)), littleEndian(a_bytes.subspan(8)));
    const ByteView blocks = a_bytes.subspan(HEADER_SIZE);
    // Partial tiles count in full: 10 by 6 pixels need 3 * 2 blocks, or 96 bytes. The size must
    // match exactly, so surplus bytes are refused as well.
    const auto needed =
        static_cast<std::size_t>(squish::GetStorageRequirements(bitmap.width, bitmap.height, squish::kDxt5));
    if (blocks.size() != needed) {
        throw AssetError("the texture holds " + std::to_string(blocks.size()) + " bytes of blocks instead of " +
                         std::to_string(needed));
    }
    decodeBlocks(blocks, bitmap);
    return bitmap;
}

} // namespace plinkett
