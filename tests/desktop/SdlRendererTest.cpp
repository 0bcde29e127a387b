/*
 * Draws lists of quads through the renderer on SDL's software device and compares the pixels that
 * land in memory with expected colours. A test builds the surface first, then textures made with
 * its renderer, then a list, and reads the pixels back after drawing. Most expectations are worked
 * out by hand, while the last test takes its own from an offscreen rendering of the same game
 * screen. Textures are declared after the surface, so they are destroyed before the renderer they
 * were made with.
 */
#include "desktop/SdlRenderer.h"

#include "engine/texture/SubTexture.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

#include <gtest/gtest.h>

namespace plinkett {

namespace {

/// SDL's software renderer, drawing on pixels in memory.
struct SoftwareSurface
{
    SoftwareSurface(int a_width, int a_height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, a_width, a_height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface),
          device(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer),
          renderer(*device)
    {}

    // Gives the pixel as 0xAARRGGBB. Rows of 32-bit pixels carry no padding here, so the width in
    // pixels serves as the step from row to row. The coordinates are not checked and must lie
    // within the surface.
    Uint32 pixel(int a_x, int a_y) const { return static_cast<const Uint32*>(surface->pixels)[a_y * surface->w + a_x]; }
    void draw(const DrawList& a_list)
    {
        renderer.draw(a_list);
        // SDL queues draw commands, so without the flush pixel() could read memory that the list
        // has not reached yet.
        SDL_RenderFlush(device.get());
    }

    // The order of these three members matters: the device draws on the surface and the renderer
    // holds on to the device. They are built in this order and destroyed in reverse, so neither
    // loses what it stands on.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> device;
    SdlRenderer renderer;
};

// Makes an opaque square from a colour written as 0xRRGGBB. Each cast keeps the lowest byte after
// the shift, so 0x00FF00 becomes the bytes 0, 0xFF, 0 and the fixed opacity 0xFF.
Bitmap filledWith(int a_side, Color a_color)
{
    Bitmap bitmap{a_side, a_side, {}};
    for (int texel = 0; texel < a_side * a_side; ++texel) {
        bitmap.pixels.insert(bitmap.pixels.end(),
                             {static_cast<std::uint8_t>(a_color >> 16U), static_cast<std::uint8_t>(a_color >> 8U),
                              static_cast<std::uint8_t>(a_color), 0xFF});
    }
    return bitmap;
}

TEST(SdlRendererTest, ReadsATextureAgainOnlyAfterTheDeviceWasLost)
{
    SoftwareSurface target(2, 2);
    SdlRenderer& renderer = target.renderer;
    const Bitmap orange{1, 1, {0xFF, 0x80, 0x00, 0xFF}};
    int reloads = 0;
    // The pixels come with the constructor, and the callback is the way to get them again later.
    // Counting its calls tells a first upload from a reload.
    const Texture texture(renderer, orange, [&] {
        ++reloads;
        return Bitmap(orange);
    });
    DrawList list;
    // The matrix doubles the picture of one pixel, so that it covers the whole surface of two by
    // two.
    list.addPicture({"dot", &texture, {0, 0, 1, 1}, {}, {1, 1}}, {}, WHITE, {{.a = 2, .d = 2}, 1, {0, 0, 2, 2}});
    const auto drawnColor = [&] {
        target.draw(list);
        return target.pixel(0, 0);
    };

    EXPECT_EQ(drawnColor(), 0xFFFF8000);
    EXPECT_EQ(reloads, 0);
    renderer.dropTextures();
    EXPECT_EQ(drawnColor(), 0xFFFF8000);
    // A second draw after the loss must find the texture that the first one brought back, which is
    // why the count below stays at 1 and does not reach 2.
    EXPECT_EQ(drawnColor(), 0xFFFF8000);
    EXPECT_EQ(reloads, 1);
}

TEST(SdlRendererTest, TheSoftwareRendererDrawsAScreenfulOfOnePictureUprightMirroredOrTurned)
{
    // Large enough to overflow the software renderer's sums for triangles, and no power of two, at which an overflow
    // reads the row above and looks right.
    constexpr int SIDE = 1000;
    constexpr int HALF = SIDE / 2;
    SoftwareSurface target(SIDE, SIDE);
    // Red, green, blue and white stand for top left, top right, bottom left and bottom right. As
    // the four differ, a picture that is mirrored or turned wrongly cannot pass for the right one.
    constexpr std::array<Uint32, 4> QUARTERS{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    Bitmap quarters{SIDE, SIDE, Bytes(std::size_t{SIDE} * SIDE * Bitmap::BYTES_PER_PIXEL)};
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Integer division picks the quarter: at x 700 and y 200 the index is 0 * 2 + 1, which
            // is green.
            const Uint32 color = QUARTERS[(y / HALF) * 2 + x / HALF];
            std::uint8_t* pixel = &quarters.pixels[(y * SIDE + x) * Bitmap::BYTES_PER_PIXEL];
            pixel[0] = color >> 16U;
            pixel[1] = color >> 8U;
            pixel[2] = color;
            pixel[3] = 0xFF;
        }
    }
    const Texture texture(target.renderer, quarters, [&] { return quarters; });
    const SubTexture picture{"quarters", &texture, {0, 0, SIDE, SIDE}, {}, {SIDE, SIDE}};

