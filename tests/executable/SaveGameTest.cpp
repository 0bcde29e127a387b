/*
 * Puts real games before saves and folders that are locked, closed, removed, replaced or damaged,
 * and checks what the player is told and what is left on the disk. The tests lay out files, owners
 * and modes in the temporary folder, start one game or several on it, and then compare boxes,
 * output lines, exit statuses and files. Where playAsAnotherUser is used, the test returns if that
 * has skipped or failed, and takes away access afterwards. As root the games then run as nobody,
 * since modes do not hold root back.
 */
#include "desktop/storage/SaveFailureAlert.h"
#include "executable/RealGameTest.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>

namespace plinkett {

namespace {

namespace fs = std::filesystem;

/// The save's own folder, and what a player meets there.
class SaveGameTest : public RealGameTest
{
public:
    /// In the menu, whose visit is saved at once.
    static constexpr Point TWITTER{1008, 252};

    // The folder that SAVE_FILE lies in, so the two have to change together.
    fs::path data = folder / "plinkett";

    /// Of the title's box.
    void closeBox(const std::string& a_title) { desktop.close(waitForWindow(a_title)); }

    void waitForTheMenusSave(const std::string& a_before)
    {
        // a_before is the text that the test wrote, so the game's first rewrite of the file ends
        // the wait.
        waitFor("the menu's save", [&] { return folder.read(SAVE_FILE) != a_before; });
    }

    /// So that a link opens nowhere.
    Texts withoutBrowser()
    {
        fs::create_directories(folder / "bin");
        folder.write("bin/xdg-open", "#!/bin/sh\n");
        fs::permissions(folder / "bin/xdg-open", fs::perms::owner_all);
        // This is the whole PATH, so the script that does nothing is the one xdg-open to be found.
        // The words of a launcher would be looked up in it too, so it suits games started without
        // one.
        return {"PATH=" + (folder / "bin").string()};
    }

