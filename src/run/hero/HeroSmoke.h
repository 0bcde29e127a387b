#pragma once

#include "run/effects/Effect.h"

namespace plinkett {

/// The puffs at the runner's feet, which come from two pools that all runners share.
class HeroSmoke
{
public:
    /// Fills the pools, on this clock, if they are empty.
    explicit HeroSmoke(Clock& a_clock);

    void setLayer(const std::shared_ptr<Container>& a_layer) { _layer = a_layer; }

    /// Once a frame on the ground; makes a puff every few.
    void run(Point a_feet);
    void land(Point a_feet);
    void update();

    void setPlaying(bool a_isPlaying);
    void clear();

private:
    struct Puff;

    void spawn(const Puff& a_puff, Point a_feet);
    void removeFinished();

    std::weak_ptr<Container> _layer; ///< It may be the one that holds the runner.
    std::vector<std::shared_ptr<Effect>> _effects;
    unsigned _timerRunSmoke = 1;
};

} // namespace plinkett
