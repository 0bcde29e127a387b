#include "executable/RealGameTest.h"

namespace plinkett {

namespace {

using BoxAndGrabTest = RealGameTest;

/// Away from the box, which stands in the middle.
constexpr Rect CORNER{0, 0, 300, 120};

TEST_F(BoxAndGrabTest, AnAlertLeavesTheGameActiveAndItsPictureComesBackWhenUncovered)
{
    writeSave(R"({"isTutorialCompleted": true})");
    launchOffline();
    if (IsSkipped()) {
        return;
    }
    const auto window = waitForWindow();
    const auto box = openOfflineAlert(window);
    std::this_thread::sleep_for(500ms);
    const std::size_t picture = desktop.fingerprint(CORNER);

    for (int times = 0; times < 2; ++times) {
        desktop.cover({0, 0, 1136, 640}, true);
        std::this_thread::sleep_for(100ms);
        desktop.cover({}, false);
        waitFor(
            "the picture behind the box", [&] { return desktop.fingerprint(CORNER) == picture; }, 5s);
    }
    desktop.close(box);
    waitFor("the alert to go", [&] { return desktop.find("Plinkett") == window; });

    EXPECT_EQ(closeWindow(), 0);
    EXPECT_THAT(lines("analytics: App"), IsEmpty()) << "no deactivation, and no activation after the box";
}

/// Whether the focus is set on the window, or left to the pointer, as in a bare X session or a kiosk.
class KeyboardHoldTest : public RealGameTest, public testing::WithParamInterface<bool>
{};

TEST_P(KeyboardHoldTest, AHotKeyOrAGlanceAtTheKeyboardLeavesTheGamePlayingAndAScreenLockerStopsIt)
{
    launch();
    const auto window = waitForWindow();
    if (GetParam()) {
        desktop.focus(window);
    } else {
        // Until it tells, because the game takes the focus as its window opens.
        waitFor("the deactivation", [this] {
            desktop.leaveFocusToPointer();
            return !lines("analytics: App Deactivated").empty();
        });
    }
    // Which also wakes a game that lost the focus.
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    const std::size_t deactivations = lines("analytics: App Deactivated").size();
    const std::size_t activations = lines("analytics: App Activated").size();
    ASSERT_EQ(activations, deactivations);

    desktop.takeHotKey("F12");
    desktop.pressKey("F12", 100ms);
    // Released as the game looks whether a key is down, now and then.
    for (int times = 0; times < 3; ++times) {
        desktop.pressKey("F12", 1000ms);
        desktop.pressKey("F12", 1500ms);
    }
    for (int times = 0; times < 3; ++times) {
        desktop.holdKeyboard(true);
        std::this_thread::sleep_for(200ms);
        desktop.holdKeyboard(false);
    }
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(lines("analytics: App").size(), deactivations + activations);

    // A screen locker's window takes the pointer from the game's too.
    desktop.cover({0, 0, 1136, 640}, true);
    const auto heldAt = std::chrono::steady_clock::now();
    desktop.holdKeyboard(true);
    waitForEvent("App Deactivated", deactivations + 1);
    EXPECT_LT(std::chrono::steady_clock::now() - heldAt, 1s);
    // As a password is typed into a screen locker; longer than the game sleeps while it is stopped.
    desktop.pressKey("a", 2500ms);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(lines("analytics: App Activated").size(), activations);
    desktop.holdKeyboard(false);
    desktop.cover({}, false);
    waitForEvent("App Activated", activations + 1);
    EXPECT_EQ(closeWindow(), 0);
}

INSTANTIATE_TEST_SUITE_P(WhoeverSetsTheFocus, KeyboardHoldTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& a_focus) {
                             return a_focus.param ? "OnTheWindow" : "ToThePointer";
                         });

} // namespace

} // namespace plinkett