    /// Of the second game, that stops.
    void expectAlreadyRunning(Process& a_game, const std::string& a_outputFile)
    {
        // The box comes first, because the game waits for it to be closed before it ends.
        closeBox(CANNOT_GO_ON);
        waitFor("the game that stops to end", [&] { return a_game.exitStatus().has_value(); });
        EXPECT_EQ(a_game.exitStatus(), 1);
        EXPECT_THAT(lines("error: ", a_outputFile), ElementsAre(HasSubstr("already running")));
    }
};

TEST_F(SaveGameTest, TenGamesStartedAtOnceOnALockThatMustBeReplacedLeaveOneThatPlays)
{
    constexpr int TRIALS = 20;
    constexpr int COPIES = 10;
    const fs::path lock = folder / (SAVE_FILE + std::string(".lock"));
    const fs::path barrier = folder / "barrier";
    writeSave(R"({"stars": 7})");
    // Each copy waits for the barrier, so that they all go at the same instant, and then becomes the game.
    launcher = {"sh", "-c", R"(exec 9<"$0" && flock --shared 9 && exec 9<&- && exec "$@")", barrier};
    // Called once launcher is set, so that setpriv and the game become the "$@" of the shell,
    // while the barrier is its "$0". The shell thus opens the barrier as the test's own user, and
    // the game behind it runs as nobody.
    playAsAnotherUser();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    struct Case
    {
        const char* what;
        uid_t owner;
        fs::perms mode;
    };
    const Case cases[]{
        // As a start under sudo with a mask of 077 leaves it.
        {"root's, private to root", 0, fs::perms::owner_read | fs::perms::owner_write},
        {"another user's, closed to all", NOBODY - 1, fs::perms::none},
    };
    for (const auto& [what, owner, mode] : cases) {
        for (int trial = 1; trial <= TRIALS; ++trial) {
            SCOPED_TRACE(what + std::string(", trial ") + std::to_string(trial));
            // A copy of the trial before may have replaced the lock file, so each trial lays out
            // its own.
            fs::remove(lock);
            folder.write(SAVE_FILE + std::string(".lock"), "");
            // Without root the owner stays as it is, and both cases come to the same.
            if (geteuid() == 0) {
                ASSERT_EQ(chown(lock.c_str(), owner, owner), 0);
            }
            // Whoever runs the test cannot open a file of its own either, that is closed to all.
            fs::permissions(lock, geteuid() == 0 ? mode : fs::perms::none);
            const int holding = open(barrier.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
            // The shells ask for a shared lock, which none of them gets while this exclusive one
            // is held. Once it goes, they can all have theirs together.
            ASSERT_EQ(flock(holding, LOCK_EX), 0);
            std::vector<std::unique_ptr<Process>> games;
            for (int copy = 0; copy < COPIES; ++copy) {
                // A Process can be neither copied nor moved. The one returned is built right in
                // the new object, which make_unique could not do.
                games.emplace_back(
                    new Process(launchAnother("copy " + std::to_string(copy), {"SDL_VIDEODRIVER=dummy"})));
            }
            // Time for the shells to reach the barrier; one that comes later passes it without
            // waiting.
            std::this_thread::sleep_for(300ms);
            // This lets go of the lock, as no other descriptor shares it: O_CLOEXEC closed those
            // that the copies had from the fork.
            close(holding);

            const auto ended = [&] {
                return std::ranges::count_if(games, [](auto& a_game) { return a_game->exitStatus().has_value(); });
            };
            // The result is left aside, because the next line tells more: if two copies still play
            // after 30 seconds, it shows 10 - 8 = 2, and if all have stopped, 0.
            happensWithin(30s, [&] { return ended() >= COPIES - 1; });
            EXPECT_EQ(COPIES - ended(), 1) << "copies that play";
            for (int copy = 0; copy < COPIES; ++copy) {
                const std::string output = "copy " + std::to_string(copy);
                if (games[copy]->exitStatus()) {
                    EXPECT_EQ(games[copy]->exitStatus(), 1);
                    EXPECT_THAT(lines("error: ", output), ElementsAre(HasSubstr("already running"))) << output;
                    // Replacing the lock file has to go without complaint, even in the copies that
                    // lose.
                    EXPECT_THAT(lines("Cannot lock", output), IsEmpty()) << output;
                } else {
                    // The copy that plays would go on for ever, and the wait below is for all ten.
                    games[copy]->signal(SIGTERM);
                }
            }
            // The next trial removes the lock file, which must not happen under a copy that still
            // plays.
            waitFor("every copy to end", [&] { return ended() == COPIES; });
        }
    }
}

TEST_F(SaveGameTest, APlayersGameBesideOneThatRootStartedOnTheSameSaveSaysThatTheGameIsRunning)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can start root's game";
    }
    writeSave(R"({"stars": 7})");
    playAsAnotherUser();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    // Kept for the second game, because the first one runs without setpriv and so stays root's.
    const Texts player = launcher;
    // A start under sudo, with a mask that keeps the lock file from everyone else.
    launcher = {"sh", "-c", "umask 077 && exec \"$@\"", "sh"};
    launch();
    // An answer from the menu shows that root's game is well under way before the player's starts.
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");

