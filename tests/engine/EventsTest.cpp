#include "engine/display/Stage.h"

#include <gmock/gmock.h>

namespace plinkett {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

std::vector<TouchPhase> nextPhases(TouchInput& a_input, int a_frames)
{
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < a_frames; ++frame) {
        a_input.advance();
        phases.push_back(a_input.touch().phase);
    }
    return phases;
}

TEST(TouchTest, ShowsOnePhaseAFrameHoweverFastTheEventsCome)
{
    TouchInput input;
    input.move({9, 9});
    input.press({1, 1});
    input.release({1, 1});
    input.press({2, 2});
    input.move({3, 3});
    input.move({4, 4});
    EXPECT_THAT(nextPhases(input, 5), ElementsAre(Began, Ended, Began, Moved, Stationary));
    EXPECT_EQ(input.touch().position, (Point{4, 4}));
    EXPECT_EQ(input.touch().previousPosition, (Point{2, 2}));
}

TEST(TouchTest, ACancelledTouchNeverEnds)
{
    TouchInput input;
    input.press({});
    input.advance();
    input.cancel();
    input.release({});
    EXPECT_THAT(nextPhases(input, 2), ElementsAre(Cancelled, Cancelled));

    input.press({});
    input.cancel();
    EXPECT_FALSE(input.advance());
}

TEST(SignalTest, ListenersRunInOrderAndMayChangeTheListOrDestroyIt)
{
    auto signal = std::make_unique<Signal<>>();
    std::string heard;
    std::array<Subscription, 4> listeners;
    listeners[0] = signal->listen([&] {
        listeners[0].cancel();
        listeners[1].cancel();
        listeners[3] = signal->listen([&] { heard += 'd'; });
        heard += 'a';
    });
    listeners[1] = signal->listen([&] { heard += 'b'; });
    listeners[2] = signal->listen([&] {
        heard += 'c';
        if (heard.size() > 2) {
            signal.reset();
        }
    });

    signal->emit();
    signal->emit();
    EXPECT_EQ(heard, "accd");
}

TEST(StageTest, AFrameRunsInOrderAndKeepsWhatWasRetiredUntilItsEnd)
{
    Stage stage(100, 100);
    const std::weak_ptr<Container> leaving = stage.add<Container>();
    std::vector<std::string> order;
    stage.post([&] {
        order.emplace_back("task");
        stage.retire(*leaving.lock());
    });
    stage.touchInput().press({});
    const Subscription frames = stage.frameEntered.listen([&] { order.emplace_back("frame"); });
    const Subscription touches = stage.touched.listen([&](const Touch&) { order.emplace_back("touch"); });
    stage.tweenFacility().tween(stage, 0).onComplete([&] { order.emplace_back(leaving.expired() ? "gone" : "kept"); });

    stage.step(1);
    EXPECT_THAT(order, ElementsAre("task", "touch", "frame", "kept"));
    EXPECT_TRUE(leaving.expired());
}

} // namespace
} // namespace plinkett
