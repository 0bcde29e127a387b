/*
 * Plays runs and checks what the display shows frame by frame: the change from day to night, the
 * trophy popup, the resume countdown and the pulse of the star doubler. The timed tests bring the
 * runner close to the moment of interest, wait with stepUntil for an effect to begin and then
 * count frames to its end. That first wait has already used one frame of the effect, so the
 * expected counts are one short of its length.
 */
#include "run/BGManager.h"
#include "run/RunTest.h"
#include "run/hud/TrophyShower.h"

namespace plinkett {

namespace {

using InRunDisplayTest = RunTest;

/// Where the runner is when the right edge of the view reaches the room of that slot.
double whenInView(int a_slot)
{
    // The view's right edge lies 1136 - 200 = 936 ahead of him, so slot 11 gives 12672 - 936 =
    // 11736.
    return a_slot * RunTest::ROOM - (1136 - 200);
}

TEST_F(InRunDisplayTest, NightFallsAtTheDarkestOfAFadeThatFollowsItsRoom)
{
    run("");
    runTo(game, whenInView(11));
    EXPECT_TRUE(game.shows("sun"));
    // 45 frames of fading, the first of them in the frame that shows the room.
    EXPECT_EQ(game.stepUntil([this] { return game.shows("moon"); }), 44);
    EXPECT_FALSE(game.shows("sun"));
}

TEST_F(InRunDisplayTest, BackToDayDuringTheFadeToNightStaysDay)
{
    game.start(afterTutorial());
    BGManager::instance().change();
    game.step(20);
    BGManager::instance().resetDay();
    // These 100 frames outlast the 45 of the fade, so a fade still running after the reset would
    // have brought the moon out.
    game.step(100);
    EXPECT_TRUE(game.shows("sun"));
    EXPECT_FALSE(game.shows("moon"));
}

TEST_F(InRunDisplayTest, ATrophyPopsUpForSevenSecondsOfPlayAndStandsStillInAPause)
{
    run("", {}, TrackCategory::MISSION, 1);
    runTo(game, whenInView(23) - 10);
    game.stepUntil([this] { return game.shows("trophy_0001"); });
    game.step(30).tap("buttonPause").waitForButton("Resume");
    const Rect growing = game.find("trophy_0001")->stageBounds();
    EXPECT_EQ(game.step(100).find("trophy_0001")->stageBounds(), growing);
    game.tap("Resume").waitForScene("GameScene");

    run("", {}, TrackCategory::MISSION, 1);
    runTo(game, whenInView(23) - 10);
    game.stepUntil([this] { return game.shows("trophy_0001"); });
    // 420 frames of the run clock, the first of them in the frame that shows it.
    EXPECT_EQ(game.stepUntil([this] { return !game.shows("trophy_0001"); }), 419);
}

TEST_F(InRunDisplayTest, TheCountdownAfterAPauseStandsInFrontOfATrophy)
{
    const auto topmostIsTheTrophy = [] {
        return dynamic_cast<const TrophyShower*>(currentRun().children().back().get()) != nullptr;
    };
    run("", {}, TrackCategory::MISSION, 1);
    runTo(game, whenInView(23) - 10);
    game.stepUntil([this] { return game.shows("trophy_0001"); });
    EXPECT_TRUE(topmostIsTheTrophy()) << "no countdown number waits on the scene";

    game.step(30);
    pauseAndChoose("Resume");
    game.step(20).screenshot("countdown-over-trophy");
    EXPECT_TRUE(game.shows("trophy_0001"));
    EXPECT_EQ(currentRun().children().back()->name(), "txtResumeCount");
    EXPECT_EQ(game.text("txtResumeCount"), "3");

    // With the 20 frames above this makes 180, the whole countdown at 60 frames for each of its
    // three numbers.
    game.step(160);
    EXPECT_TRUE(topmostIsTheTrophy()) << "the number leaves with the countdown";
}

TEST_F(InRunDisplayTest, StarsTakenInQuickSuccessionPulseTheDoublerOnceInHalfASecond)
{
    run("");
    const DisplayObject& doubler = *game.step(30).find("starDoubler");
    game.stepUntil([&] { return doubler.scaleX() > 1; }, 5000);
    const long starsBefore = timesPlayed("starPickup");
    // A second star that restarted the pulse would stretch it beyond 30 frames, hence the check
    // below that two more pickups sounded meanwhile.
    EXPECT_EQ(game.stepUntil([&] { return doubler.scaleX() == 1; }), 29) << "30 frames in all";
    EXPECT_GE(timesPlayed("starPickup") - starsBefore, 2);
}

} // namespace

} // namespace plinkett
