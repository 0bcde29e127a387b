#include "executable/RealGameTest.h"

#include <unistd.h>

namespace plinkett {

namespace {

using BoxAndGrabTest = RealGameTest;

/// The same place in the main menu and in the options, which is the last button of their rows.
constexpr Point OPTIONS_AND_FACEBOOK{989, 545};
/// Away from the box, which stands in the middle.
constexpr Rect CORNER{0, 0, 300, 120};

TEST_F(BoxAndGrabTest, AnAlertLeavesTheGameActiveAndItsPictureComesBackWhenUncovered)
{
    writeSave(R"({"isTutorialCompleted": true})");
    // Without a network. A user who is not root may make a network of their own only as its root.
    launcher = {"unshare", "--net"};
    if (geteuid() != 0) {
        launcher.emplace_back("--map-root-user");
    }
    // A chroot or a container may refuse a new one.
    Texts trial = launcher;
    trial.emplace_back("true");
    Process network(trial, folder / "network");
    waitFor("the network", [&] { return network.exitStatus().has_value(); });
    if (network.exitStatus() != 0) {
        const std::string cause = folder.read("network");
        GTEST_SKIP() << "no network of the game's own can be made here: " << cause.substr(0, cause.find('\n'));
    }
    launch();
    const auto window = waitForWindow();
    clickUntilEvent(OPTIONS_AND_FACEBOOK, "Options button menu clicked");
    clickUntilEvent(OPTIONS_AND_FACEBOOK, "FB Login options no network");
    VirtualDesktop::WindowId box = 0;
    waitFor("the alert", [&] { return (box = desktop.find("Plinkett")) != window && box != 0; });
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

TEST_F(BoxAndGrabTest, AHotKeyOrAGlanceAtTheKeyboardLeavesTheGamePlayingAndALongerHoldStopsIt)
{
    launch();
    desktop.focus(waitForWindow());
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    desktop.takeHotKey("F12");
    desktop.pressKey("F12", 100ms);
    desktop.pressKey("F12", 1500ms);
    for (int times = 0; times < 3; ++times) {
        desktop.holdKeyboard(true);
        std::this_thread::sleep_for(200ms);
        desktop.holdKeyboard(false);
    }
    std::this_thread::sleep_for(1s);
    EXPECT_THAT(lines("analytics: App"), IsEmpty());

    const auto heldAt = std::chrono::steady_clock::now();
    desktop.holdKeyboard(true);
    waitForEvent("App Deactivated");
    EXPECT_LT(std::chrono::steady_clock::now() - heldAt, 1s);
    // As a password is typed into a screen locker; longer than the game sleeps while it is stopped.
    desktop.pressKey("a", 2500ms);
    std::this_thread::sleep_for(200ms);
    EXPECT_THAT(lines("analytics: App Activated"), IsEmpty());
    desktop.holdKeyboard(false);
    waitForEvent("App Activated");
    EXPECT_EQ(closeWindow(), 0);
}

} // namespace

} // namespace plinkett
