#pragma once

#include "engine/animation/Tween.h"
#include "run/effects/ColoredEffect.h"

namespace plinkett {

/// The rings, the burst and the punch flash of one run scene, all made ahead of play.
class RunEffects
{
public:
    RunEffects(Container& a_worldLayer, Container& a_hero, unsigned a_ringCount);

    /// Takes over the oldest ring on show when the pool is empty.
    void spawnEffectRing(Point a_position, EffectColor a_color, double a_scale = 1);
    void showBurst(EffectColor a_color);
    void showPunch();

    /// Once a frame of play: tidies away what has finished.
    void update();
    void clearRings();

private:
    std::shared_ptr<EffectRing> takeOldestRing();

    Container& _worldLayer;
    Container& _hero;
    std::vector<std::shared_ptr<EffectRing>> _effects; ///< On show, oldest first.
    std::shared_ptr<EffectPowerupEnd> _effectPowerupEnd;
    std::shared_ptr<Image> _effectPunch;
    Tween _punchTween;
};

} // namespace plinkett
