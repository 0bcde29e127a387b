/*
 * Sends a headless game away and brings it back, then checks what fell silent, what resumed and
 * what was saved. The tests drive it with deactivate() and activate(), let frames run with step(),
 * and move the clock with passMinutes(). Order matters: the same deactivation has a different
 * effect while loading, after a service screen was opened, or when the game is stopped already.
 */
#include "progress/GameProgress.h"
#include "progress/hub/GameHub.h"
#include "support/BlankSceneTest.h"
#include "support/Runs.h"

namespace plinkett {
namespace {

class ActivationTest : public BlankSceneTest
{
public:
    // Moves the clock in one leap and runs a single step, so the game meets the whole interval at
    // once. The clock counts milliseconds.
    void passMinutes(int a_minutes)
    {
        game.application.now += a_minutes * 60000;
        game.step();
    }
};

TEST_F(ActivationTest, LeavingStopsEverythingAndReturningBringsItBack)
{
    game.interstitials.isCached = true;
    startBlank();
    SoundManager::loopMusic("musicGame1");
    // Still pending when the game is deactivated: ten steps in that state must not change the
    // scene, while one step after the return does.
    SceneManager::instance().replaceSceneWithDelay(std::make_shared<BlankScene>("Next"), 1);

    game.deactivate().step(10);
    EXPECT_EQ(game.scene(), "BlankScene");
    EXPECT_EQ(game.mixer.volume(), 0);

    game.activate().step();
    EXPECT_EQ(game.scene(), "Next");
    EXPECT_TRUE(game.isSounding("musicGame1"));
    EXPECT_THAT(game.events(), ElementsAre("App Deactivated", "App Activated"));
    EXPECT_THAT(game.calls(),
                ElementsAre("playGames.stopConnection", "analytics.endSession", "playGames.resumeConnection",
                            StartsWith("analytics.startSession"), "interstitials.show activate"));

    // The return must not switch on a sound that was off before leaving.
    SoundManager::setSoundOn(false);
    game.deactivate().activate();
    EXPECT_FALSE(SoundManager::isSoundOn());
    EXPECT_THAT(game.mixer.playing(), IsEmpty());
}

TEST_F(ActivationTest, AScreenOfTheGamesServiceOnlySilencesTheGame)
{
    game.playGames.isSignedIn = true;
    startBlank();
    // Opening the leaderboard marks the next deactivation as not a real one, so the game is muted
    // but not stopped.
    GameHub::showLeaderboard();
    game.deactivate();
    EXPECT_FALSE(game.main().isStopped());
    EXPECT_FALSE(SoundManager::isSoundOn());
    passMinutes(30);
    EXPECT_EQ(GameProgress::minutesPlayedTotal, 0U);

    game.activate();
    EXPECT_TRUE(SoundManager::isSoundOn());
    EXPECT_THAT(game.events(), IsEmpty());
    EXPECT_THAT(game.calls("interstitials."), IsEmpty());
    EXPECT_TRUE(game.deactivate().main().isStopped()) << "the next one is a real one again";
}

TEST_F(ActivationTest, StrayAndRepeatedEventsAreIgnored)
{
    startBlank();
    SoundManager::loopMusic("musicMenu");
    // Two minutes before leaving and one after the return make 3; the 30 spent away are not
    // counted, though a second deactivation follows them.
    passMinutes(2);
    game.activate().deactivate();
    passMinutes(30);
    game.deactivate().activate();
    passMinutes(1);
    game.activate().step();

    EXPECT_EQ(GameProgress::minutesPlayedTotal, 3U);
    EXPECT_TRUE(game.isSounding("musicMenu"));
    EXPECT_THAT(game.events(), ElementsAre("App Deactivated", "App Activated"));
}

TEST_F(ActivationTest, NothingIsHeardWhileLoadingOrOnTheDesktopTestValue)
{
    EXPECT_FALSE(game.launch().step(10).deactivate().main().isStopped());
    EXPECT_FALSE(game.start({}, PlatformName::Desktop).deactivate().main().isStopped());
}

TEST_F(ActivationTest, OnIosTheInterstitialWaitsForGameCentersNextAnswer)
{
    game.interstitials.isCached = true;
    startBlank(afterTutorial(), PlatformName::Ios);
    EXPECT_THAT(game.deactivate().activate().calls("interstitials."), IsEmpty());

    // Two answers arrive, a refusal and a success, but the waiting interstitial is shown just
    // once.
    game.gameCenter.authenticationAnswered.emit(false);
    game.gameCenter.authenticationAnswered.emit(true);
    EXPECT_THAT(game.calls("interstitials."), ElementsAre("interstitials.show activate"));
}

TEST_F(ActivationTest, ThePlayTimeAloneIsWrittenEveryElevenMinutes)
{
    startBlank({{"minutesPlayedTotal", 100}});
    GameProgress::stars = 9;
    // From 100 the count reaches 110 and nothing is written; the eleventh minute writes 111, and
    // the next write is due at 122.
    for (const auto& [minutes, saved] : {std::pair{10, 100}, {1, 111}, {10, 111}, {1, 122}}) {
        passMinutes(minutes);
        EXPECT_EQ(game.saved("minutesPlayedTotal"), saved);
    }
    // The 9 stars exist in memory alone, because the periodic write leaves other keys as they
    // were.
    EXPECT_EQ(game.saved("stars"), 0);
}

TEST_F(ActivationTest, TheTenthHourCompletesItsObjectiveWithABannerAndASave)
{
    // Four minutes give 599, one short of ten hours; the fifth gives 600 and completes the
    // objective.
    startBlank({{"minutesPlayedTotal", 595}});
    passMinutes(4);
    EXPECT_EQ(game.window(), "");
    passMinutes(1);
    EXPECT_EQ(game.step(24).text("textName"), "ADDICTED");
    EXPECT_EQ(game.saved("mission29IsDone"), true);
    EXPECT_EQ(game.saved("stars"), 200);
    EXPECT_EQ(game.saved("minutesPlayedTotal"), 599) << "saved before the play time moves on";
}

TEST_F(ActivationTest, UnderThePauseOverlayTheTenthHourIsAnnouncedAtOnce)
{
    useLevels(game, "");
    game.start(afterTutorial({{"minutesPlayedTotal", 599}}));
    startRun(game);
    game.step(60).tap("buttonPause").waitForScene("PauseScene");
    passMinutes(1);
    EXPECT_EQ(game.step(24).text("textName"), "ADDICTED");
    EXPECT_EQ(game.saved("mission29IsDone"), true);
}

} // namespace
} // namespace plinkett
