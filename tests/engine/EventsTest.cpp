/*
 * Feeds pointer events, emits and whole frames to the engine and checks what comes out, and in
 * which order. In the touch tests, events wait in a TouchInput until advance() turns them into the
 * one phase that touch() shows for that frame. Where a test calls advance() between its events
 * therefore decides what it checks. The stage test drives the same input through step(), together
 * with a task, listeners and a tween.
 */
#include "engine/display/Stage.h"

#include <gmock/gmock.h>

namespace plinkett {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::ElementsAreArray;

std::vector<TouchPhase> nextPhases(TouchInput& a_input, int a_frames)
{
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < a_frames; ++frame) {
        a_input.advance();
        phases.push_back(a_input.touch().phase);
    }
    return phases;
}

TEST(TouchTest, ShowsOnePhaseAFrameAndNeverFallsBehind)
{
    struct Case
    {
        std::string_view what;
        std::function<void(TouchInput&)> events;
        std::vector<TouchPhase> phases;
        Point end;
    };
    const std::array<Case, 5> cases{{
        {"a click shorter than a frame",
         [](TouchInput& a_input) {
             // A move with no finger down leaves no trace: the first frame is Began, and the
             // position ends at 1, 1 and not at 9, 9.
             a_input.move({9, 9});
             a_input.press({1, 1});
             a_input.release({1, 1});
         },
         {Began, Ended, Ended},
         {1, 1}},
        {"a drag shorter than a frame, whose moves make one",
         [](TouchInput& a_input) {
             a_input.press({1, 1});
             // One by one, these four events would take four frames. The two moves merge, so the
             // release already shows in the third, at its own 5, 5.
             a_input.move({3, 3});
             a_input.move({4, 4});
             a_input.release({5, 5});
         },
         {Began, Moved, Ended},
         {5, 5}},
        {"a burst of clicks, which collapses into the last",
         [](TouchInput& a_input) {
             // No frame passes during the burst. One by one, 501 clicks would take 1002 frames.
             for (int click = 0; click < 500; ++click) {
                 a_input.press({1, 1});
                 a_input.release({1, 1});
             }
             a_input.press({2, 2});
             a_input.release({2, 2});
         },
         {Began, Ended, Ended},
         {2, 2}},
        {"a click that comes before the release of the one before is shown",
         [](TouchInput& a_input) {
             a_input.press({1, 1});
             a_input.advance();
             // The first press has been shown, its release has not. The next frame goes straight
             // to the second Began, so the first touch shows no Ended.
             a_input.release({1, 1});
             a_input.press({2, 2});
             a_input.release({2, 2});
         },
         {Began, Ended, Ended},
         {2, 2}},
        {"a press that comes then, and is held",
         [](TouchInput& a_input) {
             a_input.press({1, 1});
             a_input.advance();
             a_input.release({1, 1});
             a_input.press({2, 2});
         },
         {Began, Stationary, Stationary},
         {2, 2}},
    }};
    for (const Case& each : cases) {
        TouchInput input;
        each.events(input);
        EXPECT_THAT(nextPhases(input, 3), ElementsAreArray(each.phases)) << each.what;
        EXPECT_EQ(input.touch().position, each.end) << each.what;
    }
}

TEST(TouchTest, AMoveGivesWhereTheFingerWasInTheFrameBefore)
{
    TouchInput input;
    input.press({1, 1});
    input.advance();
    input.move({2, 2});
    input.move({3, 3});
    input.advance();
    EXPECT_EQ(input.touch().position, (Point{3, 3}));
    // Measured from the position of the last frame, 1, 1, and not from the event before, 2, 2.
    EXPECT_EQ(input.touch().previousPosition, (Point{1, 1}));
}

TEST(TouchTest, ACancelledTouchNeverEnds)
{
    TouchInput input;
    input.press({});
    input.advance();
    input.cancel();
    // The finger lifts after the cancel, which must not turn Cancelled into Ended.
    input.release({});
    EXPECT_THAT(nextPhases(input, 2), ElementsAre(Cancelled, Cancelled));

    input.press({});
    input.cancel();
    // No frame had shown this press, so its cancel leaves nothing to report.
    EXPECT_FALSE(input.advance());
}

