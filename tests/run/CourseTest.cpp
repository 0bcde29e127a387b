/*
 * Checks the course: which rooms come in which order, where stars and pickups appear, how
 * vehicles, anvils and buildings behave, and which maps are refused. Some tests build a Course, a
 * Room or a PowerupSpawns directly and inspect it, while others start a run on a small map and
 * step until the runner reaches a given x. Positions in the expectations are mostly sums of room
 * width, object position and the runner's place on the screen. Chances are measured over many
 * rolls and compared within a tolerance. The map tests replace a level file and expect an error
 * that names the map and the object.
 */
#include "engine/core/AssetError.h"
#include "frame/GameHelper.h"
#include "frame/ObjectPool.h"
#include "progress/UpgradeLevels.h"
#include "run/RunTest.h"
#include "run/course/PowerupSpawns.h"
#include "run/course/Room.h"
#include "run/world/CollisionRectangle.h"
#include "support/AssetTexts.h"

#include <set>

namespace plinkett {

namespace {

class CourseTest : public RunTest
{
public:
    World world;
    Container layer;
    Clock clock;

    // The rooms are attached to the fixture's world and layer, and the one clock serves for both
    // clock arguments.
    Course build(const LevelList& a_list) { return {a_list, world, layer, clock, clock}; }
};

// The main track has 72 slots. The first 24 are fixed; the remaining 48 form eight groups of six,
// each with four drawn levels followed by the same two fixed rooms. That makes 32 different late
// levels and 2 fixed names, and the count of 34 shows that no late level is drawn twice.
TEST_F(CourseTest, TheMainTrackDrawsDifferentLateLevelsAndReshufflesOnlyThose)
{
    game.start();
    const LevelList list = initTrackLevels();
    ASSERT_EQ(list.size(), 72U);
    EXPECT_THAT(LevelList(list.begin(), list.begin() + 7),
                ElementsAre("level_1", "level_2", "level_14", "level_3", "empty", "testLevelCash", "level_8"));
    const std::set<std::string> late(list.begin() + 24, list.end());
    EXPECT_EQ(late.size(), 32U + 2);
    EXPECT_THAT(late, testing::Each(testing::MatchesRegex("level_1[0-6][0-9]|empty|testLevelCash")));

    Course course = build(list);
    const std::vector<Room*> before = course.allRooms();
    course.resuffleRooms();
    EXPECT_NE(course.allRooms(), before);
    // Reshuffling may change the order only: the same rooms have to be there afterwards, none lost
    // or doubled.
    EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), course.allRooms().begin()));
    for (std::size_t slot = 0; slot < before.size(); ++slot) {
        if (slot < 24 || slot % 6 >= 4) {
            // In the late part the last two slots of a group hold the very rooms of slots 4 and 5.
            // For example, slot 28 has 28 % 6 = 4 and must be the same object as slot 4.
            EXPECT_EQ(course.allRooms()[slot], before[slot < 24 ? slot : slot % 6]) << slot;
        }
    }

    Course mission = build(initMissionLevels(8));
    const std::vector<Room*> pass = mission.allRooms();
    mission.resuffleRooms();
    // A mission's order is fixed, so asking it to reshuffle changes nothing.
    EXPECT_EQ(mission.allRooms(), pass);
    EXPECT_NE(pass[6], pass[15]) << "a map that is named twice gives two rooms";
}

// The main track runs from slot 0 to 71 and then repeats 24 to 71, so the 72nd room after the
// first is slot 24 and the 120th is slot 24 again. A mission shows its 24 slots three times, 72
// rooms in all, and then no more, although the simulated way would have space for others.
TEST_F(CourseTest, TheMainTrackLoopsPastItsOpeningAndAMissionStopsAfterThreePasses)
{
    game.start();
    const auto slotsShown = [](MissionRoomManager&& a_manager) {
        std::vector<int> slots;
        a_manager.hideRoom = [](Room& a_room) { a_room.hide(); };
        a_manager.showRoom = [&](Room& a_room, double a_x) {
            // Rooms must be laid end to end: the nth one shown, counted from 0, starts at n room
            // widths.
            EXPECT_EQ(a_x, ROOM * static_cast<double>(slots.size()));
            slots.push_back(a_manager.currRoomId());
            a_room.show(a_x);
        };
        // Moves the layer left in steps of 60, while 200 - layerX keeps the runner at x 200 on the
        // screen. The way is over 120 rooms long, enough to see the main track begin its second
        // repeat.
        for (int layerX = 3600; layerX > -125 * ROOM; layerX -= 60) {
            a_manager.update({200.0 - layerX, 415}, layerX);
        }
        return slots;
    };

    const Course main = build(initTrackLevels());
    const std::vector<int> loop = slotsShown(TrackRoomManager(main));
    EXPECT_THAT((std::array{loop[0], loop[71], loop[72], loop[119], loop[120]}), ElementsAre(0, 71, 24, 71, 24));

    const Course mission = build(initMissionLevels(1));
    const std::vector<int> passes = slotsShown(MissionRoomManager(mission));
    ASSERT_EQ(passes.size(), 72U);
    EXPECT_THAT((std::array{passes[23], passes[24], passes[71]}), ElementsAre(23, 0, 23));
}