    struct Case
    {
        const char* turn;
        Matrix matrix;
        std::array<int, 4> quarterShownAt; ///< Top left, top right, bottom left, bottom right.
    };
    // The translation brings the picture back into view after the flip or turn. Upside down, y
    // becomes 1000 - y, so the top left shows quarter 2. In the quarter turn a point (x, y) goes
    // to (1000 - y, x): the bottom left corner (0, 1000) lands on (0, 0), so quarter 2 is at the
    // top left and quarter 0 at the top right.
    const Case cases[]{
        {"upright", {}, {0, 1, 2, 3}},
        {"upside down", {.d = -1, .ty = SIDE}, {2, 3, 0, 1}},
        {"a quarter turn", {.a = 0, .b = 1, .c = -1, .d = 0, .tx = SIDE}, {2, 0, 3, 1}},
    };
    for (const auto& [turn, matrix, quarterShownAt] : cases) {
        SCOPED_TRACE(turn);
        DrawList list;
        list.addPicture(picture, {}, WHITE, {matrix, 1, {0, 0, SIDE, SIDE}});
        target.draw(list);
        int wrongPixels = 0;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                // Leaves out columns and rows 499 to 501, where neighbouring quarters meet and a
                // pixel may take its colour from either side.
                const bool isBetweenQuarters = std::abs(x - HALF) < 2 || std::abs(y - HALF) < 2;
                const Uint32 expected = QUARTERS[quarterShownAt[(y / HALF) * 2 + x / HALF]];
                // Wrong pixels are counted, not reported one by one, since a failure could
                // otherwise print up to a million messages.
                wrongPixels += static_cast<int>(!isBetweenQuarters && target.pixel(x, y) != expected);
            }
        }
        EXPECT_EQ(wrongPixels, 0);
    }
}

