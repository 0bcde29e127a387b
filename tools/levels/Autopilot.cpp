#include "levels/Autopilot.h"

#include "levels/Solver.h"
#include "run/Street.h"

#include <cmath>

namespace plinkett::levels {

Autopilot::Autopilot(HeadlessGame& a_game, double a_lateness, double a_length) : _game(a_game), _run(currentRun())
{
    Solver solver;
    for (const Room* room : _run.course().allRooms()) {
        if (room->mapName == EMPTY_ROOM || room->mapName == STAR_ROOM) {
            continue;
        }
        const Solution solution = solver.solve(loadedMap(room->mapName));
        if (solution.slack() == 0) {
            throw std::runtime_error("there is no way through " + room->mapName);
        }
        std::ranges::transform(solution.routes, _plans[room].begin(),
                               [&](const Route& a_route) { return a_route.jumps(a_lateness, a_length); });
    }
}

void Autopilot::steer()
{
    if (wantsTouch() != _isTouching) {
        _isTouching = !_isTouching;
        _isTouching ? _game.press(JUMP_SPOT) : _game.release();
    }
}

void Autopilot::play(int a_frames)
{
    for (int frame = 0; frame < a_frames; ++frame) {
        steer();
        _game.step();
    }
}

bool Autopilot::wantsTouch() const
{
    // A boost needs no care: it ignores the touch, and protects the runner well into the room after the one in which
    // it slows down, by when he is on the plan again.
    const double heroX = _run.hero().x();
    const double roomX = std::floor(heroX / ROOM_WIDTH) * ROOM_WIDTH;
    // Rooms that have not been shown yet stand at 0 too, but come later in the list than the one that is shown there.
    const std::vector<Room*>& rooms = _run.course().allRooms();
    const auto room = std::ranges::find(rooms, roomX, &Room::x);
    const auto plan = room != rooms.end() ? _plans.find(*room) : _plans.end();
    if (plan == _plans.end()) {
        return false;
    }
    const int x = static_cast<int>(heroX - roomX);
    return isHeld(plan->second[x % PHASES], x / PHASES);
}

} // namespace plinkett::levels
