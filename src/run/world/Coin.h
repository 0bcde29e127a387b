#pragma once

#include "collision/CollisionComponent.h"
#include "engine/display/Image.h"

namespace plinkett {

/// A star, worth 1 (yellow), 2 (blue) or 3 (red).
class Coin : public Image
{
public:
    CollisionComponent collision;
    /// In its room.
    Point startPos;

    Coin();

    unsigned value() const { return _value; }
    void setValue(unsigned a_value);

    /// Parks it far above the stage until its room is next shown.
    void pickup();
    void reset(double a_roomX) { setPosition(startPos + Point{a_roomX, 0}); }

private:
    unsigned _value = 1;
};

} // namespace plinkett
