/*
 * Tests the solver on rooms written as map text, without level files. One test holds its slack
 * against a brute-force count on the `PracticeGround`, the other checks the slack and the number
 * of jumps for rooms that are known to be easy, hard or impossible.
 */
#include "levels/Solver.h"

#include "levelEditor/TMXparser.h"
#include "support/GameTest.h"
#include "support/Runs.h"

namespace plinkett::levels {
namespace {

using SolverTest = GameTest;

const std::string CAR = "<object name='car'/>";
const std::string HELICOPTER = "<object name='helicopter'/>";

TilemapDef roomWith(const std::string& a_objects)
{
    const std::string text = mapWith(a_objects);
    return TMXparser::parseMap(*parseXml(Bytes(text.begin(), text.end())));
}

std::string block(int a_x, int a_width, int a_height)
{
    return building("buildingKiosk", a_x, a_width, a_height);
}

/// The slack of a room of one jump, by running every jump for real.
int slackByTrial(PracticeGround& a_ground, int a_phase, int a_lastTakeOff, int a_longestHold)
{
    int slack = 0;
    std::vector<int> safeInARow(a_longestHold);
    for (int takeOff = 0; takeOff <= a_lastTakeOff; ++takeOff) {
        for (int hold = 1; hold <= a_longestHold; ++hold) {
            int& count = safeInARow[hold - 1];
            count = a_ground.isUnharmed(a_phase, std::array{Jump{takeOff, hold}}) ? count + 1 : 0;
            // Holds are tried in rising order, so the counts of the whole window already include
            // this take-off.
            if (hold >= HOLD_WINDOW) {
                slack =
                    std::max(slack, std::ranges::min(std::span(safeInARow).subspan(hold - HOLD_WINDOW, HOLD_WINDOW)));
            }
        }
    }
    return slack;
}

TEST_F(SolverTest, AgreesWithRunningEveryJump)
{
    game.start();
    // The helicopter catches every hold that is left untried.
    const TilemapDef room = roomWith(CAR + HELICOPTER + "<object name='alasin' x='560'/>");
    PracticeGround ground;
    ground.buildRoom(room);

    const int slack = Solver().solve(room).routes[3].slack;
    // Two zeros would agree without proving anything.
    EXPECT_GT(slack, 0);
    EXPECT_EQ(slack, slackByTrial(ground, 3, 48, 16));
}

TEST_F(SolverTest, TellsFairRoomsFromUnfairOnes)
{
    struct Case
    {
        const char* what;
        std::string objects;
        int leastSlack;
        int mostSlack;
        std::size_t jumps;
    };
    // The slack bounds are inclusive, and rooms are 1152 wide. The block at 1040 ends at 1100, too
    // near the end to land behind it, and the `alasin` at 1200 stands 48 into the next room. Walls
    // of 320 and 340 lie on either side of the highest jump. An impossible room has a slack of 0
    // and no windows.
    const std::vector<Case> cases{
        {"one low building", block(540, 60, 50), 30, 50, 1},
        {"two", block(250, 90, 100) + block(800, 90, 100), 12, 20, 2},
        {"three", block(170, 50, 50) + block(550, 50, 50) + block(930, 50, 50), 5, 11, 3},
        {"a wall that takes luck", block(540, 60, 320), 1, FAIR_SLACK - 1, 1},
        {"a wall above the highest jump", block(540, 60, 340), 0, 0, 0},
        {"a tower under the helicopter", block(460, 60, 240) + HELICOPTER, 0, 0, 0},
        {"the take-off would be in the room before", block(60, 60, 200), 0, 0, 0},
        {"the landing would be in the room after", block(1040, 60, 200), 0, 0, 0},
        {"an obstacle in the room after", block(540, 60, 50) + "<object name='alasin' x='1200'/>", 0, 0, 0},
    };
    game.start();
    Solver solver;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Solution solution = solver.solve(roomWith(test.objects));
        EXPECT_GE(solution.slack(), test.leastSlack);
        EXPECT_LE(solution.slack(), test.mostSlack);
        EXPECT_EQ(solution.routes[solution.worstPhase()].windows.size(), test.jumps);
    }
    // A helicopter alone is passed by staying on the ground.
    EXPECT_FALSE(solver.solve(roomWith(HELICOPTER)).needsJump());
}

} // namespace
} // namespace plinkett::levels
