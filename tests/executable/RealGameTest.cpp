/*
 * Drives the game from outside: it starts as a child process on the test's desktop, gets clicks
 * there, and is judged by its output file, its save and its exit status. The waits for windows and
 * events mostly go through waitForGame, which polls and throws as soon as the game has ended or
 * printed an error. What launchOffline and playAsAnotherUser put into launcher takes effect when a
 * command is next built, so playAsAnotherUser has to come before the launch it is meant for.
 */
#include "executable/RealGameTest.h"

#include "desktop/storage/JsonStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plinkett {

namespace {

constexpr const char* EVENT_PREFIX = "analytics: ";
/// The same place in the main menu and in the options, which is the last button of their rows.
constexpr Point OPTIONS_AND_FACEBOOK{989, 545};

} // namespace

void RealGameTest::TearDown()
{
    // This holds unless the test has failed already, so the output is printed for failed tests
    // alone.
    EXPECT_FALSE(HasFailure()) << "The game's output:\n" << folder.read("output");
}

void RealGameTest::launch(const Texts& a_variables)
{
    // A game from an earlier launch is ended by its destructor before the new one starts. The
    // output file is then emptied, so lines and the event counts begin again from nothing.
    game.emplace(command(a_variables), folder / "output");
}

void RealGameTest::launchOffline(const Texts& a_variables)
{
    // A user who is not root may make a network of their own only as its root.
    launcher = {"unshare", "--net"};
    if (geteuid() != 0) {
        launcher.emplace_back("--map-root-user");
    }
    // A chroot or a container may refuse a new one.
    Texts trial = launcher;
    // The same words are tried with a harmless command, whose status tells whether the network can
    // be made. Its complaint lands in the file "network", and the first line of that becomes the
    // reason for the skip.
    trial.emplace_back("true");
    Process network(trial, folder / "network");
    waitFor("the network", [&] { return network.exitStatus().has_value(); });
    if (network.exitStatus() != 0) {
        const std::string cause = folder.read("network");
        // This returns from here before the launch, but not from the test, which has to look at
        // IsSkipped itself.
        GTEST_SKIP() << "no network of the game's own can be made here: " << cause.substr(0, cause.find('\n'));
    }
    launch(a_variables);
}

VirtualDesktop::WindowId RealGameTest::openOfflineAlert(VirtualDesktop::WindowId a_window)
{
    clickUntilEvent(OPTIONS_AND_FACEBOOK, "Options button menu clicked");
    clickUntilEvent(OPTIONS_AND_FACEBOOK, "FB Login options no network");
    VirtualDesktop::WindowId box = 0;
    // The alert bears the same title as the game's window, so it is told apart by its id; 0 means
    // that no window was found.
    waitFor("the alert", [&] { return (box = desktop.find("Plinkett")) != a_window && box != 0; });
    return box;
}

Process RealGameTest::launchAnother(const std::string& a_outputFile, const Texts& a_variables) const
{
    return {command(a_variables), folder / a_outputFile};
}

void RealGameTest::playAsAnotherUser()
{
    namespace fs = std::filesystem;
    const fs::path data = folder / "plinkett";
    fs::create_directories(data);
    // Anyone but root is such a player already, and owns the folders just made.
    if (geteuid() != 0) {
        return;
    }
    for (const fs::path& place : {folder / "", data}) {
        if (chown(place.c_str(), NOBODY, NOBODY) != 0) {
            const int cause = errno;
            // As in a user namespace that maps root alone.
            if (cause == EINVAL) {
                GTEST_SKIP() << "nobody has no user id here, so no game can be played as another user";
            }
            FAIL() << "cannot give " << place << " to nobody: " << std::strerror(cause);
        }
    }
    const std::string nobody = std::to_string(NOBODY);
    // These go behind the words already in launcher, which therefore still run as root. Each call
    // adds them again, so a test that calls twice clears launcher in between.
    launcher.insert(launcher.end(), {"setpriv", "--reuid=" + nobody, "--regid=" + nobody, "--clear-groups"});
    // One copy serves the whole test, and executable points to it already.
    if (_gameCopy) {
        return;
    }
    // The game finds its assets beside itself.
    const fs::path original = executable;
    const TemporaryFolder& copy = _gameCopy.emplace();
    fs::copy(original, copy / "plinkett");
    // The modes are set outright, here and below, so that nobody can read and enter the copy
    // whatever modes the checkout has.
    fs::permissions(copy / "plinkett", fs::perms(0755));
    fs::copy(original.parent_path() / "assets", copy / "assets", fs::copy_options::recursive);
    fs::permissions(copy / "", fs::perms(0755));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(copy / "assets")) {
        fs::permissions(entry, entry.is_directory() ? fs::perms(0755) : fs::perms(0644));
    }
    executable = copy / "plinkett";
}

