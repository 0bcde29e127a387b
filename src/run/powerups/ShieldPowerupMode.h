#pragma once

#include "run/powerups/Blinker.h"
#include "run/powerups/IPowerupMode.h"

namespace plinkett {

class Hero;

/// Lasts a distance, or until shortly after it has taken a hit.
class ShieldPowerupMode : public IPowerupMode
{
public:
    explicit ShieldPowerupMode(Hero& a_hero);

    void update() override;
    /// Only the first call counts.
    void vanish() { _isVanishing = true; }

private:
    void undo() override;

    Hero& _hero;
    double _targetX;
    Blinker _blinker;
    bool _isVanishing = false;
    unsigned _vanishFramesLeft = 60;
};

} // namespace plinkett