TEST(TouchTest, ANewScreenSeesNoTouchMadeBeforeItButAFingerHeldFromBefore)
{
    struct Case
    {
        std::string_view what;
        std::function<void(TouchInput&)> before;
        std::function<void(TouchInput&)> after;
        std::vector<TouchPhase> phases;
    };
    const std::array<Case, 5> cases{{
        {"a waiting click is forgotten",
         [](TouchInput& a_input) {
             a_input.press({});
             a_input.release({});
         },
         [](TouchInput&) {},
         {Cancelled, Cancelled}},
        {"a release that waits ends the touch with nothing pressed",
         [](TouchInput& a_input) {
             a_input.press({});
             a_input.advance();
             // Merely dropping this release would leave the shown touch down for good, so it turns
             // to Cancelled.
             a_input.release({});
         },
         [](TouchInput&) {},
         {Cancelled, Cancelled}},
        {"a waiting press is forgotten, and so is its release",
         [](TouchInput& a_input) { a_input.press({}); },
         [](TouchInput& a_input) { a_input.release({}); },
         {Cancelled, Cancelled}},
        {"a press that waits behind a finger shown as held is forgotten, and so is its release",
         [](TouchInput& a_input) {
             a_input.press({});
             a_input.advance();
             a_input.release({});
             // The finger now down is not the one last shown, so its later release must not end
             // the shown touch.
             a_input.press({1, 1});
         },
         [](TouchInput& a_input) {
             a_input.release({1, 1});
         },
         {Cancelled, Cancelled}},
        {"a finger held from before moves and lifts",
         [](TouchInput& a_input) {
             a_input.press({});
             a_input.advance();
             // No release waits here, so the touch outlives dropWaiting() and its move still
             // shows.
             a_input.move({1, 1});
         },
         [](TouchInput& a_input) { a_input.release({}); },
         {Moved, Ended}},
    }};
    for (const Case& each : cases) {
        TouchInput input;
        each.before(input);
        input.dropWaiting();
        each.after(input);
        EXPECT_THAT(nextPhases(input, 2), ElementsAreArray(each.phases)) << each.what;
    }
}

TEST(SignalTest, ListenersRunInOrderAndMayChangeTheListOrDestroyIt)
{
    auto signal = std::make_unique<Signal<>>();
    std::string heard;
    std::array<Subscription, 4> listeners;
    listeners[0] = signal->listen([&] {
        // The running listener cancels itself yet goes on using its captures, so its function has
        // to live until it returns. Listener 1 is cancelled before its turn and stays silent.
        listeners[0].cancel();
        listeners[1].cancel();
        // Added during an emit, it first runs in the next one: the first emit gives "ac", the
        // second adds "cd".
        listeners[3] = signal->listen([&] { heard += 'd'; });
        heard += 'a';
    });
    listeners[1] = signal->listen([&] { heard += 'b'; });
    listeners[2] = signal->listen([&] {
        heard += 'c';
        // True in the second emit, at "acc". Listener 3 still gets its turn after the signal is
        // gone.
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
    // Weak, so the test does not keep the container alive and expired() tells when the stage lets
    // go.
    const std::weak_ptr<Container> leaving = stage.add<Container>();
    std::vector<std::string> order;
    stage.post([&] {
        order.emplace_back("task");
        stage.retire(*leaving.lock());
    });
    stage.touchInput().press({});
    const Subscription frames = stage.frameEntered.listen([&] { order.emplace_back("frame"); });
    const Subscription touches = stage.touched.listen([&](const Touch&) { order.emplace_back("touch"); });
    // A tween of no length completes within the one step, after the frame listeners, and still
    // finds the retired container alive.
    stage.tweenFacility().tween(stage, 0).onComplete([&] { order.emplace_back(leaving.expired() ? "gone" : "kept"); });

    stage.step(1);
    EXPECT_THAT(order, ElementsAre("task", "touch", "frame", "kept"));
    EXPECT_TRUE(leaving.expired());
}

} // namespace
} // namespace plinkett
