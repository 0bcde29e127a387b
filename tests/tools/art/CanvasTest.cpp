/*
 * Wobbles a half-inked tile and checks that its left and right edges still line up, for several
 * seeds.
 */
#include "art/image/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace plinkett::art {
namespace {

TEST(CanvasTest, AWobbledTileStillMeetsItself)
{
    for (const char* seed : {"ground", "railing", "skyline"}) {
        Canvas canvas(100 * OVERSAMPLING, 20 * OVERSAMPLING);
        canvas.forEach([&](int a_x, int a_y) { canvas.at(a_x, a_y) = a_y > canvas.height() / 2 ? INK : Paint{}; });
        wobble(canvas, 3, seed, true);

        // Each column's alpha adds up to its ink depth, in pixels after oversampling. A spread
        // above 1 proves that the edge really moved.
        std::vector<float> depths(canvas.width());
        canvas.forEach([&](int a_x, int a_y) { depths[a_x] += canvas.at(a_x, a_y).a / OVERSAMPLING; });
        EXPECT_GT(std::ranges::max(depths) - std::ranges::min(depths), 1) << seed;
        EXPECT_NEAR(depths.front(), depths.back(), 0.2) << seed;
    }
}

} // namespace
} // namespace plinkett::art
