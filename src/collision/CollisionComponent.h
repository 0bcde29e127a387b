#pragma once

#include "engine/display/DisplayObject.h"

#include <functional>

namespace plinkett {

enum class CollisionTag {
    None,
    CollisionRectangle,
    Car,
    Helicopter,
    Coin,
    ShieldPowerup,
    SpeedPowerup,
    SavemeItem,
    SuperMagnetPowerup
};

enum class Contact {
    HitBlock, ///< With something solid: a building's hit area, or anything without a tag.
    Hit,
    Floor,
};

/// An upright box centred on its owner's position.
struct CollisionComponent
{
    Point collBox; ///< Half the width and half the height.
    DisplayObject* owner = nullptr;
    CollisionTag tag = CollisionTag::None;

    // The runner's only.
    bool isOnGround = false;
    /// The other component is null for the floor.
    std::function<void(Contact, CollisionComponent*)> postContactCallB;

    void postContact(Contact a_kind, CollisionComponent* a_other) const { postContactCallB(a_kind, a_other); }
};

} // namespace plinkett
