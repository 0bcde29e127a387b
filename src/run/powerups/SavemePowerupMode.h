#pragma once

#include "run/powerups/Blinker.h"
#include "run/powerups/IPowerupMode.h"

namespace plinkett {

/// The grace after a save-me. It only blinks: any mode in the main slot keeps hits away.
class SavemePowerupMode : public IPowerupMode
{
public:
    explicit SavemePowerupMode(DisplayObject& a_hero) : IPowerupMode(PowerupType::Saveme), _hero(a_hero) {}

    void update() override
    {
        _blinker.update(_hero);
        if (--_framesLeft == 0) {
            exit();
        }
    }

private:
    void undo() override { _hero.setAlpha(1); }

    DisplayObject& _hero;
    Blinker _blinker;
    unsigned _framesLeft = 300;
};

} // namespace plinkett
