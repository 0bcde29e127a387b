#include "desktop/services/StandIns.h"

#include "desktop/DebugLines.h"
#include "platform/BuildSettings.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <thread>

namespace plinkett {

namespace {

using testing::AllOf;

/// Plays the player at the dialogs, and notes all that the game would hear, in order.
class StandInsTest : public testing::Test, public Dialogs
{
public:
    DesktopApplication application;
    FakeStore store;
    // Optional so that restart() can replace the whole set. It is declared after the application
    // and the store because the services are built on both and must be destroyed before them.
    std::optional<StandIns> services;
    DebugLines debugLines;
    // The answer to each dialog from now on, read when the dialog is shown and not when the
    // service is called.
    bool confirms = true;
    std::string dialogText;

    StandInsTest()
    {
        // The application outlives a restart, so it is listened to once here, while the services'
        // own events are subscribed to again in restart().
        _listeners.push_back(application.activated.listen([this] { note("activate"); }));
        _listeners.push_back(application.deactivated.listen([this] { note("deactivate"); }));
        _listeners.push_back(application.interrupted.listen([this] { note("interrupt"); }));
        restart();
    }

    /// As the host's dialogs do, which interrupt the game.
    bool show(const Dialog& a_dialog) override
    {
        // Interrupting comes before the note, so an alert is heard as "interrupt" and then
        // "dialog". When the game has already been deactivated, no interruption is heard.
        application.interrupt();
        note("dialog");
        dialogText = a_dialog.text;
        return confirms;
    }

    void restart()
    {
        // Going back to the flushed values loses whatever a service stored without flushing, as
        // the end of a process would. It has to come before the new services are built on the
        // store.
        store.values = store.flushed;
        services.emplace(application, *this, store);
        _listeners.push_back(services->playGames.status.listen([this](auto a_code, auto) { note(a_code); }));
        _listeners.push_back(services->postingSheet.events.listen([this](auto a_event) { note(a_event); }));
        _listeners.push_back(services->gameCenter.authenticationAnswered.listen(
            [this](bool a_isKnown) { note(a_isKnown ? "authenticated" : "not authenticated"); }));
    }

    void note(std::string_view a_event) { _heard.emplace_back(a_event); }
    // Hands over the events and leaves the list empty, so each expectation covers only what came
    // after the one before.
    Texts heard() { return std::exchange(_heard, {}); }

    // Lets frames pass and gives the events they brought. It first checks that the calls made
    // since the last look have not answered at once, so a test must take pending events before
    // calling a service and coming here.
    Texts heardAfterFrames(int a_frames = 1)
    {
        EXPECT_THAT(heard(), IsEmpty()) << "nothing may happen inside a frame";
        // Events of the application are held back until this call, which stands for the game
        // having loaded.
        application.startReporting();
        for (int frame = 0; frame < a_frames; ++frame) {
            // The frame is counted before the tasks run, so a task that waits for the next frame
            // comes due in this very round.
            services->desk.countFrame();
            services->desk.runDueTasks();
        }
        return heard();
    }

    bool playGames(std::string_view a_call, const std::vector<NativeExtension::Argument>& a_arguments = {})
    {
        return services->playGames.call(a_call, a_arguments);
    }

