#pragma once

#include "executable/VirtualDesktop.h"
#include "executable/Waiting.h"
#include "support/GameTest.h"

namespace plinkett {

/// The base of the tests that run the executable itself, in a window and with a data folder of its own.
class RealGameTest : public testing::Test
{
public:
    static constexpr Point PLAY_BUTTON{568, 270};
    static constexpr const char* SAVE_FILE = "plinkett/save.json";
    static constexpr const char* CANNOT_GO_ON = "Plinkett cannot go on";
    static constexpr uid_t NOBODY = 65534;

    TemporaryFolder folder;
    VirtualDesktop desktop;
    std::string executable = PLINKETT_EXECUTABLE;
    /// Starts the game, with its command after these words.
    Texts launcher;
    std::optional<Process> game;

    void TearDown() override;

    /// The variables, as NAME=value, come on top of a bare environment.
    void launch(const Texts& a_variables = {});
    /// Without a network, which the options' Facebook button tells in an alert. Skips the test where none can be made.
    void launchOffline(const Texts& a_variables = {});
    /// From the main menu of a game launched offline; gives the alert's window.
    VirtualDesktop::WindowId openOfflineAlert(VirtualDesktop::WindowId a_window);
    /// Another game beside the first, its output in a file of the folder.
    Process launchAnother(const std::string& a_outputFile, const Texts& a_variables = {}) const;
    /// The games that follow run as a player who owns the home folder and the data folder, but none of the files
    /// made so far: for root, as nobody, from a copy of the game, since the checkout may lie where nobody cannot enter.
    /// Where it skips or fails the test, the test returns.
    void playAsAnotherUser();
    /// As waitFor, but gives up at once when the game has ended, or has told the error that ends it.
    void waitForGame(const std::string& a_what, const std::function<bool()>& a_hasHappened,
                     std::chrono::seconds a_patience = PATIENCE);
    VirtualDesktop::WindowId waitForWindow(const std::string& a_title = "Plinkett");
    int waitForExit(std::chrono::seconds a_patience = PATIENCE);
    /// Gives the exit status.
    int closeWindow();

    /// The lines of the game's output, or of another, that begin so.
    Texts lines(std::string_view a_start, const std::string& a_outputFile = "output") const;
    void waitForEvent(const std::string& a_event, std::size_t a_times = 1, std::chrono::seconds a_patience = PATIENCE);
    /// Clicks again and again, since a button takes no notice while its screen slides in.
    void clickUntil(Point a_position, const std::string& a_what, const std::function<bool()>& a_hasHappened,
                    std::chrono::seconds a_patience = PATIENCE);
    void clickUntilEvent(Point a_position, const std::string& a_event, std::chrono::seconds a_patience = PATIENCE);

    void writeSave(std::string_view a_json) const;
    /// Of a number or a flag; nothing while it has not been saved.
    std::optional<SavedValue> saved(const std::string& a_key) const;

private:
    Texts command(const Texts& a_variables) const;
    /// What ended the game; empty while it plays.
    std::string stopped();

    std::optional<TemporaryFolder> _gameCopy;
};

} // namespace plinkett
