/*
 * Checks every level map against the solver, the real game's physics and the rules of level
 * design. The fixture starts the game and loads the maps once for each test, keyed by level
 * number. The first three tests measure how much slack the jumps leave and replay chosen ones on a
 * `PracticeGround`; the last two look only at the map objects, sorting them by name through the
 * small helpers at the top.
 */
#include "app/AssetList.h"
#include "frame/assets/Pictures.h"
#include "levels/Solver.h"
#include "run/Street.h"
#include "run/course/LevelLists.h"
#include "support/GameTest.h"

#include <cmath>
#include <numeric>

namespace plinkett::levels {
namespace {

std::string nameOf(unsigned a_level)
{
    return "level_" + std::to_string(a_level);
}

Rect boxOf(const MapObject& a_object)
{
    return {a_object.x, a_object.y, a_object.width, a_object.height};
}

// Every name that is not listed here counts as a building, so a new kind of obstacle must be added
// or it will be asked for a picture and a hit area.
bool isBuilding(const MapObject& a_object)
{
    return a_object.name != "rect" && a_object.name != "car" && a_object.name != "helicopter" &&
           a_object.name != "alasin";
}

/// Growing or not, a building is the same obstacle.
std::string kindOf(const MapObject& a_object)
{
    return a_object.name.substr(a_object.name.starts_with('g') ? 1 : 0);
}

// The area is inset by 2 to 15 at the left, top and right, and shares the building's bottom
// exactly. For a building at x 100 and 90 wide, an area at x 105 and 80 wide is inset by 5 on both
// sides.
bool isHitAreaOf(const MapObject& a_area, const MapObject& a_building)
{
    constexpr double LEAST_INSET = 2;
    constexpr double MOST_INSET = 15;
    const Rect inner = boxOf(a_area);
    const Rect outer = boxOf(a_building);
    const auto [least, most] = std::minmax({inner.x - outer.x, inner.y - outer.y, outer.right() - inner.right()});
    return a_area.name == "rect" && isBuilding(a_building) && least >= LEAST_INSET && most <= MOST_INSET &&
           inner.bottom() == outer.bottom();
}

/// The same obstacles in much the same places.
bool areAlike(const TilemapDef& a_first, const TilemapDef& a_second)
{
    // Buildings of one kind at x 250 and 800 are alike to those at 300 and 760, being 50 and 40
    // apart. One object may be the twin of several, so the equal count is needed as well.
    constexpr double NEAR = 100;
    const auto hasTwin = [&a_second](const MapObject& a_object) {
        return std::ranges::any_of(a_second.elements, [&a_object](const MapObject& a_other) {
            return kindOf(a_other) == kindOf(a_object) && std::abs(a_other.x - a_object.x) < NEAR;
        });
    };
    return a_first.elements.size() == a_second.elements.size() && std::ranges::all_of(a_first.elements, hasTwin);
}

class LevelsTest : public GameTest
{
public:
    LevelsTest()
    {
        game.start();
        for (unsigned level = 1; level <= LEVEL_COUNT; ++level) {
            maps.emplace(level, loadedMap(nameOf(level)));
        }
    }

