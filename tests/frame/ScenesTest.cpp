/*
 * Checks the order in which SceneManager adds, runs and drops scenes, and the fade and busy wheel
 * that lie over them on the stage. LoggingScene writes a line to the fixture's log when it is
 * added, left or given a frame, so most tests compare the whole log and thereby the order of the
 * calls. Counting the children of the stage shows whether an overlay has been taken away again.
 */
#include "engine/display/Stage.h"
#include "frame/GameHelper.h"
#include "frame/GameSettings.h"
#include "frame/scenes/LoadingWheel.h"
#include "support/BlankSceneTest.h"

namespace plinkett {
namespace {

class LoggingScene : public BlankScene
{
public:
    LoggingScene(const char* a_name, Texts& a_log) : BlankScene(a_name), _log(a_log) {}

    void onAdd() override { _log.push_back(name() + " added"); }
    void onExit() override { _log.push_back(name() + " left"); }

    void onFrame() override
    {
        BlankScene::onFrame();
        _log.push_back(name() + " frame");
    }

private:
    // A reference to the fixture's list, so a scene must not be called after the fixture has gone.
    Texts& _log;
};

class ScenesTest : public BlankSceneTest
{
public:
    Texts log;

    void SetUp() override { startBlank(); }

    static SceneManager& scenes() { return SceneManager::instance(); }
    std::shared_ptr<BaseScene> make(const char* a_name) { return std::make_shared<LoggingScene>(a_name, log); }
    static const Container::Children& stageChildren() { return GameHelper::stageRef->children(); }
};

TEST_F(ScenesTest, ASceneReplacedFromItsOwnButtonLivesToTheEndOfTheFrame)
{
    scenes().replaceScene(make("old"));
    BaseScene& old = *scenes().currentScene();
    // The watch tells whether the scene still exists without keeping it alive. After the tap the
    // reference old must not be used any more.
    const Lifetime::Watch watch = old.lifetime().watch();
    ButtonManager::addButton(*old.add<Container>(), {0, 0, 10, 10},
                             onRelease([this] { scenes().replaceScene(make("new")); }), old);

    game.tap({5, 5});
    // The button acts in the middle of a frame: the old scene is left and the new one added, and
    // then the old one still gets the rest of its frame. Destroying it at once would pull it away
    // from under its own callback.
    EXPECT_THAT(log, ElementsAre("old added", "old frame", "old left", "new added", "old frame"));
    EXPECT_FALSE(watch.isAlive());
    EXPECT_THAT(ButtonManager::liveButtons(), IsEmpty());
}

TEST_F(ScenesTest, ACoveredSceneGetsNoFramesAndIsAddedAgainWhenUncovered)
{
    const auto below = make("below");
    scenes().replaceScene(below);
    // Popping the last scene does nothing, which the log shows by having no "below left".
    scenes().popScene();
    scenes().pushScene(make("first"));
    // Replacing changes the top scene only. The covered one is not told, and returns when "second"
    // is popped.
    scenes().replaceScene(make("second"));
    game.step();
    EXPECT_FALSE(below->isVisible());

    scenes().popScene();
    EXPECT_TRUE(below->isVisible());
    EXPECT_EQ(below->parent()->children().size(), 1U);
    EXPECT_THAT(log, ElementsAre("below added", "first added", "first left", "second added", "second frame",
                                 "second left", "below added"));
}

TEST_F(ScenesTest, ADelayedSceneGetsItsFirstFrameInTheUpdateThatAddsIt)
{
    scenes().replaceSceneWithDelay(make("dropped"), 2);
    // A second delayed scene takes the place of the first. Four frames go past the delay of 2 with
    // an empty log, and the fifth both adds "late" and runs it.
    scenes().replaceSceneWithDelay(make("late"), 5);
    game.step(4);
    EXPECT_THAT(log, IsEmpty());
    game.step();
    EXPECT_THAT(log, ElementsAre("late added", "late frame"));
}

TEST_F(ScenesTest, TheFadeRunsThroughAPauseAndANewOneDropsTheOldCallbacks)
{
    const auto note = [this](const char* a_text) { return [this, a_text] { log.emplace_back(a_text); }; };
    scenes().fadeScreen(note("dropped"), note("dropped"));
    game.step(10);
    scenes().fadeScreen(note("black"), note("clear"), 0.6);
    // Pausing the tweens must not hold up the fade. Its 0.6 seconds are 36 frames, 18 to black and
    // 18 back, and the new fade has dropped both callbacks of the first.
    tweenFacility().pause();

    EXPECT_EQ(game.stepUntil([this] { return !log.empty(); }), 18);
    EXPECT_EQ(stageChildren().back()->alpha(), 1);
    EXPECT_EQ(game.stepUntil([this] { return log.size() > 1; }), 18);
    EXPECT_THAT(log, ElementsAre("black", "clear"));
    EXPECT_EQ(stageChildren().size(), 1U);
}

TEST_F(ScenesTest, TheBusyWheelTurnsAndIsNeverShownTwice)
{
    // Stopping when no wheel is up must be harmless.
    LoadingWheel::stopWheel();
    LoadingWheel::startWheelAt(STAGE_CENTER);
    game.step(3);
    LoadingWheel::startWheelAt(STAGE_CENTER);
    game.step(5).screenshot("busyWheel");
    // The wheel turns 5 degrees a frame, and 3 + 5 frames make 40. Had the second start begun
    // anew, it would stand at 25.
    EXPECT_NEAR(game.find("loadingCircle")->rotation(), radians(40), 1e-9);

    // The scene and the two children that one wheel adds. A second wheel would raise the count.
    EXPECT_EQ(stageChildren().size(), 3U);
    LoadingWheel::stopWheel();
    EXPECT_EQ(stageChildren().size(), 1U);
}

} // namespace
} // namespace plinkett
