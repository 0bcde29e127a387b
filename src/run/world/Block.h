#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "levelEditor/TilemapDef.h"

namespace plinkett {

/// A building. It is only a picture: what the runner can hit is its `CollisionRectangle`.
class Block : public Image
{
public:
    /// Raised into place when the runner comes near.
    const bool isGrowingType;
    const double mapX;
    /// As the map has it, which is what growing and wobbling come back to: a map may mirror or stretch a building,
    /// and coming back to 1 would undo that at its first growth or hit.
    const Point restScale;

    /// Throws `AssetError`, which names the object, when it names no picture.
    explicit Block(const MapObject& a_object);

    void wobble(Clock& a_clock);

private:
    Tween _wobble;
};

} // namespace plinkett