    // Iteration goes by rising level number, which the sums over `slacks` rely on.
    std::map<unsigned, TilemapDef> maps;
};

TEST_F(LevelsTest, EveryRoomIsFairAndTheyGetHarder)
{
    constexpr int GENTLE_SLACK = 12;
    constexpr int TIGHT_SLACK = 8;
    Solver solver;
    PracticeGround ground;
    std::vector<int> slacks;
    for (const auto& [level, map] : maps) {
        SCOPED_TRACE(nameOf(level));
        const Solution solution = solver.solve(map);
        const bool isGentle = level <= 20 || (level >= 101 && level <= 110);
        EXPECT_GE(solution.slack(), isGentle ? GENTLE_SLACK : FAIR_SLACK);
        // This comes before the `continue`, so that even a room without a solution keeps its place
        // and level n stays at index n - 1.
        slacks.push_back(solution.slack());
        if (solution.slack() == 0) {
            continue;
        }
        EXPECT_TRUE(solution.needsJump());

        ground.buildRoom(map);
        // The phase with the least slack is the hardest start, so only its windows are replayed,
        // at their four corners.
        const int phase = solution.worstPhase();
        for (const auto& [lateness, length] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
            EXPECT_TRUE(ground.isUnharmed(phase, solution.routes[phase].jumps(lateness, length)));
        }
        game.step();
    }

    EXPECT_GE(std::ranges::count_if(slacks, [](int a_slack) { return a_slack <= TIGHT_SLACK; }), 20);
    // Level numbers start at 1 and indices at 0: from 21, this adds up indices 20 to 39, which are
    // levels 21 to 40.
    const auto sumOfTwenty = [&slacks](int a_first) {
        return std::accumulate(slacks.begin() + a_first - 1, slacks.begin() + a_first + 19, 0);
    };
    // The rooms from 81 are not compared with those from 101, where a second, gentle series
    // begins.
    for (const int first : {1, 21, 41, 61, 101, 121}) {
        EXPECT_GT(sumOfTwenty(first), sumOfTwenty(first + 20)) << "the twenty rooms from " << first << " and the next";
    }
}

TEST_F(LevelsTest, ABeginnersFirstRoomsAreGentle)
{
    constexpr int BEGINNERS_SLACK = 14;
    LevelList rooms = initTrackLevels();
    rooms.resize(OPENING_ROOMS);
    std::ranges::copy(initMissionLevels(1), std::back_inserter(rooms));
    // Empty rooms have nothing to jump over, so they are dropped from both lists once these are
    // joined.
    std::erase(rooms, EMPTY_ROOM);

    Solver solver;
    for (const std::string& name : rooms) {
        EXPECT_GE(solver.solve(loadedMap(name)).slack(), BEGINNERS_SLACK) << name;
        game.step();
    }
}

TEST_F(LevelsTest, TheTutorialsRoomsTeachTheTapAndTheHold)
{
    constexpr int FULL_HOLD = 37;
    constexpr int LONGEST_TAP = 8;
    PracticeGround ground;
    // An x splits into a phase and a take-off frame, as x = phase + frame * `PHASES`. Stepping x
    // by one therefore tries every starting phase in turn.
    const auto clears = [&](int a_x, int a_hold) {
        game.step();
        return ground.isUnharmed(a_x % PHASES, std::array{Jump{a_x / PHASES, a_hold}});
    };

    ground.buildRoom(maps.at(1));
    // Around this spot even a tap of one frame clears the first room, so a beginner cannot hold
    // too briefly or too long.
    for (int x = 440; x <= 450; ++x) {
        for (const int hold : {1, 2, 5, 10, 20, FULL_HOLD}) {
            EXPECT_TRUE(clears(x, hold)) << "level_1 from x " << x << " with a hold of " << hold;
        }
    }
    ground.buildRoom(maps.at(14));
    for (int x = 322; x <= 332; ++x) {
        EXPECT_TRUE(clears(x, FULL_HOLD)) << "level_14 from x " << x;
    }
    // No short tap may clear this room from any of the sampled places, or the player could pass
    // without learning to hold.
    for (int x = 0; x < ROOM_WIDTH; x += 7) {
        EXPECT_FALSE(clears(x, LONGEST_TAP)) << "level_14 from x " << x;
    }
}

TEST_F(LevelsTest, BuildingsStandApartOnTheStreetEachWithItsHitArea)
{
    for (const auto& [level, map] : maps) {
        EXPECT_EQ(map.pixelWidth(), ROOM_WIDTH) << nameOf(level);
        for (const MapObject& object : map.elements) {
            SCOPED_TRACE(nameOf(level) + ": " + object.name + " at x " + std::to_string(object.x));
            int partners = 0;
            for (const MapObject& other : map.elements) {
                // Both directions are tried, so a building finds its area and an area its
                // building. An object never pairs with itself, since no object is both a `rect`
                // and a building.
                partners += isHitAreaOf(object, other) || isHitAreaOf(other, object) ? 1 : 0;
                if (&other != &object && isBuilding(object) && isBuilding(other)) {
                    EXPECT_TRUE(boxOf(object).intersected(boxOf(other)).isEmpty()) << "it overlaps " << other.name;
                }
            }
            // Exactly one partner rules out a missing hit area as well as a doubled one; cars,
            // helicopters and `alasin` have none.
            EXPECT_EQ(partners, isBuilding(object) || object.name == "rect" ? 1 : 0);
            if (isBuilding(object)) {
                EXPECT_EQ((Point{object.width, object.height}), findPicture(kindOf(object)).size);
                EXPECT_EQ((Point{object.scaleX, object.scaleY}), (Point{1, 1}));
                EXPECT_EQ(boxOf(object).bottom(), GROUND_Y);
            }
        }
    }
}

TEST_F(LevelsTest, TheRoomsAreVaried)
{
    std::map<std::string, std::set<unsigned>> roomsWith;
    std::set<std::string> pictures;
    for (const auto& [level, map] : maps) {
        for (const MapObject& object : map.elements) {
            // A set of levels counts rooms, not objects: two cars in one room add one.
            roomsWith[object.name.starts_with('g') ? "growing" : object.name].insert(level);
            if (isBuilding(object)) {
                pictures.insert(kindOf(object));
            }
        }
        // Looking only at earlier levels compares each pair once.
        for (unsigned earlier = 1; earlier < level; ++earlier) {
            EXPECT_FALSE(areAlike(map, maps.at(earlier))) << nameOf(level) << " and " << nameOf(earlier);
        }
    }
    for (const char* kind : {"car", "helicopter", "alasin", "growing"}) {
        // A kind found in no room gets an empty set here and fails with 0.
        EXPECT_GE(roomsWith[kind].size(), 20U) << kind;
    }
    EXPECT_GE(pictures.size(), 12U);
}

} // namespace
} // namespace plinkett::levels