// A star's value is the last character of its picture's name, and the values repeat every six
// stars. A higher upgrade level brings the better patterns sooner: 111122 comes at 1500 for level
// 1 and at 1000 for level 2, and 112233 at 3000, 2500 and 2000 for levels 3, 4 and 5. Levels 1 and
// 2 do not reach the threes even at 9000.
TEST_F(CourseTest, StarValuesFollowTheUpgradeAndTheDistanceAcrossAGrowingField)
{
    game.start();
    Course course = build(initMissionLevels(1));
    StarField& field = course.starField();
    struct Case
    {
        unsigned level;
        unsigned distance;
        std::string_view values;
    };
    for (const Case& each : {Case{0, 9000, "111111111111"},
                             {1, 1450, "111111111111"},
                             {1, 1500, "111122111122"},
                             {2, 1000, "111122111122"},
                             {2, 9000, "111122111122"},
                             {3, 950, "111111111111"},
                             {3, 2950, "111122111122"},
                             {3, 3000, "112233112233"},
                             {4, 2500, "112233112233"},
                             {5, 1950, "111122111122"},
                             {5, 2000, "112233112233"}}) {
        UpgradeLevels::COIN_VALUE_LEVEL = each.level;
        field.updateCoins(each.distance);
        std::string values;
        for (const auto& coin : std::span(field.coinsAll()).first(12)) {
            values += coin->picture().name.back();
        }
        EXPECT_EQ(values, each.values) << each.level << " at " << each.distance;
    }

    // Raising the count level enlarges the field that is already built to six rows of 14 stars. A
    // row begins with its right half, which starts 312 before the room's end, and star 7 opens the
    // left half at x 24. The last star is in the top row, 300 above the first.
    UpgradeLevels::COIN_COUNT_LEVEL = 2;
    field.updateCoinsCount();
    const auto& coins = field.coinsAll();
    ASSERT_EQ(coins.size(), 6U * 14);
    EXPECT_EQ(coins[0]->startPos, (Point{ROOM - 48 * 6 - 24, 446 - 21}));
    EXPECT_EQ(coins[7]->startPos, (Point{24, 446 - 21}));
    EXPECT_EQ(coins.back()->startPos, (Point{48 * 6 + 24, 446 - 21 - 300}));
}

// The first loop rolls each hour of 2000 days and collects the hours at which a pickup of each
// kind came up, so a kind that appears outside its hours enlarges its set.
TEST_F(CourseTest, PickupsKeepTheirHoursAndBadLuckRaisesTheChance)
{
    game.start();
    PowerupSpawns spawns;
    std::map<Powerup::Type, std::set<int>> hours;
    int shields = 0;
    int longestDrought = 0;
    constexpr int DAYS = 2000;
    for (int hour = 0; hour < 24 * DAYS; ++hour) {
        if (const auto type = spawns.roll(hour % 24)) {
            hours[*type].insert(hour % 24);
        }
    }
    EXPECT_THAT(hours[Powerup::Type::SHIELD], ElementsAre(0, 6, 12, 18));
    EXPECT_THAT(hours[Powerup::Type::BOOST], ElementsAre(3, 15));
    EXPECT_THAT(hours[Powerup::Type::SAVEME], ElementsAre(21));
    EXPECT_THAT(hours[Powerup::Type::SUPER_MAGNET], ElementsAre(4, 10, 16, 22));

    for (int roll = 0, drought = 0; roll < DAYS; ++roll) {
        // A fresh PowerupSpawns has no misses behind it, so this measures the plain chance of 25
        // percent: about 500 of 2000, give or take 80.
        shields += PowerupSpawns().roll(0) ? 1 : 0;
        // The same object is kept from roll to roll and remembers its misses. Each adds 5 points
        // at level 0, so after 15 misses the chance is 25 + 15 * 5 = 100 and the next roll must
        // succeed.
        drought = spawns.roll(0) ? 0 : drought + 1;
        longestDrought = std::max(longestDrought, drought);
    }
    EXPECT_NEAR(shields, DAYS / 4.0, DAYS / 25.0);
    EXPECT_LE(longestDrought, 15) << "the sixteenth roll in a row is certain";
}

