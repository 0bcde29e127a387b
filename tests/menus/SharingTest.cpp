/*
 * Checks sharing a score on Facebook and Twitter, and the objectives that a successful post
 * completes. openSharing gets to the screen with the Facebook button: on Android the results
 * themselves, elsewhere a share screen opened from them. From there post asks for a feed post,
 * while sheetReports delivers the events of the posting sheet that a tweet goes through. What came
 * of it is read from events, calls, posts and GameProgress. An objective stays done until the next
 * start, so cases that succeed come last.
 */
#include "menus/ResultsFixture.h"
#include "menus/sharing/ScoreTweet.h"
#include "platform/BuildSettings.h"
#include "progress/GameProgress.h"

namespace plinkett {
namespace {

constexpr std::int32_t SCORE = 1234567;
const std::string FACEBOOK_CLICKED = "WinScreen share facebook button clicked | score=1234567";
const std::string POSTED = "WinScreen facebook wall post succeed | score=1234567";
const std::string POST_CANCELLED = "WinScreen facebook wall post cancelled";
// Only the beginning of an event; the tests append the outcome.
const std::string TWEET = "WinScreen share twitter button clicked";
const std::string OFFLINE_ALERT = "alerts.show The Internet connection appears to be offline.";

class SharingTest : public ResultsFixture
{
public:
    /// Goes to wherever the platform has its Facebook button.
    HeadlessGame& openSharing(PlatformName a_platform)
    {
        // Without a session the first post has to open one, and that shows in the calls.
        game.social.hasSession = false;
        // Starts from a fresh save, so objectives done on the platform before are open again.
        start({}, a_platform);
        showResults(mainRun(SCORE));
        if (a_platform != PlatformName::Android) {
            game.tap("buttonShareScore");
        }
        return game.waitForButton("buttonShareFacebook").clearRecords();
    }

    // A window left by an earlier post is waited out first, and the records are cleared after it.
    // The two frames after the tap let the answers arrive.
    HeadlessGame& post() { return game.waitForWindow("").clearRecords().tap("buttonShareFacebook").step(2); }

    HeadlessGame& sheetReports(std::string_view a_event)
    {
        // The tests check the effect with no step in between, so the listeners must act within
        // emit.
        game.postingSheet.events.emit(a_event);
        return game;
    }

