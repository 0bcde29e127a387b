#include "executable/RealGameTest.h"

#include <csignal>
#include <fstream>

namespace plinkett {

namespace {

namespace fs = std::filesystem;
using ExecutableTest = RealGameTest;

TEST_F(ExecutableTest, ReachesTheMenuWithoutAnAudioDeviceAndSavesWhenClosed)
{
    launch({"SDL_AUDIODRIVER=none"});
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    fs::remove(folder / SAVE_FILE);

    EXPECT_EQ(closeWindow(), 0);
    EXPECT_EQ(saved("level"), 1);
    EXPECT_EQ(lines("No audio device").size(), 1U);
}

TEST_F(ExecutableTest, ASoundSystemWithNoDeviceIsOneLine)
{
    const fs::path emptySettings = folder / "alsa.conf";
    std::ofstream{emptySettings};
    launch({"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=" + emptySettings.string()});
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");

    EXPECT_EQ(closeWindow(), 0);
    EXPECT_EQ(lines("No audio device").size(), 1U);
    EXPECT_THAT(lines("ALSA lib"), IsEmpty());
}

TEST_F(ExecutableTest, FollowsTheFocusAndEndsInOrderOnASignalWhileStopped)
{
    launch();
    const auto window = waitForWindow();
    // Until it tells, because the game takes the focus as its window opens.
    waitFor("the deactivation", [this] {
        desktop.focus(0);
        return !lines("analytics: App Deactivated").empty();
    });
    desktop.focus(window);
    waitForEvent("App Activated");
    desktop.focus(0);
    waitForEvent("App Deactivated", 2);
    fs::remove(folder / SAVE_FILE);

    game->signal(SIGTERM);
    EXPECT_EQ(waitForExit(), 0);
    EXPECT_EQ(saved("level"), 1);
    EXPECT_EQ(lines("analytics: App").size(), 3U);
}

TEST_F(ExecutableTest, ClicksFindTheirButtonInAnUprightWindow)
{
    writeSave(R"({"isTutorialCompleted": true})");
    launch();
    // The stage is then at half its size, 160 pixels down.
    desktop.place(waitForWindow(), {0, 0, 568, 640});
    clickUntilEvent(Point{989, 545} * 0.5 + Point{0, 160}, "Options button menu clicked");
}

TEST_F(ExecutableTest, PlaysIntoARunOnTheSoftwareRenderer)
{
    constexpr Rect PAVEMENT{400, 450, 700, 20};
    launch({"SDL_RENDER_DRIVER=software"});
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    waitForEvent("User is playing game");
    const std::size_t look = desktop.fingerprint(PAVEMENT);
    waitFor("the pavement to move", [&] { return desktop.fingerprint(PAVEMENT) != look; });

    EXPECT_EQ(closeWindow(), 0);
}

TEST_F(ExecutableTest, NoDisplayIsAnError)
{
    launch({"DISPLAY="});
    EXPECT_EQ(waitForExit(), 1);
    EXPECT_THAT(lines("error: "), ElementsAre(HasSubstr("no display")));
}

TEST_F(ExecutableTest, ADamagedAssetIsOneErrorAndLeavesTheSaveAlone)
{
    struct Case
    {
        const char* file;
        std::uintmax_t size;
        const char* error;
    };
    const Case cases[]{
        {"sprites/heroSheet.png", 1000, "sprites/heroSheet.png: "},
        // Sparse, so it takes no room on the disk; it must not be read into memory either.
        {"sprites/spriteSheet.png", std::uintmax_t{100} << 30,
         "sprites/spriteSheet.png: the file is 107374182400 bytes"},
    };
    fs::copy(std::exchange(executable, folder / "game"), folder / "game");
    for (const auto& [file, size, error] : cases) {
        SCOPED_TRACE(file);
        fs::remove_all(folder / "assets");
        fs::copy(PLINKETT_ASSETS, folder / "assets", fs::copy_options::recursive);
        fs::resize_file(folder / "assets" / file, size);
        writeSave(R"({"stars": 7})");
        launch();

        desktop.close(waitForWindow("Plinkett cannot go on"));
        EXPECT_EQ(waitForExit(), 1);
        EXPECT_THAT(lines("error: "), ElementsAre(StartsWith("error: " + std::string(error))));
        EXPECT_EQ(folder.read(SAVE_FILE), R"({"stars": 7})");
    }
}

} // namespace

} // namespace plinkett