// Starts the game with one upgrade at its highest level at a time and measures all three chances
// each time. The shield goes from 25 to 50 percent with its own upgrade, and stays near 25 with
// another.
TEST_F(CourseTest, EachSpawnChanceFollowsItsOwnUpgradeAndNoOther)
{
    struct Roll
    {
        int hour;
        std::string_view upgrade;
        double chance; ///< At level 0, in percent.
    };
    constexpr std::array<Roll, 3> ROLLS{{
        {0, UpgradeNames::SHIELD_SPAWN, 25},
        {3, UpgradeNames::BOOST_SPAWN, 25},
        {21, UpgradeNames::SAVEME_SPAWN, 15},
    }};
    constexpr int TRIES = 2000;
    for (const UpgradeLevels::Upgrade& raised : UpgradeLevels::UPGRADES) {
        game.start({{std::string(raised.storeKey), UpgradeLevels::MAX_LEVEL}});
        for (const Roll& roll : ROLLS) {
            int placed = 0;
            for (int attempt = 0; attempt < TRIES; ++attempt) {
                // A new object for each roll keeps earlier misses from raising the measured
                // chance.
                placed += PowerupSpawns().roll(roll.hour) ? 1 : 0;
            }
            // Five points a level, for its own upgrade only.
            const double chance = roll.chance + (raised.name == roll.upgrade ? 5.0 * UpgradeLevels::MAX_LEVEL : 0);
            EXPECT_NEAR(100.0 * placed / TRIES, chance, 5) << "at hour " << roll.hour << " with " << raised.name;
        }
    }
}

// Each case describes how the day has gone so far and the chance that must follow. The shield
// missed at hour 0 stands at 50 + 30 by hour 6, whether or not the boost missed in between. After
// the boost misses and the shield succeeds, the boost is back at 35, because a success clears the
// misses of both kinds.
TEST_F(CourseTest, ShieldAndBoostEachKeepTheirOwnBadLuckThroughADayAndEitherSuccessClearsBoth)
{
    // Levels that tell the kinds apart: a shield has 50 points and a miss adds 30, a boost 35 and a miss adds 15.
    game.start({{"shieldSpawnLevel", 5}, {"boostSpawnLevel", 2}});
    struct Roll
    {
        int hour;
        bool isPlaced;
    };
    struct Case
    {
        std::vector<Roll> before; ///< The rolls of the day so far.
        int hour;
        double chance; ///< In percent.
    };
    const Case cases[]{
        {{{0, false}, {3, false}}, 6, 50 + 30},
        {{{0, false}, {3, false}}, 15, 35 + 15},
        {{{3, false}, {6, true}}, 15, 35},
        {{{0, false}, {3, true}}, 6, 50},
    };
    constexpr int DAYS = 10000;
    for (const auto& [before, hour, chance] : cases) {
        int days = 0;
        int placed = 0;
        for (int day = 0; day < DAYS; ++day) {
            PowerupSpawns spawns;
            // The rolls are random, so a day counts only if it happens to go as the case
            // describes; the others are dropped. Even the rarest case, a shield missed and a boost
            // placed, has a chance of 0.5 * 0.35, which is about 1750 of 10000 days.
            if (std::ranges::all_of(
                    before, [&](Roll a_roll) { return spawns.roll(a_roll.hour).has_value() == a_roll.isPlaced; })) {
                ++days;
                placed += spawns.roll(hour) ? 1 : 0;
            }
        }
        // Too few matching days would make the measured percentage unreliable, so the case stops
        // here instead of comparing it.
        ASSERT_GT(days, DAYS / 10);
        EXPECT_NEAR(100.0 * placed / days, chance, 5)
            << "at hour " << hour << " after " << before.size() << " rolls, from hour " << before.front().hour;
    }
}

