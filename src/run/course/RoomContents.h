#pragma once

#include "run/world/Alasin.h"
#include "run/world/Block.h"
#include "run/world/CollisionRectangle.h"
#include "run/world/Vehicle.h"

namespace plinkett {

/// The obstacles of one room.
struct RoomContents
{
    std::vector<std::shared_ptr<Vehicle>> vehicles; ///< One car at most, then one helicopter at most.
    std::vector<std::shared_ptr<Block>> blocks;     ///< From left to right.
    std::vector<std::shared_ptr<Alasin>> alasins;   ///< From left to right.
    std::vector<std::shared_ptr<CollisionRectangle>> collisionRects;

    /// What a level map's objects become. Throws `AssetError` for an unknown building, and for a hit area that cannot
    /// stop the runner in its room: one of a negative size, or one wholly past a side of the room, under the street or
    /// above the room.
    static RoomContents fromMap(const TilemapDef& a_map, Clock& a_runClock);
};

} // namespace plinkett
