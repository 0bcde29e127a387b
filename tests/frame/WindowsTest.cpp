/*
 * Checks how WindowManager opens, displaces and closes windows, and which buttons answer
 * meanwhile. A Question has one answer button, and its onClosed() reports through onAnswer to the
 * fixture's list of answers, so that list shows which windows closed and in what order. The hooks
 * onUpdate and onAnswer let a test close or open windows from inside the window's own calls.
 */
#include "frame/assets/Pictures.h"
#include "frame/windows/PromptWindow.h"
#include "frame/windows/WindowManager.h"
#include "support/BlankSceneTest.h"

namespace plinkett {
namespace {

constexpr Point YES{300, 300};

class Question : public PromptWindow
{
public:
    Callback onUpdate;
    Callback onAnswer;
    int updates = 0;

    explicit Question(const char* a_name) : PromptWindow(a_name, 0.4)
    {
        // The button's own callback is empty, because the answer is reported by onClosed().
        addAnswer(makeCenteredImage("buttonReviewYes", YES), [] {});
    }

    void update() override
    {
        PromptWindow::update();
        callIfSet(onUpdate);
        // Written after onUpdate has run, so a window that closes itself there must still exist at
        // this point.
        ++updates;
    }

private:
    void onClosed() override { callIfSet(onAnswer); }
};

class WindowsTest : public BlankSceneTest
{
public:
    Container& scene = startBlank();
    Texts answers;

    Question& open(const char* a_name, const Callback& a_afterAnswer = {})
    {
        const auto window = std::make_shared<Question>(a_name);
        // The name is captured as a bare pointer, so pass a literal or a text that outlives the
        // window.
        window->onAnswer = [this, a_name, a_afterAnswer] {
            answers.emplace_back(a_name);
            callIfSet(a_afterAnswer);
        };
        WindowManager::instance().addWindow(window);
        // The local pointer ends here. The reference stays good only as long as something else,
        // such as the manager, holds the window.
        return *window;
    }
};

TEST_F(WindowsTest, OnlyTheOpenWindowsButtonsAnswer)
{
    ButtonManager::addButton(scene, {0, 0, 10, 10}, onRelease([this] { answers.emplace_back("scene"); }), scene);
    open("question");
    // The first tap hits the scene's button under the window and is ignored. Of the two taps on
    // YES only one counts, and the scene's button answers again after the window has gone, which
    // makes two sounds in all.
    game.tap({5, 5}).step(24).tap(YES).tap(YES).waitForWindow("").step().tap({5, 5});

    EXPECT_THAT(answers, ElementsAre("question", "scene"));
    EXPECT_THAT(game.sounds(), ElementsAre("button", "button"));
}

TEST_F(WindowsTest, AWindowMayCloseItselfFromItsOwnUpdate)
{
    Question& window = open("question", [] { WindowManager::instance().finishWindow(); });
    const Lifetime::Watch watch = window.lifetime().watch();
    // Leaving twice in one update must still give one answer, and that answer calls finishWindow()
    // while update() is running.
    window.onUpdate = [&window] {
        window.exit();
        window.exit();
    };

    game.step();
    EXPECT_THAT(answers, ElementsAre("question"));
    EXPECT_FALSE(watch.isAlive());
    EXPECT_EQ(scene.parent()->parent()->children().size(), 1U) << "the dimmer has gone too";
}

TEST_F(WindowsTest, ADisplacedWindowAnswersOnceAndLeavesNoButtonOrSlideBehind)
{
    // Holding the displaced window keeps it alive, so its place can be compared later. It is
    // caught five frames after opening, and a slide left running would change its y.
    const auto kept = open("first").shared_from_this();
    game.step(5);
    const double y = kept->y();
    open("second").exit();

    game.step(60).tap(YES).step(60);
    EXPECT_THAT(answers, ElementsAre("first", "second"));
    EXPECT_EQ(kept->y(), y);
    EXPECT_THAT(game.sounds(), IsEmpty());
}

TEST_F(WindowsTest, AWindowOpenedByTheDisplacedOnesAnswerIsNotLost)
{
    // Opening "newcomer" closes "first", whose answer opens "follow-up" in the middle of that
    // call. The follow-up is shown first and the newcomer waits its turn.
    open("first", [this] { open("follow-up"); });
    open("newcomer");
    EXPECT_EQ(game.window(), "follow-up");

    game.tap("buttonReviewYes").waitForWindow("newcomer").tap("buttonReviewYes").waitForWindow("");
    EXPECT_THAT(answers, ElementsAre("first", "follow-up", "newcomer"));
}

} // namespace
} // namespace plinkett
