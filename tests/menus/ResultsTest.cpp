/*
 * Checks the results screen in the order it plays: windows for objectives and a new level, bars
 * that slide in and count up, trophies or the highscore text, and then the buttons. Each test
 * hands made-up numbers to showResults, steps the game and reads texts, sounds, events, windows
 * and exits. Frame counts are written as sums of phases, so a changed animation length touches one
 * term. The later tests follow the exits through the shop offer, and check that the results
 * outlast a visit to the shop.
 */
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "frame/GameHelper.h"
#include "menus/ResultsFixture.h"
#include "progress/GameProgress.h"
#include "progress/windows/ShowRewardWindow.h"

namespace plinkett {
namespace {

// The count-up begins after this slide: its first tick falls 60 frames later, at frame 72.
constexpr int BAR_SLIDE_FRAMES = 12;

class ResultsTest : public ResultsFixture
{
public:
    static RunResults missionRun(unsigned a_trophies, std::uint32_t a_stars)
    {
        // At 600 points a tick this score would take 1500 ticks, so a mission that waited for it
        // would miss the expected frames by far.
        RunResults results = mainRun(900000, a_stars);
        results.trackCategory = TrackCategory::MISSION;
        results.track = 4;
        results.trophiesCount = a_trophies;
        results.isNewHighscore = a_trophies == 3;
        return results;
    }

    static RunResults runWithObjectives(bool a_isLevelUp)
    {
        // A score of 10 needs a single tick, so the bars add little to the time before the
        // buttons.
        RunResults results = mainRun(10);
        results.missionsDone = {"JOGGER", "RUNNER"};
        results.isLevelUp = a_isLevelUp;
        return results;
    }

    // Gives the frames stepped by this call alone, so calls in a row measure the gaps between one
    // picture and the next.
    int framesUntilShown(std::string_view a_picture)
    {
        // A trophy appears at scale 0 and grows within the same frame.
        return game.stepUntil([&] { return game.shows(a_picture); });
    }

    Texts numbers() const { return {game.text("barTextScore"), game.text("barTextStars")}; }

    // Goes through GameProgress and not through the results, so its window gets in the way of
    // theirs.
    static void completeAnObjective() { GameProgress::completeMission(GameProgress::missions[Objective::ADDICTED]); }