    launcher = player;
    // A file of its own keeps the player's error out of "output", where waitForGame would take it
    // for the end of root's game.
    Process second = launchAnother("player output");
    closeBox(CANNOT_GO_ON);
    waitFor("the player's game to end", [&] { return second.exitStatus().has_value(); });
    EXPECT_EQ(second.exitStatus(), 1);
    EXPECT_THAT(lines("error: ", "player output"), ElementsAre(HasSubstr("already running")));
    EXPECT_EQ(closeWindow(), 0);
}

TEST_F(SaveGameTest, AFolderOnTheWayToTheSaveThatThePlayerCannotEnterIsToldWithItsOwnerAndHowToGiveItBack)
{
    const bool isRoot = geteuid() == 0;
    struct Case
    {
        const char* what;
        /// Root's, as a start under sudo leaves it; anyone else's own, that they have closed.
        const char* closed;
        // Given to the closed folder once its contents and owner are settled.
        fs::perms mode;
        const char* save;
        /// The line that tells, and what it says.
        std::string told;
        std::string cause;
    };
    // The beginning of the cause; the cases add the folder's path and the closing quote. For
    // root's folder the advice is to change the owner, for one's own to change the mode.
    const std::string closedToOthers = isRoot
                                           ? "belongs to root, and you may not enter it. To give it back to you, run "
                                             "\"sudo chown -R nobody "
                                           : "to yourself. To open it again, run \"chmod u+rwx ";
    // The first two folders cannot be entered, so the save cannot even be looked for: "Cannot
    // use". The third can be entered but not written, so the trouble comes with making the folder
    // inside it: "Cannot save".
    const Case cases[]{
        {"the data folder", "plinkett", isRoot ? fs::perms::owner_all : fs::perms::none, "plinkett/save.json",
         "Cannot use", closedToOthers + (folder / "plinkett").string() + "\" in a terminal"},
        {"a folder above it, on a fresh account", ".local", isRoot ? fs::perms::owner_all : fs::perms::none,
         ".local/share/plinkett/save.json", "Cannot use", closedToOthers + (folder / ".local").string() + "\""},
        {"a folder above it that cannot be written", ".local/share", isRoot ? fs::perms(0755) : fs::perms(0555),
         ".local/share/plinkett/save.json", "Cannot save",
         "cannot make " + (folder / ".local/share/plinkett").string() + ": Permission denied"},
    };
    for (const auto& [what, closed, mode, saveFile, told, cause] : cases) {
        SCOPED_TRACE(what);
        const fs::path save = folder / saveFile;
        const std::string text = R"({"stars": 7, "isTutorialCompleted": true})";
        // In the third case the save's folder must be missing, since the game is to fail at making
        // it.
        const bool hasSave = std::string_view(closed) != ".local/share";
        fs::create_directories(hasSave ? save.parent_path() : folder / closed);
        if (hasSave) {
            folder.write(saveFile, text);
        }
        // Otherwise the second round would run setpriv from within setpriv, as nobody.
        launcher.clear();
        playAsAnotherUser();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // Walks up from the save's folder to the closed one. For ".local" that takes in
        // ".local/share/plinkett" and ".local/share"; for "plinkett" the two are the same and
        // nothing is done.
        for (fs::path inside = save.parent_path(); isRoot && inside != folder / closed; inside = inside.parent_path()) {
            if (fs::exists(inside)) {
                ASSERT_EQ(chown(inside.c_str(), 0, 0), 0);
            }
        }
        // playAsAnotherUser has just given "plinkett" to nobody, so the first case has to take it
        // back.
        if (isRoot) {
            ASSERT_EQ(chown((folder / closed).c_str(), 0, 0), 0);
        }
        // Last of all, because a user who is not root could put nothing into the folder after
        // this.
        fs::permissions(folder / closed, mode);
        // Where no data home is set, as on most desktops.
        launch(std::string_view(saveFile).starts_with(".local") ? Texts{"XDG_DATA_HOME="} : Texts{});
        closeBox(SaveFailureAlert::TITLE);
        // The failure is told but does not stop the game, which has to play on and end with 0.
        clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
        EXPECT_EQ(closeWindow(), 0);

        EXPECT_THAT(lines(told + " "), Contains(AllOf(HasSubstr(save.string()), HasSubstr(cause))));
        EXPECT_THAT(lines("Cannot lock"), IsEmpty());
        // The game must leave the closed folder as it found it. The test then opens it, to read
        // the save and clear up for the next case.
        EXPECT_EQ(fs::status(folder / closed).permissions(), mode);
        fs::permissions(folder / closed, fs::perms::owner_all);
        if (hasSave) {
            EXPECT_EQ(folder.read(saveFile), text);
        }
        fs::remove_all(folder / closed);
    }
}

TEST_F(SaveGameTest, AReadOnlySaveFolderIsToldOnceAsASaveThatCannotBeMadeAndNotAsALock)
{
    writeSave(R"({"stars": 7, "isTutorialCompleted": true})");
    playAsAnotherUser();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    // The save can still be read, but no file can be made beside it, be it a lock or a new save.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    launch();
    // Waits for either box, so that the wrong one is found by the check below instead of running
    // out the time.
    waitForGame("a box", [this] {
        return desktop.find(SaveFailureAlert::TITLE) != 0 || desktop.find(SaveFailureAlert::LOCK_TITLE) != 0;
    });
    EXPECT_EQ(desktop.find(SaveFailureAlert::LOCK_TITLE), 0U);
    closeBox(SaveFailureAlert::TITLE);
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    // Asked again once the menu has answered, in case a box has come after the first was closed.
    EXPECT_EQ(desktop.find(SaveFailureAlert::LOCK_TITLE), 0U);
    EXPECT_EQ(desktop.find(SaveFailureAlert::TITLE), 0U);
    EXPECT_EQ(closeWindow(), 0);
    // Without leave to write, the folder's owner could not remove what is in it.
    fs::permissions(data, fs::perms::owner_all);
}

TEST_F(SaveGameTest, TheLeftoversOfAGameKilledInTheMiddleOfASaveGoAtTheNextStart)
{
    writeSave(R"({"stars": 7})");
    const Texts leftovers{"save.json.tmp-a1b2c3", "services.json.tmp-zz09yx"};
    for (const std::string& name : leftovers) {
        folder.write("plinkett/" + name, "{");
    }
    // It ends like the leftovers but does not begin with the name of one of the game's files, so
    // it has to stay.
    folder.write("plinkett/notes.tmp-abc123", "mine");
    launch();
    // The leftovers are looked for after the menu has answered, when the start is over.
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(fs::exists(data / name)) << name;
    }
    EXPECT_EQ(folder.read("plinkett/notes.tmp-abc123"), "mine");
    EXPECT_EQ(closeWindow(), 0);
}

