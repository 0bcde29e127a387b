#pragma once

#include "collision/CollisionComponent.h"
#include "engine/display/Container.h"
#include "levelEditor/TilemapDef.h"

namespace plinkett {

class Block;

/// The solid part of a building. It is never put on the display.
class CollisionRectangle : public Container
{
public:
    CollisionComponent collision;
    const double mapX;
    /// The building that wobbles when this is struck, if any.
    Block* block = nullptr;

    explicit CollisionRectangle(const MapObject& a_object)
        : collision{{a_object.width / 2, a_object.height / 2}, this, CollisionTag::CollisionRectangle},
          mapX(a_object.x + a_object.width / 2)
    {
        Container::setX(mapX);
        Container::setY(a_object.y + a_object.height / 2);
    }
};

} // namespace plinkett
