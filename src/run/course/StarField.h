#pragma once

#include "run/course/Room.h"

namespace plinkett {

/// The one block of stars of a course, which straddles the border between the empty room and the star room.
class StarField
{
public:
    StarField(Room& a_emptyRoom, Room& a_starRoom);

    /// Bottom row first, and from left to right within a row.
    const std::vector<std::shared_ptr<Coin>>& coinsAll() const { return _coinsAll; }

    /// Widens the field, on both sides, to the star-spawn level.
    void updateCoinsCount();
    /// Deals the values for the star-value level and the distance run.
    void updateCoins(unsigned a_distance);

private:
    Room& _emptyRoom;
    Room& _starRoom;
    std::vector<std::shared_ptr<Coin>> _coinsAll;
};

} // namespace plinkett
