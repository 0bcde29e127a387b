#pragma once

#include "collision/CollisionGroup.h"

namespace plinkett {

/// Tells the runner, once a frame, what it touches. It owns nothing: whatever is added must be removed before it
/// goes, or outlive the world. A contact's handler may remove any loose component or group.
class World
{
public:
    static constexpr double FLOOR_Y = 435;

    World();

    void addObject(CollisionComponent& a_component);
    void removeObject(const CollisionComponent& a_component);
    void addGroup(CollisionGroup& a_group);
    void removeGroup(const CollisionGroup& a_group);

    /// Reports overlaps for as long as they last, then stops a fall through the floor line.
    void update(CollisionComponent& a_hero, double& a_verticalSpeed);

private:
    // Removal leaves a null, which the next update drops, so that a walk never loses its place.
    CollisionGroup _objList;
    std::vector<CollisionGroup*> _collGroups;
};

} // namespace plinkett
