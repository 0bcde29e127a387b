#pragma once

#include "run/course/BuildingGrowth.h"
#include "run/course/LevelLists.h"
#include "run/course/StarField.h"

namespace plinkett {

/// Owns the rooms of a track, all built ahead of play, and lists them in the order of one pass.
///
/// A course with star rooms has one star room and one empty room, which stand at every place that names them and
/// hold the star field between them. On any other course each empty room is one of its own.
class Course
{
public:
    /// Throws an `AssetError` that names the map that it cannot use.
    Course(const LevelList& a_levelList, World& a_world, Container& a_worldLayer, Clock& a_runClock,
           Clock& a_sceneClock);

    const std::vector<Room*>& allRooms() const { return _allRooms; }
    /// Only on a course with star rooms.
    StarField& starField() { return _starField.value(); }
    bool beginsStarField(const Room& a_room) const { return &a_room == _emptyRoom; }

    /// Stops all growth and resets every room.
    void reset();
    /// Puts the level rooms after the opening into a new order.
    void resuffleRooms();

private:
    Room& createMap(const std::string& a_name);

    World& _world;
    Container& _worldLayer;
    Clock& _runClock;
    BuildingGrowth _growth;
    std::vector<std::unique_ptr<Room>> _ownRooms;
    std::vector<Room*> _allRooms;
    Room* _emptyRoom = nullptr;
    Room* _starRoom = nullptr;
    std::optional<StarField> _starField;
};

} // namespace plinkett
