/*
 * Opens the shop from the results of a finished run and checks the way back: purchases take effect
 * on the retry, and the shop's music, banner and covered scenes are cleared away. finishRun sets
 * up each test by playing a run on a level with one building and losing all lives, and the tests
 * then go between the results and the shop.
 */
#include "frame/ads/AdHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/sound/SoundManager.h"
#include "shop/ShopTest.h"
#include "support/Runs.h"

namespace plinkett {
namespace {

class ShopOverRunTest : public ShopTest
{
public:
    HeadlessGame& finishRun(SaveData a_save = {})
    {
        useLevels(game, building("buildingHouse", 500, 120, 120));
        startRun(game.start(afterTutorial(std::move(a_save))));
        loseLives(game);
        return game.waitForButton("buttonRetry");
    }

    static std::size_t starFieldSize() { return currentRun().hero().getCoinsFunction().size(); }
};

TEST_F(ShopOverRunTest, WhatIsBoughtFromTheResultsIsThereOnTheRetry)
{
    // 15100 is exactly the price of a first upgrade level, 100, and the stylish character, 15000.
    finishRun({{"stars", 15100}}).step(200).screenshot("results-over-run");
    EXPECT_EQ(starFieldSize(), 6U * 10);

    game.tap("buttonShop").waitForScene("ShopScene").step(30);
    EXPECT_FALSE(game.shows("TrackCompleteScene"));
    buy("starSpawn");
    openTab("buttonShopItems");
    buy("stylishStick");
    openTab("buttonShopStars");
    openTab("buttonShopUpgrade").tap("buttonShopExit").waitForScene("GameScene").step(30);
    // The run waits beneath the shop while that is open, and must not be left covered after the
    // exit.
    EXPECT_EQ(SceneManager::instance().coveredSceneCount(), 0U);
    EXPECT_TRUE(game.screenshot("results-after-shop").shows("ground"));

    // The character bought was equipped with it, so its running picture shows that the new run has
    // begun. The star field grows from 60 to 72 with the upgrade.
    game.tap("buttonRetry").stepUntil([this] { return game.shows("hero2Run_0001"); }, 200);
    EXPECT_EQ(starFieldSize(), 6U * 12);
    EXPECT_FALSE(game.shows("TrackCompleteScene"));
}

TEST_F(ShopOverRunTest, ExitStopsTheShopsMusicAndAllButTheCharactersTabRemoveTheBanner)
{
    finishRun();
    for (const std::string tab : {"buttonShopUpgrade", "buttonShopItems", "buttonShopStars"}) {
        SCOPED_TRACE(tab);
        game.tap("buttonShop").waitForScene("ShopScene");
        // For the first of the three this taps the tab that is already open, which changes
        // nothing.
        openTab(tab);
        ASSERT_TRUE(game.isSounding("musicMenu"));
        // Taken while it sounds, because the same clip is looked at again after it has stopped.
        const MusicClip& music = *SoundManager::getCurrentMusic();

        game.tap("buttonShopExit").step(20);
        EXPECT_LT(music.volume(), 1);
        game.waitForScene("GameScene");
        EXPECT_FALSE(game.isSounding("musicMenu"));
        // The fade must give the full volume back, or the clip would be quiet the next time it
        // plays.
        EXPECT_EQ(music.volume(), 1);
        EXPECT_FALSE(game.banner.shownAt);
        // Leaving from the characters tab hides the banner but keeps it in existence.
        EXPECT_EQ(game.banner.exists, tab == "buttonShopItems");
        EXPECT_EQ(AdHelper::instance().isInGame, tab == "buttonShopItems");
    }
}

TEST_F(ShopOverRunTest, WithTheSoundOffTheWayBackIsOnlyTheFade)
{
    finishRun();
    // Switched off only after the run, so that the way into the shop is silent as well.
    SoundManager::setSoundOn(false);
    game.tap("buttonShop").waitForScene("ShopScene").tap("buttonShopExit").waitForScene("GameScene");
    EXPECT_FALSE(SoundManager::isMusicPlaying());
    EXPECT_FALSE(SoundManager::isSoundOn());
    EXPECT_THAT(game.mixer.playing(), IsEmpty());
}

} // namespace
} // namespace plinkett
