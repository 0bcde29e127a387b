/*
 * Plays the tutorial frame by frame like a player with one finger, and checks where prompts stop
 * the hero, which touches let him go on, and what a fall, pause, retry or quit leaves behind. The
 * helpers work as a chain: nextPrompt waits until the hero stands still, hold answers the prompt,
 * and runTo brings him to the next jump. They share one game, so each has to be called from where
 * the one before it stopped. Positions and waits are compared exactly, which makes the frame
 * counts part of what is checked.
 */
#include "engine/display/Stage.h"
#include "frame/GameHelper.h"
#include "run/RunTest.h"

namespace plinkett {

namespace {

const std::string TAP = "TAP THE SCREEN TO JUMP!";
const std::string HOLD = "HOLD YOUR FINGER TO JUMP HIGHER!";
const std::string SHIELD = "POWERUPS HELP YOU ALONG THE WAY.\nPICK UP THIS SHIELD POWERUP!";
const std::string READY = "YOU ARE NOW READY TO PLAY!";

/// On the shipped maps.
class TutorialTest : public RunTest
{
public:
    void SetUp() override { startTutorial(); }
    void startTutorial() { game.start().tap("buttonPlay").waitForScene("TutorialScene"); }

    /// Runs to the next prompt, and lets it fade in.
    std::string nextPrompt()
    {
        // The hero stands still once two looks in a row give the same x. The start value of -1e9
        // keeps the first look from matching, and the single step before it lets a hero who was
        // just released get moving.
        game.step().stepUntil([x = -1e9]() mutable { return std::exchange(x, hero().x()) == hero().x(); });
        // With the frame that showed him standing still, these 40 make the 41 frames that the
        // tests below add to the wait at the last prompt.
        const std::string prompt = game.step(40).text("txtTutorial");
        expectFontsHaveTheirTexts(*GameHelper::stageRef, prompt);
        return prompt;
    }

    // The last step runs a frame with the finger up, so that two holds in a row are two touches
    // and not one long one.
    void hold(int a_frames) { game.press(JUMP_SPOT).step(a_frames).release().step(); }

    void passLowBuildings()
    {
        ASSERT_EQ(nextPrompt(), TAP);
        game.step(22).screenshot("tutorial-tap");
        hold(1);
        // The touch at the prompt takes him over the first low building only; without this second
        // one he loses a life.
        runTo(game, 2 * ROOM + 440);
        hold(1);
    }

    void passTowers()
    {
        ASSERT_EQ(nextPrompt(), HOLD);
        // The touch runs on 40 frames beyond the 60 that end the prompt, and that rest makes the
        // jump long enough for the first tower.
        hold(100);
        runTo(game, 6 * ROOM + 322);
        hold(40);
    }

    // Picks up where passLowBuildings ends, since passTowers begins by waiting for the hold
    // prompt.
    void passTheRestToTheLastPrompt()
    {
        passTowers();
        ASSERT_EQ(nextPrompt(), SHIELD);
        hold(1);
        ASSERT_EQ(nextPrompt(), READY);
    }

    /// Does only what the first two prompts say, and falls at the second tower.
    void fallAtTheSecondTower()
    {
        ASSERT_EQ(nextPrompt(), TAP);
        hold(1);
        ASSERT_EQ(nextPrompt(), HOLD);
        hold(100);
        loseLives(game);
    }

    /// From a restart at the first checkpoint, with no prompt on the way.
    void jumpToTheLastPrompt()
    {
        runTo(game, 2 * ROOM + 440);
        hold(1);
        for (const double tower : {4 * ROOM, 6 * ROOM}) {
            runTo(game, tower + 322);
            hold(40);
        }
    }

