/*
 * Searches for the jumps that leave a player the most room for error. The solver first records an
 * arc for each length of hold, then surveys a room in every phase. From survey and arcs, a search
 * marks the take-offs that hit nothing, and links free stretches of ground by jumps whose whole
 * window is safe. It repeats this with windows a frame wider until no way is left, and keeps the
 * last that worked.
 */
#include "levels/Solver.h"

#include "frame/assets/Resources.h"
#include "levelEditor/TMXparser.h"

#include <bitset>
#include <cmath>

namespace plinkett::levels {

namespace {

/// One bit for each frame of a room.
using Frames = std::bitset<128>;

Frames safeTakeOffs(const Survey& a_survey, const Arc& a_arc)
{
    const int length = static_cast<int>(a_arc.size());
    Frames safe;
    // A take-off needs free ground and a landing within the survey: with 100 frames and an arc of
    // 40, the last is frame 59, which lands in 99.
    for (int frame = 0; frame + length < std::ssize(a_survey.isGroundFree); ++frame) {
        safe[frame] = a_survey.isGroundFree[frame];
    }
    for (const auto [frame, top, bottom] : a_survey.obstacles) {
        for (int step = 0; step < std::min(length, frame); ++step) {
            if (a_arc[step] > top && a_arc[step] < bottom) {
                // The arc starts in the frame after the take-off. An obstacle in frame 30 that is
                // hit at step 4 rules out take-off 25.
                safe[frame - step - 1] = false;
            }
        }
    }
    return safe;
}

/// The search of one survey. Obstacles cut the ground into free stretches. All the jumps of a window must land in the
/// same one, and there it is always best to be down early, so one arrival for each stretch is all that is kept.
class Search
{
public:
    Search(const Survey& a_survey, const std::vector<Arc>& a_arcs) : _arcs(a_arcs)
    {
        int stretch = 0;
        bool wasFree = true;
        for (const bool isFree : a_survey.isGroundFree) {
            // Free, free, blocked, free becomes 0, 0, -1, 1.
            stretch += isFree && !wasFree ? 1 : 0;
            _stretchOf.push_back(isFree ? stretch : BLOCKED);
            wasFree = isFree;
        }
        _safeTakeOffs.assign(a_arcs.size() - HOLD_WINDOW + 1, Frames().set());
        for (int arc = 0; arc < std::ssize(a_arcs); ++arc) {
            const Frames safe = safeTakeOffs(a_survey, a_arcs[arc]);
            const int end = std::min<int>(arc + 1, std::ssize(_safeTakeOffs));
            // An arc counts for each window of holds that contains it: index 6 for the windows
            // that begin at 2 to 6. One unsafe arc spoils them all.
            for (int shortest = std::max(0, arc - HOLD_WINDOW + 1); shortest < end; ++shortest) {
                _safeTakeOffs[shortest] &= safe;
            }
        }
    }

    /// Each round widens the windows by a frame.
    Route widestRoute() &&
    {
        Route route;
        // The bound matters where no jump is needed: each round then succeeds with no windows, and
        // the slack ends as the number of frames.
        while (route.slack < std::ssize(_stretchOf)) {
            std::optional<std::vector<Jump>> windows = findWindows(route.slack + 1);
            if (!windows) {
                break;
            }
            route = {route.slack + 1, std::move(*windows)};
            for (Frames& safe : _safeTakeOffs) {
                // Bit f now says that the frames f to f + slack are all safe, as the next round
                // needs. This uses up the search, hence the `&&`.
                safe &= safe >> 1;
            }
        }
        return route;
    }

private:
    static constexpr int BLOCKED = -1;

    struct Arrival
    {
        // The maximum marks a stretch that has not been reached.
        int frame = std::numeric_limits<int>::max(); ///< Of the latest landing.
        Jump window;
    };

