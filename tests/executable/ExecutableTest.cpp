/*
 * Runs the real game as a process on a virtual desktop and checks how it starts, saves, reports
 * trouble and ends. A test prepares the folder and the environment, calls launch(), waits for a
 * window or an analytics line, and then closes the game or sends it a signal. The exit status, the
 * save file and the printed lines give the verdict. The folder outlasts a launch, so a later start
 * meets the save and the lock an earlier one left, while lines are counted for the latest launch.
 */
#include "desktop/storage/SaveFailureAlert.h"
#include "executable/RealGameTest.h"
#include "frame/GameSettings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <regex>

namespace plinkett {

namespace {

namespace fs = std::filesystem;
using ExecutableTest = RealGameTest;

TEST_F(ExecutableTest, ReachesTheMenuWithoutAnAudioDeviceAndSavesWhenClosed)
{
    launch({"SDL_AUDIODRIVER=none"});
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    // The menu saves as it opens. With that file gone, the one read below can only come from
    // closing.
    fs::remove(folder / SAVE_FILE);

    EXPECT_EQ(closeWindow(), 0);
    EXPECT_EQ(saved("level"), 1);
    EXPECT_EQ(lines("No audio device").size(), 1U);
}

TEST_F(ExecutableTest, ASoundSystemWithNoDeviceIsOneLine)
{
    const fs::path emptySettings = folder / "alsa.conf";
    // The temporary stream makes an empty file and closes it at once. With it as its whole
    // configuration, ALSA knows no device.
    std::ofstream{emptySettings};
    launch({"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=" + emptySettings.string()});
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");

    EXPECT_EQ(closeWindow(), 0);
    EXPECT_EQ(lines("No audio device").size(), 1U);
    // The library prints its own complaints with this prefix, and they must not reach the player's
    // terminal.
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
    // Removed once the game stands stopped, so the save below shows that a stopped game still
    // wakes for the signal and saves.
    fs::remove(folder / SAVE_FILE);

    game->signal(SIGTERM);
    EXPECT_EQ(waitForExit(), 0);
    EXPECT_EQ(saved("level"), 1);
    // Deactivated, activated, deactivated: the quit itself adds no line.
    EXPECT_EQ(lines("analytics: App").size(), 3U);
}

TEST_F(ExecutableTest, StopsWhileTheKeyboardIsHeldElsewhereOrTheScreenBlank)
{
    launch();
    desktop.focus(waitForWindow());
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    // Each way is a member function that takes true to begin the state and false to end it, so one
    // loop serves both.
    const std::vector<std::pair<const char*, void (VirtualDesktop::*)(bool)>> ways{
        {"keyboard held", &VirtualDesktop::holdKeyboard}, {"screen blank", &VirtualDesktop::blankScreen}};
    for (std::size_t times = 1; const auto& [way, hold] : ways) {
        SCOPED_TRACE(way);
        (desktop.*hold)(true);
        waitForEvent("App Deactivated", times);
        EXPECT_EQ(lines("analytics: App Activated").size(), times - 1);
        (desktop.*hold)(false);
        // The count goes up after its use: the first round waits for one activation and the second
        // for two, as the lines of both rounds add up in one launch.
        waitForEvent("App Activated", times++);
    }
    EXPECT_EQ(closeWindow(), 0);
}

TEST_F(ExecutableTest, AHangUpSavesAndEndsAsAnInterruptDoes)
{
    for (const int signal : {SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        launch();
        clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
        fs::remove(folder / SAVE_FILE);

        // Left to its default action, either signal would end the process at once, with no save
        // and no exit status of 0.
        game->signal(signal);
        EXPECT_EQ(waitForExit(), 0);
        EXPECT_EQ(saved("level"), 1);
    }
}

TEST_F(ExecutableTest, AGameStartedToIgnoreHangUpsIgnoresThem)
{
    // The command starts the game with SIGHUP ignored, and an ignored signal stays so across exec.
    // A game that set its own handler regardless would end here.
    launcher = {"nohup"};
    launch();
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");

    game->signal(SIGHUP);
    // A pass takes the full two seconds, since it has to see that nothing happens.
    EXPECT_FALSE(happensWithin(2s, [this] { return game->exitStatus().has_value(); }));
    game->signal(SIGTERM);
    EXPECT_EQ(waitForExit(), 0);
}

TEST_F(ExecutableTest, AKilledGameLeavesNoMessageBoxThatStopsTheNextOne)
{
    // The trailing comma makes this invalid JSON, which brings up the box about a fresh start.
    writeSave(R"({"stars": 7,})");
    launch();
    waitForWindow(SaveFailureAlert::FRESH_START_TITLE);
    // SIGKILL cannot be caught, so the game gets no chance to take its box down itself.
    game->signal(SIGKILL);
    waitForExit();
    // What follows waits for the next game, not this one that has ended.
    game.reset();

    // The box goes with its game, and with it the game's connection to the display, which the box shared.
    waitFor("the box and the window to go",
            [this] { return desktop.find(SaveFailureAlert::FRESH_START_TITLE) == 0 && desktop.find("Plinkett") == 0; });
    Process next = launchAnother("next output");
    desktop.close(waitForWindow());
    waitFor("the next game to end", [&] { return next.exitStatus().has_value(); });
    EXPECT_EQ(next.exitStatus(), 0);
    EXPECT_THAT(lines("error: ", "next output"), IsEmpty());
    // The unreadable save is still there byte for byte under its new name, after the kill and a
    // second start.
    EXPECT_EQ(folder.read(SAVE_FILE + std::string(".unreadable-1")), R"({"stars": 7,})");
}

TEST_F(ExecutableTest, ALinksOpenerHoldsNoLockOnceTheGameHasEnded)
{
    constexpr Point TWITTER{1008, 252};
    fs::create_directory(folder / "bin");
    // The script writes its process number next to itself and then becomes sleep, which keeps that
    // number. The path to sleep is absolute, because PATH holds nothing but this folder.
    folder.write("bin/xdg-open", "#!/bin/sh\necho $$ >\"$0.process\"\nexec /bin/sleep 60\n");
    fs::permissions(folder / "bin/xdg-open", fs::perms::owner_all);
    writeSave(R"({"isTutorialCompleted": true})");
    launch({"PATH=" + (folder / "bin").string()});
    clickUntilEvent(TWITTER, "MenuScene Twitter button clicked");
    // The shell creates the file before it writes the number, so the wait is for content and not
    // for the file.
    waitFor("the opener", [this] { return !folder.read("bin/xdg-open.process").empty(); });
    EXPECT_EQ(closeWindow(), 0);

    // The opener still sleeps. Had it inherited the lock, this start would be turned away as a
    // second game on the same save.
    launch();
    EXPECT_EQ(closeWindow(), 0);
    EXPECT_THAT(lines("error: "), IsEmpty());
    // Otherwise the sleep would outlast the test by up to a minute.
    kill(std::stoi(folder.read("bin/xdg-open.process")), SIGKILL);
}

TEST_F(ExecutableTest, ASaveThatCannotBeReadForLackOfPermissionIsToldAndLeftAsItIs)
{
    const std::string save = R"({"stars": 7, "isTutorialCompleted": true})";
    writeSave(save);
    playAsAnotherUser();
    // A skip or a fatal failure inside a helper returns from the helper only, so the test has to
    // leave by itself.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    // For root, root's save, as a start under sudo leaves it, in a player's folder; for anyone else, their own closed.
    fs::permissions(folder / SAVE_FILE,
                    geteuid() == 0 ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
    launch();
    desktop.close(waitForWindow(SaveFailureAlert::TITLE));
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    EXPECT_EQ(closeWindow(), 0);

    // Given back after the game has ended, so that the test can read the file.
    fs::permissions(folder / SAVE_FILE, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(folder.read(SAVE_FILE), save);
    // Unlike a save with broken content, one that cannot be opened is not set aside under another
    // name.
    EXPECT_FALSE(fs::exists(folder / (SAVE_FILE + std::string(".unreadable-1"))));
    EXPECT_THAT(lines("Cannot use"), ElementsAre(HasSubstr("Permission denied")));
}

TEST_F(ExecutableTest, ASecondGameOnTheSameSaveSaysSoAndLeavesTheFirstPlaying)
{
    writeSave(R"({"stars": 7})");
    launch();
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    // Read after Play was clicked, when the menu has already made its own save, so a later
    // difference would come from the second game.
    const std::string save = folder.read(SAVE_FILE);

    Process second = launchAnother("second output");
    desktop.close(waitForWindow("Plinkett cannot go on"));
    waitFor("the second game to end", [&] { return second.exitStatus().has_value(); });
    EXPECT_EQ(second.exitStatus(), 1);
    EXPECT_THAT(lines("error: ", "second output"), ElementsAre(HasSubstr("already running")));
    EXPECT_EQ(folder.read(SAVE_FILE), save);
    EXPECT_FALSE(game->exitStatus().has_value());

    // What a crash leaves behind stops no one.
    game->signal(SIGKILL);
    waitForExit();
    launch();
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    EXPECT_EQ(closeWindow(), 0);
    EXPECT_EQ(saved("stars"), 7);
}

TEST_F(ExecutableTest, APlayerWithNowhereToSaveIsToldAndPlaysOn)
{
    // Where the data folder would have to be made, a file stands.
    folder.write("file", "");
    // A folder cannot be made below a regular file, so both attempts fail with "Not a directory",
    // even for root.
    launch({"XDG_DATA_HOME=" + (folder / "file").string()});
    desktop.close(waitForWindow(SaveFailureAlert::TITLE));
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");

    EXPECT_EQ(closeWindow(), 0);
    // For the lock and for the save.
    EXPECT_THAT(lines("There is no data folder for save.json"),
                ElementsAre(HasSubstr("Not a directory"), HasSubstr("Not a directory")));
    EXPECT_EQ(lines("Cannot save: there is no data folder").size(), 2U) << "at the start and at the end";
}

TEST_F(ExecutableTest, AQuitSignalTakesAnOpenDialogDownAndEndsTheGameWithItsSave)
{
    folder.write("file", "");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        launch({"XDG_DATA_HOME=" + (folder / "file").string()});
        // The dialog is left open, so the signal arrives while the game waits for an answer.
        waitForWindow(SaveFailureAlert::TITLE);

        game->signal(signal);
        // At once, not at the next wake of a wait: it takes about a tenth of a second.
        EXPECT_TRUE(happensWithin(1s, [this] { return game->exitStatus().has_value(); })) << "the game ends";
        EXPECT_EQ(waitForExit(), 0);
        // One line from the start and one from the quit. A single line would mean that the game
        // ended without trying to save.
        EXPECT_EQ(lines("Cannot save: there is no data folder").size(), 2U) << "the quit's save was tried";
        EXPECT_TRUE(happensWithin(1s, [this] { return desktop.find(SaveFailureAlert::TITLE) == 0; }))
            << "the dialog goes";
    }
}

TEST_F(ExecutableTest, ADialogThatCannotBeShownIsOneLine)
{
    folder.write("file", "");
    // The dummy driver opens no window on the desktop, so the test goes by the printed line and
    // ends the game with a signal.
    launch({"SDL_VIDEODRIVER=dummy", "XDG_DATA_HOME=" + (folder / "file").string()});
    waitFor("the dialog to fail", [this] { return !lines("Cannot show the dialog").empty(); });
    game->signal(SIGTERM);

    EXPECT_EQ(waitForExit(), 0);
    // The whole message stands in one line, so what the dialog would have told is not lost.
    EXPECT_THAT(lines("Cannot show the dialog"),
                ElementsAre(AllOf(HasSubstr("cannot be saved"), HasSubstr("what you win now is lost"))));
    // The empty prefix matches every line, so this finds blank ones.
    EXPECT_THAT(lines(""), Each(Not(IsEmpty())));
}

TEST_F(ExecutableTest, SavesBeforeItEndsWhenTheDisplayGoesAway)
{
    launch();
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    fs::remove(folder / SAVE_FILE);

    // No window is left to close and no event can arrive, yet the game has to end by itself, with
    // its save made.
    desktop.shutDown();
    EXPECT_EQ(waitForExit(), 1);
    EXPECT_EQ(saved("level"), 1);
    EXPECT_EQ(lines("The connection to the display is broken").size(), 1U);
}

TEST_F(ExecutableTest, ClicksFindTheirButtonInAnUprightWindow)
{
    writeSave(R"({"isTutorialCompleted": true})");
    launch();
    // The stage is then at half its size, 160 pixels down.
    desktop.place(waitForWindow(), {0, 0, 568, 640});
    // The button at 989, 545 on the stage is at 494.5, 272.5 in half size, and at 494.5, 432.5
    // below the bar.
    clickUntilEvent(Point{989, 545} * 0.5 + Point{0, 160}, "Options button menu clicked");
}

TEST_F(ExecutableTest, PlaysIntoARunOnTheSoftwareRenderer)
{
    constexpr Rect PAVEMENT{400, 450, 700, 20};
    launch({"SDL_RENDER_DRIVER=software"});
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    waitForEvent("User is playing game");
    // Taken after the run has begun, so the wait below passes only if frames go on being drawn.
    const std::size_t look = desktop.fingerprint(PAVEMENT);
    waitFor("the pavement to move", [&] { return desktop.fingerprint(PAVEMENT) != look; });

    EXPECT_EQ(closeWindow(), 0);
}

TEST_F(ExecutableTest, PlaysIntoARunInAFullHdWindowOnTheSoftwareRenderer)
{
    // The window reaches past the screen, which shows its top left: the sky and the houses, which move in a run.
    constexpr Rect FULL_HD{0, 0, 1920, 1080};
    // On a stage 1136 wide this is about 1.69, and the click on Play has to be scaled by it just
    // like the picture.
    constexpr double SCALE = FULL_HD.width / STAGE_WIDTH;
    constexpr Rect HOUSES{0, 300, 1136, 200};
    launch({"SDL_RENDER_DRIVER=software"});
    desktop.place(waitForWindow(), FULL_HD);
    // Play is found only where the whole window shows the stage.
    clickUntilEvent(PLAY_BUTTON * SCALE, "Play button menu clicked");
    waitForEvent("User is playing game");
    const std::size_t look = desktop.fingerprint(HOUSES);
    waitFor("the houses to move", [&] { return desktop.fingerprint(HOUSES) != look; });

    EXPECT_EQ(closeWindow(), 0);
}

TEST_F(ExecutableTest, NoDisplayIsAnError)
{
    launch({"DISPLAY="});
    EXPECT_EQ(waitForExit(), 1);
    // With the empty prefix this looks at all the output: the one error and nothing else.
    EXPECT_THAT(lines(""), ElementsAre(AllOf(StartsWith("error: "), HasSubstr("no display"))));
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
    // The game runs from a copy next to its own assets folder, so the shipped assets stay as they
    // are. The exchange hands over the old path as the source and makes launch() use the copy.
    fs::copy(std::exchange(executable, folder / "game"), folder / "game");
    for (const auto& [file, size, error] : cases) {
        SCOPED_TRACE(file);
        // Each round starts from whole assets, or the damage of the round before would be reported
        // instead.
        fs::remove_all(folder / "assets");
        fs::copy(PLINKETT_ASSETS, folder / "assets", fs::copy_options::recursive);
        // Cuts the first file down to 1000 bytes and stretches the second to 100 * 2^30 =
        // 107374182400, the number in its message.
        fs::resize_file(folder / "assets" / file, size);
        writeSave(R"({"stars": 7})");
        launch();

        desktop.close(waitForWindow("Plinkett cannot go on"));
        EXPECT_EQ(waitForExit(), 1);
        EXPECT_THAT(lines("error: "), ElementsAre(StartsWith("error: " + std::string(error))));
        // The game gives up before it writes, so the stars are still there word for word.
        EXPECT_EQ(folder.read(SAVE_FILE), R"({"stars": 7})");
    }
}

TEST_F(ExecutableTest, ContentMadeWrongIsOneErrorThatNamesItsFileAndWhatIsWrong)
{
    struct Case
    {
        const char* file;
        const char* pattern;
        const char* replacement;
        const char* error;
    };
    // Each pattern breaks one value, and $1 puts back the text captured before it. In the third
    // case x 528 becomes 1528; with its width of 52 the area ends at 1580, wholly past the room's
    // side at 1152.
    const Case cases[]{
        {"maps/levels/level_1.tmx", R"(name="buildingKiosk")", R"(name="buildingKiosque")",
         R"(maps/levels/level_1.tmx: object 1 "buildingKiosque" is a building, and sprites/spriteSheet.xml has no )"
         R"(picture "buildingKiosque")"},
        {"maps/levels/level_1.tmx", R"((name="rect".*) width="52")", R"($1 width="-52")",
         R"(maps/levels/level_1.tmx: object 2 "rect", a hit area, is -52 pixels wide and 52 high)"},
        {"maps/levels/level_1.tmx", R"((name="rect") x="528")", R"($1 x="1528")",
         R"(maps/levels/level_1.tmx: object 2 "rect", a hit area, lies from x 1528 to 1580, wholly past a side of )"
         R"(its room at 0 and 1152)"},
        {"sprites/fontTitanWhite45.fnt", R"(<char id="48")", R"(<char id="248")",
         R"(sprites/fontTitanWhite45.fnt: the font "Titan One White 45" lacks the character "0" (id 48))"},
        {"sprites/spriteSheet.xml", R"((name="buttonPlay"[^>]*) frameX="0")", R"($1 frameX="100000")",
         R"(sprites/spriteSheet.xml: the picture "buttonPlay" of 159 by 160 lies outside its frame of 160 by 160, at )"
         R"(frameX 100000 and frameY 0)"},
    };
    fs::copy(std::exchange(executable, folder / "game"), folder / "game");
    for (const auto& [file, pattern, replacement, error] : cases) {
        SCOPED_TRACE(error);
        fs::remove_all(folder / "assets");
        fs::copy(PLINKETT_ASSETS, folder / "assets", fs::copy_options::recursive);
        const std::string path = "assets/" + std::string(file);
        const std::string shipped = folder.read(path);
        // Only the first match is replaced, so one object or picture is wrong and one error is
        // due.
        folder.write(path, std::regex_replace(shipped, std::regex(pattern), replacement,
                                              std::regex_constants::format_first_only));
        // If the asset changes and a pattern no longer matches, the test stops here instead of
        // waiting for an error that cannot come.
        ASSERT_NE(folder.read(path), shipped);
        std::string save = R"({"stars": 7})";
        writeSave(save);
        launch();

        if (std::string_view(file).starts_with("maps/")) {
            // A map is read when a run builds its rooms, here the tutorial's at the first Play, after the menu has
            // saved as it opened.
            waitFor("the menu's save", [&] { return folder.read(SAVE_FILE) != save; });
            // The menu has rewritten the file, so the final comparison needs this text and not the
            // one written above.
            save = folder.read(SAVE_FILE);
            // No click after the one that took: the dialog's button stands where Play does.
            clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
        }
        desktop.close(waitForWindow("Plinkett cannot go on"));
        EXPECT_EQ(waitForExit(), 1);
        // The whole line has to match, not just its beginning: the file, the object and the
        // numbers are all part of the message.
        EXPECT_THAT(lines("error: "), ElementsAre("error: " + std::string(error)));
        EXPECT_EQ(folder.read(SAVE_FILE), save);
    }
}

} // namespace

} // namespace plinkett
