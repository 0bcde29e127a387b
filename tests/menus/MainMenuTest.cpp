/*
 * Plays the main menu as a user would, from a fresh start or a save past the tutorial, by tapping
 * buttons by name and waiting for scenes and windows. The outcome is read from what the headless
 * game records: events, sounds, calls to the platform, saved values, and the banner and
 * interstitial state. Those records pile up, so a test that compares an exact list clears them
 * just before the tap. Leaving for a page and coming back is played with deactivate() and
 * activate().
 */
#include "platform/BuildSettings.h"
#include "support/GameTest.h"

namespace plinkett {

namespace {

using MainMenuTest = GameTest;

TEST_F(MainMenuTest, ANewPlayerGetsOnlyPlayWhichLeadsToTheTutorial)
{
    game.start().step(59); // With the frame that made the menu, one second.
    EXPECT_FALSE(game.shows("logoName"));
    EXPECT_TRUE(game.isSounding("musicMenu"));
    // The buttons need another 15 frames before they can be tapped, and the logo, absent a moment
    // ago, is there by then.
    EXPECT_EQ(game.stepUntil([this] { return game.button("buttonPlay") != nullptr; }), 15);
    game.screenshot("menu-first-start");
    EXPECT_TRUE(game.shows("logoName"));
    EXPECT_FALSE(game.shows("buttonShop"));
    EXPECT_FALSE(game.shows("facebook_logo"));
    EXPECT_THAT(game.texts(), IsEmpty());

    game.tap("buttonPlay");
    EXPECT_FALSE(game.interstitials.isDisplayAllowed);
    EXPECT_THAT(game.events(), Contains("Play button menu clicked"));
    EXPECT_EQ(game.stepUntil([this] { return game.scene() == "TutorialScene"; }), 14 + 18) << "a slide, then a fade";
}

TEST_F(MainMenuTest, EachButtonOpensItsScreenAndBackLeavesNoBanner)
{
    // What a tap on the button must lead to, with the exact events and not just some of them.
    struct Route
    {
        std::string_view button;
        std::string_view scene;
        Texts events;
    };
    // Two of the buttons lead to the same scene, and buttonMissions reports no event.
    const std::array<Route, 4> routes{{
        {"buttonPlay", "TrackSelectionScene", {"Play button menu clicked"}},
        {"buttonMissions", "TrackSelectionScene", {}},
        {"buttonObjectives", "MissionsScene", {"MenuScene ObjectivesButton clicked"}},
        {"buttonOptions", "OptionsScene", {"Options button menu clicked"}},
    }};
    for (const PlatformName platform : {PlatformName::Android, PlatformName::Ios, PlatformName::Desktop}) {
        game.start(afterTutorial(), platform).waitForButton("buttonPlay").screenshot("menu");
        for (const Route& route : routes) {
            SCOPED_TRACE(route.button);
            // Clearing first keeps the events of the route before out of the exact comparison. It
            // also lets the check for musicMenu below notice a restart of the music during this
            // round trip.
            game.clearRecords().tap(route.button).waitForScene(route.scene);
            EXPECT_EQ(game.events(), route.events);
            // The banner belongs to the screens behind the menu, and Desktop has none. After the
            // way back it must be gone on every platform.
            EXPECT_EQ(game.banner.shownAt.has_value(), platform != PlatformName::Desktop);
            EXPECT_FALSE(game.shows("logoName"));

            game.tap("buttonBack").waitForButton("buttonPlay");
            EXPECT_FALSE(game.banner.shownAt);
            EXPECT_TRUE(game.shows("logoName"));
            EXPECT_THAT(game.sounds(), Not(Contains("musicMenu"))) << "the music plays on from screen to screen";
        }
        // The shop stands outside the table because its events are checked for one entry, not for
        // the exact list. The loop need not return from it, as the next platform starts a new
        // game.
        game.clearRecords().tap("buttonShop").waitForScene("ShopScene");
        EXPECT_THAT(game.events(), Contains("Shop button menu clicked"));
    }
}

TEST_F(MainMenuTest, VisitedPagesArePaidOnePerReturnAndOnlyOnce)
{
    game.start(afterTutorial()).clearRecords().tap("twitter_logo");
    EXPECT_THAT(game.events(), ElementsAre("MenuScene Twitter button clicked", "Twitter button clicked | place=menu"));
    EXPECT_THAT(game.calls("links"), ElementsAre("links.open " + std::string(BuildSettings::LINK_TWITTER_PAGE)));
    // The visit is saved as pending and pays nothing yet. The reward comes when the player
    // returns.
    EXPECT_EQ(game.saved("pendingHasFollowedTwitter"), true);
    // Three pages are now pending, and each return pays one of them: 500 stars after the first,
    // 1200 after the second, whose finished objective adds 200, and 1700 after the third.
    game.tap("facebook_logo").tap("gplus_logo");

    // An ad is made ready on purpose. Without one, the later check that none was shown would prove
    // nothing.
    game.interstitials.isCached = true;
    game.interstitials.cached.emit();
    game.clearRecords().deactivate().activate();
    EXPECT_EQ(game.saved("hasLikedGooglePlus"), true);
    EXPECT_EQ(game.saved("stars"), 500);
    EXPECT_EQ(game.window(), "ShowRewardWindow");
    EXPECT_FALSE(game.interstitials.isDisplayAllowed);
    game.step(80).screenshot("menu-reward").waitForWindow("");
    EXPECT_TRUE(game.interstitials.isDisplayAllowed);

    game.deactivate().activate();
    EXPECT_EQ(game.saved("stars"), 500 + 500 + 200);
    EXPECT_EQ(game.window(), "MissionDoneWindow");
    EXPECT_THAT(game.calls("interstitials.show"), IsEmpty()) << "no ad greets a player who comes back for a reward";

    game.waitForWindow("").deactivate().activate();
    EXPECT_EQ(game.saved("hasFollowedTwitter"), true);
    EXPECT_EQ(game.window(), "ShowRewardWindow");

    // Twitter has been paid, so another visit leaves the 1700 stars as they are and opens no
    // window.
    game.tap("twitter_logo").deactivate().activate();
    EXPECT_EQ(game.saved("stars"), 1700);
    EXPECT_EQ(game.window(), "");
}

TEST_F(MainMenuTest, TheLastSocialRewardIsAnnouncedByItsObjectiveAlone)
{
    game.start(
        afterTutorial({{"hasLikedFacebook", true}, {"hasConnectedToFacebook", true}, {"hasFollowedTwitter", true}}));
    // Three of the four social goals are already met, so this visit completes the set. The player
    // comes back while the options are open, and the reward has to stay pending until the menu is
    // on show.
    game.tap("gplus_logo").tap("buttonOptions").waitForScene("OptionsScene").deactivate().activate();
    EXPECT_EQ(game.saved("stars"), 0) << "other screens do not pay";

    game.tap("buttonBack").waitForScene("MenuScene").deactivate().activate();
    // The reward and the objective fall together, and only the window of the objective appears.
    // The stars of both are still paid, 500 + 200.
    EXPECT_EQ(game.window(), "MissionDoneWindow");
    EXPECT_EQ(game.saved("mission22IsDone"), true);
    EXPECT_EQ(game.saved("stars"), 500 + 200);
}

TEST_F(MainMenuTest, AfterABurstOfClicksOnTheSkyPlayStillAnswersInTwoFrames)
{
    constexpr Point SKY{100, 200};
    // 500 clicks a millisecond apart, between the frames of half a second.
    game.start(afterTutorial()).waitForButton("buttonPlay");
    for (int click = 1; click <= 500; ++click) {
        game.press(SKY).release();
        // At 60 frames a second a frame lasts about 16 milliseconds, so 500 clicks make 31 frames
        // and leave 4 clicks queued.
        if (click % 16 == 0) {
            game.step();
        }
    }
    // Queued behind those 4 clicks with no frame between. Were the clicks worked off one per
    // frame, Play would have to wait for all that came before it, far longer than two frames.
    game.press(game.button("buttonPlay")->hitArea.center()).release();
    const int frames = game.stepUntil([this] { return !game.events().empty(); });
    EXPECT_EQ(frames, 2);
    EXPECT_THAT(game.events(), ElementsAre("Play button menu clicked"));
}

} // namespace

} // namespace plinkett