TEST_F(CourseTest, APickupLeftBehindGoesWhenTheSecondRoomAfterItsOwnComesIntoView)
{
    run("", {{"shieldSpawnLevel", 5}});
    // Past the first room, whose pickups wait for the first room to be hidden.
    game.stepUntil([this] { return game.shows("shieldPowerupItem") && game.find("shieldPowerupItem")->x() > 0; },
                   20000);
    const DisplayObject& shield = *game.find("shieldPowerupItem");
    const double placedAt = shield.x();
    game.stepUntil([&] { return shield.parent() == nullptr; }, 20000);
    // The runner stays 200 from the left of a screen 1136 wide, so he sees 936 ahead. The second
    // room after the pickup's comes into view when he is 936 before its start, which is 2 * ROOM -
    // 936 past the pickup's own place.
    EXPECT_NEAR(hero().x(), placedAt + 2 * ROOM - (1136 - 200), 10);
}

// A press of 5 frames gives a low jump that passes under the helicopter with both lives left. In
// the next room, where the same map comes again, a press of 40 frames carries him up into it and
// costs one.
TEST_F(CourseTest, VehiclesComeToMeetHimAndTheHelicopterCatchesOnlyHighJumps)
{
    run("<object name='helicopter'/>");
    runTo(game, 200);
    game.screenshot("run-helicopter").press(JUMP_SPOT).step(5).release();
    EXPECT_TRUE(game.isSounding("helicopter"));
    runTo(game, ROOM + 250);
    EXPECT_EQ(lives(), 2U);
    game.press(JUMP_SPOT).step(40).release();
    EXPECT_EQ(lives(), 1U);

    run("<object name='car' x='5'/><object name='car'/>");
    runTo(game, 200);
    game.screenshot("run-car");
    game.stepUntil([] { return lives() == 1; });
    EXPECT_NEAR(hero().x(), 450, 20);
    loseLives(game);
    // The end of the run must also silence the car.
    EXPECT_FALSE(game.isSounding("car"));
}

TEST_F(CourseTest, AnAnvilLandsInFrontOfHimAndABuildingGrowsInTime)
{
    run("<object name='alasin' x='466' width='68'/>" + building("gbuildingHouse", 900, 96, 130));
    // The anvil's object spans 466 to 534, so its middle is at 500. This stops him 890 before it,
    // just after the point 900 before it.
    runTo(game, 500 - 900 + 10);
    EXPECT_EQ(game.stepUntil([this] { return timesPlayed("alasin") > 0; }), 55);
    EXPECT_EQ(game.find("alasin")->y(), 422.5);
    EXPECT_FALSE(game.shows("buildingHouse"));

    game.stepUntil([this] { return timesPlayed("buildingSpawn") > 0; });
    // The house spans 900 to 996 with its middle at 948, and it starts to grow when the runner is
    // 660 before that.
    EXPECT_NEAR(948 - hero().x(), 960 - 300, 20);
    game.screenshot("run-anvil");
    runTo(game, 450);
    EXPECT_EQ(lives(), 1U);
    game.step(10);
    // Once grown, the building must fill exactly the place of its map object: 130 high and
    // standing on the street at 446.
    EXPECT_EQ(game.find("buildingHouse")->bounds(), (Rect{900, 446 - 130, 96, 130}));
}

// A mirrored building has scaleX -1 and its object gives the right edge: x 996 with a width of 96
// covers the same ground as the hit area from 900. The hit stretches it for a while, and growth
// and hit alike must work from -1, or it would turn around.
TEST_F(CourseTest, AMirroredBuildingStaysMirroredAfterGrowingAndAfterAHit)
{
    run("<object name='gbuildingHouse' type='-1' x='996' y='316' width='96' height='130'/>"
        "<object name='rect' x='900' y='316' width='96' height='130'/>");
    runTo(game, 800);
    const DisplayObject& house = *game.find("buildingHouse");
    EXPECT_EQ(house.scaleX(), -1);
    game.step(12);
    EXPECT_LT(house.scaleX(), -1);
    game.step(50);
    EXPECT_EQ(house.scaleX(), -1);
}

// The second room's house has its middle at ROOM + 548 and so starts to grow at ROOM - 112. At
// ROOM - 300 one sound has been heard, and at ROOM the second. The six booths fill the room, so
// that a building not yet placed would show as a sound at the wrong time.
TEST_F(CourseTest, ABuildingInACrowdedRoomGrowsOnlyOnceItHasBeenPlaced)
{
    std::string objects = building("gbuildingHouse", 500, 96, 130);
    for (int i = 0; i < 6; ++i) {
        objects += building("buildingBooth", 700 + 50 * i, 44, 84);
    }
    run(objects);
    runTo(game, ROOM - 300);
    EXPECT_EQ(timesPlayed("buildingSpawn"), 1) << "the second room's is still out of reach";
    runTo(game, ROOM);
    EXPECT_EQ(timesPlayed("buildingSpawn"), 2);
}

