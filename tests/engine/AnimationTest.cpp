/*
 * Advances a clock by hand, frame by frame, and checks when tweens and clips change their target
 * and call back. Callbacks write into a shared log, so a test sees both whether they ran and in
 * which order. Several tests destroy a target, an owner, a clock or a tween while it is in use.
 */
#include "engine/animation/Clock.h"
#include "engine/display/Clip.h"
#include "engine/display/Quad.h"

#include <gmock/gmock.h>

namespace plinkett {
namespace {

using testing::ElementsAre;

class AnimationTest : public testing::Test
{
public:
    Clock clock;
    std::shared_ptr<Quad> box = std::make_shared<Quad>(10, 10, BLACK);
    std::vector<std::string> log;

    void advance(int a_frames)
    {
        for (int frame = 0; frame < a_frames; ++frame) {
            clock.advance(1.0 / 60);
        }
    }

    // The text is copied into the callback, which may run long after the argument is gone.
    Callback note(const std::string& a_text)
    {
        return [this, a_text] { log.push_back(a_text); };
    }
};

TEST_F(AnimationTest, ARoundDurationTakesExactlyItsFramesAndEndsOnItsValue)
{
    // Sixtieths of a second are not exact in binary, so their sum may fall just short of the
    // duration. A tween of 0.2 seconds must still end on frame 12, neither 11 nor 13.
    for (const auto& [seconds, frames] : {std::pair{0.2, 12}, {0.25, 15}, {0.3, 18}, {0.4, 24}, {1, 60}, {7, 420}}) {
        log.clear();
        clock.tween(*box, seconds, Easing::EaseOutBack).x(seconds).onComplete(note("done"));
        advance(frames - 1);
        EXPECT_TRUE(log.empty()) << seconds;
        advance(1);
        EXPECT_THAT(log, ElementsAre("done")) << seconds;
        EXPECT_EQ(box->x(), seconds);
    }
}

TEST_F(AnimationTest, EasingsRunFromZeroToOneWithoutAJump)
{
    using enum Easing;
    // Half way, EaseIn gives 0.5 cubed = 0.125 and EaseOut its mirror image, 0.875. EaseOutBack is
    // already past its goal there.
    const std::pair<Easing, double> halfWay[]{
        {Linear, 0.5}, {EaseIn, 0.125}, {EaseOut, 0.875}, {EaseOutBounce, 0.765625}, {EaseOutBack, 1.0876975}};
    for (const auto& [easing, share] : halfWay) {
        EXPECT_NEAR(ease(easing, 0), 0, 1e-9);
        EXPECT_NEAR(ease(easing, 0.5), share, 1e-9);
        EXPECT_NEAR(ease(easing, 1), 1, 1e-9);
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(ease(easing, step / 1000.0), ease(easing, (step + 1) / 1000.0), 0.01);
        }
    }
}

TEST_F(AnimationTest, ADelayedTweenStartsFromWhereItsTargetIsByThen)
{
    clock.tween(*box, 1).x(200).delay(0.5).onStart(note("start"));
    advance(30);
    EXPECT_TRUE(log.empty());

    // Moved during the delay: the tween must run from 100 to 200 and stand at 150 after half its
    // second, not start from the 0 it was created at.
    box->setX(100);
    advance(30);
    EXPECT_THAT(log, ElementsAre("start"));
    EXPECT_NEAR(box->x(), 150, 1e-6);
}

TEST_F(AnimationTest, ATweenThatOutlivesItsTargetOrOwnerIsDropped)
{
    const auto survivor = std::make_shared<Quad>(1, 1, BLACK);
    auto owner = std::make_unique<Lifetime>();
    clock.tween(*box, 1).x(60).onComplete(note("target"));
    clock.tween(*survivor, 1).x(60).ownedBy(*owner).onComplete(note("owner"));
    advance(10);

    // The fixture holds the only owning pointer to the box, so this destroys the target. The
    // survivor stays at 10, where 10 of 60 frames had brought it.
    box.reset();
    owner.reset();
    advance(60);
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(survivor->x(), 10, 1e-6);
}

TEST_F(AnimationTest, ATweenMayOutliveItsClock)
{
    Tween tween;
    {
        Clock shortLived;
        tween.reset(*box, 1).x(5).playOn(shortLived);
    }
    tween.playOn(clock);
    advance(60);
    EXPECT_EQ(box->x(), 5);
}

TEST_F(AnimationTest, CallbacksMayDestroyAndStartTweensOfTheAdvancingClock)
{
    auto selfDestroying = std::make_unique<Tween>();
    auto victim = std::make_unique<Tween>();
    // Destroyed in its own onStart, the tween must not go on to set x to 1.
    selfDestroying->reset(*box, 0).x(1).onStart([&] { selfDestroying.reset(); }).playOn(clock);
    clock.tween(*box, 0).onComplete([&] {
        // The victim is still waiting for its turn in the same advance and must be skipped. The
        // tween added next is left for a later advance, which is why the first one logs only
        // "last".
        victim.reset();
        clock.tween(*box, 0).onComplete(note("added"));
    });
    victim->reset(*box, 0).onComplete(note("victim")).playOn(clock);
    clock.tween(*box, 0).onComplete(note("last"));

    advance(1);
    EXPECT_THAT(log, ElementsAre("last"));
    EXPECT_EQ(box->x(), 0);
    advance(2);
    EXPECT_THAT(log, ElementsAre("last", "added"));
}

TEST_F(AnimationTest, PausingHoldsATweenAndFinishingRunsWhatIsDue)
{
    Tween tween;
    tween.reset(*box, 1).y(60).delay(1).onStart(note("start")).onComplete(note("done")).playOn(clock);
    clock.pause();
    advance(200);
    clock.resume();
    advance(1);
    EXPECT_TRUE(log.empty());

    // Finishing skips the rest of the delay and runs both callbacks in order. The second call must
    // not run them again.
    tween.finish();
    tween.finish();
    EXPECT_EQ(box->y(), 60);
    EXPECT_THAT(log, ElementsAre("start", "done"));
}

TEST_F(AnimationTest, AClipShowsEachFrameForItsTimeThenLoopsOrStays)
{
    const std::array<SubTexture, 3> pictures{{{"a"}, {"b"}, {"c"}}};
    // At 30 pictures a second each lasts two frames of the clock. The first "a" appears once
    // because a frame has passed before the first look, and "!" comes before the picture as the
    // clip completes inside the advance.
    for (const auto& [isLooping, expected] : {std::pair{true, "abbcc!aabbcc!aa"}, {false, "abbcc!cccccccc"}}) {
        Clip clip({&pictures[0], &pictures[1], &pictures[2]}, 30);
        clip.setLooping(isLooping);
        std::string shown;
        const Subscription ends = clip.completed.listen([&shown] { shown += '!'; });
        clock.add(clip);
        for (int frame = 0; frame < 13; ++frame) {
            advance(1);
            shown += clip.picture().name;
        }
        EXPECT_EQ(shown, expected);
    }
}

} // namespace
} // namespace plinkett
