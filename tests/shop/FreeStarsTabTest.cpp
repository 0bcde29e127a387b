/*
 * Earns stars in the free stars tab, by visiting pages and by connecting to Facebook, and checks
 * that every reward is paid once. A visit is only noted as pending when the tile is tapped; the
 * payment comes when the app is left and entered again, one page for each return. A connection is
 * paid when its answer arrives, which may be after the player has moved on. Completed objectives
 * add 200 to the 500 of a reward, which explains the sums.
 */
#include "frame/ads/AdHelper.h"
#include "platform/BuildSettings.h"
#include "progress/GameProgress.h"
#include "shop/ShopTest.h"

#include <algorithm>

namespace plinkett {
namespace {

class FreeStarsTabTest : public ShopTest
{
public:
    HeadlessGame& openFreeStars(SaveData a_save = {})
    {
        openShop(std::move(a_save));
        return openTab("buttonShopStars");
    }

    // The return is what pays a pending page, so tests call this after tapping a tile.
    HeadlessGame& leaveAndComeBack() { return game.deactivate().activate(); }
};

TEST_F(FreeStarsTabTest, EachReturnPaysOneVisitedPageAndNoPageIsPaidTwice)
{
    openFreeStars().screenshot("shop-stars-new");
    // The tiles are tapped in another order than they are paid in below, and one of them twice, to
    // show that neither changes the payments.
    game.tap("likeGooglePlus").tap("followTwitter").tap("likeFacebook").tap("likeFacebook");
    EXPECT_EQ(game.calls("links").front(), "links.open " + std::string(BuildSettings::LINK_GOOGLE_PLUS_PAGE));
    EXPECT_EQ(game.saved("pendingHasFollowedTwitter"), true);
    EXPECT_EQ(game.saved("stars"), 0);

    struct Payment
    {
        std::string tile;
        std::string event;
        std::string window;
        int stars;
    };
    // Facebook pays 500 and completes an objective worth 200, which gives 700. The other two add
    // 500 each, for 1200 and 1700.
    for (const auto& [tile, event, window, stars] :
         {Payment{"likeFacebook", "LikeFacebook", "MissionDoneWindow", 700},
          Payment{"followTwitter", "FollowTwitter", "ShowRewardWindow", 1200},
          Payment{"likeGooglePlus", "LikeGooglePlus", "ShowRewardWindow", 1700}}) {
        game.screenshot("shop-stars-before-" + tile);
        leaveAndComeBack();
        EXPECT_EQ(game.window(), window);
        EXPECT_EQ(game.saved("stars"), stars);
        EXPECT_EQ(game.events().back(), "FreeCoins " + event + " star reward got in coinShop");
        EXPECT_EQ(AdHelper::instance().appAcivatesLeftToChartboost, 1U);
        // The ad banner is hidden behind a reward window but stays up with the window of an
        // objective.
        EXPECT_EQ(game.banner.shownAt.has_value(), window != "ShowRewardWindow");
        game.step(70).screenshot("shop-stars-paid-" + tile);

        // The exit button answers again only after the reward has closed, and by then the paid
        // tile has no button any more.
        game.waitForButton("buttonShopExit");
        EXPECT_EQ(game.button(tile), nullptr);
        EXPECT_EQ(game.text("textCash"), std::to_string(stars));
        EXPECT_TRUE(game.banner.shownAt);
    }
    // Nothing is pending now, so another return must leave the balance alone.
    leaveAndComeBack();
    EXPECT_EQ(game.saved("stars"), 1700);

    // The last of the four presents brings 500 and completes the objective for another 200: 1700 +
    // 700 = 2400.
    game.tap("connectToFacebook").waitForWindow("ShowRewardWindow").waitForWindow("").screenshot("shop-stars-full");
    EXPECT_TRUE(GameProgress::missions[Objective::FREE_PRESENTS].isDone);
    EXPECT_EQ(game.text("textCash"), "2400");
    EXPECT_FALSE(game.shows("buttonShopOk"));
}

TEST_F(FreeStarsTabTest, TheLastPageCompletesTheObjectiveUnderTheBannerThatIsUp)
{
    struct Case
    {
        std::string tile;
        std::string paidBefore;
        int stars;
    };
    // The Twitter page's reward window gives way to the banner at once; the Facebook page's objective has one.
    for (const auto& [tile, paidBefore, stars] : {Case{"followTwitter", "hasLikedFacebook", 500 + 200},
                                                  Case{"likeFacebook", "hasFollowedTwitter", 500 + 400}}) {
        SCOPED_TRACE(tile);
        openFreeStars({{paidBefore, true}, {"hasConnectedToFacebook", true}, {"hasLikedGooglePlus", true}});
        game.tap(tile);
        leaveAndComeBack();
        EXPECT_EQ(game.window(), "MissionDoneWindow");
        EXPECT_EQ(game.saved("stars"), stars);

        bool isAnnounced = false;
        // With two objectives done the one looked for may not be first, so the texts are collected
        // until no window is left.
        game.stepUntil([&] {
            EXPECT_NE(game.window(), "ShowRewardWindow");
            isAnnounced |= std::ranges::count(game.texts(), "FREE PRESENTS!") > 0;
            return game.window().empty();
        });
        EXPECT_TRUE(isAnnounced);
        EXPECT_TRUE(game.banner.shownAt);
        EXPECT_TRUE(AdHelper::instance().canShowChartboost());
    }
}

TEST_F(FreeStarsTabTest, EveryReturnShowsTheBalanceAndSavesAndOnceAllIsClaimedSkipsAnInterstitial)
{
    // Missions are numbered from 1 in the save and from 0 in the code, hence the + 1.
    const SaveData allClaimed{{"hasLikedFacebook", true},
                              {"hasFollowedTwitter", true},
                              {"hasLikedGooglePlus", true},
                              {"hasConnectedToFacebook", true},
                              {"mission" + std::to_string(Objective::FREE_PRESENTS + 1) + "IsDone", true}};
    for (const bool isAllClaimed : {false, true}) {
        SCOPED_TRACE(isAllClaimed ? "all claimed" : "nothing pending");
        openFreeStars(isAllClaimed ? allClaimed : SaveData{});
        for (const std::uint32_t stars : {321U, 654U}) {
            // The balance is changed behind the screen's back, so both the text and the save can
            // only be right if the return refreshes them. Two rounds show that it does so each
            // time.
            GameProgress::stars = stars;
            // Starting from 0 proves that a 1 read afterwards was set by this very return.
            AdHelper::instance().appAcivatesLeftToChartboost = 0;
            leaveAndComeBack();
            EXPECT_EQ(game.text("textCash"), std::to_string(stars));
            EXPECT_EQ(game.saved("stars"), stars);
            EXPECT_EQ(AdHelper::instance().appAcivatesLeftToChartboost, isAllClaimed ? 1U : 0U);
            EXPECT_EQ(game.window(), "");
        }
    }
}

TEST_F(FreeStarsTabTest, ConnectingNeedsTheNetworkAndASession)
{
    openFreeStars();
    // Without a network the tap is reported as clicked and nothing follows, not even a failure.
    game.network.isUp = false;
    game.tap("connectToFacebook").step();
    game.network.isUp = true;
    // Now the request goes out and is refused, which adds the failed event.
    game.social.grantsSession = false;
    game.tap("connectToFacebook").step();
    EXPECT_EQ(GameProgress::stars, 0U);

    // With a session already there, the reward is paid at the tap itself.
    game.social.hasSession = true;
    game.tap("connectToFacebook");
    EXPECT_EQ(GameProgress::stars, 500U);
    EXPECT_THAT(game.events(), ElementsAre("FreeCoins ConnectFacebook clicked", "FreeCoins ConnectFacebook clicked",
                                           "FreeCoins ConnectFacebook failed", "FreeCoins ConnectFacebook clicked",
                                           "FreeCoins ConnectFacebook succeed, connected before"));
}

TEST_F(FreeStarsTabTest, TwoPendingConnectionsPayOnceWhereverThePlayerIsByThen)
{
    for (const std::string way : {"buttonShopStars", "buttonShopUpgrade", "buttonShopExit"}) {
        SCOPED_TRACE(way);
        // The pass before may have left a session, and with one the connection would be paid at
        // once instead of waiting for an answer.
        game.social.hasSession = false;
        openFreeStars();
        // Both requests stay open while the player stays on the tab, switches to another or leaves
        // the shop. The step after the release delivers the answers, and the second one must not
        // raise 500 to 1000.
        game.holdsAnswers = true;
        game.tap("connectToFacebook").tap("connectToFacebook").tap(way).step(60);
        game.holdsAnswers = false;
        game.step();

        EXPECT_EQ(GameProgress::stars, 500U);
        EXPECT_TRUE(GameProgress::hasConnectedToFacebook);
        EXPECT_EQ(game.saved("stars"), 500) << "a kill now loses nothing";
        EXPECT_EQ(game.saved("hasConnectedToFacebook"), true);
        if (way == "buttonShopExit") {
            EXPECT_EQ(game.window(), "");
        } else {
            EXPECT_EQ(game.waitForWindow("").text("textCash"), "500");
        }
    }
}

} // namespace
} // namespace plinkett
