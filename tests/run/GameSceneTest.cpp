/*
 * Plays runs in a test game and compares the screen, the save, the logged events and the service
 * calls with what each run should bring. Tests that play start from a chosen map and save, bring
 * the hero to a multiple of ROOM and look at what shows there. Others skip the running and hand a
 * RunTally to bank, after game.start has set up the save it is judged against. Days of 24 rooms,
 * star fields every six rooms and 200 stars an objective underlie the expected figures.
 */
#include "frame/GameSettings.h"
#include "progress/GameProgress.h"
#include "progress/UpgradeLevels.h"
#include "run/RunTally.h"
#include "run/RunTest.h"

namespace plinkett {

namespace {

using GameSceneTest = RunTest;

// Night falls at room 12 and the next day is announced by room 23.5, half a room before the first
// 24 are over. Likewise 95.5 is just short of four full days, when DAY 5 shows.
TEST_F(GameSceneTest, NightFallsWithTheTwelfthRoomAndTheMainTrackGoesOnPastItsLastRoom)
{
    run("<object name='buildingFlats' x='300' y='256' width='110' height='190'/>"); // With no hit area.
    runTo(game, 10 * ROOM);
    EXPECT_TRUE(game.screenshot("run-day").shows("sun"));
    runTo(game, 12 * ROOM);
    EXPECT_TRUE(game.screenshot("run-night").shows("moon"));
    runTo(game, 23.5 * ROOM);
    EXPECT_THAT(game.screenshot("run-day-2").texts(), Contains("DAY 2"));
    EXPECT_TRUE(game.shows("sun"));
    // The day was run without a shield or a save-me, which completes one objective. It is logged
    // at once, but no window may interrupt the run.
    EXPECT_THAT(game.events(), ElementsAre("Objective completed | name=ALLERGIC"));
    EXPECT_EQ(game.window(), "");

    runTo(game, 95.5 * ROOM);
    EXPECT_THAT(game.texts(), Contains("DAY 5"));
    // Each six rooms hold one field worth 120, so 96 rooms give 96 / 6 = 16 fields, or 1920 stars.
    EXPECT_EQ(game.text("txtCash"), std::to_string(16 * 120));
    EXPECT_TRUE(game.step(60).shows("buildingFlats"));
}

// Two bronzes are held on other tracks, so the bronze won here is the third and completes
// BEGINNER. The silver of this track is held already, and its trophy is therefore not put out
// again.
TEST_F(GameSceneTest, AMissionEndsByItselfWithItsTrophiesObjectivesAndASave)
{
    run("",
        {{"trackMission1HasBronzeTrophy", true},
         {"trackMission2HasBronzeTrophy", true},
         {"trackMission3HasSilverTrophy", true}},
        TrackCategory::MISSION, 3);
    EXPECT_TRUE(game.isSounding("musicGame2"));
    EXPECT_FALSE(game.step(30).shows("txtInfo"));
    runTo(game, 23.5 * ROOM);
    EXPECT_TRUE(game.screenshot("run-trophy").shows("trophy_0001"));
    runTo(game, 47.5 * ROOM);
    EXPECT_FALSE(game.shows("trophy_0002")) << "he has that one already";
    runTo(game, 71.5 * ROOM);
    EXPECT_TRUE(game.shows("trophy_0003"));

    // The gold trophy in the save marks the moment the run is banked, so the values below are read
    // before the results window opens.
    game.stepUntil([this] { return game.saved("trackMission3HasGoldTrophy") == true; });
    EXPECT_EQ(hero().x(), 85740);
    EXPECT_EQ(game.saved("trackMission3HasBronzeTrophy"), true);
    EXPECT_EQ(game.saved("trackMission3Stars"), 12 * 120);
    // Twelve fields of 120 make 1440, and the five objectives in the events below pay 200 each,
    // 2440 in all. The track's own record counts the gathered stars alone.
    EXPECT_EQ(game.saved("stars"), 12 * 120 + 5 * 200);
    EXPECT_EQ(game.saved("level"), 2);
    EXPECT_EQ(game.saved("scoreTotal"), 0);
    EXPECT_EQ(game.saved("trackMission3Highscore"), 0);
    EXPECT_NE(game.saved("trackMission3HighscoreNoSaveMe"), 0);
    EXPECT_THAT(game.calls("playGames.submitScore"), IsEmpty());

    EXPECT_EQ(game.stepUntil([this] { return game.window() == "MissionDoneWindow"; }), 14);
    // The order matters: three objectives are met on the way, the third brings the level-up, and
    // the last two follow at the end of the run. The count of trophies includes the silver he had
    // before.
    EXPECT_THAT(game.events(),
                ElementsAre("Objective completed | name=ALLERGIC", "Objective completed | name=TOUGH  GUY",
                            "Objective completed | name=SURVIVOR", "LevelUp | level=2",
                            "Objective completed | name=POCKET  CHANGE", "Objective completed | name=BEGINNER",
                            "Mission WinScreen | missionNum=3 | stars=1440 | trophies=3"));
    EXPECT_FALSE(game.step(10).isSounding("musicGame2"));
}

// At level 1 the first 2s come at distance 1700, in the second field of the second pass, and there
// are no 3s. At level 5 the 3s begin at 2000.
TEST_F(GameSceneTest, EachPassOfAMissionDealsBetterStarsTheFurtherItGoesAndTheHigherTheUpgrade)
{
    // Each field's magnet gathers all of it, at twice its worth: 120 of plain stars, 160 with 2s among them, 240 with
    // 2s and 3s. Written here as 1, 2 or 3, a pass to a group.
    const auto kindOf = [](int a_stars) {
        // Any other total becomes a question mark, so a field gathered only in part fails the
        // comparison and shows where it happened.
        return a_stars == 120 ? '1' : a_stars == 160 ? '2' : a_stars == 240 ? '3' : '?';
    };
    struct Case
    {
        unsigned level;
        std::string_view fields; ///< At distances 200, 500, 800, 1100, then 1400 and so on.
    };
    for (const auto& [level, fields] : {Case{1, "1111 1222 2222"},
                                        {2, "1112 2222 2222"},
                                        {3, "1112 2222 2233"},
                                        {4, "1112 2222 3333"},
                                        {5, "1112 2233 3333"}}) {
        run("", {{"starValueLevel", level}}, TrackCategory::MISSION, 2);
        std::string found;
        int starsBefore = 0;
        for (int pass = 0; pass < 3; ++pass) {
            found += pass > 0 ? " " : "";
            // Fields begin in the empty rooms, the fifth of each six, and are gathered two rooms later.
            for (int group = 0; group < 4; ++group) {
                // Pass 1, group 2 stops at 24 + 12 + 4 + 2 = 42 rooms: the field begun at room 40
                // is in, and the next, at 46, has not begun.
                runTo(game, ROOM * (24 * pass + 6 * group + 4 + 2));
                const int stars = std::stoi(game.text("txtCash"));
                // The counter holds the stars of the whole run, so exchange hands back the total
                // of the stop before while storing this one. From 120 to 280 is 160, a 2.
                found += kindOf(stars - std::exchange(starsBefore, stars));
            }
        }
        EXPECT_EQ(found, fields) << "at star-value level " << level;
    }
}

TEST_F(GameSceneTest, TheResultsAnnounceEveryObjectiveOfTheRunAndThenTheLevelUpThatAnEarlierOneBrought)
{
    run("", {{"trackMission1HasBronzeTrophy", true}, {"trackMission2HasBronzeTrophy", true}}, TrackCategory::MISSION,
        3);
    // The third objective raises the level; the two at the end of the run raise none.
    Texts shown;
    // The condition is the recorder as well: it notes the name on show until the retry button
    // appears. A name stays up for many frames, so it is stored only when it differs from the last
    // one stored.
    game.stepUntil(
        [&] {
            std::string now;
            if (game.window() == "MissionDoneWindow" && game.shows("textName")) {
                now = game.text("textName");
            } else if (game.window() == "LevelUpWindow" && game.shows("textLevel")) {
                now = "LEVEL " + game.text("textLevel");
            }
            if (!now.empty() && (shown.empty() || shown.back() != now)) {
                shown.push_back(now);
            }
            return game.button("buttonRetry") != nullptr;
        },
        20000);
    EXPECT_THAT(shown, ElementsAre("ALLERGIC", "TOUGH  GUY", "SURVIVOR", "POCKET  CHANGE", "BEGINNER", "LEVEL 2"));
    EXPECT_EQ(game.window(), "");
}

// Bronze takes a second day begun, silver a third. Past room 24 he has the first but not the
// second, and a mission counts as a new highscore only from day 4.
TEST_F(GameSceneTest, AMissionLostInItsSecondPassWinsBronzeOnlyAndNoHighscore)
{
    run(KIOSK, {{"stars", 1000}}, TrackCategory::MISSION, 1);
    game.tap("buttonHeadstart");
    loseLives(game);
    EXPECT_GT(hero().x(), 24 * ROOM) << "a headstart carries him into the second pass";
    game.stepUntil([this] { return timesLogged("Mission WinScreen") > 0; });
    EXPECT_EQ(game.saved("trackMission1HasBronzeTrophy"), true);
    EXPECT_EQ(game.saved("trackMission1HasSilverTrophy"), false);
    // Only the end is matched, because the star count that precedes it in the event is of no
    // interest here.
    EXPECT_THAT(game.events(), Contains(testing::EndsWith("| trophies=1")));
    game.step(600);
    EXPECT_EQ(timesPlayed("gem"), 0) << "no new highscore";
}

// No run is played: the tally is banked for a given day. The trophies are the day less one, up to
// three, so day 3 gives 2 and day 5 still 3. Those already held change neither this count nor the
// highscore of day 4.
TEST_F(GameSceneTest, AMissionStoresATrophyForEachDayBegunAfterTheFirstAndDayFourIsANewHighscore)
{
    struct Case
    {
        unsigned day;
        bool heldAllTrophies;
        unsigned trophies;
        bool isNewHighscore;
    };
    for (const Case each : {Case{1, false, 0, false},
                            {2, false, 1, false},
                            {3, false, 2, false},
                            {3, true, 2, false},
                            {4, false, 3, true},
                            {4, true, 3, true},
                            {5, true, 3, true}}) {
        game.start(afterTutorial({{"trackMission2HasBronzeTrophy", each.heldAllTrophies},
                                  {"trackMission2HasSilverTrophy", each.heldAllTrophies},
                                  {"trackMission2HasGoldTrophy", each.heldAllTrophies}}));
        const RunResults results = RunTally{}.bank(TrackCategory::MISSION, 2, each.day);
        EXPECT_EQ(results.trophiesCount, each.trophies) << each.day;
        EXPECT_EQ(results.isNewHighscore, each.isNewHighscore) << each.day << " " << each.heldAllTrophies;
        // Banking adds the trophies reached and takes none away: on day 3 a gold held before must
        // still be there.
        for (const auto& [trophy, day] : {std::pair{"Bronze", 2U}, {"Silver", 3U}, {"Gold", 4U}}) {
            EXPECT_EQ(game.saved("trackMission2Has" + std::string(trophy) + "Trophy"),
                      each.heldAllTrophies || each.day >= day)
                << trophy << " on day " << each.day;
        }
    }
}

/// The save of a player whose first mission tracks hold these trophies.
SaveData tracksHolding(unsigned a_bronze, unsigned a_silver, unsigned a_gold)
{
    SaveData save = GameTest::afterTutorial();
    for (const auto& [trophy, tracks] : {std::pair{"Bronze", a_bronze}, {"Silver", a_silver}, {"Gold", a_gold}}) {
        // Tracks count from 1, so two bronzes set trackMission1HasBronzeTrophy and
        // trackMission2HasBronzeTrophy, and a count of 0 sets nothing.
        for (unsigned track = 1; track <= tracks; ++track) {
            save["trackMission" + std::to_string(track) + "Has" + trophy + "Trophy"] = true;
        }
    }
    return save;
}

// The lists must match exactly, so a total already past a lower goal has to stay silent. The fifth
// silver, for one, also makes an eighth bronze, beyond the goals of 3 and 6, and only COMPETITOR
// is expected.
TEST_F(GameSceneTest, TheEndOfARunChecksEachObjectiveAgainstItsOwnTotal)
{
    struct Case
    {
        std::string_view what;
        SaveData save;
        RunTally run;
        Texts completed;
        unsigned missionDay = 0; ///< On the last mission track, which holds no trophy before; 0 for the main track.
        PlatformName platform = PlatformName::Android;
    };
    // Both kinds count towards one goal: 2 + 2 used before and one of either kind in the run make
    // 5.
    const SaveData usedHeadstarts = afterTutorial({{"headstartBasicUsed", 2}, {"headstartSuperUsed", 2}});
    // Ten more stars reach 5000. Objective 3 is marked done, as its smaller goal lies far behind,
    // which leaves one objective to report.
    const SaveData nearlyRich = afterTutorial({{"coinsTotal", 4990}, {"mission3IsDone", true}});
    const Case cases[]{
        {"a third bronze", tracksHolding(2, 0, 0), {}, {"BEGINNER"}, 2},
        {"a sixth bronze", tracksHolding(5, 1, 0), {}, {"BRONZE MEDALIST"}, 2},
        {"no trophy on the first day", tracksHolding(2, 4, 4), {}, {}, 1},
        {"a fifth silver", tracksHolding(7, 4, 0), {}, {"COMPETITOR"}, 3},
        {"a tenth silver", tracksHolding(12, 9, 1), {}, {"ATHLETE"}, 3},
        {"a fifteenth silver", tracksHolding(14, 14, 2), {}, {"SILVER  MEDALIST"}, 3},
        {"a fifth gold", tracksHolding(11, 8, 4), {}, {"WINNING STREAK"}, 4},
        {"a tenth gold", tracksHolding(13, 12, 9), {}, {"ALMOST  THERE"}, 4},
        {"a fifteenth gold", tracksHolding(14, 13, 14), {}, {"GOLD MEDALIST"}, 4},
        {"a fifth headstart", usedHeadstarts, {.headstartBasicUsed = 1}, {"HEADSTART"}},
        {"a fifth headstart, a super one", usedHeadstarts, {.headstartSuperUsed = 1}, {"HEADSTART"}},
        {"a tenth headstart",
         afterTutorial({{"headstartBasicUsed", 4}, {"headstartSuperUsed", 5}, {"mission12IsDone", true}}),
         {.headstartSuperUsed = 1},
         {"HEADSTART X10"}},
        {"5000 stars on Android", nearlyRich, {.coins = 10}, {"MONEY  MONEY"}},
        {"5000 stars on the desktop", nearlyRich, {.coins = 10}, {"MONEY  MONEY"}, 0, PlatformName::Desktop},
        {"5000 stars on iOS, whose objective is a tweet", nearlyRich, {.coins = 10}, {}, 0, PlatformName::Ios},
    };
    for (const Case& each : cases) {
        game.start(each.save, each.platform);
        // bank fills missionsDone in the tally itself, so it gets a copy and the case stays
        // constant.
        RunTally run = each.run;
        if (each.missionDay == 0) {
            run.bank(TrackCategory::MAIN, 1, 1);
        } else {
            run.bank(TrackCategory::MISSION, GameSettings::tracksMissionNum, each.missionDay);
        }
        EXPECT_THAT(run.missionsDone, testing::ElementsAreArray(each.completed)) << each.what;
    }
}

// DAY 2 is reached both times, yet nothing is completed, while the same distance without such help
// completes ALLERGIC.
TEST_F(GameSceneTest, AShieldOrASaveMeSpoilsTheDaysWithoutPowerups)
{
    run("", {{"shieldSpawnLevel", 5}});
    take("shieldPowerupItem");
    runTo(game, 23.5 * ROOM);
    EXPECT_THAT(game.texts(), Contains("DAY 2"));
    EXPECT_EQ(timesLogged("Objective completed"), 0);

    // The first pass of mission 1 is in map order: these two are the last of its first day, so he is revived in time.
    useLevels(game, "");
    for (const char* level : {"level_18", "level_19"}) {
        game.assets.replace("maps/levels/" + std::string(level) + ".tmx", mapWith(KIOSK));
    }
    game.start(afterTutorial({{"savemeGems", 1}}));
    startRun(game, TrackCategory::MISSION, 1);
    loseLives(game);
    game.clearRecords().waitForButton("buttonSaveme").tap("buttonSaveme");
    runTo(game, 23.5 * ROOM);
    EXPECT_THAT(game.texts(), Contains("DAY 2"));
    EXPECT_EQ(timesLogged("Objective completed"), 0);
}

// Against a record of 500 points and 40 stars, 500 points are no record, 501 points with 41 stars
// replace both numbers, and a poorer run lowers neither.
TEST_F(GameSceneTest, AMainTrackRecordOnlyRisesAndAnEqualScoreIsNoNewHighscore)
{
    struct Case
    {
        std::int32_t score;
        std::uint32_t coins;
        bool isNewHighscore;
        int highscore;
        int bestStars;
    };
    for (const Case each : {Case{500, 30, false, 500, 40}, {501, 41, true, 501, 41}, {400, 10, false, 500, 40}}) {
        game.start(afterTutorial({{"trackMain1Highscore", 500}, {"trackMain1Stars", 40}}));
        const RunResults results = RunTally{.score = each.score, .coins = each.coins}.bank(TrackCategory::MAIN, 1, 1);
        EXPECT_EQ(results.isNewHighscore, each.isNewHighscore) << each.score;
        EXPECT_EQ(game.saved("trackMain1Highscore"), each.highscore) << each.score;
        EXPECT_EQ(game.saved("trackMain1Stars"), each.bestStars) << each.coins;
    }
}

TEST_F(GameSceneTest, AnObjectiveReachedAgainIsNotListedForTheResultsAgain)
{
    game.start(afterTutorial({{"coinsTotal", 4990}, {"mission3IsDone", true}}));
    RunTally run{.coins = 10};
    run.bank(TrackCategory::MAIN, 1, 1);
    EXPECT_THAT(run.missionsDone, ElementsAre("MONEY  MONEY")) << "POCKET  CHANGE was done long ago";
}

// The stored 900000 is above this run's score, so the first leaderboard gets the stored record and
// the second gets the score of this run.
TEST_F(GameSceneTest, TheLeaderboardsGetTheRecordsAndAPlayTimeObjectiveWaitsForTheResults)
{
    run(KIOSK, {{"trackMain1Highscore", 900000}, {"scoreTotal", 299999}, {"minutesPlayedTotal", 599}});
    // One more minute, in milliseconds, takes the time played from 599 to 600 minutes.
    game.application.now += 60000;
    game.step(2);
    // The reward of 200 is paid at once; only the announcement waits for the end of the run.
    EXPECT_EQ(GameProgress::stars, 200U);
    EXPECT_EQ(game.window(), "");

    loseLives(game);
    const std::string score = game.text("txtInfo");
    game.waitForWindow("MissionDoneWindow").step(30);
    EXPECT_THAT(game.texts(), Contains("ADDICTED"));
    EXPECT_EQ(game.saved("mission10IsDone"), true);
    EXPECT_THAT(game.calls("playGames.submitScore"), ElementsAre("playGames.submitScore leaderboard-000001 900000",
                                                                 "playGames.submitScore leaderboard-000002 " + score));
}

// The clock moves right after the retry is chosen, with no wait for the restart, so the objective
// falls between two runs. It must not be lost with the run that is closing.
TEST_F(GameSceneTest, AnObjectiveCompletedUnderTheFadeOfARetryIsAnnouncedWithTheNextResults)
{
    run(KIOSK, {{"minutesPlayedTotal", 599}});
    game.step(60);
    pauseAndChoose("buttonRetry");
    game.application.now += 60000;
    loseLives(game);
    EXPECT_THAT(game.waitForWindow("MissionDoneWindow").step(30).texts(), Contains("ADDICTED"));
}

TEST_F(GameSceneTest, ARetryStartsAfreshByDayWithTheStarFieldWidenedToItsUpgrade)
{
    // Gathered stars score their number times the level, so this level takes the first field far
    // past 32 bits. The score has to stop at the largest signed 32-bit value.
    run("", {{"level", 4000000000}});
    runTo(game, 13 * ROOM);
    EXPECT_EQ(game.text("txtInfo"), "2147483647") << "an absurd stored level must not wrap the score";
    // Raised while the old run is still going, so the retry has to build its fields from the
    // current level.
    UpgradeLevels::COIN_COUNT_LEVEL = 2;
    pauseAndChoose("buttonRetry");
    waitForRestart();
    game.step(30);
    // 30 frames at 10 a frame and 2 points a unit make 600; the huge level plays no part until
    // stars are gathered.
    EXPECT_EQ(game.text("txtInfo"), "600");
    EXPECT_EQ(game.text("txtCash"), "0");
    EXPECT_TRUE(game.shows("sun") && game.isSounding("musicGame1"));
    runTo(game, 6 * ROOM);
    // Six rows of 10 + 2 + 2 columns, doubled by the magnet, give 168 where the plain field gives
    // 6 * 10 * 2 = 120.
    EXPECT_EQ(game.text("txtCash"), std::to_string(6 * 14 * 2)) << "the field has grown by two columns a side";
    runTo(game, 12.5 * ROOM);
    EXPECT_TRUE(game.shows("moon"));
    EXPECT_THAT(game.texts(), Not(Contains("DAY 2"))) << "the night of the run before has been forgotten";
    runTo(game, 23.5 * ROOM);
    EXPECT_THAT(game.texts(), Contains("DAY 2"));
}

} // namespace

} // namespace plinkett
