/*
 * Checks the frame around the shop's tabs: the slide from one to another, the counters that stay
 * in place meanwhile, and the books after thousands of random taps. The slide tests look at the
 * stage on every frame, as a jump of a single frame would be lost between two distant looks.
 */
#include "frame/GameSettings.h"
#include "frame/buttons/ButtonManager.h"
#include "progress/GameProgress.h"
#include "progress/UpgradeLevels.h"
#include "shop/ShopTest.h"

#include <random>

namespace plinkett {
namespace {

using ShopFrameTest = ShopTest;

TEST_F(ShopFrameTest, ASwitchSlidesThePanelsPastTheCountersAndMutesBothTabs)
{
    openShop({{"stars", 1234567}, {"savemeGems", 12}});
    const Rect counter = game.find("textCash")->stageBounds();
    game.tap("buttonShopUpgrade");
    EXPECT_THAT(game.calls(), IsEmpty()) << "a tab's own button does nothing";

    game.tap("buttonShopItems");
    // No button is live during the slide, so the first live one marks its end. At 60 frames a
    // second 0.55 s are 33 frames, one of which the tap has used.
    const int frames = game.stepUntil([&] {
        EXPECT_EQ(game.find("textCash")->stageBounds(), counter);
        EXPECT_TRUE(game.shows("cityBG"));
        return !ButtonManager::liveButtons().empty();
    });
    EXPECT_EQ(frames, 32) << "0.55 s, with the frame of the release";
    EXPECT_EQ(game.scene(), "ItemShopScene");
    EXPECT_THAT(game.calls("analytics."),
                ElementsAre("analytics.startTimedEvent Item Shop", "analytics.endTimedEvent Upgrade Shop",
                            "analytics.startTimedEvent Item Shop"));
    EXPECT_EQ(game.screenshot("shop-large-balance").text("textSaveMe"), "12");

    game.tap("buttonShopExit");
    EXPECT_FALSE(game.banner.shownAt);
    EXPECT_LT(game.step(8).find("textCash")->stageBounds().y, counter.y);
    game.waitForScene("MenuScene");
}

TEST_F(ShopFrameTest, ASwitchBeforeThePanelHasDroppedLeavesTheCountersInPlace)
{
    // This first visit is given time to settle and supplies the place to compare with. The second
    // goes in without openShop, whose 24 frames would wait out the drop.
    const Rect place = openShop().find("textCash")->stageBounds();
    game.tap("buttonShopExit").waitForScene("MenuScene");

    // The tab bar answers at 0.25 s, while the panel drops for 0.4 s.
    game.tap("buttonShop").waitForScene("ShopScene").waitForButton("buttonShopStars");
    // Shared ownership keeps the counter valid while the scenes change.
    const std::shared_ptr<DisplayObject> counter = game.find("textCash")->shared_from_this();
    game.tap("buttonShopStars");
    const int frames = game.stepUntil([&] {
        EXPECT_EQ(counter->stageBounds(), place);
        return game.scene() != "ShopScene";
    });
    // Makes sure that the comparison above ran on more than one frame.
    EXPECT_GT(frames, 1);
}

TEST_F(ShopFrameTest, WildTappingNeverSpendsStarsThatAreNotThere)
{
    constexpr std::uint32_t STARS = 17000;
    for (const PlatformName platform : {PlatformName::Android, PlatformName::Ios}) {
        // Keeps the Facebook tile from paying, as connecting needs the network.
        game.network.isUp = false;
        openShop({{"stars", STARS}}, platform);
        // A fixed seed gives the same taps on every run, so a failure can be repeated.
        std::minstd_rand random(1);
        for (int i = 0; i < 6000; ++i) {
            // Anywhere but on Exit.
            const Point at{static_cast<double>(random() % 1136), static_cast<double>(random() % 640)};
            if (at.x > 280 || at.y < 540) {
                game.tap(at);
            }
        }

        std::int64_t spent = UpgradeLevels::CHAR2_UNLOCKED ? UpgradeLevels::CHAR2_PRICE : 0;
        for (const auto& [key, level] : UpgradeLevels::getPowerupLevels()) {
            // Each entry is the sum paid up to that level: 100, then 1000 more, then 4800, 9600
            // and 14500. Level 2 therefore counts 1100.
            spent += std::array{0, 100, 1100, 5900, 15500, 30000}.at(level);
        }
        const std::int64_t rewards = GameProgress::coinsTotal;
        // Without this the test would also pass if the taps had bought next to nothing.
        EXPECT_GT(spent, STARS / 2);
        // The sum is signed, so overspending makes it negative and no unsigned balance can match
        // it.
        EXPECT_EQ(GameProgress::stars, STARS + rewards - spent);
    }
}

} // namespace
} // namespace plinkett
