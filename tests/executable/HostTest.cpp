#include "executable/RealGameTest.h"

#include <fstream>
#include <set>

namespace plinkett {

namespace {

using HostTest = RealGameTest;

TEST_F(HostTest, WithNoWindowManagerAClickWakesTheGameThatLostTheFocus)
{
    launch();
    waitForWindow();
    // Until it tells, because the game takes the focus as its window opens.
    waitFor("the deactivation", [this] {
        desktop.focus(0);
        return !lines("analytics: App Deactivated").empty();
    });
    // The test's desktop has no window manager, which would give the focus back to a window clicked on.
    desktop.click(PLAY_BUTTON);
    waitForEvent("App Activated");
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");

    EXPECT_EQ(closeWindow(), 0);
}

TEST_F(HostTest, TheSoftwareRendererShowsItsPicturesOnX11WithoutLoadingGl)
{
    constexpr Rect PLAY{500, 200, 136, 140};
    launch({"SDL_RENDER_DRIVER=software"});
    waitForWindow();
    const std::size_t before = desktop.fingerprint(PLAY);
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    waitFor("the menu to show", [&] { return desktop.fingerprint(PLAY) != before; });

    // This X server has GL, to which SDL would hand each picture of its software renderer, at a cost.
    std::ifstream maps("/proc/" + std::to_string(game->id()) + "/maps");
    std::set<std::string> libraries;
    for (std::string line; std::getline(maps, line);) {
        if (line.find("libGL") != std::string::npos || line.find("_dri.so") != std::string::npos) {
            libraries.insert(line.substr(line.rfind(' ') + 1));
        }
    }
    EXPECT_THAT(libraries, IsEmpty());
    EXPECT_EQ(closeWindow(), 0);
}

} // namespace

} // namespace plinkett
