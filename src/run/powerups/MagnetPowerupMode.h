#pragma once

#include "run/powerups/IPowerupMode.h"

namespace plinkett {

class Hero;

/// Pulls the stars above and below the runner towards him.
class MagnetPowerupMode : public IPowerupMode
{
public:
    explicit MagnetPowerupMode(Hero& a_hero);

    void update() override;

private:
    void undo() override;

    Hero& _hero;
    unsigned _framesLeft = 240;
};

} // namespace plinkett