TEST_F(SaveGameTest, TheBoxOfASecondGameThatIsKilledGoesWithIt)
{
    launch();
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    Process second = launchAnother("second output");
    // The box has to be there before the kill, or its absence afterwards would prove nothing.
    waitForWindow(CANNOT_GO_ON);
    // SIGKILL gives the game no chance to close anything itself. It reaches the game directly,
    // because env has become the game.
    second.signal(SIGKILL);
    waitFor("the second game to end", [&] { return second.exitStatus().has_value(); });
    waitFor(
        "its box to go", [this] { return desktop.find(CANNOT_GO_ON) == 0; }, 10s);
    EXPECT_EQ(closeWindow(), 0);
}

TEST_F(SaveGameTest, ASavePutInPlaceWhileTheGamePlaysIsKeptBesideTheGamesOwn)
{
    const std::string save = R"({"stars": 400, "isTutorialCompleted": true})";
    writeSave(save);
    launch();
    // The game must have written its own save first, so that the one put in place is a change made
    // behind its back.
    waitForTheMenusSave(save);
    // A backup put back as a synchronising program does: written beside it, and renamed over it.
    const std::string backup = R"({"stars": 9999, "minutesPlayedTotal": 777, "isTutorialCompleted": true})";
    folder.write("plinkett/backup", backup);
    fs::rename(data / "backup", folder / SAVE_FILE);
    EXPECT_EQ(closeWindow(), 0);

    // Neither save is lost: the backup moves aside under a new name, and the game's 400 stars stay
    // in the save rather than the backup's 9999.
    EXPECT_EQ(folder.read(SAVE_FILE + std::string(".other-1")), backup);
    EXPECT_EQ(saved("stars"), 400);
    EXPECT_THAT(lines("Another save was put in place"), ElementsAre(HasSubstr(".other-1")));
}

TEST_F(SaveGameTest, AFolderThatAnotherProgramHoldsKeepsNoSaveWaitingAndTheGameAnswers)
{
    const std::string save = R"({"stars": 400, "isTutorialCompleted": true})";
    writeSave(save);
    // As "flock -x" on the folder, a backup for one, holds it: for as long as the test runs.
    const int held = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The lock is on the folder itself, not on the lock file in it, so the game may start but
    // cannot get a lock on the folder.
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    launch(withoutBrowser());
    waitFor(
        "the menu's save", [&] { return folder.read(SAVE_FILE) != save; }, 30s);
    clickUntilEvent(TWITTER, "MenuScene Twitter button clicked");
    // A second save, made by the click, shows that the game goes on saving while the folder is
    // held.
    waitFor(
        "the visit's save", [&] { return saved("pendingHasFollowedTwitter") == true; }, 30s);
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    EXPECT_EQ(closeWindow(), 0);
    EXPECT_EQ(saved("stars"), 400);
    EXPECT_THAT(lines("Cannot"), IsEmpty());
    close(held);
}

