/*
 * Checks SoundManager and Audio against the headless mixer, which lists the channels that play and
 * their gain. The tests start sounds, let time pass with mixer.skip() followed by a frame, and
 * then look at what is left playing and how loud it is.
 */
#include "support/BlankSceneTest.h"

namespace plinkett {
namespace {

class SoundManagerTest : public BlankSceneTest
{
public:
    void SetUp() override { startBlank(); }

    // Expects exactly one channel, so stop other sounds before calling it. With none playing,
    // at(0) throws.
    double gainOfOnlyChannel() const
    {
        EXPECT_EQ(game.mixer.playing().size(), 1U);
        return game.mixer.playing().at(0).gain;
    }
};

TEST_F(SoundManagerTest, ARepeatDelayOfFourPlaysInEveryFourthFrame)
{
    std::vector<std::size_t> plays;
    for (int frame = 0; frame < 5; ++frame) {
        SoundManager::playSound("starPickup", 4);
        // sounds() keeps growing, so these are running totals: the effect starts in the first
        // frame and again in the fifth.
        plays.push_back(game.step().sounds().size());
    }
    EXPECT_THAT(plays, ElementsAre(1, 1, 1, 1, 2));
    game.stepUntil([] { return !SoundManager::getSound("starPickup").isPlaying(); });
}

TEST_F(SoundManagerTest, SwitchingSoundOffStopsTheMusicAndRemembersIt)
{
    SoundManager::loopMusic("musicGame1");
    SoundManager::setSoundOn(false);
    // Neither a loop asked for while the sound is off nor the stop after it may replace the
    // remembered music. That is why musicGame1 is the one that returns.
    SoundManager::loopMusic("musicGame2");
    SoundManager::stopMusic();
    EXPECT_EQ(game.mixer.volume(), 0);

    SoundManager::setSoundOn(true);
    EXPECT_THAT(game.mixer.playing(), IsEmpty());
    SoundManager::playLastMusic();
    EXPECT_THAT(game.sounds(), ElementsAre("musicGame1", "musicGame1"));
    EXPECT_EQ(game.mixer.volume(), 1);
}

TEST_F(SoundManagerTest, AtTheEndOfARoundAnEffectKeepsItsFadeAndMusicForgetsIt)
{
    Audio& car = SoundManager::getSound("car");
    car.loop();
    car.setVolumeFactor(0.5);
    game.mixer.skip(600);
    game.step();
    // The car's full gain is 0.7, so a factor of 0.5 gives 0.35, and this lasts into the next
    // round until loop() is called again. Music at 0.2 drops to 0.1 and is back at 0.2 after its
    // round.
    EXPECT_DOUBLE_EQ(gainOfOnlyChannel(), 0.35);
    car.loop();
    EXPECT_DOUBLE_EQ(gainOfOnlyChannel(), 0.7);
    SoundManager::stopSound("car");

    SoundManager::loopMusic("musicMenu");
    SoundManager::getCurrentMusic()->setVolumeFactor(0.5);
    EXPECT_DOUBLE_EQ(gainOfOnlyChannel(), 0.1);
    game.mixer.skip(600);
    game.step();
    EXPECT_DOUBLE_EQ(gainOfOnlyChannel(), 0.2);
}

TEST_F(SoundManagerTest, PlayingALoopingEffectOnceLeavesTheLoopWithinReach)
{
    Audio& car = SoundManager::getSound("car");
    car.loop();
    car.play();
    EXPECT_EQ(game.mixer.playing().size(), 2U) << "the loop goes on under the single play";
    SoundManager::stopAll();
    // A single play would have run out by now, so anything still heard would be a loop that
    // stopAll() did not reach.
    game.mixer.skip(600);
    game.step();
    EXPECT_THAT(game.mixer.playing(), IsEmpty());
}

} // namespace
} // namespace plinkett
