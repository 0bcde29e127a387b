/*
 * Drives the achievement and leaderboard code against simulated Google Play and Game Center
 * services and compares the calls that reach them. An earned achievement goes either straight to
 * the service or onto a pending list that is saved, and a later sign-in or unlock sends that list.
 * Each test sets the state of the services and the network through the game object before the
 * action it should affect, and reads the recorded calls afterwards. The last two tests address the
 * Google Play adapter itself, first with its native side and then without it.
 */
#include "progress/hub/GameHub.h"

#include "platform/BuildSettings.h"
#include "progress/GameProgress.h"
#include "progress/hub/GooglePlayGames.h"
#include "support/BlankSceneTest.h"

namespace plinkett {
namespace {

using namespace BuildSettings;

class GameHubTest : public BlankSceneTest
{
public:
    // Passes false for the banner, which keeps announcement windows out of these tests.
    static void complete(Objective::Index a_objective)
    {
        GameProgress::completeMission(GameProgress::missions[a_objective], false);
    }

    static std::string unlock(std::string_view a_identifier)
    {
        return "playGames.unlockAchievement " + std::string(a_identifier);
    }

    Texts unlocks() const { return game.calls(unlock("")); }
};

// The pending list is sent by a sign-in that happens while online. A sign-in made offline does not
// count later: when the network returns, nothing goes out until logIn is called again.
TEST_F(GameHubTest, AchievementsWaitAcrossARestartForASignIn)
{
    game.playGames.isSignedIn = true;
    game.network.isUp = false;
    startBlank();
    // MONEY_BAGS stands between two objectives that earn achievements and must leave no entry in
    // the saved list.
    for (const auto objective : {Objective::LITTLE_BOOST, Objective::MONEY_BAGS, Objective::BEGINNER}) {
        complete(objective);
    }
    // BEGINNER is already waiting at this point, so the second report must not add it again.
    GameHub::reportAchievement("pkt_ach_beginner");
    EXPECT_EQ(game.saved("pendingAchievements"), (Texts{"pkt_ach_littleboost", "pkt_ach_beginner"}));

    game.restart();
    GameHub::logIn();
    game.step(300);
    game.network.isUp = true;
    game.step(300);
    EXPECT_THAT(unlocks(), IsEmpty()) << "that sign-in came while offline";

    // The second logIn starts the delay anew. The list goes out 240 frames after it, which is 340
    // after the first; a timer still running from the first would give 140 here.
    GameHub::logIn();
    game.step(100);
    GameHub::logIn();
    EXPECT_EQ(game.stepUntil([this] { return !unlocks().empty(); }), 240) << "counted from the latest sign-in";
    EXPECT_THAT(unlocks(), ElementsAre(unlock(ACHIEVEMENT_LITTLE_BOOST), unlock(ACHIEVEMENT_BEGINNER)));
    EXPECT_EQ(game.saved("pendingAchievements"), Texts{});
}

// The new achievement is unlocked first and the waiting ones follow it, each identifier once,
// after which the saved list is empty.
TEST_F(GameHubTest, ANewAchievementTakesThePendingOnesAlongAndNoneGoesTwice)
{
    game.playGames.isSignedIn = true;
    // Repeated as only an edited save can hold it.
    startBlank({{"pendingAchievements", Texts{"pkt_ach_allergic", "pkt_ach_allergic"}}});
    complete(Objective::POCKET_CHANGE);
    // Puts the identifier on the list before its objective is completed, so that it arrives by
    // both ways at once and still has to give a single unlock.
    GameHub::pendingAchievements = {"pkt_ach_bronzemedalist"};
    complete(Objective::BRONZE_MEDALIST);

    EXPECT_THAT(unlocks(), ElementsAre(unlock(ACHIEVEMENT_POCKET_CHANGE), unlock(ACHIEVEMENT_ALLERGIC),
                                       unlock(ACHIEVEMENT_BRONZE_MEDALIST)));
    EXPECT_EQ(game.saved("pendingAchievements"), Texts{});
}

// The expected calls stand in the order of the objectives' indices, because the loop completes
// them in that order. A further objective with an achievement would add a call and break the
// match.
TEST_F(GameHubTest, OfAllTheObjectivesOnlyTheFiveTitlesEarnAnAchievementEach)
{
    game.playGames.isSignedIn = true;
    startBlank();
    for (std::size_t objective = 0; objective < Objective::COUNT; ++objective) {
        GameProgress::completeMission(GameProgress::missions[objective], false);
    }
    EXPECT_THAT(unlocks(), ElementsAre(unlock(ACHIEVEMENT_BEGINNER), unlock(ACHIEVEMENT_ALLERGIC),
                                       unlock(ACHIEVEMENT_POCKET_CHANGE), unlock(ACHIEVEMENT_BRONZE_MEDALIST),
                                       unlock(ACHIEVEMENT_LITTLE_BOOST)));
}

// Without a sign-in, showLeaderboard asks for one and opens nothing, even when it is granted: two
// signIn calls are expected and no leaderboard call. After that showAchievements finds the player
// signed in and opens its list at once. Scores of 0 and -5 are not sent, nor is the 5 reported
// while the network is down.
TEST_F(GameHubTest, AndroidSendsScoresWhileOnlineAndSignsInBeforeAList)
{
    startBlank();
    std::vector<bool> results;
    GameHub::onSigningEventCallB = [&results](bool a_isSignedIn) { results.push_back(a_isSignedIn); };
    GameProgress::reportScore(Leaderboard::HIGHSCORES, 0);
    GameProgress::reportScore(Leaderboard::HIGHSCORES, -5);
    GameProgress::reportScore(Leaderboard::STARS_COLLECTED, 12);
    for (const bool grantsSignIn : {false, true}) {
        game.playGames.grantsSignIn = grantsSignIn;
        GameHub::showLeaderboard();
        game.step();
    }
    GameHub::showAchievements();
    game.network.isUp = false;
    GameProgress::reportScore(Leaderboard::HIGHSCORES, 5);

    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_THAT(game.calls(), ElementsAre("playGames.submitScore " + std::string(LEADERBOARD_STARS_COLLECTED) + " 12",
                                          "playGames.signIn", "playGames.signIn", "playGames.showAchievements"));
}

// The first pass answers the authentication with false and must leave no call, so both expected
// calls come from the second pass.
TEST_F(GameHubTest, GameCenterHearsOnlyFromAnAuthenticatedPlayerAndOfNoAchievement)
{
    game.gameCenter.isPlayerKnown = false;
    startBlank({}, PlatformName::Ios);
    EXPECT_EQ(GameProgress::missions[Objective::TWEET_TWEET].shortName, "TWEET  TWEET");
    for (const bool isAuthenticated : {false, true}) {
        game.gameCenter.authenticationAnswered.emit(isAuthenticated);
        GameProgress::reportScore(Leaderboard::HIGHSCORES, 5);
        GameHub::showLeaderboard();
    }
    // On Android this objective earns an achievement. Here it must be neither sent nor queued, or
    // the list would wait for a service that is not used.
    complete(Objective::BEGINNER);

    EXPECT_THAT(game.calls(), ElementsAre("gameCenter.reportScore pkt_highscores 5", "gameCenter.showLeaderboards"));
    EXPECT_THAT(GameHub::pendingAchievements, IsEmpty());
}

// Identifiers without a known reference are logged as errors and still passed on unchanged. Of the
// status codes, LOGGING ends in the debug log with its text, while any other, such as OTHER, is
// logged and also emitted to the listeners.
TEST_F(GameHubTest, TheDeviceBodyLogsAndPassesOnWhatItDoesNotKnow)
{
    startBlank();
    GooglePlayGames& adapter = GooglePlayGames::getInstance();
    Texts events;
    const Subscription listener = adapter.events.listen([&](std::string_view a_code) { events.emplace_back(a_code); });
    adapter.submitScore("x", 3);
    adapter.unlockAchievement("y");
    game.playGames.status.emit("LOGGING", "hello");
    game.playGames.status.emit("OTHER", "");

    EXPECT_THAT(game.calls(), ElementsAre("playGames.submitScore x 3", unlock("y")));
    EXPECT_THAT(events, ElementsAre("OTHER"));
    EXPECT_THAT(game.debugLines(), ElementsAre("[GooglePlayGames] ERROR - no board ref found, using parameter x",
                                               "[GooglePlayGames] ERROR - no achievement ref found, using parameter y",
                                               "Code: LOGGING", "[GooglePlayGames] hello", "Code: OTHER"));
    // getInstance has already made the one adapter, so constructing another must throw.
    EXPECT_THROW(GooglePlayGames(), std::logic_error);
}

TEST_F(GameHubTest, WithoutItsNativeSideTheAdapterSaysSoAndDoesNothing)
{
    game.playGames.isInstalled = false;
    // The simulated player is signed in, yet the adapter has to answer false because it cannot
    // reach the service.
    game.playGames.isSignedIn = true;
    for (const auto& [platform, line] : {std::pair{PlatformName::Android, "ERROR - Extension context is null."},
                                         {PlatformName::Desktop, "Not supported in this platform."}}) {
        game.launch({}, platform).step(4);
        GooglePlayGames& adapter = GooglePlayGames::getInstance();
        adapter.setLogEnabled(true);
        adapter.init();
        adapter.signIn();

        // Support depends on the platform alone: it is true on Android even though the native side
        // is missing.
        EXPECT_EQ(GooglePlayGames::isSupported(), platform == PlatformName::Android);
        EXPECT_FALSE(adapter.isSignedIn());
        EXPECT_THAT(game.calls("playGames."), IsEmpty());
        // A single matcher demands exactly one line, so init and signIn together may complain once
        // and not each.
        EXPECT_THAT(game.debugLines(), ElementsAre(HasSubstr(line)));
    }
}

} // namespace
} // namespace plinkett
