/*
 * Checks where banners are placed, and how AdHelper and AdBanner answer what players and ad
 * services do. The layout test is plain calculation over a table. The others start a blank scene,
 * emit the services' events by hand or tap the house ad, and then compare the recorded calls and
 * analytics events, whose order counts.
 */
#include "frame/ads/AdBanner.h"
#include "frame/ads/AdHelper.h"
#include "frame/ads/BannerLayout.h"
#include "platform/BuildSettings.h"
#include "support/BlankSceneTest.h"

namespace plinkett {
namespace {

using enum PlatformName;

class AdsTest : public BlankSceneTest
{
public:
    static AdHelper& ads() { return AdHelper::instance(); }

    /// What the interstitial service has been asked since the last look.
    Texts requests()
    {
        Texts calls = game.calls("interstitials.");
        game.clearRecords();
        return calls;
    }
};

TEST(BannerLayoutTest, PlacesTheBannerForEachKindOfDevice)
{
    struct Case
    {
        PlatformName platform;
        Point screen;
        int type;
        Point top, bottom, topRight;
    };
    const Case cases[]{
        {Android, {800, 480}, 0, {160, 0}, {310, 333}, {310, 10}},
        {Android, {800, 400}, 0, {160, 0}, {265, 268}, {265, 10}},
        {Android, {480, 320}, 0, {0, 0}, {-10, 163}, {-10, 7}},
        {Ios, {1024, 768}, 3, {128, 106}, {246, 592}, {246, 106}},
        {Ios, {2048, 1536}, 3, {128, 101}, {246, 589}, {246, 101}},
        {Ios, {1136, 640}, 0, {124, 5}, {243, 233}, {243, 5}},
        {Ios, {960, 640}, 0, {80, 5}, {155, 208}, {155, 5}},
        {Ios, {480, 320}, 0, {80, 7}, {150, 209}, {150, 7}},
    };
    for (const Case& each : cases) {
        // Names the failing row by its index from 0, so 5 is the 1136x640 screen.
        SCOPED_TRACE(&each - cases);
        const BannerLayout layout(each.platform, each.screen, wMain::fitViewport(each.screen));
        // On iOS the expected rectangles have no size, just a position. On Android the banner is
        // 480 wide and centred at the top: (800 - 480) / 2 gives the 160 of the first row.
        const Rect size = each.platform == Android ? Rect{0, 0, 480, 75} : Rect{};
        EXPECT_EQ(layout.bannerType(), each.type);
        EXPECT_EQ(layout.top(), size.movedBy(each.top));
        EXPECT_EQ(layout.bottom(), size.movedBy(each.bottom));
        EXPECT_EQ(layout.topRight(), size.movedBy(each.topRight));
    }
}

TEST_F(AdsTest, OnlyTheFirstBannerIsRemovedForArrivingOnAScreenWithoutOne)
{
    startBlank();
    ads().isInGame = false;
    game.banner.events.emit(BannerEvent::Received);
    ads().initAd();
    ads().initAd();
    game.banner.events.emit(BannerEvent::Received);

    // Two arrivals and two calls of initAd() leave one remove, one create and one event. The
    // remove comes first, so it belongs to the arrival before initAd().
    EXPECT_THAT(game.calls(), ElementsAre("banner.remove", "banner.create 0 0 0 320 50"));
    EXPECT_THAT(game.events(), ElementsAre("Ad received | scene=BlankScene"));
}

TEST_F(AdsTest, AClickedBannerSilencesTheGameUntilItIsDismissed)
{
    startBlank();
    SoundManager::loopMusic("musicMenu");
    // A looping effect beside the music, so that the empty mixer below shows both to be silenced.
    SoundManager::getSound("car").loop();

    game.banner.events.emit(BannerEvent::Clicked);
    EXPECT_THAT(game.mixer.playing(), IsEmpty());
    game.banner.events.emit(BannerEvent::Dismissed);
    EXPECT_TRUE(game.isSounding("musicMenu"));
    game.banner.events.emit(BannerEvent::Error);
    EXPECT_THAT(game.events(), ElementsAre("Ad Clicked | scene=BlankScene", "Ad Dismissed | scene=BlankScene",
                                           "Ad error | scene=BlankScene"));
}

TEST_F(AdsTest, ACachedInterstitialIsShownUnlessSkippedOrForbidden)
{
    startBlank();
    game.interstitials.isCached = true;
    // One request is to pass without an ad: "skipped" uses up the 1, and "activate" is shown at
    // once because an ad is cached.
    ads().appAcivatesLeftToChartboost = 1;
    ads().showChartboost("skipped");
    ads().showChartboost("activate");
    EXPECT_THAT(requests(), ElementsAre("interstitials.show activate"));

    ads().setCanShowChartboost(false);
    EXPECT_FALSE(game.interstitials.isDisplayAllowed);
    ads().showChartboost("activate");
    ads().setCanShowChartboost(true);
    // Showing is allowed again by now, so a request that had been kept would come out here.
    game.interstitials.cached.emit();
    EXPECT_THAT(requests(), IsEmpty()) << "a forbidden request is not kept for later";
}

TEST_F(AdsTest, APendingRequestIsShownOnceAtItsLatestLocationOrDropped)
{
    startBlank();
    // With nothing cached, "launch" asks for an ad to be loaded. "activate" then replaces the
    // location without asking again, and the second arrival finds no request left.
    ads().showChartboost("launch");
    ads().showChartboost("activate");
    game.interstitials.cached.emit();
    game.interstitials.cached.emit();
    EXPECT_THAT(requests(), ElementsAre("interstitials.cache launch", "interstitials.show activate"));

    ads().showChartboost("stopped");
    ads().stopChartboost();
    game.interstitials.cached.emit();
    // Forbidden with nothing cached, a request still has an ad loaded. The arrival while showing
    // is forbidden uses the request up, so the one after allowing it again shows nothing.
    ads().setCanShowChartboost(false);
    ads().showChartboost("forbidden");
    game.interstitials.cached.emit();
    ads().setCanShowChartboost(true);
    game.interstitials.cached.emit();
    EXPECT_THAT(requests(), ElementsAre("interstitials.cache stopped", "interstitials.cache forbidden"));
}

TEST_F(AdsTest, TheHouseAdOpensThePlatformsStorePagesUntilItIsDestroyed)
{
    using namespace BuildSettings;
    // Each pass starts its own scene and expects its own two links alone, the WMB page before the
    // GVN one.
    for (const auto& [platform, first, second] :
         {std::tuple{Android, LINK_WMB_ANDROID, LINK_GVN_ANDROID}, {Ios, LINK_WMB, LINK_GVN}}) {
        int closes = 0;
        const auto houseAd = startBlank({}, platform).add<AdBanner>([&closes] { ++closes; }, -80);
        game.screenshot("houseAd").tap("houseAdWMB").tap("houseAdGVN");
        houseAd->destroy();
        // The house ad is gone by now, so this tap must add no link and no event to those of the
        // two buttons.
        game.tap({368, 240});

        EXPECT_EQ(closes, 2);
        EXPECT_THAT(game.calls(), ElementsAre("links.open " + std::string(first), "links.open " + std::string(second)));
        EXPECT_THAT(game.events(), ElementsAre("HouseAd showing", "Wemblow Ad clicked", "Gorvane Ad clicked"));
    }
}

} // namespace
} // namespace plinkett
