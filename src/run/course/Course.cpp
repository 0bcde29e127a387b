/*
 * Turns a level list into rooms, one pointer in `_allRooms` for each entry, and can reorder those
 * pointers. `_ownRooms` keeps the rooms themselves, so a shuffle moves no room. The rooms call
 * back into the course's `_growth` to raise their buildings, so the course must stay at one
 * address while they live.
 */
#include "run/course/Course.h"

#include "engine/core/AssetError.h"
#include "frame/GameHelper.h"
#include "frame/assets/Resources.h"
#include "levelEditor/TMXparser.h"
#include "run/Street.h"

#include <algorithm>
#include <cmath>

namespace plinkett {

Course::Course(const LevelList& a_levelList, World& a_world, Container& a_worldLayer, Clock& a_runClock,
               Clock& a_sceneClock)
    : _world(a_world), _worldLayer(a_worldLayer), _runClock(a_runClock), _growth(a_sceneClock)
{
    // With star rooms, the list must name an empty room too, because the star field is built from
    // one of each.
    const bool hasStarField = std::ranges::find(a_levelList, STAR_ROOM) != a_levelList.end();
    for (const std::string& name : a_levelList) {
        if (hasStarField && (name == EMPTY_ROOM || name == STAR_ROOM)) {
            Room*& shared = name == EMPTY_ROOM ? _emptyRoom : _starRoom;
            _allRooms.push_back(shared != nullptr ? shared : shared = &createMap(name));
        } else {
            _allRooms.push_back(&createMap(name));
        }
    }
    if (hasStarField) {
        _starField.emplace(*_emptyRoom, *_starRoom);
    }
}

void Course::reset()
{
    // Growth stops first, or a waiting tween could still scale a building after its room was
    // reset.
    _growth.stopAll();
    for (const auto& room : _ownRooms) {
        room->reset();
    }
}

void Course::resuffleRooms()
{
    // Without a star field both pointers are null, so every room counts as a level room, the empty
    // ones too.
    const auto isLevelRoom = [this](const Room* a_room) { return a_room != _emptyRoom && a_room != _starRoom; };
    const std::span loop = std::span(_allRooms).subspan(std::min(OPENING_ROOMS, _allRooms.size()));

    std::vector<Room*> shuffled;
    std::ranges::copy_if(loop, std::back_inserter(shuffled), isLevelRoom);
    GameHelper::shuffleVector(shuffled);
    for (Room*& place : loop) {
        // Only places that held a level room get one back, so each star field stays where it was
        // and the counts match.
        if (isLevelRoom(place)) {
            place = shuffled.back();
            shuffled.pop_back();
        }
    }
}

Room& Course::createMap(const std::string& a_name)
{
    RoomContents contents;
    if (a_name != EMPTY_ROOM) {
        const LoadedFile& file = *Resources::getFile(a_name);
        readingAsset(file.path, [&] {
            const TilemapDef map = TMXparser::parseMap(*file.xml());
            // Rooms are laid side by side, so one of another width would overlap its neighbours or leave a hole.
            if (map.pixelWidth() != ROOM_WIDTH) {
                throw AssetError("the map is " + std::to_string(std::lround(map.pixelWidth())) +
                                 " pixels wide, and the rooms " + std::to_string(std::lround(ROOM_WIDTH)));
            }
            if (a_name != STAR_ROOM) {
                contents = RoomContents::fromMap(map, _runClock);
            }
        });
    }
    Room& room = *_ownRooms.emplace_back(std::make_unique<Room>(_world, _worldLayer, std::move(contents)));
    room.mapName = a_name;
    room.blockSpawnFunc = [this](Block& a_block) { _growth.spawnBlock(a_block); };
    return room;
}

} // namespace plinkett
