#include "desktop/SdlRenderer.h"

#include "engine/texture/SubTexture.h"

#include <gtest/gtest.h>

namespace plinkett {

namespace {

TEST(SdlRendererTest, ReadsATextureAgainOnlyAfterTheDeviceWasLost)
{
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> device(SDL_CreateSoftwareRenderer(surface.get()),
                                                                        SDL_DestroyRenderer);
    SdlRenderer renderer(*device);
    const Bitmap orange{1, 1, {0xFF, 0x80, 0x00, 0xFF}};
    int reloads = 0;
    const Texture texture(renderer, orange, [&] {
        ++reloads;
        return Bitmap(orange);
    });
    DrawList list;
    list.addPicture({"dot", &texture, {0, 0, 1, 1}, {}, {1, 1}}, {}, WHITE, {{.a = 2, .d = 2}, 1, {0, 0, 2, 2}});
    const auto drawnColor = [&] {
        renderer.draw(list);
        SDL_RenderFlush(device.get());
        return *static_cast<const Uint32*>(surface->pixels);
    };

    EXPECT_EQ(drawnColor(), 0xFFFF8000);
    EXPECT_EQ(reloads, 0);
    renderer.dropTextures();
    EXPECT_EQ(drawnColor(), 0xFFFF8000);
    EXPECT_EQ(drawnColor(), 0xFFFF8000);
    EXPECT_EQ(reloads, 1);
}

TEST(SdlRendererTest, TheSoftwareRendererDrawsAScreenfulOfOnePictureUprightMirroredOrTurned)
{
    // Large enough to overflow the software renderer's sums for triangles, and no power of two, at which an overflow
    // reads the row above and looks right.
    constexpr int SIDE = 1000;
    constexpr int HALF = SIDE / 2;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> device(SDL_CreateSoftwareRenderer(surface.get()),
                                                                        SDL_DestroyRenderer);
    SdlRenderer renderer(*device);
    constexpr std::array<Uint32, 4> QUARTERS{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    Bitmap quarters{SIDE, SIDE, Bytes(std::size_t{SIDE} * SIDE * Bitmap::BYTES_PER_PIXEL)};
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const Uint32 color = QUARTERS[(y / HALF) * 2 + x / HALF];
            std::uint8_t* pixel = &quarters.pixels[(y * SIDE + x) * Bitmap::BYTES_PER_PIXEL];
            pixel[0] = color >> 16U;
            pixel[1] = color >> 8U;
            pixel[2] = color;
            pixel[3] = 0xFF;
        }
    }
    const Texture texture(renderer, quarters, [&] { return quarters; });
    const SubTexture picture{"quarters", &texture, {0, 0, SIDE, SIDE}, {}, {SIDE, SIDE}};

    struct Case
    {
        const char* turn;
        Matrix matrix;
        std::array<int, 4> quarterShownAt; ///< Top left, top right, bottom left, bottom right.
    };
    const Case cases[]{
        {"upright", {}, {0, 1, 2, 3}},
        {"upside down", {.d = -1, .ty = SIDE}, {2, 3, 0, 1}},
        {"a quarter turn", {.a = 0, .b = 1, .c = -1, .d = 0, .tx = SIDE}, {2, 0, 3, 1}},
    };
    for (const auto& [turn, matrix, quarterShownAt] : cases) {
        SCOPED_TRACE(turn);
        DrawList list;
        list.addPicture(picture, {}, WHITE, {matrix, 1, {0, 0, SIDE, SIDE}});
        renderer.draw(list);
        SDL_RenderFlush(device.get());
        int wrongPixels = 0;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                const bool isBetweenQuarters = std::abs(x - HALF) < 2 || std::abs(y - HALF) < 2;
                const Uint32 expected = QUARTERS[quarterShownAt[(y / HALF) * 2 + x / HALF]];
                wrongPixels += static_cast<int>(!isBetweenQuarters &&
                                                static_cast<const Uint32*>(surface->pixels)[y * SIDE + x] != expected);
            }
        }
        EXPECT_EQ(wrongPixels, 0);
    }
}

} // namespace

} // namespace plinkett