TEST_F(SaveGameTest, ADataFolderRemovedWhileTheGamePlaysIsMadeAgainAtTheNextSave)
{
    launch();
    clickUntilEvent(PLAY_BUTTON, "Play button menu clicked");
    // The lock file goes along with the save, while the game is still running.
    fs::remove_all(data);
    EXPECT_EQ(closeWindow(), 0);
    // The save made at closing has to hold the game's state although no file was left to start
    // from.
    EXPECT_EQ(saved("level"), 1);
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    EXPECT_THAT(lines("Cannot save"), IsEmpty());
}

TEST_F(SaveGameTest, AGameThatSavesIntoAFolderMadeAgainOrPutInAnothersPlaceStopsAGameStartedThen)
{
    const Texts variables = withoutBrowser();
    const std::pair<const char*, std::function<void()>> cases[]{
        {"removed", [&] { fs::remove_all(data); }},
        {"put in another's place",
         [&] {
             // The old folder lives on as "before", with its save and lock, while the usual path
             // now leads through a link to an empty one. A lock kept on the old file would not be
             // met there.
             fs::create_directory(folder / "elsewhere");
             fs::rename(data, folder / "before");
             fs::create_directory_symlink("elsewhere", data);
         }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        const std::string save = R"({"isTutorialCompleted": true})";
        writeSave(save);
        launch(variables);
        waitForTheMenusSave(save);
        change();
        clickUntilEvent(TWITTER, "MenuScene Twitter button clicked");
        // The second game may start only after this save, with which the first has to take its
        // lock in the new folder.
        waitFor("the visit's save", [&] { return saved("pendingHasFollowedTwitter") == true; });

        Process second = launchAnother("second output", variables);
        expectAlreadyRunning(second, "second output");
        EXPECT_EQ(closeWindow(), 0);
        for (const char* place : {"plinkett", "elsewhere", "before"}) {
            // remove_all takes away a link itself and not what it points to, so "elsewhere" is
            // named as well.
            fs::remove_all(folder / place);
        }
    }
}

TEST_F(SaveGameTest, AGameWhoseFolderIsMadeAgainByAnotherThatHoldsItsLockStopsAndSavesNothing)
{
    launch();
    // Kept now, because the second game's window will have the same title.
    const VirtualDesktop::WindowId first = waitForWindow();
    waitFor("the menu's save", [&] { return fs::exists(folder / SAVE_FILE); });
    // This takes away the first game's lock file too, so the second can make and hold one of its
    // own.
    fs::remove_all(data);
    Process second = launchAnother("second output");
    waitFor("the second game's save", [&] { return fs::exists(folder / SAVE_FILE); });
    const std::string secondsSave = folder.read(SAVE_FILE);

    // Closing makes the first game save, and so meet the lock that the second holds.
    desktop.close(first);
    expectAlreadyRunning(*game, "output");
    EXPECT_EQ(folder.read(SAVE_FILE), secondsSave);
    // The first game has ended by now, but waitForGame looks for the window before it asks about
    // that, and so finds the second's.
    desktop.close(waitForWindow());
    waitFor("the second game to end", [&] { return second.exitStatus().has_value(); });
    EXPECT_EQ(second.exitStatus(), 0);
}

TEST_F(SaveGameTest, ARefusedValueIsToldWithTheKeptCopysName)
{
    // A text where a flag belongs, so the value is refused although the JSON itself can be read.
    const std::string save = R"({"isTutorialCompleted": "yes"})";
    writeSave(save);
    launch();
    closeBox(SaveFailureAlert::KEPT_TITLE);
    EXPECT_EQ(closeWindow(), 0);
    // The copy has to be the file as it was, letter for letter, and not what the game made of it.
    EXPECT_EQ(folder.read(SAVE_FILE + std::string(".kept-1")), save);
}

} // namespace

} // namespace plinkett
