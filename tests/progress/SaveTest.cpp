/*
 * Checks that progress survives being written and read back, that unusable values are replaced one
 * by one, and that a quit saves at the right time. Most tests put values in the simulated store,
 * load them with GameProgress::init and compare what GameProgress::save writes. The expected
 * defaults are listed separately, so renaming a key in the game makes the comparison fail. Loading
 * must come before saving, and the last test holds that order at a quit.
 */
#include "progress/GameProgress.h"
#include "progress/UpgradeLevels.h"
#include "support/BlankSceneTest.h"

namespace plinkett {
namespace {

using testing::Pair;

/// Spelled out here, apart from the game's own list: players' saves depend on every one of these names.
SaveData defaultSave()
{
    // These are the entries whose default is neither 0 nor false.
    SaveData save{{"level", 1}, {"winsLeftToRatebox", 5}, {"swarmSignInAsksLeft", 3}, {"pendingAchievements", Texts{}}};
    for (const char* key :
         {"stars",           "savemeGems",         "minutesPlayedTotal", "scoreTotal",
          "coinsTotal",      "headstartBasicUsed", "headstartSuperUsed", "savemeUsed",
          "starValueLevel",  "starSpawnLevel",     "starMagnetLevel",    "shieldDurationLevel",
          "boostSpawnLevel", "shieldSpawnLevel",   "boostDistanceLevel", "headstartDistanceLevel",
          "savemeLevel",     "savemeSpawnLevel",   "equippedChar",       "updgradePowerupsAskedCount"}) {
        save[key] = 0;
    }
    for (const char* key :
         {"hasLikedFacebook", "pendingHasLikedFacebook", "hasConnectedToFacebook", "hasFollowedTwitter",
          "pendingHasFollowedTwitter", "hasLikedGooglePlus", "pendingHasLikedGooglePlus", "hasPostedToTwitterInMenu",
          "char2Unlocked", "char3Unlocked", "char4Unlocked", "hasRated", "hasDisabledRating", "isPendingRatedPrize",
          "isTutorialCompleted", "hasAllowedSwarm"}) {
        save[key] = false;
    }
    // Number 0 stands for the one main track and 1 to 15 for the mission tracks, so 16 records
    // have six keys each.
    for (int number = 0; number <= 15; ++number) {
        const std::string track = number == 0 ? "trackMain1" : "trackMission" + std::to_string(number);
        save[track + "Highscore"] = save[track + "HighscoreNoSaveMe"] = save[track + "Stars"] = 0;
        save[track + "HasBronzeTrophy"] = save[track + "HasSilverTrophy"] = save[track + "HasGoldTrophy"] = false;
    }
    // The keys count from 1, while the list of missions in the game is indexed from 0.
    for (int number = 1; number <= 33; ++number) {
        save["mission" + std::to_string(number) + "IsDone"] = false;
    }
    return save;
}

class SaveTest : public BlankSceneTest
{
public:
    /// Far enough for the progress to be loaded, and no further.
    void SetUp() override { game.launch().step(4); }

