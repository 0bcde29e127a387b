#pragma once

#include "collision/CollisionComponent.h"

#include <vector>

namespace plinkett {

/// The components of one room, in the order in which they are tested.
struct CollisionGroup
{
    std::vector<CollisionComponent*> objects;
};

} // namespace plinkett