TEST_F(CourseTest, AStarAgainstAWallIsStillTaken)
{
    // The course keeps its stars and its walls in different rooms; should one room hold both, its stars come first.
    game.start();
    RoomContents contents;
    contents.collisionRects.push_back(
        std::make_shared<CollisionRectangle>(MapObject{.name = "rect", .x = 0, .y = 346, .width = 100, .height = 100}));
    Room room(world, layer, std::move(contents));
    const auto star = std::make_shared<Coin>();
    star->startPos = {100, 425};
    room.setCoins({star});
    // Shown at ROOM, the wall spans ROOM to ROOM + 100 and the star lies at its right edge. The
    // runner at ROOM + 90 touches both in a single world update, which is why their order can be
    // compared.
    room.show(ROOM);
    room.update({});

    Container runner;
    runner.setPosition({ROOM + 90, 415});
    CollisionComponent body{{20, 20}, &runner};
    std::vector<CollisionTag> touched;
    // Records the tags in the order in which contacts are reported; the star has to come before
    // the wall.
    body.postContactCallB = [&touched](Contact, CollisionComponent* a_other) { touched.push_back(a_other->tag); };
    double verticalSpeed = 0;
    world.update(body, verticalSpeed);
    EXPECT_THAT(touched, ElementsAre(CollisionTag::Coin, CollisionTag::CollisionRectangle));
}

/// Empties the pool of tweens to count them, and fills it again.
std::size_t pooledTweens()
{
    constexpr PoolKey<Tween> KEY{"tween"};
    std::vector<std::shared_ptr<Tween>> tweens;
    while (ObjectPool::hasObjectOf(KEY)) {
        tweens.push_back(ObjectPool::getObject(KEY));
    }
    // The tweens go back before the check for duplicates, which does not end the test, so the pool
    // is left as full as it was found.
    for (const auto& tween : tweens) {
        ObjectPool::newObject(KEY, tween);
    }
    EXPECT_EQ(std::set(tweens.begin(), tweens.end()).size(), tweens.size()) << "a tween pooled twice";
    return tweens.size();
}

// A retry must stop a growth at any stage, return its tweens to the pool and leave the building
// able to grow again from the start. All 22 tweens have to be back: one still held by a cancelled
// growth would make the count fall short.
TEST_F(CourseTest, ARetryCancelsGrowthAndPutsEveryBuildingBack)
{
    // The next room's building waiting to grow, rising, and settling.
    for (const double retryAt : {ROOM, ROOM + 350, ROOM + 460}) {
        run(building("gbuildingHouse", 900, 96, 130));
        runTo(game, retryAt);
        pauseAndChoose("buttonRetry");
        waitForRestart();
        EXPECT_EQ(pooledTweens(), 22U) << retryAt;
        game.clearRecords();
        runTo(game, 200);
        // In the new run the growth is due at x 288, so at 200 a sound could only come from the
        // cancelled one.
        EXPECT_EQ(timesPlayed("buildingSpawn"), 0) << retryAt;
        runTo(game, 600);
        EXPECT_EQ(game.find("buildingHouse")->bounds(), (Rect{900, 446 - 130, 96, 130})) << retryAt;
    }
}

// A usable map is 1152 pixels wide, 18 tiles of 64. The narrow one has 17 and the wide one 19,
// which gives the 1088 and 1216 in the messages.
TEST_F(CourseTest, AMapThatCannotBeUsedIsNamedAndTheSaveStaysUntouched)
{
    const std::string narrow = "<map width='17' height='10' tilewidth='64' tileheight='64'/>";
    const std::string wide = "<map width='19' height='10' tilewidth='64' tileheight='64'/>";
    struct Case
    {
        const char* replaced;
        std::string map;
        const char* error;
    };
    const Case cases[]{
        {"maps/levels/level_14.tmx", mapWith(building("buildingCastle", 0, 10, 10)),
         R"(maps/levels/level_14.tmx: object "buildingCastle" is a building, and sprites/spriteSheet.xml has no )"
         R"(picture "buildingCastle")"},
        {"maps/levels/level_14.tmx",
         "<map width='1' height='1' tilewidth='1' tileheight='1'><layer><data encoding='base64'/></layer></map>",
         "maps/levels/level_14.tmx: Väärä map format!"},
        {"maps/levels/level_14.tmx", narrow, "maps/levels/level_14.tmx: the map is 1088 pixels wide"},
        {"maps/levels/level_14.tmx", wide, "maps/levels/level_14.tmx: the map is 1216 pixels wide"},
        // The first map of the course is measured like any other.
        {"maps/levels/level_1.tmx", narrow, "maps/levels/level_1.tmx: the map is 1088 pixels wide"},
    };
    for (const auto& [replaced, map, error] : cases) {
        // Drops the map replaced by the case before. Otherwise the last case, which replaces
        // level_1, would still have the wide level_14 in the course and might report that one.
        game.assets.overrides.clear();
        game.assets.replace(replaced, map);
        game.start(afterTutorial());
        // Listens from after the start, so that a save made while the run fails to load counts as
        // an error.
        const Subscription flushes = game.store.flushes.listen([](const SaveData&) { ADD_FAILURE() << "saved"; });
        EXPECT_THAT(assetErrorOf([this] { startRun(game); }), StartsWith(error));
    }
}

