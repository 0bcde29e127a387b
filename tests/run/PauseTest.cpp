/*
 * Drives the pause overlay and the ways in and out of a run around it: the button, the app losing
 * focus, an interruption by a box, and then resume, retry or menu. The tests check that the run
 * and its clocks stand still meanwhile, that the countdown starts whole, and that a restarted or
 * abandoned run leaves nothing behind. pauseAndChoose returns once the scene it started from is
 * back, and waitForRestart once the hero stands at his starting place, so a retry needs both in
 * that order. Most timings build on a countdown of 180 frames and a save-me offer of 315.
 */
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "frame/GameHelper.h"
#include "frame/ObjectPool.h"
#include "frame/buttons/ButtonManager.h"
#include "frame/sound/SoundManager.h"
#include "progress/GameProgress.h"
#include "run/RunTest.h"

namespace plinkett {

namespace {

using PauseTest = RunTest;

/// Of the fade that lies over everything while the screen darkens or clears; 0 without one.
double screenDarkness()
{
    // The fade is taken to be the stage's last child, drawn over the rest. When something other
    // than a Quad is on top there is no fade, and the result is 0.
    const DisplayObject& top = *GameHelper::stageRef->children().back();
    return dynamic_cast<const Quad*>(&top) != nullptr ? top.alpha() : 0;
}

TEST_F(PauseTest, FreezesTheRunAndCountsItBackIn)
{
    run(KIOSK);
    runTo(game, 0);
    const Hero& runner = hero();
    game.tap("buttonPause");
    const double pausedAt = runner.x();
    // A tap spans two frames: the press still moves him from 0 to 10, and the release already
    // finds the run paused.
    EXPECT_EQ(pausedAt, 10) << "the frame of the release moves nothing, so no run can end under the overlay";
    EXPECT_EQ(game.stepUntil([this] { return game.button("Resume") != nullptr; }), 29);
    game.screenshot("pause").tap("Sound");
    EXPECT_EQ(game.mixer.volume(), 0);
    game.tap("Sound");
    EXPECT_TRUE(game.isSounding("musicGame1"));
    EXPECT_THAT(game.events(), ElementsAre("Pause button game clicked", "Sound button options clicked: muted",
                                           "Sound button options clicked: unmuted"));

    game.tap("Resume").waitForScene("GameScene").step(10).screenshot("countdown");
    EXPECT_EQ(game.text("txtResumeCount"), "3");
    game.step(50);
    EXPECT_EQ(game.text("txtResumeCount"), "2");
    // 10 + 50 + 120 frames make up the 180 of the countdown, in which he has not moved; the next
    // single step takes him one run speed further.
    game.step(120);
    EXPECT_EQ(hero().x(), pausedAt);
    EXPECT_EQ(timesPlayed("count"), 3);
    game.step();
    EXPECT_EQ(hero().x(), pausedAt + 10);
    EXPECT_FALSE(game.interstitials.isDisplayAllowed);
}

TEST_F(PauseTest, LeavingTheGamePausesItAndMutesTheOffersWhateverSlideEndsMeanwhile)
{
    run("", {{"stars", 1000}});
    game.step(20);
    // A retry brings the offers sliding in again, so the game is left just while their slides are
    // under way.
    pauseAndChoose("buttonRetry");
    waitForRestart();
    game.deactivate().activate().step(60);
    EXPECT_EQ(game.scene(), "PauseScene");
    // A larger number would mean that a button of the run, such as an offer, still answers beneath
    // the overlay.
    EXPECT_EQ(ButtonManager::liveButtons().size(), 4U);
    EXPECT_TRUE(game.shows("buttonSoundOn")) << "the sound is back, though it was off when the overlay opened";
    EXPECT_EQ(GameProgress::stars, 1000U);
    // The last batch drawn is the topmost one. The fade is a plain quad without a texture, so a
    // texture here shows that the overlay is on top.
    EXPECT_NE(game.draw().batches().back().texture, nullptr) << "the fade is not frozen over the overlay";

    game.tap("Resume").waitForScene("GameScene").waitForButton("buttonHeadstart").waitForButton("buttonPause");
}

TEST_F(PauseTest, ABoxOfTheGamesOwnPausesARunInPlayAndNothingElse)
{
    for (const bool isTutorial : {false, true}) {
        SCOPED_TRACE(isTutorial ? "the tutorial" : "a run");
        if (isTutorial) {
            game.start().tap("buttonPlay").waitForScene("TutorialScene");
        } else {
            run(KIOSK);
        }
        game.waitForButton("buttonPause").step(30).clearRecords();
        const Hero& runner = hero();
        // Unlike deactivate, this signal pauses the run but leaves the game itself and its sound
        // going.
        game.application.interrupted.emit();
        const double pausedAt = runner.x();
        game.waitForScene("PauseScene").waitForButton("Resume");
        EXPECT_EQ(runner.x(), pausedAt);
        EXPECT_FALSE(game.main().isStopped());
        EXPECT_TRUE(SoundManager::isSoundOn());
        if (!isTutorial) {
            EXPECT_TRUE(game.isSounding("musicGame1"));
        }
        EXPECT_THAT(game.events(), IsEmpty()) << "neither a deactivation nor a press of the pause button";
        EXPECT_THAT(game.calls(), IsEmpty());

        // 200 frames outlast the 180 of the countdown, so he has to be running again by the check
        // below.
        game.tap("Resume").waitForScene(isTutorial ? "TutorialScene" : "GameScene").step(200);
        EXPECT_GT(runner.x(), pausedAt);
    }
}

TEST_F(PauseTest, LeavingTheGameOutsidePlayDoesNotPause)
{
    run(KIOSK, {{"savemeGems", 1}});
    pauseAndChoose("Resume");
    game.step(60).deactivate().activate().step(5);
    EXPECT_EQ(game.scene(), "GameScene") << "during the countdown";
    // 60 + 5 frames into the countdown the second number is due, so leaving the game neither
    // restarted nor held it.
    EXPECT_EQ(game.text("txtResumeCount"), "2");

    loseLives(game);
    game.step(60).deactivate().activate().step(5);
    EXPECT_EQ(game.scene(), "GameScene") << "during the save-me offer";
    // The sum equals the length of an undisturbed offer: its clock went on from where it was.
    EXPECT_EQ(60 + 5 + game.stepUntil([this] { return game.saved("scoreTotal") != 0; }), 315);
}

TEST_F(PauseTest, OnlyTheFirstChoiceCountsAndNoPauseComesDuringItsFade)
{
    run("");
    // Both points are noted while the buttons can be found, since the later taps go to places
    // where no button may answer.
    const Point pause = game.waitForButton("buttonPause").button("buttonPause")->hitArea.center();
    const Point menu = game.tap(pause).waitForButton("buttonMenu").button("buttonMenu")->hitArea.center();
    // The menu tap falls in the fade after the retry and the pause tap in the clearing of the
    // screen. Had either counted, its event would stand next to the retry's.
    game.clearRecords().tap("buttonRetry").tap(menu).waitForScene("GameScene").step(15).tap(pause).step(60);
    EXPECT_EQ(game.scene(), "GameScene");
    EXPECT_THAT(game.events(), ElementsAre("Retry button options clicked"));
}

TEST_F(PauseTest, APauseButtonBroughtBackByARestartAnswersFromTheNewRunsFirstFrame)
{
    struct Case
    {
        std::string_view restart;
        std::function<void()> startRun;
        std::function<void()> restartRun;
    };
    // On the shipped maps, before a run takes their place.
    const auto startTutorial = [this] { game.start().tap("buttonPlay").waitForScene("TutorialScene"); };
    // Only what the first two prompts say, which ends at the second tower; then the screen begins to darken.
    const auto fallInTheTutorial = [this] {
        runTo(game, 440);
        game.tap(JUMP_SPOT);
        runTo(game, 4930);
        game.press(JUMP_SPOT).step(100).release();
        loseLives(game);
        game.stepUntil([] { return screenDarkness() > 0; });
    };
    for (const Case& each : {Case{"the tutorial's restart after a fall", startTutorial, fallInTheTutorial},
                             {"a retry from the pause overlay", [this] { run(""); },
                              [this] { game.tap("buttonPause").tap("buttonRetry"); }}}) {
        each.startRun();
        // The 30 frames let the top bar finish its slide, so that the point and the bounds are
        // those of the button at rest.
        const Point pause = game.waitForButton("buttonPause").step(30).button("buttonPause")->hitArea.center();
        const Rect resting = game.find("buttonPause")->stageBounds();
        each.restartRun();
        game.clearRecords();
        // Stopping at 0.9 leaves the frame of full black to the stepUntil below, which must catch
        // it to know when the new run starts.
        for (int taps = 0; screenDarkness() < 0.9; ++taps) {
            ASSERT_LT(taps, 100) << each.restart;
            game.tap(pause);
        }
        EXPECT_THAT(game.events(), IsEmpty()) << "while the screen darkens, " << each.restart;
        // At full black the new run starts, and the top bar slides back in as the screen clears.
        game.stepUntil([] { return screenDarkness() == 1; });
        game.step();
        const DisplayObject* sliding = game.find("buttonPause");
        // Makes sure the tap comes early enough to mean something: the button is either not yet
        // shown or still away from its resting place.
        ASSERT_TRUE(sliding == nullptr || sliding->stageBounds() != resting) << each.restart;
        game.tap(pause);
        EXPECT_THAT(game.events(), ElementsAre("Pause button game clicked")) << each.restart;
        game.waitForScene("PauseScene");
    }
}

TEST_F(PauseTest, ThePauseButtonPausesTheRunThatARetryFromTheResultsStarts)
{
    // Unlike a retry from the pause overlay, this one starts from a run whose end switched the button off.
    run(KIOSK);
    loseLives(game);
    game.tap("buttonRetry");
    waitForRestart();
    game.clearRecords();
    pauseAndChoose("Resume");
    EXPECT_THAT(game.events(), ElementsAre("Pause button game clicked"));
}

TEST_F(PauseTest, TheSaveMeOfferWaitsOutAPauseWithoutACountdown)
{
    // One gem covers the first price of 1; without it no offer would appear.
    run(KIOSK, {{"savemeGems", 1}});
    loseLives(game);
    // The 400 frames in the pause are more than the whole offer lasts, so an offer whose clock ran
    // on would be gone. The 101 below are the 100 frames here and the one of the press.
    game.step(100).tap("buttonPause").step(400).tap("Resume").waitForScene("GameScene");
    EXPECT_EQ(101 + game.stepUntil([this] { return game.saved("scoreTotal") != 0; }), 315);
    EXPECT_EQ(timesPlayed("count"), 0);
}

TEST_F(PauseTest, ARetryInMidCountdownLeavesTheNextCountdownWhole)
{
    run(KIOSK, {{"savemeGems", 1}});
    pauseAndChoose("Resume");
    // 150 of 180 frames put the countdown in its last number, 30 frames before the end.
    game.step(150);
    pauseAndChoose("buttonRetry");
    waitForRestart();
    EXPECT_FALSE(game.shows("txtResumeCount"));
    loseLives(game);
    // The save-me starts a countdown of its own, which must show 3 and not carry on from the one
    // cut short.
    game.tap("buttonSaveme").step(5);
    EXPECT_EQ(game.text("txtResumeCount"), "3");
}

TEST_F(PauseTest, APauseInMidCountdownStartsItOverFromThree)
{
    run("");
    pauseAndChoose("Resume");
    pauseAndChoose("Resume");
    game.clearRecords().step(5);
    EXPECT_EQ(game.text("txtResumeCount"), "3");
    game.step(175);
    // 5 + 175 frames see the countdown through, with ticks for the 2 and the 1 alone.
    EXPECT_EQ(timesPlayed("count"), 2) << "the 3 on show when it paused goes on without a tick";

    pauseAndChoose("Resume");
    game.step(70);
    EXPECT_EQ(game.text("txtResumeCount"), "2");
    pauseAndChoose("Resume");
    game.clearRecords().step(180);
    // This time the 2 was on show at the pause, so going back to 3 is a change of number and ticks
    // as well.
    EXPECT_EQ(timesPlayed("count"), 3);
}

TEST_F(PauseTest, ARetryJustAfterAHitLeavesNoTraceOfIt)
{
    run(KIOSK);
    // A run starts with two lives, so this is the frame of the first hit, with its blink and its
    // effect on the life display just begun.
    game.stepUntil([] { return lives() == 1; });
    pauseAndChoose("buttonRetry");
    waitForRestart();
    EXPECT_TRUE(currentRun().health().canBeHit());
    EXPECT_EQ(game.step(20).find("extraLife")->scaleX(), 1);
}

TEST_F(PauseTest, OnlyAMenuFromTheResultsMayAskForARating)
{
    run(KIOSK, {{"winsLeftToRatebox", 1}});
    // The 120 frames give a window time to open before its absence is checked.
    game.tap("buttonPause").tap("Menu").waitForScene("TrackSelectionScene").step(120);
    EXPECT_EQ(game.window(), "");

    startRun(game);
    loseLives(game);
    game.waitForButton("buttonMenu").tap("buttonMenu").waitForScene("TrackSelectionScene");
    EXPECT_EQ(game.waitForWindow("ReviewWindow").window(), "ReviewWindow");
}

TEST_F(PauseTest, EveryFifthPauseShowsTheHouseAd)
{
    run("");
    for (int pause = 1; pause <= 10; ++pause) {
        game.tap("buttonPause").waitForButton("Resume");
        EXPECT_EQ(game.shows("houseAdWMB"), pause % 5 == 0) << pause;
        game.screenshot("pause-house-ad").tap("Resume");
        // Checked without a step after the tap, as the ad has to go with the choice and not with
        // the end of the overlay.
        EXPECT_FALSE(game.shows("houseAdWMB"));
    }
}

TEST_F(PauseTest, TheHouseAdCountsThePausesOfBothRunScenesAndGoesAtOnceWithTheChoice)
{
    game.start().tap("buttonPlay").waitForScene("TutorialScene");
    for (int pause = 1; pause <= 2; ++pause) {
        pauseAndChoose("Resume");
    }
    startRun(game);
    pauseAndChoose("Resume");
    pauseAndChoose("buttonRetry");
    waitForRestart();
    // The fifth pause: two in the tutorial, one resumed and one retried in the run, and this one.
    game.tap("buttonPause").waitForButton("Resume");
    EXPECT_TRUE(game.shows("houseAdWMB"));
    game.tap("buttonMenu");
    EXPECT_EQ(game.scene(), "PauseScene");
    EXPECT_FALSE(game.shows("houseAdWMB")) << "before the row slides out";
    EXPECT_EQ(game.stepUntil([this] { return game.scene() != "PauseScene"; }), 14);
    EXPECT_EQ(game.scene(), "GameScene") << "the overlay is gone before the run is left";
}

TEST_F(PauseTest, ASoundSwitchedOnInThePauseStartsTheMusicOfARunThatBeganInSilence)
{
    run("");
    // The sound is switched off here and stays off into the next run, which therefore begins
    // without music.
    game.tap("buttonPause").waitForButton("Sound").tap("Sound").tap("Menu").waitForScene("TrackSelectionScene");
    startRun(game);
    game.step(30);
    EXPECT_FALSE(game.isSounding("musicGame1"));
    game.tap("buttonPause").waitForButton("Sound").tap("Sound");
    EXPECT_TRUE(game.isSounding("musicGame1"));
    game.tap("Resume").waitForScene("GameScene").step(200);
    EXPECT_TRUE(game.isSounding("musicGame1"));
}

TEST_F(PauseTest, AnAbandonedRunBanksNothingAndTakesItsSoundsAlong)
{
    run("", {{"stars", 1000}});
    game.tap("buttonHeadstart");
    // Room 13 lies within the 24 of the headstart, so the run is left in mid-boost. It also lies
    // beyond slot 11, where night falls, which gives the checks of speed and sun something to
    // find.
    runTo(game, 13 * ROOM);
    game.tap("buttonPause").tap("buttonMenu").waitForScene("TrackSelectionScene").step(60);
    // The headstart took all 1000 stars, so anything above 0 would be stars banked from the
    // abandoned run.
    EXPECT_EQ(game.saved("stars"), 0);
    EXPECT_EQ(game.saved("scoreTotal"), 0);
    EXPECT_THAT(game.mixer.playing(), ElementsAre(testing::Field(&Mixer::Playback::label, "musicMenu")));
    EXPECT_TRUE(game.shows("sun"));
    EXPECT_EQ(Hero::RUN_SPEED, 10);
    EXPECT_THAT(game.calls("analytics.endTimedEvent"), ElementsAre("analytics.endTimedEvent User is playing game"));

    // Pooled tweens and rings would carry over into the next run, so the pool must hold neither
    // once this one is left.
    EXPECT_FALSE(ObjectPool::hasObjectOf(PoolKey<Tween>{"tween"}));
    EXPECT_FALSE(ObjectPool::hasObjectOf(PoolKey<EffectRing>{"effectRing"}));
    const auto objectivesPanel = ObjectPool::getSingleObject(MISSION_WINDOW_KEY);
    EXPECT_NE(objectivesPanel, nullptr) << "the only thing that outlasts a run in the pool";
    ObjectPool::newSingleObject(MISSION_WINDOW_KEY, objectivesPanel);
}

} // namespace

} // namespace plinkett