TEST(SdlRendererTest, TheSoftwareRendererDrawsEachBatchOnceWithItsOwnPictureInItsPlace)
{
    // Half transparent, so that a quad drawn twice shows darker or lighter.
    constexpr int SIDE = 8;
    SoftwareSurface target(6 * SIDE, SIDE);
    const Bitmap red = filledWith(SIDE, 0xFF0000);
    const Bitmap green = filledWith(SIDE, 0x00FF00);
    const Bitmap blue = filledWith(SIDE, 0x0000FF);
    const Texture redTexture(target.renderer, red, [&] { return red; });
    const Texture greenTexture(target.renderer, green, [&] { return green; });
    const Texture blueTexture(target.renderer, blue, [&] { return blue; });
    const RenderState halfSeen{{}, 0.5, {0, 0, 6 * SIDE, SIDE}};
    const auto picture = [&](const Texture& a_texture) {
        return SubTexture{"square", &a_texture, {0, 0, SIDE, SIDE}, {}, {SIDE, SIDE}};
    };
    DrawList list;
    // Red comes back after green, so a renderer that grouped quads by texture would have to keep
    // the two red squares apart and in their places.
    list.addPicture(picture(redTexture), {0, 0}, WHITE, halfSeen);
    list.addPicture(picture(greenTexture), {SIDE, 0}, WHITE, halfSeen);
    list.addPicture(picture(redTexture), {2 * SIDE, 0}, WHITE, halfSeen);
    list.addFill({3 * SIDE, 0, SIDE, SIDE}, WHITE, halfSeen);
    // Half over the white, which it must cover.
    list.addPicture(picture(blueTexture), {3.5 * SIDE, 0}, WHITE, halfSeen);
    // The tint halves the green channel and the opacity halves it again, from 0xFF through 0x80 to
    // 0x40.
    list.addPicture(picture(greenTexture), {5 * SIDE, 0}, 0xFF80FF, halfSeen);
    ASSERT_EQ(list.batches().size(), 6U);

    // Each half a square wide, from the left: red, green, red, white, blue over white, blue, nothing, green half
    // tinted.
    constexpr std::array<Uint32, 12> HALVES{0xFF800000, 0xFF800000, 0xFF008000, 0xFF008000, 0xFF800000, 0xFF800000,
                                            0xFF808080, 0xFF4040C0, 0xFF000080, 0xFF000000, 0xFF004000, 0xFF004000};
    // Compares channel by channel and allows a difference of 2, as blending may round either way.
    // Blue over the white fill, for example, is expected as half of 0x80, or 0x40, in red and
    // green, and 0x40 + 0x80 = 0xC0 in blue.
    const auto isNear = [](Uint32 a_drawn, Uint32 a_expected) {
        for (const unsigned shift : {0U, 8U, 16U, 24U}) {
            if (std::abs(static_cast<int>((a_drawn >> shift) & 0xFFU) -
                         static_cast<int>((a_expected >> shift) & 0xFFU)) > 2) {
                return false;
            }
        }
        return true;
    };
    // The second frame must equal the first. Had the first one stayed underneath, the red squares
    // would rise from 0x80 to about 0xC0.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first frame" : "second frame");
        target.draw(list);
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < 6 * SIDE; ++x) {
                EXPECT_PRED2(isNear, target.pixel(x, y), HALVES.at(x / (SIDE / 2))) << "at " << x << ", " << y;
            }
        }
    }
}

TEST(SdlRendererTest, TheSoftwareRendererFillsTheViewportAsItMovesAndGrowsAndLeavesTheBarsBlack)
{
    constexpr int SIDE = 8;
    SoftwareSurface target(2 * SIDE, SIDE);
    DrawList list;
    list.addFill({0, 0, 2 * SIDE, SIDE}, 0xFF0000, {{}, 1, {0, 0, 2 * SIDE, SIDE}});
    struct Case
    {
        SDL_Rect viewport;
        int firstRedColumn;
        int lastRedColumn;
    };
    // The viewport moves, grows, shrinks and returns to where it began. The third case follows one
    // that painted the full width red, so it passes only if a draw also clears what lies outside
    // the viewport.
    const Case cases[]{
        {{SIDE, 0, SIDE, SIDE}, SIDE, 2 * SIDE - 1},
        {{0, 0, 2 * SIDE, SIDE}, 0, 2 * SIDE - 1},
        {{0, 0, SIDE / 2, SIDE}, 0, SIDE / 2 - 1},
        {{SIDE, 0, SIDE, SIDE}, SIDE, 2 * SIDE - 1},
    };
    for (const auto& [viewport, firstRedColumn, lastRedColumn] : cases) {
        SCOPED_TRACE(testing::Message() << "a viewport of " << viewport.w << " from " << viewport.x);
        // Set on the device itself, not through the renderer, which therefore has to pick up the
        // change when it next draws.
        SDL_RenderSetViewport(target.device.get(), &viewport);
        target.draw(list);
        for (int x = 0; x < 2 * SIDE; ++x) {
            const bool isRed = x >= firstRedColumn && x <= lastRedColumn;
            EXPECT_EQ(target.pixel(x, SIDE - 1), isRed ? 0xFFFF0000 : 0xFF000000) << "at " << x;
        }
    }
}

