#pragma once

#include "run/world/Powerup.h"

#include <optional>

namespace plinkett {

/// Rolls for the pickup of each hour. Bad luck raises the next roll's chance, and that carries over a retry.
class PowerupSpawns
{
public:
    std::optional<Powerup::Type> roll(int a_hour);

private:
    bool rollWithBonus(unsigned a_level, unsigned& a_bonus);

    // In percentage points.
    unsigned _shieldSpawnChanceBoost = 0;
    unsigned _boostSpawnChanceBoost = 0;
};

} // namespace plinkett
