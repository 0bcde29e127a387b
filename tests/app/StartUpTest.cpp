#include "support/GameTest.h"

namespace plinkett {

namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, ShowsTheLaunchImageUntilTheMenuIsUp)
{
    game.launch().screenshot("launch");
    EXPECT_EQ(game.draw().batches().size(), 1U);
    // Four frames for the screen to settle, ten pairs five frames apart, and three gaps of eight.
    EXPECT_EQ(game.stepUntil([this] { return !game.main().isLoading(); }), 4 + 10 * 5 + 3 * 8);
    EXPECT_EQ(game.scene(), "MenuScene");
    EXPECT_EQ(game.graphics.textures.size(), 10U) << "the launch image's pixels are freed";
}

} // namespace

} // namespace plinkett