TEST(SdlRendererTest, TheSoftwareRendererDrawsTheGameAsAGraphicsCardDoes)
{
    // In a window that scales every picture by an odd amount.
    constexpr int WIDTH = 1920;
    constexpr int HEIGHT = 1080;
    constexpr int FAR_APART = 8;
    constexpr Point ON_LIST{360, 300};
    HeadlessGame game;
    game.screen.pixels = {WIDTH, HEIGHT};
    struct Case
    {
        const char* screen;
        std::function<void()> reach;
    };
    // One game walks through these screens, and each step starts from where the one before it
    // ended, so the cases cannot be reordered or run alone.
    const Case cases[]{
        {"the main menu", [&] { game.start(GameTest::afterTutorial()).waitForButton("buttonPlay").step(30); }},
        // The list shows through a window below the panel's heading, and scrolled, rows stand across the window's top.
        {"the objectives", [&] { game.tap("buttonObjectives").waitForButton("buttonBack").step(30); }},
        {"the objectives, scrolled",
         [&] {
             game.press(ON_LIST).moveTo(ON_LIST - Point{0, 150}).step(150).release().step();
         }},
        // Its bottom edges fall on the centres of pixels.
        {"the shop",
         [&] {
             game.tap("buttonBack").waitForScene("MenuScene").tap("buttonShop").waitForScene("ShopScene").step(30);
         }},
        {"a run, with the sun's rays turning",
         [&] { game.tap("buttonShopExit").waitForScene("MenuScene").tap("buttonPlay").tap("barTrack").step(200); }},
        {"the pause overlay", [&] { game.tap("buttonPause").step(40); }},
    };
    SoftwareSurface target(WIDTH, HEIGHT);
    for (const auto& [screen, reach] : cases) {
        SCOPED_TRACE(screen);
        reach();
        // No step is taken between the two draws, so both pictures show the same moment of the
        // game.
        const Bitmap onTheCard = renderOffscreen(game.draw(), game.screen.size());
        target.draw(game.draw());
        int farPixels = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                // The bitmap holds bytes in the order red, green, blue, opacity, while the surface
                // holds whole ARGB words. The shifts below bring the channels into the bitmap's
                // order, and opacity is not compared.
                const std::uint8_t* expected = &onTheCard.pixels[(y * WIDTH + x) * Bitmap::BYTES_PER_PIXEL];
                const Uint32 drawn = target.pixel(x, y);
                const std::array<int, 3> channels{static_cast<int>((drawn >> 16U) & 0xFFU),
                                                  static_cast<int>((drawn >> 8U) & 0xFFU),
                                                  static_cast<int>(drawn & 0xFFU)};
                bool isFar = false;
                for (std::size_t channel = 0; channel < channels.size(); ++channel) {
                    isFar = isFar || std::abs(channels[channel] - expected[channel]) > FAR_APART;
                }
                farPixels += static_cast<int>(isFar);
            }
        }
        // Rounding may put an edge of a turned picture on the next pixel.
        EXPECT_LE(farPixels, WIDTH * HEIGHT / 100000);
    }
}

} // namespace

} // namespace plinkett