    static bool isDone(Objective::Index a_objective) { return GameProgress::missions[a_objective].isDone; }
};

TEST_F(SharingTest, AFeedPostCarriesTheScoreAndPaysItsObjectiveOnce)
{
    for (const auto& [platform, link, request] :
         {std::tuple{PlatformName::Android, BuildSettings::LINK_STORE_ANDROID, "social.openSessionForReading"},
          std::tuple{PlatformName::Ios, BuildSettings::LINK_STORE_IOS, "social.openSession"}}) {
        openSharing(platform);
        post();
        EXPECT_THAT(game.calls("social.open"), ElementsAre(request));
        EXPECT_EQ(game.social.posts.back().name, "I just got 1234567 scores in Plinkett! Check it out!");
        EXPECT_EQ(game.social.posts.back().link, link);
        EXPECT_EQ(game.social.posts.back().actions.at(0).link, link);
        EXPECT_EQ(game.window(), "MissionDoneWindow");
        EXPECT_TRUE(isDone(Objective::BRAG_BRAG));

        post();
        // The session from the first post is still open, so the second goes out without asking
        // again.
        EXPECT_THAT(game.calls("social.open"), IsEmpty());
        EXPECT_THAT(game.events(), ElementsAre(FACEBOOK_CLICKED, POSTED));
        // The total after two posts; the second is logged as a success but pays nothing.
        EXPECT_EQ(GameProgress::stars, 200U);
    }
}

TEST_F(SharingTest, EachPlatformJudgesTheFeedDialogsAnswerInItsOwnWay)
{
    struct Case
    {
        FeedResult result;
        std::string lastEventOnAndroid;
        std::string lastEventOnIos;
    };
    // On iOS only false without an error counts as posted; an error means cancelled, and true
    // without one logs nothing after the click. Android takes all three for cancelled. The case
    // that succeeds has to be the last, because the objective stays done.
    const std::array<Case, 3> cases{{{{true, "error"}, POST_CANCELLED, POST_CANCELLED},
                                     {{true, std::nullopt}, POST_CANCELLED, FACEBOOK_CLICKED},
                                     {{false, std::nullopt}, POST_CANCELLED, POSTED}}};
    for (const PlatformName platform : {PlatformName::Android, PlatformName::Ios}) {
        openSharing(platform);
        for (const Case& each : cases) {
            const std::string& expected = platform == PlatformName::Ios ? each.lastEventOnIos : each.lastEventOnAndroid;
            game.social.feedResult = each.result;
            EXPECT_EQ(post().events().back(), expected);
            EXPECT_EQ(isDone(Objective::BRAG_BRAG), expected == POSTED);
        }
    }
}

TEST_F(SharingTest, NothingIsPostedOfflineOrWithoutASession)
{
    game.social.grantsSession = false;
    for (const PlatformName platform : {PlatformName::Android, PlatformName::Ios}) {
        openSharing(platform);
        game.network.isUp = false;
        EXPECT_THAT(post().events(),
                    ElementsAre(FACEBOOK_CLICKED, "TrackComplete facebook button clicked, no internet"));
        EXPECT_THAT(game.calls("alerts"), ElementsAre(OFFLINE_ALERT));

        game.network.isUp = true;
        // Online but refused a session: the click is logged, and neither a post nor an alert about
        // the network follows.
        EXPECT_THAT(post().events(), ElementsAre(FACEBOOK_CLICKED));
        EXPECT_THAT(game.social.posts, IsEmpty());
    }
}

TEST_F(SharingTest, TheDesktopTestValueOnlyTicksTheObjectivesOff)
{
    EXPECT_FALSE(openSharing(PlatformName::Desktop).shows("buttonShareTwitter"));
    // No call reaches the social service, and the objective is done all the same.
    EXPECT_THAT(post().calls("social"), IsEmpty());
    EXPECT_TRUE(isDone(Objective::BRAG_BRAG));

    // Called directly, because the desktop shows no Twitter button to tap.
    ScoreTweet::share(SCORE, {});
    game.step(2);
    EXPECT_TRUE(isDone(Objective::TWEET_TWEET)) << "though it has no sheet to tweet with";
    EXPECT_THAT(game.calls("alerts"), IsEmpty());
    EXPECT_EQ(game.window(), "");
    EXPECT_EQ(GameProgress::stars, 0U);
    // The tick is in memory only: no window, no stars and nothing in the save.
    EXPECT_EQ(game.saved("mission11IsDone"), false);
}

TEST_F(SharingTest, TheResultsGoOnBehindTheShareScreenAndGetTheirButtonsBack)
{
    openSharing(PlatformName::Ios).step(100).screenshot("share-screen");
    // The count-up has moved on although the share screen covers it. At 600 a tick this score
    // takes 2058 ticks, so it is far from done.
    EXPECT_NE(game.text("barTextScore"), "0");
    // The buttons of the covered results must not answer through the share screen.
    EXPECT_EQ(game.button("buttonRetry"), nullptr);

    game.tap("buttonBack").waitForButton("buttonRetry").screenshot("results-ios");
    EXPECT_EQ(game.scene(), "FinishedRun");
    EXPECT_EQ(game.button("buttonBack"), nullptr);
}

TEST_F(SharingTest, ATweetShowsTheWheelThenItsTextAndOnlySuccessCompletesTheObjective)
{
    openSharing(PlatformName::Ios);
    // Success comes last, because each round starts by checking that the objective is still open.
    for (const auto& [result, event] :
         {std::pair{TwitterEvent::TWEET_POST_CANCELED, ", cancelled"},
          std::pair{TwitterEvent::TWEET_POST_FAILED, ", post failed"},
          std::pair{TwitterEvent::TWEET_POST_SUCCEED, ", post succeed | score=1234567"}}) {
        EXPECT_FALSE(isDone(Objective::TWEET_TWEET));
        game.clearRecords().tap("buttonShareTwitter").screenshot("share-tweet-busy");
        // The message carries both store links, though it is sent from iOS.
        EXPECT_THAT(game.calls("postingSheet"),
                    ElementsAre("postingSheet.post I just got 1234567 scores in @Plinkett! Beat that! #iphone: " +
                                std::string(BuildSettings::LINK_STORE_SHORT_IOS) +
                                " and #android: " + std::string(BuildSettings::LINK_STORE_SHORT_ANDROID)));
        EXPECT_TRUE(game.shows("loadingCircle"));
        // While the wheel turns the button is out of use, so a second tap cannot start another
        // tweet.
        EXPECT_EQ(game.button("buttonShareTwitter"), nullptr);

        sheetReports(TwitterEvent::TWEET_POST_CONFIRM).screenshot("share-tweet");
        EXPECT_FALSE(game.shows("loadingCircle"));
        EXPECT_THAT(game.texts().back(), StartsWith("I  JUST  GOT  1234567  SCORES  IN  @PLINKETT!\nBEAT  THAT!"));
        // The links go out with the tweet but are left out of the text on the screen.
        EXPECT_THAT(game.texts().back(), Not(HasSubstr("://")));

        sheetReports(result);
        EXPECT_FALSE(game.shows("TwitterBox"));
        // Compares the first three events only, since more may follow a success. There must be at
        // least three, or the range would run past the end.
        EXPECT_THAT(Texts(game.events().begin(), game.events().begin() + 3),
                    ElementsAre(TWEET + " | score=1234567", TWEET + ", confirm window", TWEET + event));
    }
    EXPECT_TRUE(isDone(Objective::TWEET_TWEET));
    EXPECT_EQ(game.window(), "MissionDoneWindow");
}

TEST_F(SharingTest, ATweetThatCannotBeSentSaysWhy)
{
    openSharing(PlatformName::Ios);
    game.postingSheet.isAvailable = game.network.isUp = game.postingSheet.hasAccount = false;
    // The rows follow the order in which the obstacles are reported. All three stand at first, and
    // each round ends by lifting its own through the pointer, so the next one comes to light.
    for (const auto& [obstacle, event, alert] :
         {std::tuple{&game.postingSheet.isAvailable, ", not supported, has iOS 4.3 or lower", "iOS 5 or higher."},
          std::tuple{&game.network.isUp, ", no internet", "appears to be offline."},
          std::tuple{&game.postingSheet.hasAccount, ", not logged in to twitter", "You need to be logged in"}}) {
        game.clearRecords().tap("buttonShareTwitter");
        EXPECT_EQ(game.events().back(), TWEET + event);
        EXPECT_THAT(game.calls("alerts"), ElementsAre(HasSubstr(alert)));
        EXPECT_THAT(game.calls("postingSheet"), IsEmpty());
        EXPECT_FALSE(isDone(Objective::TWEET_TWEET));
        *obstacle = true;
    }
}

TEST_F(SharingTest, TheWheelStopsOnAResultWithoutASheetAndWhenTheScreenIsLeft)
{
    openSharing(PlatformName::Ios).tap("buttonShareTwitter");
    // The failure arrives without a confirm event before it, so the wheel has to stop by the
    // result alone.
    EXPECT_FALSE(sheetReports(TwitterEvent::TWEET_POST_FAILED).shows("loadingCircle"));

    game.tap("buttonShareTwitter").tap("buttonBack").waitForButton("buttonRetry");
    EXPECT_FALSE(game.shows("loadingCircle"));
}

TEST_F(SharingTest, APostThatSucceedsAfterItsScreenHasGoneStillCompletesItsObjective)
{
    openSharing(PlatformName::Ios).tap("buttonShareTwitter").tap("buttonBack").waitForButton("buttonRetry");
    // The screen that would hold the box is gone, so the confirm event must show nothing.
    EXPECT_FALSE(sheetReports(TwitterEvent::TWEET_POST_CONFIRM).shows("TwitterBox"));
    sheetReports(TwitterEvent::TWEET_POST_SUCCEED);
    EXPECT_TRUE(isDone(Objective::TWEET_TWEET));

    for (const PlatformName platform : {PlatformName::Android, PlatformName::Ios}) {
        openSharing(platform);
        // Holds the answer back, so the post is still open when its screen is taken away.
        game.holdsAnswers = true;
        post();
        SceneManager::instance().popScene();
        SceneManager::instance().replaceScene(Screens::instance().mainMenu());
        // Two frames pass before the answer is let go, so the next check sees the objective still
        // open with the menu up.
        game.step(2).holdsAnswers = false;
        EXPECT_FALSE(isDone(Objective::BRAG_BRAG));
        game.step(2);
        EXPECT_TRUE(isDone(Objective::BRAG_BRAG));
    }
}

} // namespace
} // namespace plinkett