    // Waits for a line that depends on another process, for at least 30 seconds in 3000 naps of 10
    // ms. The frames run in between give the desk a chance to deliver the result. If nothing
    // comes, the empty list makes the caller's expectation fail.
    Texts debugLinesOnceThereAreAny()
    {
        for (int tries = 0; debugLines.isEmpty() && tries < 3000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            heardAfterFrames(60);
        }
        return debugLines.take();
    }

private:
    Texts _heard;
    // Declared last and so destroyed first: the subscriptions end while the event list and the
    // services they refer to still exist.
    std::vector<Subscription> _listeners;
};

TEST_F(StandInsTest, ActivationsAlternateWhateverTheFocusDoes)
{
    // Three changes before reporting starts shrink to the one that still counts, a single
    // "deactivate".
    application.setFocused(false);
    application.setFocused(true);
    application.setFocused(false);
    EXPECT_THAT(heardAfterFrames(), ElementsAre("deactivate")) << "held back until the game has loaded";

    application.setFocused(false);
    services->gameCenter.showLeaderboards();
    EXPECT_THAT(heardAfterFrames(), ElementsAre("dialog")) << "already away";

    application.setFocused(true);
    application.setFocused(true);
    EXPECT_THAT(heard(), ElementsAre("activate"));
}

TEST_F(StandInsTest, PlayGamesSignsInOnItsOwnScreenAndRemembersIt)
{
    playGames("init");
    confirms = false;
    playGames("signIn");
    EXPECT_THAT(heardAfterFrames(), ElementsAre("deactivate", "dialog", "activate", "SIGN_IN_FAILED"));
    EXPECT_FALSE(playGames("isSignedIn"));

    confirms = true;
    playGames("signIn");
    EXPECT_THAT(heardAfterFrames(), ElementsAre("deactivate", "dialog", "activate", "SIGN_IN_SUCCEED"));
    // Stopping the connection is not signing out, and the sign-in must survive it.
    playGames("stopConnection");
    EXPECT_TRUE(playGames("isSignedIn"));

    restart();
    // After the restart the remembered sign-in is announced without a dialog and without leaving
    // the game.
    playGames("init");
    EXPECT_THAT(heardAfterFrames(), ElementsAre("SIGN_IN_SUCCEED"));
    playGames("signOut");
    EXPECT_THAT(heardAfterFrames(), IsEmpty());
    restart();
    EXPECT_FALSE(playGames("isSignedIn"));
}

TEST_F(StandInsTest, PlayGamesListsWhatASignedInPlayerHasEarned)
{
    const std::string board(BuildSettings::LEADERBOARD_HIGHSCORES);
    // Sent before signing in, so this score must not count, although it is higher than those that
    // follow.
    playGames("submitScore", {board, 9999999.0});
    playGames("signIn");
    heardAfterFrames();
    playGames("submitScore", {board, 1234567.0});
    // Neither a lower score nor one for an unknown board may replace the 1234567 that the dialog
    // shows below.
    playGames("submitScore", {board, 800.0});
    playGames("submitScore", {"no such board", 2000000.0});
    playGames("unlockAchievement", {std::string(BuildSettings::ACHIEVEMENT_ALLERGIC)});

    restart();
    playGames("showLeaderboardsList");
    EXPECT_THAT(heardAfterFrames(), ElementsAre("deactivate", "dialog", "activate"));
    EXPECT_THAT(dialogText, AllOf(HasSubstr("Highscore: 1234567\n"), HasSubstr("one run: none yet")));
    playGames("showAchievements");
    heardAfterFrames();
    EXPECT_THAT(dialogText, AllOf(HasSubstr("Allergic: unlocked"), HasSubstr("Beginner: locked")));
}

TEST_F(StandInsTest, GameCenterAnswersAgainOnEveryReturn)
{
    services->gameCenter.authenticate();
    EXPECT_THAT(heardAfterFrames(), ElementsAre("authenticated"));
    EXPECT_TRUE(services->gameCenter.isAuthenticated());

    services->gameCenter.reportScore("pkt_starscollected", 42);
    services->gameCenter.showLeaderboards();
    EXPECT_THAT(heardAfterFrames(), ElementsAre("deactivate", "dialog", "activate", "authenticated"));
    EXPECT_THAT(dialogText, HasSubstr("one run: 42"));
}

TEST_F(StandInsTest, TheSocialNetworkLetsThePlayerConfirmOrCancel)
{
    const auto share = [this] {
        services->social.openSessionForReading([this](bool a_isOpen) {
            note(a_isOpen ? "open" : "refused");
            // Asked for inside the first answer, even when that was a refusal, so one frame must
            // carry both dialogs through to their end.
            services->social.showFeedDialog({.name = "I got 5!"}, [this](const FeedResult& a_result) {
                EXPECT_TRUE(a_result.params);
                note(a_result.cancel ? "cancelled" : "posted");
            });
        });
        return heardAfterFrames();
    };
    for (const bool isConfirmed : {false, true}) {
        confirms = isConfirmed;
        EXPECT_THAT(share(), ElementsAre("deactivate", "dialog", "activate", isConfirmed ? "open" : "refused",
                                         "deactivate", "dialog", "activate", isConfirmed ? "posted" : "cancelled"));
        EXPECT_THAT(dialogText, AllOf(HasSubstr("I got 5!"), HasSubstr("nothing is really sent")));
        // An open session must be stored to be found again after the restart, and a refused one
        // must leave nothing behind.
        restart();
        EXPECT_EQ(services->social.isSessionOpen(), isConfirmed);
    }
    services->social.closeSessionAndClearToken();
    EXPECT_FALSE(services->social.isSessionOpen());
}

TEST_F(StandInsTest, ThePostingSheetLeavesTheGameOnceItsOverlayIsUpAndAnAlertOnlyInterruptsIt)
{
    for (const bool isConfirmed : {false, true}) {
        confirms = isConfirmed;
        services->postingSheet.post("I got 5!");
        // The first 20 frames bring only the overlay's event. The game is left in the next 20,
        // when the dialog appears.
        EXPECT_THAT(heardAfterFrames(20), ElementsAre("tweetPostConfirm"));
        EXPECT_THAT(heardAfterFrames(20), ElementsAre("deactivate", "dialog", "activate",
                                                      isConfirmed ? "tweetPostSucceed" : "tweetPostCanceled"));
        EXPECT_THAT(dialogText, AllOf(HasSubstr("I got 5!"), HasSubstr("nothing is really sent")));
    }
    services->alerts.show("Offline.", std::nullopt);
    EXPECT_THAT(heardAfterFrames(), ElementsAre("interrupt", "dialog"));
    EXPECT_EQ(dialogText, "Offline.");
}

TEST_F(StandInsTest, ALinkReachesTheOpenerUntouchedAndAFailureIsADebugLine)
{
    const TemporaryFolder folder;
    // Writes each argument followed by a bar into a file beside the script, then fails with status
    // 3. An address passed on whole leaves exactly one bar, at the end. One that went through a
    // shell would be split at the space or have its $(...) replaced.
    folder.write("opener", "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.arguments\"\nexit 3\n");
    std::filesystem::permissions(folder / "opener", std::filesystem::perms::owner_all);
    const std::string url = "https://example.com/?a=$(echo b) c&d='e';f";

    BrowserLinks failing(services->desk, folder / "opener");
    failing.open(url);
    // Must come before the file is read: once the failure is reported the script has ended, and
    // its output is complete.
    EXPECT_THAT(debugLinesOnceThereAreAny(), ElementsAre(HasSubstr("opener failed")));
    EXPECT_EQ(folder.read("opener.arguments"), url + "|");

    BrowserLinks missing(services->desk, folder / "missing");
    missing.open(url);
    EXPECT_THAT(debugLinesOnceThereAreAny(), ElementsAre(StartsWith("Cannot open " + url)));
}

TEST_F(StandInsTest, OnlyEventsArePrintedAndNoIdentifier)
{
    // None of these four calls may print anything, since the expectation below allows just the one
    // line of the logged event.
    services->analytics.startSession("SECRET");
    services->interstitials.startSession("SECRET", "SECRET");
    services->banner.configure("SECRET", true);
    services->social.init("SECRET");
    services->analytics.logEvent("Run over", {{"score", 20}, {"place", "menu"}});
    EXPECT_THAT(debugLines.take(), ElementsAre("analytics: Run over | score=20 | place=menu"));
}

} // namespace

} // namespace plinkett
