/*
 * Turns the scroll of the world layer into a slot of the course and, when the slot changes, hides
 * the oldest of three rooms and shows the next. The length of each finished pass is taken off the
 * slot, which then runs on from the loop start.
 */
#include "run/course/RoomManagers.h"

#include "frame/GameSettings.h"
#include "run/Street.h"

#include <cmath>

namespace plinkett {

namespace {

constexpr std::size_t ROOMS_ON_SHOW = 3;

} // namespace

MissionRoomManager::MissionRoomManager(const Course& a_course, unsigned a_rounds, int a_loopStart)
    : _course(a_course), _rounds(a_rounds), _loopStart(a_loopStart)
{
    _rooms.reserve(ROOMS_ON_SHOW);
}

void MissionRoomManager::update(Point a_heroPosition, double a_worldLayerX)
{
    const double rightEdge = STAGE_WIDTH - a_worldLayerX;
    if (rightEdge < 0) {
        return;
    }
    const double loopLength = static_cast<double>(_course.allRooms().size()) - _loopStart;
    // A main track of 72 rooms has a loop of 48: at stretch 72 the first pass ends and slot 24 is
    // entered, and from then on 72 - 48 gives 24 again.
    const double slot = std::floor(rightEdge / ROOM_WIDTH) - loopLength * _currRound;
    if (slot != _currRoomId && _currRound < _rounds) {
        enter(slot);
    }
    forTwoNewest([a_heroPosition](Room* a_room) { a_room->update(a_heroPosition); });
}

void MissionRoomManager::stop() const
{
    forTwoNewest([](Room* a_room) { a_room->stop(); });
}

void MissionRoomManager::resume() const
{
    forTwoNewest([](Room* a_room) { a_room->resume(); });
}

void MissionRoomManager::reset(int a_currRoomId)
{
    _rooms.clear();
    _currRoomId = a_currRoomId;
    _currRound = 0;
    _currLevel = 1;
}

void MissionRoomManager::enter(double a_slot)
{
    if (_rooms.size() == ROOMS_ON_SHOW) {
        hideRoom(*_rooms.front());
        _rooms.erase(_rooms.begin());
    }
    const bool hasPassEnded = a_slot >= static_cast<double>(_course.allRooms().size());
    // When the last pass ends, no new room comes, and the two newest go on being updated.
    if (hasPassEnded && ++_currRound == _rounds) {
        return;
    }
    _currRoomId = hasPassEnded ? _loopStart : static_cast<int>(a_slot);
    Room* room = _course.allRooms().at(_currRoomId);
    // The default `placeOf` reads `_currLevel`, so that is raised only afterwards.
    showRoom(*room, placeOf(_currRoomId) * ROOM_WIDTH);
    _rooms.push_back(room);
    ++_currLevel;
}

} // namespace plinkett
