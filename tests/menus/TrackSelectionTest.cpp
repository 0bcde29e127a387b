/*
 * Checks the track selection: which missions are locked, the records it shows, the figure that
 * runs in and out, and the online lists that can be reached from it. The tests seed a save, tap
 * their way in from the menu and read texts, positions, events and calls. The 15 missions form a
 * ring, so the arrows lead from the last to the first and back. Network and sign-in states are set
 * after the start, to try each refusal in turn.
 */
#include "engine/core/AssetError.h"
#include "frame/scenes/SceneManager.h"
#include "support/GameTest.h"

namespace plinkett {

namespace {

class TrackSelectionTest : public GameTest
{
public:
    static SaveData withBronzeTrophies(int a_count)
    {
        SaveData save = afterTutorial();
        // Gives trophies to missions 1 up to and including a_count; 0 leaves the save without any.
        for (int track = 1; track <= a_count; ++track) {
            save["trackMission" + std::to_string(track) + "HasBronzeTrophy"] = true;
        }
        return save;
    }

    int track() const { return std::stoi(game.text("barTrackTextTrackNum")); }

    /// "-" for an open track, else the number on its lock.
    std::string lock() const
    {
        const bool isLocked = game.shows("barTrackLockedInfinity");
        // Every reading also checks that the parts agree: a locked track has no button to tap and
        // no trophy_0004, an open one has both.
        EXPECT_EQ(game.button("barTrack") == nullptr, isLocked);
        EXPECT_EQ(game.shows("trophy_0004"), !isLocked);
        return isLocked ? game.text("barTrackTextStarsNeeded") : "-";
    }
};

TEST_F(TrackSelectionTest, BronzeTrophiesOpenTheMissionsFiveAtATime)
{
    // One character for each mission. 3 trophies open missions 6 to 10 and 6 trophies open 11 to
    // 15. The lock names the total needed, not what is missing: with 2 trophies it still says 3,
    // and with 5 the last block says 6.
    const std::map<int, std::string_view> locksByTrophies{
        {2, "-----3333366666"}, {3, "----------66666"}, {5, "----------66666"}, {6, "---------------"}};
    for (const auto& [trophies, expected] : locksByTrophies) {
        game.start(withBronzeTrophies(trophies)).tap("buttonMissions").waitForButton("buttonNext");
        std::string locks;
        for (int number = 1; number <= 15; ++number) {
            EXPECT_EQ(track(), number);
            locks += lock();
            game.tap("buttonNext");
        }
        EXPECT_EQ(locks, expected);
        // Fifteen taps on Next lead once round the ring.
        EXPECT_EQ(track(), 1);
    }
}

TEST_F(TrackSelectionTest, ShowsTheRecordsAndRemembersTheMission)
{
    game.start(afterTutorial({{"trackMain1Highscore", 88888888},
                              {"trackMission2HasBronzeTrophy", true},
                              {"trackMission2HasSilverTrophy", true},
                              {"stars", 70},
                              {"savemeGems", 4}}));
    // Prev from mission 1 leads to 15; the two taps on Next further down pass 1 and end at 2, the
    // mission with trophies.
    game.tap("buttonMissions").tap("buttonPrev").step(10).screenshot("tracks-locked");
    EXPECT_EQ(track(), 15);
    game.tap("buttonNext").tap("buttonNext").step(10).screenshot("tracks-won");
    EXPECT_TRUE(game.shows("trophy_0001") && game.shows("trophy_0002"));
    EXPECT_FALSE(game.shows("trophy_0003"));
    EXPECT_EQ(game.find("barTrack")->scaleX(), 1);

    game.tap("buttonBack").tap("buttonPlay").waitForButton("barTrack").step(10).screenshot("tracks-main");
    EXPECT_THAT(game.texts(), ElementsAre("88888888"));
    // The main track stands alone, so there is nothing to turn to.
    EXPECT_FALSE(game.shows("buttonNext"));

    // No arrow is tapped this time, so missionNum=2 in the event shows that the choice outlasted
    // the menu and the main track.
    game.tap("buttonBack").tap("buttonMissions").waitForButton("barTrack").clearRecords().tap("barTrack");
    EXPECT_THAT(game.events(),
                ElementsAre("TrackSelection Play Mission clicked | missionNum=2 | stars=70 | liferings=4 | level=1"));
    // Starting a run removes the banner altogether, not just from view.
    EXPECT_FALSE(game.banner.exists);
    EXPECT_FALSE(game.interstitials.isDisplayAllowed);
    game.waitForScene("GameScene");
}

TEST_F(TrackSelectionTest, TheFigureRunsInStaysThroughTheOnlineScreenAndRunsOut)
{
    game.start(afterTutorial()).tap("buttonPlay").waitForScene("TrackSelectionScene").step(10);
    // Holding the figure keeps it alive and readable after it can no longer be found on the stage,
    // and lets later checks tell whether it is still the same object.
    const std::shared_ptr<DisplayObject> hero = game.find("hero")->shared_from_this();
    // The figure runs 10 units a frame. From -40 it is at 60 after 10 frames and at 200, where it
    // stops, after 24.
    EXPECT_EQ(hero->position(), (Point{60, 415}));
    EXPECT_EQ(game.step(30).find("hero")->position(), (Point{200, 415}));

    game.tap("buttonGooglePlayServiceEntry").waitForButton("buttonLeaderboardGoogle").screenshot("online");
    EXPECT_EQ(game.find("hero"), hero.get());
    EXPECT_TRUE(game.banner.shownAt);
    game.tap("buttonBack").waitForScene("TrackSelectionScene");
    EXPECT_EQ(hero->x(), 200);
    // The online screen must leave no scene waiting beneath the one on show.
    EXPECT_EQ(SceneManager::instance().coveredSceneCount(), 0U);

    game.tap("buttonBack").waitForScene("MenuScene");
    // The way out is as long as the way in: 240 units at 10 a frame make 24 frames. The mirrored
    // scale below turns the figure to face the way it runs.
    EXPECT_EQ(game.stepUntil([&hero] { return hero->x() == -40; }), 24);
    EXPECT_EQ(hero->scaleX(), -1);
    game.step(10).tap("buttonMissions").waitForScene("TrackSelectionScene").step(24);
    // Read through the pointer kept from the first visit, so the same figure has run in again and
    // faces forward.
    EXPECT_EQ(hero->x(), 200);
    EXPECT_EQ(hero->scaleX(), 1);
}

TEST_F(TrackSelectionTest, AndroidListsNeedTheNetworkAndASignIn)
{
    game.start(afterTutorial()).tap("buttonPlay").tap("buttonGooglePlayServiceEntry").waitForScene("OnlineScene");
    game.network.isUp = game.playGames.isSignedIn = false;
    game.clearRecords().tap("buttonAchievementsGoogle");
    EXPECT_THAT(game.events(), ElementsAre("Achievements button online clicked, no internet"));
    EXPECT_THAT(game.calls(), ElementsAre("alerts.show The Internet connection appears to be offline."));

    game.network.isUp = true;
    // The first tap only signs in, the second opens the leaderboard, and the third opens the
    // achievements with no further sign-in.
    game.clearRecords().tap("buttonLeaderboardGoogle").tap("buttonLeaderboardGoogle").tap("buttonAchievementsGoogle");
    EXPECT_THAT(game.calls(), ElementsAre(HasSubstr("signIn"), HasSubstr("Leaderboard"), HasSubstr("Achievements")));
    EXPECT_THAT(game.events(), IsEmpty());
}

TEST_F(TrackSelectionTest, IosOpensTheLeaderboardsOrSaysWhyNot)
{
    struct Case
    {
        bool isOnline;
        bool isAuthenticated;
        std::string outcome;
        std::string call;
    };
    game.start(afterTutorial(), PlatformName::Ios).tap("buttonPlay").waitForButton("barTrack").screenshot("tracks-ios");
    // The game is started once; each case changes only the network and the Game Center state
    // before it taps again.
    for (const Case& each : {Case{true, true, "succeed", "gameCenter.showLeaderboards"},
                             Case{true, false, "not logged in", "alerts.show You are not logged in Game Center."},
                             Case{false, true, "no internet", "alerts.show The Internet connection"}}) {
        game.network.isUp = each.isOnline;
        game.gameCenter.isPlayerKnown = each.isAuthenticated;
        game.clearRecords().tap("buttonLeaderboard");
        EXPECT_THAT(game.events(), ElementsAre("Leaderboards button trackMenu clicked, " + each.outcome));
        EXPECT_THAT(game.calls(), ElementsAre(StartsWith(each.call)));
    }
}

TEST_F(TrackSelectionTest, ABadMenuMapIsReportedByItsFile)
{
    // Replaced before the start, so that the game cannot have read the good map already. The text
    // is well-formed XML but holds no map.
    game.assets.replace("maps/mapMenu.tmx", "<nothing/>");
    game.start(afterTutorial()).tap("buttonPlay");
    // The map is read in the frames after the tap, so the error comes out of step and not out of
    // tap. It must name the file.
    EXPECT_THAT([this] { game.step(15); }, testing::ThrowsMessage<AssetError>(HasSubstr("maps/mapMenu.tmx")));
}

} // namespace

} // namespace plinkett
