#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Container.h"

#include <array>

namespace plinkett {

enum class EffectColor { YELLOW, GREEN, RED, BLUE };

/// A short clip that comes in four colours and plays once, on the shared clock, so that it ends during a pause too.
class ColoredEffect : public Container
{
public:
    /// Starts it afresh.
    void reset(EffectColor a_color, double a_scale);
    bool isAlive() const { return _design != nullptr; }

protected:
    /// The frames are named "effect", the colour, and this.
    explicit ColoredEffect(const std::string& a_frameSuffix);

private:
    void end();

    std::array<std::shared_ptr<Clip>, 4> _clips;
    std::array<Subscription, 4> _completions;
    Clip* _design = nullptr;
};

/// Where a star or a pickup was taken.
class EffectRing : public ColoredEffect
{
public:
    EffectRing() : ColoredEffect("Ring_") {}
};

/// Behind the runner, when a powerup ends or he is saved.
class EffectPowerupEnd : public ColoredEffect
{
public:
    EffectPowerupEnd() : ColoredEffect("Explode_") {}
};

} // namespace plinkett