    std::optional<std::vector<Jump>> findWindows(int a_slack) const
    {
        // The last frame has to be free ground here, which is why `solve` passes over surveys that
        // reach outside.
        std::vector<Arrival> arrivals(_stretchOf.back() + 1);
        arrivals.front().frame = 0;
        Frames anySafe;
        for (const Frames& safe : _safeTakeOffs) {
            anySafe |= safe;
        }
        for (int frame = 0; frame < std::ssize(_stretchOf); ++frame) {
            // Safe take-offs are on free ground, so the index is never `BLOCKED`. Landings come
            // after their take-off, so an arrival no later than this frame is final.
            if (anySafe[frame] && arrivals[_stretchOf[frame]].frame <= frame) {
                tryTakeOff(frame, a_slack, arrivals);
            }
        }
        if (arrivals.back().frame == Arrival().frame) {
            return std::nullopt;
        }
        std::vector<Jump> windows;
        // Walks back from the last stretch, each jump leading to the stretch it took off from,
        // until the first.
        for (int stretch = _stretchOf.back(); stretch > 0; stretch = _stretchOf[windows.front().takeOff]) {
            windows.insert(windows.begin(), arrivals[stretch].window);
        }
        return windows;
    }

    void tryTakeOff(int a_frame, int a_slack, std::vector<Arrival>& a_arrivals) const
    {
        for (int shortest = 0; shortest < std::ssize(_safeTakeOffs); ++shortest) {
            if (!_safeTakeOffs[shortest][a_frame]) {
                continue;
            }
            // From frame 20, with a slack of 3 and arcs of 30 to 34 frames, landings range from 50
            // to 56. Stretch numbers only grow, so equal numbers at both ends mean free ground
            // between them.
            const int firstLanding = a_frame + std::ssize(_arcs[shortest]);
            const int lastLanding = a_frame + a_slack - 1 + std::ssize(_arcs[shortest + HOLD_WINDOW - 1]);
            const int stretch = _stretchOf[firstLanding];
            if (stretch != BLOCKED && stretch == _stretchOf[lastLanding] && lastLanding < a_arrivals[stretch].frame) {
                a_arrivals[stretch] = {lastLanding, {a_frame, shortest + 1}};
            }
        }
    }

    const std::vector<Arc>& _arcs;
    std::vector<int> _stretchOf; ///< By frame.
    /// By the shortest hold of a window, less one: the frames in which a wholly safe window can begin.
    std::vector<Frames> _safeTakeOffs;
};

} // namespace

std::vector<Jump> Route::jumps(double a_lateness, double a_length) const
{
    std::vector<Jump> jumps = windows;
    for (Jump& jump : jumps) {
        // With a slack of 5, a lateness of 0.5 adds 2 frames.
        jump.takeOff += static_cast<int>(std::lround(a_lateness * (slack - 1)));
        jump.hold += static_cast<int>(std::lround(a_length * (HOLD_WINDOW - 1)));
    }
    return jumps;
}

int Solution::worstPhase() const
{
    return static_cast<int>(std::ranges::min_element(routes, {}, &Route::slack) - routes.begin());
}

bool Solution::needsJump() const
{
    // A phase without a route has no windows either, so check the slack first.
    return std::ranges::none_of(routes, [](const Route& a_route) { return a_route.windows.empty(); });
}

Solver::Solver()
{
    do {
        // The size is tested first, as the index would wrap below zero with fewer arcs.
        _arcs.push_back(_ground.jumpArc(static_cast<int>(_arcs.size()) + 1));
    } while (_arcs.size() < HOLD_WINDOW || _arcs.back() != _arcs[_arcs.size() - HOLD_WINDOW]);
}

Solution Solver::solve(const TilemapDef& a_map)
{
    _ground.buildRoom(a_map);
    Solution solution;
    for (int phase = 0; phase < PHASES; ++phase) {
        // A phase that is passed over keeps a slack of 0, and so becomes the worst.
        if (const Survey survey = _ground.survey(phase); !survey.reachesOutside) {
            solution.routes[phase] = Search(survey, _arcs).widestRoute();
        }
    }
    return solution;
}

TilemapDef loadedMap(std::string_view a_name)
{
    return TMXparser::parseMap(*Resources::getFile(a_name)->xml());
}

} // namespace plinkett::levels