// An area is accepted if some part of it can meet the runner inside its room. Sizes may be 0 but
// not negative, it must not lie wholly past a side, and its top must be above the street while its
// bottom is below the top of the room.
TEST_F(CourseTest, OnlyAHitAreaThatCannotStopTheRunnerInItsRoomIsRefusedWithItsMapAndObject)
{
    struct Case
    {
        const char* place;
        std::string error; ///< Empty when the map is taken.
    };
    const std::string area = R"(maps/levels/level_14.tmx: object 7 "rect", a hit area, )";
    const std::string pastASide = ", wholly past a side of its room at 0 and 1152";
    // The limits are met from both sides. A line at x 0 belongs to the room, while one at 1152
    // already lies past its right side. A top at y 445 reaches one pixel above the street and is
    // taken, and 446 is refused. An area from -52 to 0 only touches the left side and is refused,
    // while one from -1 overlaps the room and is taken.
    const Case cases[]{
        {"x='500' y='394' width='-52' height='52'", area + "is -52 pixels wide and 52 high"},
        {"x='500' y='394' width='52' height='-1'", area + "is 52 pixels wide and -1 high"},
        // A line still overlaps the runner's box.
        {"x='500' y='394' width='0' height='52'", ""},
        {"x='500' y='394' width='52' height='0'", ""},
        {"x='0' y='394' width='0' height='52'", ""},
        {"x='1152' y='394' width='0' height='52'", area + "lies from x 1152 to 1152" + pastASide},
        // An overhang is met with the rest of its room.
        {"x='-1' y='394' width='52' height='52'", ""},
        {"x='1101' y='394' width='52' height='52'", ""},
        {"x='0' y='394' width='1152' height='52'", ""},
        {"x='-52' y='394' width='52' height='52'", area + "lies from x -52 to 0" + pastASide},
        {"x='1152' y='394' width='52' height='52'", area + "lies from x 1152 to 1204" + pastASide},
        {"x='500' y='446' width='52' height='20'", area + "lies from y 446 to 466, below the street at 446"},
        {"x='500' y='445' width='52' height='20'", ""},
        {"x='500' y='-60' width='52' height='60'", area + "lies from y -60 to 0, above the top of its room at 0"},
        // A tower taller than the screen.
        {"x='500' y='-500' width='52' height='946'", ""},
    };
    for (const auto& [place, error] : cases) {
        game.assets.replace("maps/levels/level_14.tmx",
                            mapWith("<object id='7' name='rect' " + std::string(place) + "/>"));
        game.start();
        // Building the course is enough to bring out the error; no run is started.
        EXPECT_EQ(assetErrorOf([this] { build({"level_14"}); }), error) << place;
    }
}

// The message gives the object's name as it stands in the map, gbuildingKiosque, and the picture's
// name without the leading g. The object has an id here, so its number is named too.
TEST_F(CourseTest, ABuildingOfNoPictureIsNamedWithItsMapAndObject)
{
    game.assets.replace("maps/levels/level_1.tmx",
                        mapWith("<object id='3' name='gbuildingKiosque' x='500' y='386' width='64' height='60'/>"));
    game.start();
    EXPECT_EQ(assetErrorOf([this] { build({"level_1"}); }),
              R"(maps/levels/level_1.tmx: object 3 "gbuildingKiosque" is a building, and sprites/spriteSheet.xml has )"
              R"(no picture "buildingKiosque")");
}

} // namespace

} // namespace plinkett