    // Compares with the x at the moment of the call, so it has to be called while the hero is
    // still ahead of the checkpoint.
    void waitForJumpBack()
    {
        const double x = hero().x();
        game.stepUntil([x] { return hero().x() < x; });
    }
};

TEST_F(TutorialTest, APlayerWhoDoesAsHeIsToldFinishesUnharmed)
{
    EXPECT_FALSE(game.isSounding("musicMenu") || game.isSounding("musicGame1"));
    passLowBuildings();
    EXPECT_EQ(game.screenshot("tutorial-try").text("txtTutorial"), "NOW TRY YOURSELF.");

    ASSERT_EQ(nextPrompt(), HOLD);
    // 59 frames are one short of what the prompt asks for, and the release discards them: the
    // second touch is again held for 59 frames with x still at 4930, and its 60th moves him on to
    // 4940.
    hold(59);
    game.screenshot("tutorial-hold").press(JUMP_SPOT).step(59);
    EXPECT_EQ(hero().x(), 4930);
    game.step();
    EXPECT_EQ(hero().x(), 4940);
    game.step(40).release();
    runTo(game, 6 * ROOM + 322);
    hold(40);

    ASSERT_EQ(nextPrompt(), SHIELD);
    game.screenshot("tutorial-shield").tap(JUMP_SPOT).step(5);
    EXPECT_TRUE(hero().hasMode(PowerupType::Shield));

    ASSERT_EQ(nextPrompt(), READY);
    EXPECT_FALSE(game.screenshot("tutorial-ready").shows("finger"));
    EXPECT_EQ(lives(), 2U);
    // 41 frames of the wait have passed inside nextPrompt, so 276 are left of the 317.
    EXPECT_EQ(41 + game.stepUntil([this] { return game.scene() == "MenuScene"; }), 300 + 17);
    EXPECT_EQ(game.saved("isTutorialCompleted"), true);
    EXPECT_EQ(game.saved("scoreTotal"), 0);
}

TEST_F(TutorialTest, OnlyANewTouchOutsideThePauseCornerEndsAPrompt)
{
    runTo(game, 430);
    // This touch begins 10 before the prompt at 440, so even 100 frames of it do not end the
    // prompt.
    hold(100);
    game.tap(Point{3, 3});
    EXPECT_EQ(hero().x(), 440);
    game.tap(JUMP_SPOT);
    EXPECT_EQ(hero().x(), 460);
}

TEST_F(TutorialTest, APromptThatWasPausedWaitsAnewAfterTheCountdown)
{
    ASSERT_EQ(nextPrompt(), TAP);
    hold(1);
    ASSERT_EQ(nextPrompt(), HOLD);
    hold(30);
    pauseAndChoose("Resume");
    // The countdown takes three times 60 frames, and the 100 after it give him ample time to run
    // off if the prompt did not hold him again.
    game.step(3 * 60 + 100);
    EXPECT_EQ(hero().x(), 4940) << "one step on, and held again";
    EXPECT_EQ(game.text("txtTutorial"), HOLD);
    EXPECT_TRUE(game.shows("finger"));
    hold(60);
    EXPECT_GT(hero().x(), 4940);
}

TEST_F(TutorialTest, APlayerWhoNeverJumpsOnHisOwnGoesBackToTheTowers)
{
    ASSERT_EQ(nextPrompt(), TAP);
    hold(1);
    ASSERT_EQ(nextPrompt(), HOLD);
    // One life went at the second low building, as he touched the screen only at the prompt.
    EXPECT_EQ(lives(), 1U);
    hold(100);
    loseLives(game);
    // Clearing first limits the check for silence to the 99 frames after the fall.
    game.clearRecords().step(99);
    EXPECT_THAT(game.sounds(), IsEmpty());
    waitForJumpBack();
    // The checkpoint lies 200 into room 2, past the tap prompt at 440, so the next prompt is the
    // one about holding.
    EXPECT_EQ(hero().x(), 2 * ROOM + 200);
    EXPECT_EQ(timesPlayed("trackStart"), 2);
    EXPECT_EQ(nextPrompt(), HOLD);
    EXPECT_EQ(lives(), 2U) << "the room that he restarts in is empty";
}

TEST_F(TutorialTest, AFallAtEitherTowerStartsAgainBeforeTheFirstWithTheHoldPromptAndNoHint)
{
    // A hold of 60 frames ends the prompt but is too short for the tower in room 4. One of 100
    // clears that tower, and he then falls at the one in room 6 for want of a second jump.
    struct Fall
    {
        const char* tower;
        int heldFrames; ///< At the hold prompt, which a hold of 60 frames passes.
        int room;
    };
    // Both times he has lost a life at the second low building already.
    for (const Fall fall : {Fall{"the first", 60, 4}, Fall{"the second", 100, 6}}) {
        SCOPED_TRACE(fall.tower);
        startTutorial();
        ASSERT_EQ(nextPrompt(), TAP);
        hold(1);
        ASSERT_EQ(nextPrompt(), HOLD);
        hold(fall.heldFrames);
        loseLives(game);
        // The cast drops the fraction, which turns a place into the number of its room.
        EXPECT_EQ(static_cast<int>(hero().x() / ROOM), fall.room);

        waitForJumpBack();
        EXPECT_EQ(hero().x(), 2 * ROOM + 200);
        bool isHinted = false;
        // The hint could come and go between two looks, so the texts are searched on every frame
        // up to the first tower.
        game.stepUntil([&] {
            isHinted |= std::ranges::count(game.texts(), "NOW TRY YOURSELF.") > 0;
            return hero().x() >= 4 * ROOM;
        });
        EXPECT_FALSE(isHinted) << "its prompt has still to be passed again";
        EXPECT_EQ(nextPrompt(), HOLD);
        EXPECT_EQ(lives(), 2U);
    }
}

TEST_F(TutorialTest, AnEarlyRetryStartsOverAndOneAtTheLastPromptKeepsThePromptsPassed)
{
    passLowBuildings();
    pauseAndChoose("buttonRetry");
    waitForRestart();
    passLowBuildings();
    passTheRestToTheLastPrompt();

    // Returns 234 when it is called below: 317 less the 42 frames counted before the retry and the
    // 41 after it.
    const auto framesToMenu = [this] { return game.stepUntil([this] { return game.scene() == "MenuScene"; }); };
    pauseAndChoose("buttonRetry");
    waitForJumpBack();
    EXPECT_EQ(hero().x(), 200);
    // By here he has run past 440, where the tap prompt would have stopped him had it not been
    // kept as passed.
    runTo(game, 2 * ROOM);
    EXPECT_FALSE(game.shows("txtTutorial"));
    jumpToTheLastPrompt();
    ASSERT_EQ(nextPrompt(), READY);
    EXPECT_EQ(lives(), 2U);
    // Before the retry the wait had counted 41 frames, and one more while the pause button was tapped.
    EXPECT_EQ(42 + 41 + framesToMenu(), 300 + 17) << "the wait goes on from where the retry cut it short";
    EXPECT_EQ(game.saved("isTutorialCompleted"), true);
}

TEST_F(TutorialTest, AQuitAfterTheLastPromptKeepsTheTutorialDoneAndOneAtTheShieldDoesNot)
{
    passLowBuildings();
    passTowers();
    ASSERT_EQ(nextPrompt(), SHIELD);
    game.tap("buttonPause").tap("buttonMenu").waitForScene("MenuScene");
    EXPECT_EQ(game.saved("isTutorialCompleted"), false);

    // The quit at the shield kept no progress, so passLowBuildings meets the tap prompt again.
    startTutorial();
    passLowBuildings();
    passTheRestToTheLastPrompt();
    game.tap("buttonPause").tap("buttonMenu").waitForScene("MenuScene");
    EXPECT_EQ(game.saved("isTutorialCompleted"), true);
}

TEST_F(TutorialTest, ARunnerPausedWhileFlyingOffStaysInTheAirUntilTheRestart)
{
    fallAtTheSecondTower();
    game.step(30).tap("buttonPause");
    // Taken while the pause holds him, as the place that he must still have 60 frames after the
    // resume.
    const Point place = hero().position();
    EXPECT_EQ(hero().velocity.x, 8);
    game.tap("Resume").waitForScene("TutorialScene").step(60);
    EXPECT_EQ(hero().position(), place);
    EXPECT_FALSE(game.shows("txtResumeCount"));
    waitForJumpBack();
    EXPECT_EQ(hero().x(), 2 * ROOM + 200);
}

TEST_F(TutorialTest, NoRestartBeginsWhileAPauseIsPending)
{
    fallAtTheSecondTower();
    // The same fall is followed by at least 99 silent frames in a test above, so after 92 the
    // restart is still to come when the pause is tapped. The 120 frames after it would be enough
    // for it to sound.
    game.step(92).clearRecords().tap("buttonPause").step(120);
    EXPECT_EQ(timesPlayed("trackStart"), 0);

    game.tap("buttonMenu").waitForScene("MenuScene").step(60);
    EXPECT_FALSE(game.shows("TutorialScene") || game.shows("PauseScene"));
    EXPECT_EQ(game.saved("isTutorialCompleted"), false);
}

} // namespace

} // namespace plinkett