    /// Of the fade that lies over everything while the screen darkens or clears; 0 without one.
    static double screenDarkness()
    {
        // The fade is the topmost child of the stage; if something other than a Quad is on top, no
        // fade is running. The stage must have at least one child.
        const DisplayObject& top = *GameHelper::stageRef->children().back();
        return dynamic_cast<const Quad*>(&top) != nullptr ? top.alpha() : 0;
    }
};

TEST_F(ResultsTest, TheMainTrackCountsUpAndThenShowsANewHighscore)
{
    start();
    RunResults results = mainRun(1234, 75);
    results.isNewHighscore = true;
    // Stops at frame 71, the last one before the first tick, so both numbers still read 0.
    showResults(results).step(BAR_SLIDE_FRAMES + 59);
    EXPECT_THAT(game.events(), ElementsAre("Main Track WinScreen | score=1234 | stars=75"));
    EXPECT_THAT(numbers(), ElementsAre("0", "0"));
    // A tick adds up to 600 points and 30 stars, and the last one stops at the exact number: 1234
    // and 75 both take three ticks.
    for (const Texts& expected : {Texts{"600", "30"}, Texts{"1200", "60"}, Texts{"1234", "75"}}) {
        game.step();
        EXPECT_EQ(numbers(), expected);
    }
    // Counted from the last tick, not from the start.
    EXPECT_EQ(framesUntilShown("textNewHighscore"), 6 + 60);
    EXPECT_THAT(game.sounds(), ElementsAre("show", "gem"));

    // With nothing to count, a highscore text would appear at frame 12 + 59 + 1 + 6 + 60 = 138, so
    // 300 frames are enough to show that it stays away.
    showResults(mainRun(0)).step(300).screenshot("results-main-plain");
    EXPECT_FALSE(game.shows("textNewHighscore"));
}

TEST_F(ResultsTest, TheCountUpTakesOneTickPerStepOfTheLongerNumberAndAtLeastOne)
{
    struct Case
    {
        RunResults results;
        std::string_view next;
        int countingTicks;
    };
    const auto highscore = [](std::int32_t a_score, std::uint32_t a_stars) {
        RunResults results = mainRun(a_score, a_stars);
        results.isNewHighscore = true;
        return results;
    };
    start();
    // The ticks are the larger of score / 600 and stars / 30, each rounded up, and at least 1. So
    // 601 points with 30 stars take 2, and so do 600 points with 31 stars. A mission counts its
    // stars alone: 90 of them take 3 ticks, whatever the score.
    for (const auto& [results, next, countingTicks] :
         {Case{highscore(0, 0), "textNewHighscore", 1}, Case{highscore(600, 30), "textNewHighscore", 1},
          Case{highscore(601, 30), "textNewHighscore", 2}, Case{highscore(600, 31), "textNewHighscore", 2},
          Case{missionRun(3, 0), "trophy_0001", 1}, Case{missionRun(3, 90), "trophy_0001", 3}}) {
        SCOPED_TRACE(testing::Message() << results.score << " and " << results.coins);
        showResults(results);
        EXPECT_EQ(framesUntilShown(next), BAR_SLIDE_FRAMES + 59 + countingTicks + 6 + 60);
    }
}

TEST_F(ResultsTest, AMissionRevealsItsTrophiesInTurnWithoutWaitingForTheScore)
{
    start();
    showResults(missionRun(3, 60));
    EXPECT_THAT(game.events(), ElementsAre("Mission WinScreen | missionNum=4 | stars=60 | trophies=3"));
    // 60 stars take two ticks, hence 59 + 2 = 61, and the first trophy comes at frame 12 + 61 + 6
    // + 60 = 139.
    EXPECT_EQ(framesUntilShown("trophy_0001"), BAR_SLIDE_FRAMES + 61 + 6 + 60);
    EXPECT_EQ(framesUntilShown("trophy_0002"), 30);
    EXPECT_EQ(framesUntilShown("trophy_0003"), 30);
    EXPECT_EQ(framesUntilShown("textMissionCompleted"), 18);
    EXPECT_THAT(game.sounds(), ElementsAre("show", "achievementGot", "achievementGot", "achievementGot", "gem"));
    // The stars are the only text, so a mission does not show its score.
    EXPECT_THAT(game.step(60).screenshot("results-mission-completed").texts(), ElementsAre("60"));
    EXPECT_FALSE(game.shows("buttonShareFacebook"));

    // A third trophy would be due at frame 138 + 30 + 30 = 198 and the completion text 18 later,
    // so by frame 400 both would have shown.
    showResults(missionRun(2, 0)).step(400).screenshot("results-mission-silver");
    for (const auto* shown : {"trophy_0002", "textReachDay4"}) {
        EXPECT_TRUE(game.shows(shown)) << shown;
    }
    for (const auto* hidden : {"textReachDay3", "trophy_0003", "textMissionCompleted"}) {
        EXPECT_FALSE(game.shows(hidden)) << hidden;
    }
}

TEST_F(ResultsTest, SevenDigitsStayClearOfTheirLabels)
{
    const auto inkOf = [this](std::string_view a_name) {
        const auto& number = dynamic_cast<TextField&>(*game.find(a_name));
        // The text bounds are relative to the field, so they are moved to its place on the stage.
        // This holds for an unscaled number; the label below is scaled, and its width is
        // multiplied by scaleX.
        return number.textBounds().movedBy({number.stageBounds().x, number.stageBounds().y});
    };
    start();
    RunResults results = mainRun(2000000, 8888);
    results.isNewHighscore = true;
    // 2000000 points take 3334 ticks. With the 12 + 59 + 6 + 60 frames around them the text is due
    // at frame 3471, within the limit of 4000.
    showResults(results).stepUntil([this] { return game.shows("textNewHighscore"); }, 4000);
    game.screenshot("results-main-long");
    const auto& label = dynamic_cast<TextField&>(*game.find("barLabelScore"));
    EXPECT_GT(inkOf("barTextScore").x, label.stageBounds().x + label.textBounds().right() * label.scaleX());
}

TEST_F(ResultsTest, ObjectivesAndTheLevelUpComeBeforeTheBars)
{
    start();
    // The finished objectives are shown one at a time, so each check expects a single name.
    showResults(runWithObjectives(true)).step(100).screenshot("results-objective");
    EXPECT_THAT(game.texts(), ElementsAre("JOGGER"));
    EXPECT_THAT(game.step(120).texts(), ElementsAre("RUNNER"));
    game.waitForWindow("LevelUpWindow").step(100);
    // The buttons hold back for as long as the level-up window is open.
    EXPECT_FALSE(game.shows("buttonRetry"));
    game.waitForWindow("").step(15);
    EXPECT_NE(game.button("buttonRetry"), nullptr);

    showResults(runWithObjectives(false)).stepUntil([this] { return game.window() != "MissionDoneWindow"; });
    // The wait above ends at any other window, so the empty name shows that no level-up window
    // followed.
    EXPECT_EQ(game.window(), "");
    game.waitForButton("buttonRetry");
}

TEST_F(ResultsTest, TheButtonsComeHoweverTheWindowsWent)
{
    // Two objectives are done already, so the one completed further down is the one that raises
    // the level.
    start({{"stars", 50}, {"mission1IsDone", true}, {"mission2IsDone", true}});
    // Puts a reward window in the place of whichever window the results are waiting for.
    const auto displace = [] { ShowRewardWindow::open(1); };

    showResults(runWithObjectives(false)).step(40);
    displace();
    game.waitForButton("buttonRetry");

    showResults(runWithObjectives(true)).waitForWindow("LevelUpWindow");
    displace();
    game.waitForButton("buttonRetry");

    // This objective raises the level, and so gives the open banner an exit action of its own.
    showResults(runWithObjectives(false)).step(40);
    completeAnObjective();
    game.waitForWindow("LevelUpWindow").waitForButton("buttonRetry");

    // Here the results' banner is merged into one that is open already.
    GameProgress::completeMission(GameProgress::missions[Objective::BRAG_BRAG]);
    // Seeing RUNNER on its own shows that the results' objectives went through the banner that was
    // open before them.
    showResults(runWithObjectives(false)).stepUntil([this] { return game.texts() == Texts{"RUNNER"}; });
    game.waitForButton("buttonRetry");
}

TEST_F(ResultsTest, RetryAndMenuSlideTheResultsAwayAndAnswerOnce)
{
    start({{"stars", 99}});
    for (const auto& [button, exit, event] : {std::tuple{"buttonRetry", "retry", "Retry button trackcomplete clicked"},
                                              std::tuple{"buttonMenu", "menu", "Menu button trackcomplete clicked"}}) {
        // The place is kept as a point, so that the second tap can go to the same spot even if the
        // button is gone by then.
        const Point place = showResults(mainRun(10)).waitForButton(button).button(button)->hitArea.center();
        game.clearRecords().tap(place).tap(place);
        // The exit waits for the slide to end; the tap only starts it.
        EXPECT_THAT(exits, IsEmpty());
        game.step(30);
        EXPECT_THAT(exits, ElementsAre(exit));
        EXPECT_THAT(game.events(), ElementsAre(event));
        EXPECT_FALSE(game.shows("TrackCompleteScene"));
    }
    // 99 stars are one short of the first offer, so it was not made.
    EXPECT_EQ(GameProgress::updgradePowerupsAskedCount, 0U);
}

TEST_F(ResultsTest, TheShopIsOfferedAtAHundredStarsAndOnceMoreAtAThousand)
{
    start({{"stars", 100}});
    const Point retry = showResults(mainRun(10)).waitForButton("buttonRetry").button("buttonRetry")->hitArea.center();
    game.tap(retry).step(30).screenshot("results-upgrade-offer");
    EXPECT_EQ(game.window(), "UpgradePowerupsWindow");
    // The first tap lands on Retry under the offer and must do nothing. Turning the offer down
    // then carries out the exit that was asked for before.
    game.tap(retry).tap("buttonReviewNo").step(60);
    EXPECT_THAT(exits, ElementsAre("retry")) << "the results' buttons under the offer do not answer";
    EXPECT_EQ(GameProgress::updgradePowerupsAskedCount, 1U);

    // With one offer made, the next is due at 1000, so 999 stars let Retry through.
    GameProgress::stars = 999;
    showResults(mainRun(10)).tap("buttonRetry").step(30);
    EXPECT_THAT(exits, ElementsAre("retry"));

    GameProgress::stars = 1000;
    showResults(mainRun(10)).tap("buttonMenu");
    // Read before the slide has ended, when the save still holds the count from the first offer.
    EXPECT_EQ(game.saved("updgradePowerupsAskedCount"), 1);
    game.step(30).tap("buttonReviewYes").waitForScene("ShopScene").tap("buttonShopExit").waitForButton("buttonMenu");
    // Going to the shop drops the exit, so the player has to tap Menu again, and this time no
    // offer comes.
    EXPECT_THAT(exits, IsEmpty());
    game.tap("buttonMenu").step(30);
    EXPECT_THAT(exits, ElementsAre("menu"));
}

TEST_F(ResultsTest, AnOwnerOfAnUpgradeGetsNoOfferAndADisplacedOfferOpensTheShop)
{
    start({{"stars", 100}, {"savemeSpawnLevel", 1}});
    showResults(mainRun(10)).tap("buttonRetry").step(30);
    EXPECT_THAT(exits, ElementsAre("retry"));
    // An owner's count goes straight to 2, the value that follows both offers.
    EXPECT_EQ(game.saved("updgradePowerupsAskedCount"), 2);

    start({{"stars", 100}});
    showResults(mainRun(10)).tap("buttonRetry");
    // The objective's window takes the place of the offer, which then counts as accepted: the shop
    // opens with that window over it.
    completeAnObjective();
    EXPECT_EQ(game.waitForScene("ShopScene").window(), "MissionDoneWindow");
    EXPECT_EQ(GameProgress::updgradePowerupsAskedCount, 1U);
}

TEST_F(ResultsTest, TheCountUpWaitsWhileThePlayerIsInTheShop)
{
    start();
    // 600000 points take 1000 ticks, so the count is still running when the shop is tapped.
    showResults(mainRun(600000)).step(100).tap("buttonShop");
    EXPECT_EQ(game.events().back(), "WinScreen shop button clicked");
    std::string before;
    game.stepUntil([&] {
        // Keeps the last number seen once the bar is no longer shown.
        before = game.shows("barTextScore") ? game.text("barTextScore") : before;
        return game.scene() == "ShopScene";
    });
    game.step(200).tap("buttonShopExit").waitForScene("FinishedRun");
    // The 200 frames in the shop add nothing: the score has moved on by the one tick of the frame
    // that brought the results back.
    EXPECT_EQ(std::stoi(game.text("barTextScore")), std::stoi(before) + 600);
    EXPECT_TRUE(game.shows("cityBG"));
    game.waitForButton("buttonRetry");
}

TEST_F(ResultsTest, AfterTheShopTheResultsStandAsTheyWereAndAnswerOnceTheScreenHasCleared)
{
    start();
    const Point retry = showResults(mainRun(10)).waitForButton("buttonRetry").button("buttonRetry")->hitArea.center();
    // Compared at every tap below, because the bar must not slide in a second time.
    const Rect row = game.find("buttonRetry")->stageBounds();
    game.tap("buttonShop").waitForScene("ShopScene").tap("buttonShopExit").waitForScene("FinishedRun").clearRecords();
    EXPECT_EQ(screenDarkness(), 1) << "the results are back under the black";
    // This is a count and not a yes or no, so the end of the test can ask for exactly one.
    const auto hasRetried = [this] { return std::ranges::count(game.events(), "Retry button trackcomplete clicked"); };
    // Taps all through the fade. Any darkness above 0 must swallow the tap, and 20 taps are the
    // most the fade may last.
    for (int taps = 0; screenDarkness() > 0; ++taps) {
        ASSERT_LT(taps, 20);
        const DisplayObject* shown = game.find("buttonRetry");
        ASSERT_TRUE(shown != nullptr && shown->stageBounds() == row) << "the bar stays where it stands";
        game.tap(retry);
        ASSERT_EQ(hasRetried(), 0) << "while the screen is still dark, at " << screenDarkness();
    }
    EXPECT_THAT(game.sounds(), Not(Contains("show")));
    game.screenshot("results-back-from-the-shop").tap(retry).step(30);
    EXPECT_EQ(hasRetried(), 1) << "as soon as the screen is clear";
    EXPECT_THAT(exits, ElementsAre("retry"));
}

} // namespace
} // namespace plinkett
