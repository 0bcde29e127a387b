/*
 * Runs the real hero through a single room at x 0 and records what he meets. The constructor's
 * callbacks raise a hit flag, which the crossing loop clears before each frame and its callback
 * reads after the collisions. A survey crosses without touching, so it learns where the ground is
 * free from real hits, and works out from the boxes which heights each obstacle bars. A room must
 * be built before it is crossed.
 */
#include "levels/PracticeGround.h"

#include "frame/GameSettings.h"
#include "run/Street.h"

#include <cmath>

namespace plinkett::levels {

namespace {

// One step covers this many units, so the first step inside a room can only fall on one of that
// many x.
static_assert(PHASES == Hero::NORMAL_SPEED);

/// A room is shown, and its vehicles set off, when it is this far ahead of the runner.
constexpr double VIEW_AHEAD = STAGE_WIDTH - RUNNER_STAGE_X;
/// From here on two newer rooms are on show, and this one stands still.
constexpr double LAST_X = 2 * ROOM_WIDTH - VIEW_AHEAD;
constexpr int FIRST_FRAME = -static_cast<int>(VIEW_AHEAD) / PHASES - 2;

template <class Object>
void addAll(std::vector<const CollisionComponent*>& a_list, const std::vector<std::shared_ptr<Object>>& a_objects)
{
    for (const auto& object : a_objects) {
        a_list.push_back(&object->collision);
    }
}

} // namespace

PracticeGround::PracticeGround()
    : _layers(addLayers(_stage)), _hero(_layers[WORLD_LAYER]->add<Hero>(RUNNER_BOX, _layers))
{
    _hero->onHitCallB = _hero->onHitObjectCallB = [this](CollisionComponent& /*a_other*/) { _isHit = true; };
}

PracticeGround::~PracticeGround()
{
    // His smoke belongs to the game's pool.
    _hero->reset();
}

Arc PracticeGround::jumpArc(int a_hold)
{
    Arc arc;
    World emptyWorld;
    _hero->placeOnFloor(0);
    do {
        // The first `a_hold` updates are touched. The y is noted before the world's update, which
        // may still move him on landing.
        _hero->update(std::ssize(arc) < a_hold);
        arc.push_back(_hero->y());
        emptyWorld.update(_hero->collision, _hero->velocity.y);
    } while (!_hero->collision.isOnGround);
    return arc;
}

void PracticeGround::buildRoom(const TilemapDef& a_map)
{
    RoomContents contents = RoomContents::fromMap(a_map, _clock);
    _obstacles.clear();
    // The list holds bare pointers, and has to be filled before `contents` is moved into the room.
    addAll(_obstacles, contents.vehicles);
    addAll(_obstacles, contents.alasins);
    addAll(_obstacles, contents.collisionRects);

    _roomLayer = std::make_shared<Container>();
    _room.emplace(_world, *_roomLayer, std::move(contents));
    // A hit area is solid whether or not its building has grown.
    _room->blockSpawnFunc = [](Block& /*a_block*/) {};
}

Survey PracticeGround::survey(int a_phase)
{
    Survey survey;
    cross(a_phase, {}, [&](int a_frame) {
        if (a_frame >= 0 && _hero->x() < ROOM_WIDTH + Hero::NORMAL_SPEED) {
            survey.isGroundFree.push_back(!_isHit);
        }
        for (const CollisionComponent* obstacle : _obstacles) {
            // The boxes count as half sizes: with half widths of 30 and 20, the two overlap while
            // their centers are less than 50 apart.
            const Point reach = obstacle->collBox + RUNNER_BOX;
            const Point center = obstacle->owner->position();
            if (std::abs(center.x - _hero->x()) < reach.x) {
                survey.obstacles.push_back({a_frame, center.y - reach.y, center.y + reach.y});
                survey.reachesOutside |= a_frame <= 0 || _hero->x() >= ROOM_WIDTH;
            }
        }
    });
    return survey;
}

bool PracticeGround::isUnharmed(int a_phase, std::span<const Jump> a_jumps)
{
    bool wasHit = false;
    // The flag lasts for one frame only, so the hits are gathered here.
    cross(a_phase, a_jumps, [&](int /*a_frame*/) { wasHit |= _isHit; });
    return !wasHit;
}

void PracticeGround::cross(int a_phase, std::span<const Jump> a_jumps, const std::function<void(int)>& a_onFrame)
{
    Room& room = _room.value();
    _hero->placeOnFloor(a_phase + FIRST_FRAME * Hero::NORMAL_SPEED);
    for (int frame = FIRST_FRAME; _hero->x() < LAST_X; ++frame) {
        _isHit = false;
        _hero->update(isHeld(a_jumps, frame));
        if (_hero->x() + VIEW_AHEAD >= 0) {
            room.show(0);
            room.update(_hero->position());
        }
        _world.update(_hero->collision, _hero->velocity.y);
        // A touch in frame 7 shows in the position reported as frame 8, so a jump's first y
        // belongs to the frame after its take-off.
        a_onFrame(frame + 1);
    }
    room.reset();
}

} // namespace plinkett::levels
