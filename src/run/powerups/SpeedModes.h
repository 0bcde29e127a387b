#pragma once

#include "run/powerups/Blinker.h"
#include "run/powerups/IPowerupMode.h"

namespace plinkett {

class Hero;

/// What the headstart and the speed pickup share: a rocket in the runner's place, up to a point on the course.
class SpeedMode : public IPowerupMode
{
public:
    ~SpeedMode() override;

protected:
    SpeedMode(PowerupType a_type, Hero& a_hero, double a_speed, double a_targetX);

    static void loopSounds();
    double distanceLeft() const;
    void slowDown();
    void blink();

private:
    void undo() override;

    Hero& _hero;
    double _targetX;
    Blinker _blinker;
};

enum class Headstart { Basic, Super };

class StartBoostPowerupMode : public SpeedMode
{
public:
    StartBoostPowerupMode(Hero& a_hero, Headstart a_kind);

    void update() override;
};

class BoostPowerupMode : public SpeedMode
{
public:
    explicit BoostPowerupMode(Hero& a_hero);

    void update() override;

private:
    unsigned _blinkFramesLeft = 120;
};

} // namespace plinkett
