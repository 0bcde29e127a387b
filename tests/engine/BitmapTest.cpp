#include "engine/texture/Bitmap.h"

#include <gtest/gtest.h>

namespace plinkett {
namespace {

TEST(BitmapTest, ACompressedTextureNeedNotFillItsLastBlocks)
{
    // Five by five pixels: four red blocks, each with an opacity of its own.
    Bytes file{'P', 'B', 'C', '3', 5, 0, 0, 0, 5, 0, 0, 0};
    for (const std::uint8_t alpha : {10, 20, 30, 40}) {
        file.insert(file.end(), {alpha, 0, 0, 0, 0, 0, 0, 0, 0x00, 0xF8, 0, 0, 0, 0, 0, 0});
    }
    Bytes expected;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            expected.insert(expected.end(), {255, 0, 0, static_cast<std::uint8_t>(10 + x / 4 * 10 + y / 4 * 20)});
        }
    }
    EXPECT_EQ(decodeCompressedTexture(file).pixels, expected);
}

} // namespace
} // namespace plinkett
