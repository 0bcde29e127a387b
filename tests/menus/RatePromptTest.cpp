/*
 * Checks when the rating prompt comes up over the track selection, what its answers Later, No and
 * Yes do, and how the prize for Yes is paid. The fixture puts the track selection in place as if a
 * run had just ended, and counts such returns until the prompt is the open window. The countdown
 * is kept in the save as winsLeftToRatebox, so a test can seed it with 1 to get the prompt at the
 * first return. Deactivating and activating the game plays the trip to the store and back.
 */
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/Screens.h"
#include "platform/BuildSettings.h"
#include "support/GameTest.h"

#include <limits>

namespace plinkett {

namespace {

/// Where Yes stands once the prompt is up.
constexpr Point YES_PLACE{568, 432};

class RatePromptTest : public GameTest
{
public:
    // Swaps the scene without playing a run, then steps so that the new screen can open its
    // window.
    HeadlessGame& returnFromRun(bool a_isFromResults = true)
    {
        SceneManager::instance().replaceScene(Screens::instance().trackSelection(a_isFromResults));
        return game.step();
    }

    /// 0 when the prompt does not come.
    int returnsUntilPrompt()
    {
        // Twenty returns exceed the longest wait tested here, 15, so a result of 0 means that no
        // prompt is due, not that it is late.
        for (int returns = 1; returns <= 20; ++returns) {
            if (returnFromRun().window() == "ReviewWindow") {
                return returns;
            }
        }
        return 0;
    }
};

TEST_F(RatePromptTest, AsksAtTheFifthResultAgainAfterLaterAndNeverAfterNo)
{
    game.start(afterTutorial({{"stars", 40}, {"minutesPlayedTotal", 7}}));
    // A return that does not come from the results must not count: if it did, the next line would
    // give 4.
    returnFromRun(false);
    EXPECT_EQ(returnsUntilPrompt(), 5);
    EXPECT_THAT(game.events(), Contains("Showing ReviewWindow | minutesPlayed=7 | coins=40"));
    // The window is open from the first frame, but its picture comes into view later: not yet
    // after 55 more frames, but after 90.
    EXPECT_FALSE(game.step(55).shows("reviewWindow"));
    EXPECT_TRUE(game.step(35).screenshot("rate-prompt").shows("reviewWindow"));
    EXPECT_FALSE(game.banner.shownAt);
    EXPECT_EQ(game.button("buttonBack"), nullptr);

    game.clearRecords().tap("buttonReviewLater").waitForWindow("").waitForButton("buttonBack");
    EXPECT_THAT(game.events(), ElementsAre("Showing ReviewWindow Click Later | minutesPlayed=7 | coins=40"));
    EXPECT_TRUE(game.banner.shownAt);
    // Later starts a longer countdown of 15, and the next line counts it down in full.
    EXPECT_EQ(game.saved("winsLeftToRatebox"), 15);
    EXPECT_EQ(returnsUntilPrompt(), 15);

    game.clearRecords().tap("buttonReviewNo").waitForWindow("");
    EXPECT_THAT(game.events(), ElementsAre(StartsWith("Showing ReviewWindow Click No |")));
    EXPECT_THAT(game.calls("links"), IsEmpty());
    // The refusal has to be in the save to outlast the restart.
    game.restart();
    EXPECT_EQ(returnsUntilPrompt(), 0);
}

TEST_F(RatePromptTest, YesOpensTheStoreAndPaysOnTheReturn)
{
    for (const auto& [platform, link] : {std::pair{PlatformName::Android, BuildSettings::LINK_REVIEW_ANDROID},
                                         std::pair{PlatformName::Ios, BuildSettings::LINK_REVIEW_IOS}}) {
        // Counting down from the lowest value would overflow. The prompt must still come at the
        // first return, so any count this low has to be taken as due.
        game.start(afterTutorial({{"winsLeftToRatebox", std::numeric_limits<std::int32_t>::min()}}), platform);
        returnFromRun().clearRecords().tap("buttonReviewYes").waitForWindow("");
        EXPECT_THAT(game.events(),
                    ElementsAre("WinScreen Ratebar Rate Now clicked", StartsWith("Showing ReviewWindow Click Yes |")));
        EXPECT_THAT(game.calls("links"), ElementsAre("links.open " + std::string(link)));
        // The debt is on record before the player comes back, so the return can pay it.
        EXPECT_EQ(game.saved("isPendingRatedPrize"), true);

        game.deactivate().activate();
        EXPECT_FALSE(game.banner.shownAt);
        EXPECT_FALSE(game.interstitials.isDisplayAllowed);
        // The save started without stars, so 1000 is the prize itself.
        EXPECT_EQ(game.step(140).text("textCash"), "1000");
        game.waitForWindow("");
        EXPECT_TRUE(game.banner.shownAt);
        EXPECT_TRUE(game.interstitials.isDisplayAllowed);
        // A second trip away and back must not open another reward.
        EXPECT_EQ(game.deactivate().activate().window(), "");
        EXPECT_EQ(returnsUntilPrompt(), 0);

        EXPECT_EQ(game.restart().saved("stars"), 1000) << "paid once, although the game was killed before a save";
    }
}

TEST_F(RatePromptTest, ThePromptAnswersOnlyOnceItsAnswersStandWhereTheyAnswer)
{
    game.start(afterTutorial({{"winsLeftToRatebox", 1}}));
    returnFromRun().clearRecords();
    // Pressed at every other frame, through the wait below the stage and the whole slide.
    Point yesAtPress;
    for (int taps = 0; game.events().empty(); ++taps) {
        ASSERT_LT(taps, 60);
        const DisplayObject* yes = game.find("buttonReviewYes");
        // Read before the tap, which lets frames pass. A missing button gives the point 0, 0,
        // which cannot be mistaken for YES_PLACE.
        yesAtPress = yes != nullptr ? yes->stageBounds().center() : Point{};
        game.tap(YES_PLACE);
        if (game.events().empty()) {
            ASSERT_NE(yesAtPress, YES_PLACE) << "Yes stood in its place and did not answer";
        }
    }
    EXPECT_EQ(yesAtPress, YES_PLACE) << "answered before Yes had come up";
    EXPECT_THAT(game.events(), Contains("WinScreen Ratebar Rate Now clicked"));
}

TEST_F(RatePromptTest, ARewardThatOutlastsTheScreenBringsNoBannerToTheMenu)
{
    game.start(afterTutorial({{"winsLeftToRatebox", 1}}));
    // Back is tapped before the game is left, so the reward opens while the track selection is
    // already on its way out.
    returnFromRun().tap("buttonReviewYes").tap("buttonBack").deactivate().activate();
    EXPECT_EQ(game.window(), "ShowRewardWindow");
    game.waitForScene("MenuScene").waitForWindow("");
    // Closing the reward brings the banner back on the track selection; over the menu it must stay
    // away.
    EXPECT_FALSE(game.banner.shownAt);
}

} // namespace

} // namespace plinkett
