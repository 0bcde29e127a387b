/*
 * Lets the autopilot play the real game with the jumps that the solver found, so a difference
 * between the solver's model and the game shows up as a hit. Each test starts the game, then a
 * run, and only then makes the pilot, which `playsUnharmed` asks to play frame by frame until the
 * runner has passed the given number of rooms.
 */
#include "levels/Autopilot.h"

#include "frame/GameSettings.h"
#include "progress/GameProgress.h"
#include "run/Street.h"
#include "support/GameTest.h"

#include <cmath>

namespace plinkett::levels {
namespace {

class AutopilotTest : public GameTest
{
public:
    /// Stops at the first hit, which it reports.
    testing::AssertionResult playsUnharmed(Autopilot& a_pilot, double a_rooms, const Callback& a_onFrame = {})
    {
        const RunScene& run = currentRun();
        for (int frame = 0; run.hero().x() < a_rooms * ROOM_WIDTH; ++frame) {
            a_pilot.play();
            callIfSet(a_onFrame);
            // A runner who averages less than one unit a frame counts as stuck, which also ends
            // the loop if he stops for good.
            if (run.health().health() < Health::MAX_HEALTH || frame > a_rooms * ROOM_WIDTH) {
                return testing::AssertionFailure() << "hit or stuck in " << placeOfRunner();
            }
        }
        return testing::AssertionSuccess();
    }

    static std::string placeOfRunner()
    {
        const double x = currentRun().hero().x();
        const double xInRoom = std::fmod(x, ROOM_WIDTH);
        const std::vector<Room*>& rooms = currentRun().course().allRooms();
        // Taking off the remainder gives the left edge of the room: with rooms 1152 wide, x 2500
        // is 196 into the one at 2304. The match is exact, so it relies on rooms starting at whole
        // multiples of the width.
        const auto room = std::ranges::find(rooms, x - xInRoom, &Room::x);
        return (room != rooms.end() ? (*room)->mapName : "no room") + " at x " + std::to_string(xInRoom);
    }
};

class MissionTrackTest : public AutopilotTest, public testing::WithParamInterface<unsigned>
{};

TEST_P(MissionTrackTest, TheSolversJumpsWinTheGoldTrophy)
{
    game.start(afterTutorial());
    startRun(game, TrackCategory::MISSION, GetParam());
    Autopilot pilot(game);
    const auto hasGold = [] { return GameProgress::getTrackScore(TrackCategory::MISSION, GetParam()).hasGoldTrophy; };

    ASSERT_TRUE(playsUnharmed(pilot, 72));
    EXPECT_FALSE(hasGold());
    // The pilot has stopped playing here, so the trophy must come without another jump of his.
    game.stepUntil(hasGold);
}

// The end of the range is left out, hence the 1 added to reach the last track.
INSTANTIATE_TEST_SUITE_P(Levels, MissionTrackTest, testing::Range<unsigned>(1, GameSettings::tracksMissionNum + 1),
                         testing::PrintToStringParamName());

TEST_F(AutopilotTest, TheSolversJumpsRunTheMainTrackPastItsFirstLoop)
{
    game.start(afterTutorial());
    startRun(game);
    Autopilot pilot(game);
    EXPECT_TRUE(playsUnharmed(pilot, 72 + 48 + 2));
}

TEST_F(AutopilotTest, EveryCornerOfTheSolversWindowsIsSafeInTheGame)
{
    // A vehicle sets off when its room comes into view, and an anvil drops when the runner comes near. A solver that
    // showed a room a frame later than the game does still passes in the middle of its windows, but not at an edge.
    for (const auto& [lateness, length] : {std::pair{0.0, 0.0}, {0.0, 1.0}, {1.0, 0.0}, {1.0, 1.0}}) {
        SCOPED_TRACE(testing::Message() << "lateness " << lateness << ", length " << length);
        game.start(afterTutorial());
        startRun(game);
        Autopilot pilot(game, lateness, length);
        EXPECT_TRUE(playsUnharmed(pilot, 72 + 48 + 2));
    }
}

TEST_F(AutopilotTest, FindsItsStepAgainAfterABoost)
{
    // These maps must be in place before the game starts.
    useLevels(game, "<object name='car'/><object name='helicopter'/>");
    game.start(afterTutorial({{"boostSpawnLevel", 5}}));
    startRun(game);
    Autopilot pilot(game);

    int boostedFrames = 0;
    // This runs after the pilot's own move in each frame. The extra hops over the last 120 units
    // of a room are there to catch pickups, and they also upset the pilot's plan.
    const auto hopForPickups = [&] {
        const Hero& hero = currentRun().hero();
        boostedFrames += hero.hasMode(PowerupType::Speed) ? 1 : 0;
        if (hero.collision.isOnGround && std::fmod(hero.x(), ROOM_WIDTH) > ROOM_WIDTH - 120) {
            game.tap(JUMP_SPOT);
        }
    };
    EXPECT_TRUE(playsUnharmed(pilot, 34, hopForPickups));
    // Without a boost on the way, the run would prove nothing about finding the step again.
    EXPECT_GT(boostedFrames, 0);
}

} // namespace
} // namespace plinkett::levels
