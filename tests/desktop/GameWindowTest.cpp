/*
 * Checks the two calculations that fit the stage of 1136 by 640 into a given space: screenArea for
 * a window already open, openingArea for the window a display should get. The first is tested
 * through the running game, by resizing its screen and reading the engine's viewport; the second
 * is compared with exact rectangles.
 */
#include "desktop/GameWindow.h"

#include "frame/GameHelper.h"
#include "support/GameTest.h"

namespace plinkett {

namespace {

using GameWindowTest = GameTest;

TEST_F(GameWindowTest, AWindowOfAnyShapeShowsTheWholeStageCentred)
{
    game.launch().step(4);
    for (const auto& [width, height] : {std::pair{1136, 640},
                                        {1920, 1080},
                                        {1024, 768},
                                        {700, 700},
                                        {640, 1136},
                                        {1136, 639},
                                        {1136, 300},
                                        {1136, 900},
                                        {1136, 1400},
                                        {333, 1001}}) {
        SCOPED_TRACE(std::to_string(width) + " by " + std::to_string(height));
        const SDL_Rect area = GameWindow::screenArea(width, height);
        game.screen.pixels = {1.0 * area.w, 1.0 * area.h};
        game.screen.resized.emit();

        // The viewport counts from the corner of the area, so it is moved by that corner to be
        // measured within the window.
        const Rect stage = GameHelper::engine().viewport().movedBy({1.0 * area.x, 1.0 * area.y});
        const double scale = std::min(width / 1136.0, height / 640.0);
        EXPECT_NEAR(stage.width, 1136 * scale, 2);
        EXPECT_NEAR(stage.height, 640 * scale, 2);
        EXPECT_NEAR(stage.center().x, width / 2.0, 1);
        EXPECT_NEAR(stage.center().y, height / 2.0, 1);
    }
}

TEST_F(GameWindowTest, OpensAtTheStagesSizeOrAsLargeAsItsShapeFitsTheUsableAreaWithItsFrame)
{
    struct Case
    {
        std::string_view display;
        SDL_Rect usable;
        SDL_Rect window;
        WindowFrame frame = {};
    };
    constexpr int CENTRED = SDL_WINDOWPOS_CENTERED;
    constexpr WindowFrame TITLE_BAR{.top = 30, .left = 2, .bottom = 2, .right = 2};
    // The usable space is first reduced by the frame, then the stage is shrunk to fit and centred.
    // In the last case 1136 by 640 leaves 1132 by 608; the height sets the scale of 0.95, the
    // width becomes 1079, and x is 2 + 53 / 2, cut to 28. A usable area without size gives the
    // full stage, centred by SDL.
    const std::array<Case, 9> cases{{
        {"large", {0, 0, 1920, 1080}, {392, 220, 1136, 640}},
        {"just large enough", {0, 0, 1136, 640}, {0, 0, 1136, 640}},
        {"too narrow", {0, 0, 1024, 768}, {0, 96, 1024, 576}},
        {"too narrow, under a panel", {0, 27, 1024, 741}, {0, 109, 1024, 576}},
        {"too low, beside another", {1920, 0, 1280, 600}, {2027, 0, 1065, 600}},
        {"of the stage's shape", {0, 0, 800, 450}, {0, 0, 800, 450}},
        {"unknown", {0, 0, 0, 0}, {CENTRED, CENTRED, 1136, 640}},
        {"large, with a title bar", {0, 0, 1920, 1080}, {392, 234, 1136, 640}, TITLE_BAR},
        {"of the stage's size, with a title bar", {0, 0, 1136, 640}, {28, 30, 1079, 608}, TITLE_BAR},
    }};
    for (const Case& each : cases) {
        const SDL_Rect area = GameWindow::openingArea(each.usable, each.frame);
        EXPECT_THAT((std::array{area.x, area.y, area.w, area.h}),
                    ElementsAre(each.window.x, each.window.y, each.window.w, each.window.h))
            << each.display;
    }
}

} // namespace

} // namespace plinkett
