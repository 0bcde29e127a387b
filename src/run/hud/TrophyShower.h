#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/Clip.h"
#include "engine/display/Container.h"

namespace plinkett {

/// Pops up a newly earned trophy in front of a turning glow.
class TrophyShower : public Container
{
public:
    explicit TrophyShower(Clock& a_clock);

    /// 0 is bronze, 1 silver, 2 gold.
    void show(unsigned a_trophy);
    /// Turns the glow.
    void update();
    void reset();

private:
    Clock& _clock;
    std::shared_ptr<Container> _glow;
    std::shared_ptr<Clip> _trophy;
    Tween _tween;
};

} // namespace plinkett
