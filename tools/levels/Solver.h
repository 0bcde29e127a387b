#pragma once

#include "levels/PracticeGround.h"

#include <array>

namespace plinkett::levels {

/// A player's holds are taken to stray over this many lengths.
constexpr int HOLD_WINDOW = 5;
/// A room with less slack is unfair.
constexpr int FAIR_SLACK = 5;

/// The most forgiving way through a room in one phase. Each jump may take off in any of `slack` frames and be held
/// for any of `HOLD_WINDOW` lengths, whatever the other jumps did, and the last lands before the room ends.
struct Route
{
    /// 0 when there is no such way.
    int slack = 0;
    /// The earliest and shortest of each jump.
    std::vector<Jump> windows;

    /// The jumps at that point of their windows: 0 for the earliest or shortest, 1 for the latest or longest.
    std::vector<Jump> jumps(double a_lateness = 0.5, double a_length = 0.5) const;
};

struct Solution
{
    std::array<Route, PHASES> routes;

    int worstPhase() const;
    int slack() const { return routes[worstPhase()].slack; }
    /// Of a room that can be run: whether it takes a jump in every phase.
    bool needsJump() const;
};

/// Finds the routes through rooms. It needs a started game, in which its runner's sounds pile up until the next step.
class Solver
{
public:
    Solver();

    /// Throws `AssetError` for a map that the game would refuse.
    Solution solve(const TilemapDef& a_map);

private:
    PracticeGround _ground;
    std::vector<Arc> _arcs; ///< By hold, less one. The last `HOLD_WINDOW` are all the highest jump.
};

/// One of the maps that the started game has loaded.
TilemapDef loadedMap(std::string_view a_name);

} // namespace plinkett::levels