    /// What a save holds after these values have been loaded.
    SaveData reloaded(SaveData a_values)
    {
        game.store.values = std::move(a_values);
        GameProgress::init();
        // Emptied before saving, so that the result holds what the save wrote and not values left
        // over from the input.
        game.store.values.clear();
        GameProgress::save();
        return game.store.flushed;
    }
};

// Changes one key at a time and compares the whole save, so a value that lands under a second key
// is found as well as one that is lost.
TEST_F(SaveTest, EveryKeyHasItsDefaultAndSurvivesARoundTripWithoutTouchingAnother)
{
    const SaveData defaults = defaultSave();
    EXPECT_EQ(reloaded({}), defaults);

    // Indexed by the alternative that the default holds, so the order here must match that of the
    // SavedValue variant: truth value, number, texts. The 2 differs from each numeric default and
    // lies within the range of the limited keys. The texts are unsorted, which shows that their
    // order is kept.
    const SavedValue changedByKind[]{true, 2, Texts{"b", "a"}};
    for (const auto& [key, usual] : defaults) {
        SaveData expected = defaults;
        expected[key] = changedByKind[usual.value.index()];
        ASSERT_TRUE(reloaded({{key, expected[key]}}) == expected) << key;
    }
}

// A value of the wrong kind or outside its integer type is refused and replaced by the default. A
// readable number outside the game's range is adjusted without a refusal: savemeLevel 6 becomes 5
// and equippedChar 4 becomes 0. The level itself is not limited, so 0 and 99 load as they are.
TEST_F(SaveTest, ADamagedValueTakesItsDefaultIsRefusedToTheStoreAndTheOthersStillLoad)
{
    struct Case
    {
        const char* key;
        SavedValue stored;
        SavedValue loaded;
        bool isRefused;
    };
    // The limits of the types are met from both sides: stars hold up to 4294967295 and refuse one
    // more, while winsLeftToRatebox is signed and takes -2147483648 but not 2147483648.
    const Case cases[]{
        {"stars", true, 0, true},
        {"stars", -1, 0, true},
        {"stars", 4294967296, 0, true},
        {"stars", 4294967295, 4294967295, false},
        {"level", Texts{"7"}, 1, true},
        {"level", 0, 0, false},
        {"level", 99, 99, false},
        {"winsLeftToRatebox", 2147483648, 5, true},
        {"winsLeftToRatebox", -2147483648, -2147483648, false},
        {"hasRated", 1, false, true},
        {"pendingAchievements", 3, Texts{}, true},
        {"savemeLevel", 6, 5, false},
        {"starValueLevel", -1, 0, true},
        {"equippedChar", 3, 3, false},
        {"equippedChar", 4, 0, false},
    };
    for (const auto& [key, stored, loaded, isRefused] : cases) {
        // Refusals add up over the loads, so the list is emptied to hold only this case's key.
        game.store.refused.clear();
        const SaveData save = reloaded({{key, stored}, {"savemeGems", 7}});
        EXPECT_EQ(save.at(key), loaded) << key << " stored as " << stored;
        EXPECT_EQ(save.at("savemeGems"), 7);
        EXPECT_EQ(game.store.refused, isRefused ? Texts{key} : Texts{}) << key << " stored as " << stored;
    }
}

// Main and mission tracks are both numbered from 1, so mixing up their keys would swap records.
// The bronze total is 1 although both have that trophy, because the main track's is not counted.
TEST_F(SaveTest, KeysReachTheRecordsAndUpgradesThatTheyName)
{
    reloaded({{"trackMain1HasBronzeTrophy", true},
              {"trackMain1HighscoreNoSaveMe", 8},
              {"trackMission1HasBronzeTrophy", true},
              {"trackMission15HasGoldTrophy", true},
              {"mission29IsDone", true},
              {"starSpawnLevel", 5},
              {"shieldDurationLevel", 4},
              {"headstartDistanceLevel", 1}});

    EXPECT_EQ(GameProgress::getTrackScore(TrackCategory::MAIN, 1).highscoreNoSaveMe, 8U);
    EXPECT_TRUE(GameProgress::getTrackScore(TrackCategory::MISSION, 15).hasGoldTrophy);
    EXPECT_EQ(GameProgress::getTracksTotalBronzeTrophies(), 1U);
    EXPECT_EQ(GameProgress::getTracksTotalSilverTrophies(), 0U);
    EXPECT_EQ(GameProgress::missions[Objective::ADDICTED].shortName, "ADDICTED");
    EXPECT_TRUE(GameProgress::missions[Objective::ADDICTED].isDone);
    EXPECT_EQ(UpgradeLevels::getCoinCount(), 20U);
    // The price depends on the level reached: starValue is still at 0, headStart at 1 and
    // shieldDuration at 4. starSpawn stands at 5, where nothing is left to buy, and gives 0, as
    // does an unknown name.
    for (const auto& [name, price] :
         {std::pair{"starValue", 100U}, {"headStart", 1000}, {"shieldDuration", 14500}, {"starSpawn", 0}, {"?", 0}}) {
        EXPECT_EQ(UpgradeLevels::getNextUpgradePrice(name), price) << name;
    }
}

TEST_F(SaveTest, AnOrderlyQuitSavesButNeverBeforeTheProgressIsLoaded)
{
    // After three frames the progress is not yet loaded. A save here would write defaults over the
    // 750 stars, so the quit must leave the store with just the entry it began with.
    game.launch({{"stars", 750}}).step(3).main().quit();
    EXPECT_THAT(game.store.flushed, ElementsAre(Pair("stars", 750)));

    // The fourth frame loads the progress, and from then on a quit writes it.
    game.step();
    GameProgress::equippedChar = 2;
    game.main().quit();
    EXPECT_EQ(game.saved("equippedChar"), 2);
    EXPECT_EQ(game.saved("stars"), 750);
}

} // namespace
} // namespace plinkett
