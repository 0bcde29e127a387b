#pragma once

#include "collision/World.h"
#include "engine/animation/Clock.h"
#include "levelEditor/TilemapDef.h"
#include "levels/Jump.h"
#include "run/course/Room.h"
#include "run/hero/Hero.h"

namespace plinkett::levels {

/// The y at which the runner is tested in each frame of a jump. The last is that of the landing.
using Arc = std::vector<double>;

/// What the runner meets in a room, from his first step inside it to his first step beyond.
struct Survey
{
    /// The runner is hit if his y lies strictly between the two.
    struct Obstacle
    {
        int frame;
        double top;
        double bottom;
    };

    std::vector<Obstacle> obstacles; ///< In the order of their frames.
    std::vector<bool> isGroundFree;  ///< By frame.
    /// Something could be hit before the room is entered or after it is left.
    bool reachesOutside = false;
};

/// The game's own runner, room and collision world, away from any scene. It needs a started game for the atlases.
class PracticeGround
{
public:
    PracticeGround();
    PracticeGround(const PracticeGround&) = delete;
    PracticeGround& operator=(const PracticeGround&) = delete;
    ~PracticeGround();

    Arc jumpArc(int a_hold);

    /// Throws `AssetError` for a map that the game would refuse.
    void buildRoom(const TilemapDef& a_map);
    // These two run through the room that was built last.
    Survey survey(int a_phase);
    bool isUnharmed(int a_phase, std::span<const Jump> a_jumps);

private:
    /// Calls back after the collisions of each frame, with its number, which is negative on the way to the room.
    void cross(int a_phase, std::span<const Jump> a_jumps, const std::function<void(int)>& a_onFrame);

    Clock _clock;
    World _world;
    Container _stage;
    Layers _layers;
    std::shared_ptr<Hero> _hero;
    std::shared_ptr<Container> _roomLayer;
    std::optional<Room> _room;
    std::vector<const CollisionComponent*> _obstacles;
    bool _isHit = false; ///< In this frame.
};

} // namespace plinkett::levels
