#pragma once

#include "run/course/Course.h"

#include <limits>

namespace plinkett {

/// Watches the right edge of the view and, each time it enters the next room's stretch, hides the oldest of the
/// three rooms on show and shows the next. This one runs the course three times.
class MissionRoomManager
{
public:
    static constexpr unsigned ROUNDS = 3;

    /// The scene's handlers, which call the room's own `show` and `hide`.
    std::function<void(Room&, double a_newX)> showRoom;
    std::function<void(Room&)> hideRoom;

    explicit MissionRoomManager(const Course& a_course) : MissionRoomManager(a_course, ROUNDS, 0) {}
    virtual ~MissionRoomManager() = default;

    /// The slot of the course shown last; -1 before the first.
    int currRoomId() const { return _currRoomId; }
    /// Passes completed.
    unsigned currRound() const { return _currRound; }

    /// Once a frame of play.
    void update(Point a_heroPosition, double a_worldLayerX);
    /// The vehicles of the two newest rooms.
    void stop() const;
    void resume() const;
    /// Forgets the rooms on show, and goes on after that slot.
    void reset(int a_currRoomId = -1);

protected:
    /// Every pass after the first begins at `a_loopStart`.
    MissionRoomManager(const Course& a_course, unsigned a_rounds, int a_loopStart);

    /// How many room widths along the world layer the slot's room goes: by default, right after the last.
    virtual double placeOf(int /*a_slot*/) const { return _currLevel - 1; }

private:
    void enter(double a_slot);

    /// Newest first.
    template <class Action>
    void forTwoNewest(Action a_action) const
    {
        std::for_each_n(_rooms.rbegin(), std::min<std::size_t>(_rooms.size(), 2), a_action);
    }

    const Course& _course;
    unsigned _rounds;
    int _loopStart;
    std::vector<Room*> _rooms; ///< On show, oldest first.
    int _currRoomId = -1;
    unsigned _currRound = 0;
    unsigned _currLevel = 1; ///< One more than the rooms placed.
};

/// The main track: its opening once, and the rest for ever.
class TrackRoomManager : public MissionRoomManager
{
public:
    explicit TrackRoomManager(const Course& a_course)
        : MissionRoomManager(a_course, std::numeric_limits<unsigned>::max(), OPENING_ROOMS)
    {}
};

/// One pass, with each room at its own place, so that the course can be entered at a checkpoint.
class TutorialRoomManager : public MissionRoomManager
{
public:
    explicit TutorialRoomManager(const Course& a_course) : MissionRoomManager(a_course, 1, 0) {}

protected:
    double placeOf(int a_slot) const override { return a_slot; }
};

} // namespace plinkett