void RealGameTest::waitForGame(const std::string& a_what, const std::function<bool()>& a_hasHappened,
                               std::chrono::seconds a_patience)
{
    std::string cause;
    // The event is looked for first, so a game that tells it and then ends still counts as having
    // told it. Otherwise cause is filled, which ends the wait and is thrown below.
    waitFor(
        a_what, [&] { return a_hasHappened() || !(cause = stopped()).empty(); }, a_patience);
    if (!cause.empty()) {
        throw std::runtime_error(cause + ", before " + a_what);
    }
}

std::string RealGameTest::stopped()
{
    if (!game) {
        return "";
    }
    if (const std::optional<int> status = game->exitStatus()) {
        return "the game ended with status " + std::to_string(*status);
    }
    // A game that shows its error in a box is still running, so the line has to count as its end.
    const Texts errors = lines("error: ");
    return errors.empty() ? "" : "the game stopped at \"" + errors.front() + "\"";
}

Texts RealGameTest::command(const Texts& a_variables) const
{
    if (!std::filesystem::exists(executable)) {
        throw std::runtime_error(executable + " has not been built; scripts/test does that");
    }
    const std::string home = folder / "";
    // The order matters: env takes the variables up to the first word without "=", and runs the
    // rest. With launchOffline that gives "env -i DISPLAY=... unshare --net" and then the game.
    Texts command{"env", "-i", "DISPLAY=" + desktop.name(), "SDL_AUDIODRIVER=dummy"};
    for (const char* variable : {"HOME=", "XDG_DATA_HOME=", "XDG_RUNTIME_DIR="}) {
        command.push_back(variable + home);
    }
    // Later ones win.
    command.insert(command.end(), a_variables.begin(), a_variables.end());
    command.insert(command.end(), launcher.begin(), launcher.end());
    command.push_back(executable);
    return command;
}

VirtualDesktop::WindowId RealGameTest::waitForWindow(const std::string& a_title)
{
    VirtualDesktop::WindowId window = 0;
    const auto isShown = [&] { return (window = desktop.find(a_title)) != 0; };
    // The box that tells an error comes after its line.
    if (a_title == CANNOT_GO_ON) {
        // waitForGame would give up at that line, before the box is there.
        waitFor("the window " + a_title, isShown);
    } else {
        waitForGame("the window " + a_title, isShown);
    }
    return window;
}

int RealGameTest::waitForExit(std::chrono::seconds a_patience)
{
    waitFor(
        "the game to end", [this] { return game->exitStatus().has_value(); }, a_patience);
    return *game->exitStatus();
}

int RealGameTest::closeWindow()
{
    desktop.close(waitForWindow());
    return waitForExit();
}

Texts RealGameTest::lines(std::string_view a_start, const std::string& a_outputFile) const
{
    Texts found;
    // The file is read anew at each call, so a poll sees what has been added since the last one.
    std::istringstream output(folder.read(a_outputFile));
    for (std::string line; std::getline(output, line);) {
        if (line.starts_with(a_start)) {
            found.push_back(line);
        }
    }
    return found;
}

void RealGameTest::waitForEvent(const std::string& a_event, std::size_t a_times, std::chrono::seconds a_patience)
{
    // lines compares beginnings, so "Main Track WinScreen" also counts when " | score=" follows
    // it. The count runs from the launch, not from this call.
    waitForGame(
        a_event, [&] { return lines(EVENT_PREFIX + a_event).size() >= a_times; }, a_patience);
}

void RealGameTest::clickUntil(Point a_position, const std::string& a_what, const std::function<bool()>& a_hasHappened,
                              std::chrono::seconds a_patience)
{
    waitForGame(
        a_what,
        [&] {
            // One click for each try, and then half a second for its effect to show before the
            // next.
            desktop.click(a_position);
            return happensWithin(500ms, a_hasHappened);
        },
        a_patience);
}

void RealGameTest::clickUntilEvent(Point a_position, const std::string& a_event, std::chrono::seconds a_patience)
{
    // Counted before the first click, so that an event told earlier does not pass for the new one:
    // with one line there already, it takes a second.
    const std::size_t timesBefore = lines(EVENT_PREFIX + a_event).size();
    clickUntil(
        a_position, a_event, [&] { return lines(EVENT_PREFIX + a_event).size() > timesBefore; }, a_patience);
}

void RealGameTest::writeSave(std::string_view a_json) const
{
    std::filesystem::create_directories((folder / SAVE_FILE).parent_path());
    folder.write(SAVE_FILE, a_json);
}

std::optional<SavedValue> RealGameTest::saved(const std::string& a_key) const
{
    // A new store reads the file each time, so this is what lies on the disk now.
    return JsonStore(folder / SAVE_FILE).get(a_key);
}

} // namespace plinkett
